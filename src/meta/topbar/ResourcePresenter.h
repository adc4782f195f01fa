#pragma once

#include "app/widgets/controls/ReactiveLabel.h"
#include "contracts/ChestType.h"
#include "contracts/IResourcePresenter.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
}

namespace pawlora {

class PlayerResources;

/// A counter of the top bar. It keeps an amount of its own and takes the player's only when it is enabled or told to by
/// `UpdateCountersSignal`, so that a reward can be seen to land before it is counted.
class ResourcePresenter : public ReactiveEventListener, public IResourcePresenter {
public:
    void Describe(Fields& fields) override;
    void Construct(PlayerResources& resources, SignalBus& signals);

    int ResourceAmount() const { return _resourceAmount.Value(); }
    void SetResourceAmount(int amount) { _resourceAmount.Set(amount); }

    /// Does nothing while the last punch is playing.
    void PlayPunchAnimation(Vec2 backgroundPunch, Vec2 iconPunch, float duration);
    /// One step of a count: shows the amount, with the usual punch.
    void CountTo(int amount);
    /// Counts up by `amount` from what is shown now.
    Tween AnimateTo(int amount, float duration);

    Node& GetResourceTransform() override { return *_landing; }
    void AddResourceToCounter(int amount, float duration) override { AnimateTo(amount, duration); }

protected:
    void SetupListeners(Lifetime& subscriptions) override;
    virtual void SetAmountText(int value);

    Ref<Label> _amountText;
    PlayerResources* _resources = nullptr;

private:
    void OnUpdateCounters();

    ChestItemType _resourceType{};
    Ref<Node> _landing;
    Ref<Node> _icon;
    Ref<Node> _background;

    Observable<int> _resourceAmount;
    Tween _lastPunch;
};

/// Shows a sign in place of the number while the player's elixir is unlimited.
class ElixirResourcePresenter final : public ResourcePresenter {
public:
    void Describe(Fields& fields) override;

private:
    void SetAmountText(int value) override;

    std::string _infiniteElixirLabel;
};

}  // namespace pawlora
