/*
 * Drives a counter whose shown amount can run behind or ahead of the player's. The amount is
 * observable, and each change of it ends in SetAmountText, which the elixir variant overrides.
 * OnUpdateCounters overwrites it with the real amount, while CountTo and AnimateTo move it without
 * touching the player's resources.
 */
#include "meta/topbar/ResourcePresenter.h"

#include <limits>

#include "app/widgets/utility/ConversionUtils.h"
#include "contracts/TopBarSignals.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "state/PlayerResources.h"

namespace pawlora {

static const RegisterComponent<ResourcePresenter> registerResourcePresenter{"ResourcePresenter"};
static const RegisterComponent<ElixirResourcePresenter> registerElixirResourcePresenter{"ElixirResourcePresenter"};

void ResourcePresenter::Describe(Fields& fields) {
    fields("type", _resourceType);
    fields("amountText", _amountText);
    fields("landing", _landing);
    fields("icon", _icon);
    fields("background", _background);
}

void ResourcePresenter::Construct(PlayerResources& resources, SignalBus& signals) {
    _resources = &resources;
    signals.Subscribe<UpdateCountersSignal>(*this, &ResourcePresenter::OnUpdateCounters);
}

void ResourcePresenter::SetupListeners(Lifetime& subscriptions) {
    _resourceAmount.Subscribe(subscriptions, [this](int amount) { SetAmountText(amount); });
    // Runs after the subscription so that the label is filled at once; whatever amount was shown
    // before is replaced.
    OnUpdateCounters();
}

void ResourcePresenter::OnUpdateCounters() {
    _resourceAmount.SetAndNotify(_resources->GetItemAmount(_resourceType));
}

void ResourcePresenter::SetAmountText(int value) {
    _amountText->SetText(ConversionUtils::ConvertIntToCorrectStringFormat(value));
}

void ResourcePresenter::PlayPunchAnimation(Vec2 backgroundPunch, Vec2 iconPunch, float duration) {
    // AnimateTo calls CountTo for each step, so without this check the punch would start again at
    // every number.
    if (_lastPunch.IsPlaying()) return;
    _lastPunch = Sequence(*this)
                     .Append(PunchScale(_background, backgroundPunch, duration, 0, 0).Ease(Ease::Linear))
                     .Join(PunchScale(_icon, iconPunch, duration, 0, 0).Ease(Ease::Linear));
}

void ResourcePresenter::CountTo(int amount) {
    PlayPunchAnimation({0.15f, 0}, Vec2(0.15f), 0.2f);
    SetResourceAmount(amount);
}

Tween ResourcePresenter::AnimateTo(int amount, float duration) {
    const int from = ResourceAmount();
    // The sum is made in 64 bits and capped: adding 5 to a counter already at the largest int
    // stays there, where an int would overflow. From 10, the same call counts to 15.
    const auto to = std::min<int64_t>(int64_t{from} + amount, std::numeric_limits<int>::max());
    return TweenValue<int>(*this, from, to, duration, [this](int value) { CountTo(value); }).Ease(Ease::Linear);
}

void ElixirResourcePresenter::Describe(Fields& fields) {
    ResourcePresenter::Describe(fields);
    fields("infiniteLabel", _infiniteElixirLabel);
}

void ElixirResourcePresenter::SetAmountText(int value) {
    // The player's real elixir decides, not the value passed in, so the sign stays up whatever
    // number a running count has reached.
    if (_resources->Elixir.Value() == std::numeric_limits<int>::max()) {
        _amountText->SetText(_infiniteElixirLabel);
    } else {
        ResourcePresenter::SetAmountText(value);
    }
}

}  // namespace pawlora
