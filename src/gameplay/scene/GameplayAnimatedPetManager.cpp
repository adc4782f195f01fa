/*
 * Turns the board's events into moods of the pet. Start subscribes to them after the base class
 * has started, and each handler ends in Perform, which fires a signal for the current pet. No mood
 * is stored: the moves are counted afresh at each event.
 */
#include "gameplay/scene/GameplayAnimatedPetManager.h"

#include "app/config/GameConfigModel.h"
#include "board/Project.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<GameplayAnimatedPetManager> registerGameplayPet{"GameplayAnimatedPetManager"};

void GameplayAnimatedPetManager::Start() {
    AnimatedPetManager::Start();
    BoardEvents& board = Project::events();
    board.OnLevelStart.Subscribe(*this, [this] { Perform(AnimationType::Idle); });
    board.onAllTargetsIsReached.Subscribe(*this, [this] { Perform(AnimationType::Happy); });
    board.onSwapSuccess.Subscribe(*this, &GameplayAnimatedPetManager::PerformPetActionBasedOnMovesAmount);
    board.OnAdditionalMovesPurchased.Subscribe(*this, &GameplayAnimatedPetManager::CheckIfCooldown);
}

void GameplayAnimatedPetManager::PerformPetActionBasedOnMovesAmount() {
    // Asked first, since a count of 0 would pass the test for low moves too and give Nervous.
    if (SessionInfo::current()->OutOfLimit()) {
        Perform(AnimationType::Sad);
    } else if (AreMovesLow()) {
        Perform(AnimationType::Nervous);
    }
}

void GameplayAnimatedPetManager::CheckIfCooldown() {
    if (!AreMovesLow()) Perform(AnimationType::Idle);
}

bool GameplayAnimatedPetManager::AreMovesLow() const {
    // The limit itself counts as low: if a purchase adds 5, then 5 moves left are low and 6 are
    // not.
    return SessionInfo::current()->GetMovesCount() <= _with->Config.GameConfig().OutOfMovesData.AmountOfMovesBought;
}

void GameplayAnimatedPetManager::Perform(AnimationType animation) {
    _with->Signals.Fire(PlayPetAnimationSignal{animation, CurrentPetId(), /*Interrupt=*/true});
}

}  // namespace pawlora
