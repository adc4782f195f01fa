/*
 * Moves the bar and fades its groups as two separate things. SlideTo remembers whether the bar is
 * in or out and slides only on a change, while each group records the visibility last asked of it
 * through Set. AnimateShow goes through Request, which skips what is already recorded; HideChests
 * and HideSettings go straight to Set. All the fades end in FadeGroup, which also decides whether
 * the group can be touched.
 */
#include "meta/topbar/TopBarPanelPresenter.h"

#include "app/windows/UiManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/topbar/ResourcePresenter.h"

namespace pawlora {
namespace {

using enum TopBarPanelVisibleType;

void SetTouchable(CanvasGroup& group, bool touchable) {
    group.Interactable = group.BlocksRaycasts = touchable;
}

const RegisterComponent<TopBarPanelPresenter> registerTopBarPanelPresenter{"TopBarPanelPresenter"};

}  // namespace

void TopBarPanelPresenter::Describe(Fields& fields) {
    fields("coins", SoftCurrencyPresenter);
    fields("gems", HardCurrencyPresenter);
    fields("elixir", EnergyCurrencyPresenter);
    fields("currencyContainer", _currencyContainer.Canvas);
    fields("animalChest", _animalChest.Canvas);
    fields("starChest", _starChest.Canvas);
    fields("settings", _settings.Canvas);
    fields("fadeDuration", _fadeDuration);
    fields("slideDuration", _slideDuration);
    fields("hidePositionY", _hidePositionY);
    fields("showPositionY", _showPositionY);
}

Sequence TopBarPanelPresenter::AnimateShow(const ShowTopBarPanelSignal& request) {
    // The returned sequence covers the slide alone. The group fades run beside it, so its end does
    // not mean that they are over.
    const Sequence slide = SlideTo(Show, request.AnimateTransition);
    Request(_settings, request.IsSettingsShown, request.AnimateTransition);
    Request(_currencyContainer, request.IsCurrencyContainerShown, request.AnimateTransition);
    Request(_animalChest, request.IsAnimalChestShown, request.AnimateTransition);
    Request(_starChest, request.IsStarChestShown, request.AnimateTransition);
    return slide;
}

Sequence TopBarPanelPresenter::AnimateHide(bool animate) {
    return SlideTo(Hide, animate);
}

Sequence TopBarPanelPresenter::SlideTo(TopBarPanelVisibleType state, bool animate) {
    Sequence slide(*this);
    // When the bar is already in that state the caller gets an empty sequence, which can still be
    // chained or completed.
    if (std::exchange(_state, state) == state) return slide;
    // A slide that is still under way would outlast an instant one and leave the bar on the wrong side.
    _slide.Kill();
    _slide = slide;
    return slide.Append(
        AnchoredMoveYTo(*this, state == Show ? _showPositionY : _hidePositionY, animate ? _slideDuration : 0));
}

void TopBarPanelPresenter::HideChests(bool animate) {
    // Set is used rather than Request because FadeChest may have shown a chest without recording
    // it. A chest recorded as Hide would then be skipped and stay in view.
    Set(_animalChest, Hide, animate);
    Set(_starChest, Hide, animate);
}

void TopBarPanelPresenter::HideSettings(bool animate) {
    Set(_settings, Hide, animate);
}

void TopBarPanelPresenter::FadeChest(ChestType chest, TopBarPanelVisibleType type, bool animate) {
    FadeGroup(*(chest == ChestType::STAR_CHEST ? _starChest : _animalChest).Canvas, type, animate);
}

void TopBarPanelPresenter::ActivateSettings(bool active) {
    // Only touch changes here, neither alpha nor the recorded state, so a later fade of the
    // settings decides touch anew.
    SetTouchable(*_settings.Canvas, active);
}

void TopBarPanelPresenter::SetAboveOverlay(bool above) {
    if (std::exchange(_isAboveOverlay, above) == above) return;
    GetNode().SetParent(above ? _uiManager->AboveOverlay() : _uiManager->UnderOverlay());
}

void TopBarPanelPresenter::Request(Group& group, TopBarPanelVisibleType type, bool animate) {
    if (type != DontChange && type != group.Recorded) Set(group, type, animate);
}

void TopBarPanelPresenter::Set(Group& group, TopBarPanelVisibleType type, bool animate) {
    group.Recorded = type;
    FadeGroup(*group.Canvas, type, animate);
}

void TopBarPanelPresenter::FadeGroup(CanvasGroup& group, TopBarPanelVisibleType type, bool animate) const {
    // Anything but Show counts as hidden, so DontChange has to be filtered out beforehand, as
    // Request does.
    const bool shown = type == Show;
    // An older fade left running would keep pulling the alpha to its own target and then set touch
    // to match its own state.
    KillTweens(group.GetNode());
    if (animate) {
        FadeTo(group, shown, _fadeDuration).OnComplete([&group, shown] { SetTouchable(group, shown); });
    } else {
        group.GetNode().SetAlpha(shown);
        SetTouchable(group, shown);
    }
}

}  // namespace pawlora
