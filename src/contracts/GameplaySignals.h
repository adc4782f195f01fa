#pragma once

#include <string>

namespace pawlora {

// The course of a level.
struct LevelCreatedSignal {};
struct LevelStartedSignal {};
struct LevelCompletedSignal {};
struct LevelFailedSignal {};
struct OutOfMovesSignal {};

/// The player has bought more moves.
struct ContinuePlayingSignal {};

/// The goals are reached and the completion bonus begins.
struct AftermatchSignal {};

/// A level is won: the player's progress moves on.
struct IncrementLevelSignal {};

/// Starts the next level in the gameplay scene that is already open.
struct PlayLevelSignal {};

/// The level's start was given up, because its design cannot be played. The reason names the file and the field.
struct LevelRefusedSignal {
    std::string Reason;
};

struct GameplayBoardShowHintSignal {};
struct GameplayUnselectPressedSlotsSignal {};

struct ActivateAntiGravitationEffectSignal {
    bool IsActive = false;
};

struct ShowAutoReshuffleSignal {};

enum class EncouragingInformationTypes { Amazing, Lovely, Superb, Colorful, YouRock };

struct ShowEncouragingInformationSignal {
    EncouragingInformationTypes Type{};
};

}  // namespace pawlora
