#pragma once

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
