/*
 * Plays a pet's actions in turn, on each touch and whenever the set time passes without one. Both
 * ways go through the same method, which restarts the timer.
 */
#include "pets/views/RandomActionPetInteraction.h"

#include "analytics/collectors/PetInteractionAnalytics.h"
#include "pets/views/AnimatedPetManager.h"
#include "state/PlayerPets.h"

namespace pawlora {

void RandomActionPetInteraction::Initialize() {
    _pet.PetTouchButton().Clicked.Subscribe(*this, &RandomActionPetInteraction::PlayRandomActionAnimation);
    _pet.PetTouchButton().Clicked.Subscribe(*this, [this] { _petInteractionAnalytics.SendAnalytics(); });
    RestartTimer();
}

void RandomActionPetInteraction::PlayRandomActionAnimation() {
    constexpr int ActionCount = 3;
    // The order is fixed: after 2 comes 0 again.
    _counter = (_counter + 1) % ActionCount;
    _pet.PlayAnimation(static_cast<AnimationType>(_counter));
    RestartTimer();
}

void RandomActionPetInteraction::RestartTimer() {
    _playRandomAction.Stop();
    _playRandomAction = Every(_settings.TimeBetweenAnimations, [this] {
        // Only the timer asks whether the player has a pet; a touch plays the action regardless.
        if (_playerPets.HasAnyPet()) PlayRandomActionAnimation();
    });
}

}  // namespace pawlora
