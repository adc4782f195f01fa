#pragma once

#include "app/widgets/controls/ReactiveLabel.h"

namespace pawlora {

class PlayerProgress;

/// The moves left, in whichever level of the scene is being played.
class MovesReactiveLabel final : public ReactiveLabel {
public:
    void Construct(SignalBus& signals);

private:
    Subscription Subscribe() override;
    void SubscribeOnLevelStart();
};

/// The global number of the player's next level.
class CurrentLevelReactiveLabel final : public ReactiveLabel {
public:
    void Construct(PlayerProgress& progress) { _progress = &progress; }

private:
    Subscription Subscribe() override;

    PlayerProgress* _progress = nullptr;
};

}  // namespace pawlora
