/*
 * Turns the top-bar signals into calls on the panel's presenter, and gives other code direct
 * access to the counters and chests. Construct subscribes to the signals and puts the bar away, so
 * it stays out of view until something asks for it. InstallTopBar creates the bar and binds it in
 * the scope.
 */
#include "meta/topbar/TopBarPanelController.h"

#include "app/windows/UiManager.h"

namespace pawlora {

static const RegisterComponent<TopBarPanelController> registerTopBarPanelController{"TopBarPanelController"};

void TopBarPanelController::Describe(Fields& fields) {
    fields("presenter", _presenter);
    fields("starChest", _starChest);
    fields("animalChest", _animalChest);
}

void TopBarPanelController::Construct(SignalBus& signals) {
    signals.Subscribe<ShowTopBarPanelSignal>(*this, &TopBarPanelController::ShowTopBarPanel);
    signals.Subscribe<HideTopBarPanelSignal>(*this, &TopBarPanelController::HideTopBarPanel);
    signals.Subscribe<TopBarPanelOverlayPositionSignal>(*this, &TopBarPanelController::ChangeTopBarOverlayPosition);
    signals.Subscribe<TopBarPanelChestVisibleSignal>(*this, &TopBarPanelController::FadeTopBarChest);
    signals.Subscribe<ActivateSettingsTopBarPanelSignal>(*this, &TopBarPanelController::ActivateSettingsTopBarPanel);
    // The presenter starts in the Show state, so this hide does take effect. Completing the slide
    // puts the bar at its hidden position right here, without waiting for the tween to be played.
    AnimateHideTopBarPanel(false).Complete();
}

ResourcePresenter* TopBarPanelController::GetResourcePresenter(ChestItemType type) const {
    switch (type) {
        case ChestItemType::SOFT_CURRENCY: return &GetSoftCurrencyPresenter();
        case ChestItemType::HARD_CURRENCY: return &GetHardCurrencyPresenter();
        case ChestItemType::ELIXIR: return &GetEnergyCurrencyPresenter();
        // Callers must check for null, since a reward of another type has no counter to fly to.
        default: return nullptr;
    }
}

void TopBarPanelController::ShowTopBarPanel(const ShowTopBarPanelSignal& signal) {
    _presenter->AnimateShow(signal);
}

void TopBarPanelController::HideTopBarPanel(const HideTopBarPanelSignal& signal) {
    AnimateHideTopBarPanel(signal.AnimateTransition);
}

void TopBarPanelController::ChangeTopBarOverlayPosition(const TopBarPanelOverlayPositionSignal& signal) {
    SetTopBarAboveOverlay(signal.IsAboveOverlay);
}

void TopBarPanelController::FadeTopBarChest(const TopBarPanelChestVisibleSignal& signal) {
    _presenter->FadeChest(signal.ChestType, signal.IsChestShown, signal.IsAnimated);
}

void TopBarPanelController::ActivateSettingsTopBarPanel(const ActivateSettingsTopBarPanelSignal& signal) {
    _presenter->ActivateSettings(signal.IsActive);
}

void InstallTopBar(Scope& scope) {
    const auto hang = [&scope]() -> TopBarPanelController& {
        // The starting place has to agree with the presenter, which assumes at first that it is
        // above the overlay. Hung elsewhere, a first request to go above would be taken as already
        // done and skipped.
        Node& place = scope.Resolve<UiManager>().AboveOverlay();
        return *TopBarPanelController::Template.Instantiate<TopBarPanelController>(place);
    };
    scope.BindGetter<TopBarPanelController>(hang).NonLazy();
}

}  // namespace pawlora
