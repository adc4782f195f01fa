#pragma once

#include "contracts/ChestType.h"
#include "contracts/Engine.h"
#include "engine/tween/Tween.h"

namespace pawlora {

class PetProgressFacade;
class PlayerPets;
class ResourcePresenter;
class RewardItemViewPresenter;

/// How the amount of a reward item is counted into whatever holds that kind of reward.
class BaseRewardAnimation : public Object {
public:
    BaseRewardAnimation(RewardItemViewPresenter& view, std::string grantSound)
        : _view(view), _grantSound(std::move(grantSound)) {}

    /// Punches the item's counter, unless the last punch is still playing.
    void PlayPunchAnimation();
    /// Counts from what the player is shown to have up by `amount`.
    virtual Tween AnimateGrantingReward(int amount);

protected:
    static constexpr float CounterDuration = 0.5f;

    virtual int GetInitialResourceAmount() const = 0;
    virtual void OnResourceAnimation(int /*amount*/) {}

private:
    RewardItemViewPresenter& _view;
    std::string _grantSound;
    Tween _lastPunch;
};

/// Coins, gems and elixir are counted into their counter of the top bar.
class ResourceRewardAnimation final : public BaseRewardAnimation {
public:
    ResourceRewardAnimation(RewardItemViewPresenter& view, std::string grantSound, ResourcePresenter& counter)
        : BaseRewardAnimation(view, std::move(grantSound)), _counter(counter) {}

private:
    int GetInitialResourceAmount() const override;
    void OnResourceAnimation(int amount) override;

    ResourcePresenter& _counter;
};

/// Cards are counted into the pet's progress bar, where the screen has one.
class PetPhotoRewardAnimation final : public BaseRewardAnimation {
public:
    PetPhotoRewardAnimation(RewardItemViewPresenter& view, std::string grantSound, int petId, PlayerPets& pets,
                            PetProgressFacade* progressBar)
        : BaseRewardAnimation(view, std::move(grantSound)), _petId(petId), _pets(pets), _progressBar(progressBar) {}

    Tween AnimateGrantingReward(int amount) override;

private:
    int GetInitialResourceAmount() const override;

    int _petId;
    PlayerPets& _pets;
    PetProgressFacade* _progressBar;
};

}  // namespace pawlora
