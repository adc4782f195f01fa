#pragma once

#include "contracts/Engine.h"

namespace pawlora {

class AnimatedPetManager;
class IPetInteractionAnalytics;
class PlayerPets;

/// Has the pet do one of its tricks when it is tapped, and by itself now and then.
class RandomActionPetInteraction : public Object, public IInitializable {
public:
    struct Settings {
        float TimeBetweenAnimations = 0;
    };

    RandomActionPetInteraction(Settings settings, AnimatedPetManager& pet, PlayerPets& playerPets,
                               IPetInteractionAnalytics& analytics)
        : _settings(settings), _pet(pet), _playerPets(playerPets), _petInteractionAnalytics(analytics) {}

    void Initialize() override;
    void PlayRandomActionAnimation();

private:
    void RestartTimer();

    Settings _settings;
    AnimatedPetManager& _pet;
    PlayerPets& _playerPets;
    IPetInteractionAnalytics& _petInteractionAnalytics;
    int _counter = 0;
    RoutineHandle _playRandomAction;
};

}  // namespace pawlora
