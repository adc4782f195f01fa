/*
 * Runs the aiming mode that lies between a press on a power-up button and its effect on the board.
 * A selection dims the groups around the panel, lights the slots that can be hit and routes board
 * clicks to OnClickBoardSlot, which collects aims until the power-up has enough. UsePowerUp then
 * runs as a routine, and HandleCancelling brings the board back, as it also does when the player
 * backs out. While _isUsing is set, both selecting and cancelling return at once, so the routine
 * has to clear it before it cancels. The base class owns the selection, and several steps here
 * depend on being done before or after it changes.
 */
#include "gameplay/powerups/GameplayPowerUpsController.h"

#include <algorithm>

#include "analytics/collectors/SendPowerUpAnalyticsCommand.h"
#include "app/widgets/fading/UIGroupMember.h"
#include "board/Project.h"
#include "board/field/Slot.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "contracts/FadeSignals.h"
#include "contracts/GameplaySignals.h"
#include "contracts/PowerUpSignals.h"
#include "contracts/ProxyCreationParameters.h"
#include "contracts/WindowSignals.h"
#include "gameplay/powerups/PowerUpsModel.h"
#include "gameplay/powerups/PowerUpsPresenter.h"

namespace pawlora {

namespace {

// Selecting fades this set out and cancelling fades the same set in, so a group added here is
// handled by both. The slot content belongs to it and is also faded alone, when the dimming of the
// rest should stay as it is.
constexpr UIGroup AllButPowerUps = UIGroup::Background | UIGroup::BOARD_SlotContent | UIGroup::BottomBar;

// Without a session or a rule the answer is false, so no power-up can be selected then.
bool IsBoardWaiting() {
    const SessionInfo* session = SessionInfo::current();
    return session && session->rule && session->rule->GetMode() == PlayingMode::Wait;
}

}  // namespace

GameplayPowerUpsController::GameplayPowerUpsController(const Panel& panel, SendPowerUpAnalyticsCommand& analytics)
    : PowerUpsController(panel, ShowSpeechBubbleSignal::DefaultBubblePositionPercent), _analytics(analytics) {}

// SetupPowerUps calls this after Reset, so the model is already up to date, and before the buttons
// are listened to.
void GameplayPowerUpsController::HandleSetup() {
    using Self = GameplayPowerUpsController;
    _signalSubscriptions = {
        _signals.Subscribe<UnselectPowerUpsSignal>(*this, &Self::HandleSelectingTheSamePowerUp),
        _signals.Subscribe<ReloadPowerUpsPanelButtonsStatusSignal>(*this, &Self::UpdatePowerUpButtonsState),
        _signals.Subscribe<BackToPowerUpOverlayFromBuyEnergyWindowSignal>(*this, &Self::BackToPowerUpOverlay),
    };
    StartBlinkEffectOnButtons();
    _presenter.PlusButtonClickedAction.Subscribe(*this, &Self::OnPlusButtonClicked);
    SetEnergyCounterDisplayAbility();
    _presenter.AnimateIn();
    ShowFreeMarkers();
    _presenter.SetPowerUpFrame(false, 0);
}

// The base goes first, because the number of blinking buttons and the state of the energy counter
// are read from the model that it refreshes.
void GameplayPowerUpsController::Reset() {
    PowerUpsController::Reset();
    StartBlinkEffectOnButtons();
    SetEnergyCounterDisplayAbility();
}

// The input blocker and the bubble outlast the scene.
void GameplayPowerUpsController::Dispose() {
    if (_isUsing) _signals.Fire<UnblockInputScreenSignal>();
    // Has to be asked before the base's Dispose, which drops the selection.
    if (IsPowerUpSelected()) HideSpeechBubble();
    PowerUpsController::Dispose();
    for (Subscription& subscription : _signalSubscriptions) subscription.Cancel();
    _signalSubscriptions.clear();
    _presenter.PlusButtonClickedAction.Unsubscribe(*this);
}

void GameplayPowerUpsController::ShowElixirCounter() {
    _presenter.ElixirCounter().AnimateIn();
}

void GameplayPowerUpsController::HideElixirCounter() {
    _presenter.ElixirCounter().AnimateOut();
}

void GameplayPowerUpsController::SetPresenterProperties() {
    PowerUpsController::SetPresenterProperties();
    ShowFreeMarkers();
}

void GameplayPowerUpsController::SetEnergyCounterDisplayAbility() {
    _presenter.SetEnergyCounterEnabled(_model.IsEnergyCounterEnabled());
    _presenter.SetPlusButtonSprite(_model.IsPlusButtonActive());
}

// The index goes unused, because OnPowerUpButtonClicked has already stored it for
// SelectPowerUpButton.
void GameplayPowerUpsController::HandleSelectingADifferentPowerUp(int) {
    if (_isUsing || !IsBoardWaiting()) return;

    // Must run while the former power-up is still selected, as that one tells whether its aims
    // were marked on the slots.
    CleanBoardAfterUsePowerUps();
    SetHintsAllowed(false);
    UpdatePowerUpButtonsState();
    PlaySelectionSound();
    ShowElixirCounter();
    // On a switch from one button to another the background and the bottom bar are dimmed already.
    // Just the slot content is faded again, to put out the targets lit for the former power-up.
    if (_isButtonAlreadySelected()) {
        DeselectCurrentPowerUp();
        DisableClickOnBoardDelegates();
        _signals.Fire(FadeGroupSignal{UIGroup::BOARD_SlotContent, ImageFadeType::FadeOut});
    } else {
        _signals.Fire(FadeGroupSignal{AllButPowerUps, ImageFadeType::FadeOut});
    }

    SelectPowerUpButton();
    EnableClickOnBoardDelegates();
    // A locked button has no power-up to ask for targets, so FadeInTargets would dereference null.
    // It can still be selected, which brings up the bubble that explains the lock.
    if (!_isSelectedPowerUpLocked()) FadeInTargets();
    if (!_model.IsTutorialActive()) ShowSpeechBubble();
}

void GameplayPowerUpsController::HandleSelectingTheSamePowerUp() {
    HandleCancelling();
}

// Clears the aims before deselecting, since CleanBoardAfterUsePowerUps needs the selected power-up
// to know whether slots were marked.
void GameplayPowerUpsController::HandleCancelling() {
    if (_isUsing) return;

    CleanBoardAfterUsePowerUps();
    SetAllPowerUpsAvailable();
    DisableClickOnBoardDelegates();
    _signals.Fire(FadeGroupSignal{AllButPowerUps, ImageFadeType::FadeIn});
    DeselectCurrentPowerUp();
    if (!_model.IsTutorialActive()) HideSpeechBubble();
    HideElixirCounter();
    ShowFreeMarkers();
    SetHintsAllowed(true);
}

void GameplayPowerUpsController::SetHintsAllowed(bool allowed) {
    // The setting changes before the signals go out, so their handlers find the new value. Without
    // a session the signals are still fired.
    if (SessionInfo* session = SessionInfo::current()) session->settings.AllowShowHint = allowed;
    if (allowed) {
        _signals.Fire<GameplayBoardShowHintSignal>();
    } else {
        for (Slot* slot : Slot::all()) slot->StopHint();
        _signals.Fire<GameplayUnselectPressedSlotsSignal>();
    }
}

void GameplayPowerUpsController::EnableClickOnBoardDelegates() {
    // Removing first keeps one handler of each kind, however often this is called in a row.
    DisableClickOnBoardDelegates();
    _controlAssistantEvents.ChangeControlModeToClick();
    _controlAssistantEvents.AddClickOnBoardAction(*this, [this](Slot* slot) { OnClickBoardSlot(slot); });
    _controlAssistantEvents.AddClickElseWhere(*this, [this] { HandleCancelling(); });
}

void GameplayPowerUpsController::DisableClickOnBoardDelegates() {
    _controlAssistantEvents.ChangeControlModeToRegular();
    _controlAssistantEvents.RemoveClickOnBoardAction(*this);
    _controlAssistantEvents.RemoveClickElseWhere(*this);
}

void GameplayPowerUpsController::FadeInTargets() {
    // The list is kept for CanAimAt, so the slots that light up are the ones that accept an aim
    // outside a lesson.
    _possibleTargets = _selectedPowerUp()->GetTargets();
    FadeMembersSignal light{.FadeType = ImageFadeType::FadeIn};
    for (const Ref<Slot>& slot : _possibleTargets) light.Members.push_back(slot->uiGroupMember);
    _signals.Fire(light);
}

void GameplayPowerUpsController::OnClickBoardSlot(Slot* slot) {
    // Null here means that a locked button is selected: a click on the board just leaves the mode.
    if (!_selectedPowerUp()) {
        HandleCancelling();
    } else if (_model.IsPowerUpAffordableByIndex(SelectedIndex())) {
        PrepareSlotsForPowerUp(slot);
        // Called after each click, even one that added nothing. With two slots needed, the first
        // click leaves one aim and nothing starts; the second makes two and starts the use.
        UseSelectedPowerUpOnSlot();
    } else {
        OpenBuyEnergyWindow(_model.GetEnergyNeededToUsePowerUp(SelectedIndex()));
        _signals.Fire(FadeGroupSignal{UIGroup::BOARD_SlotContent, ImageFadeType::FadeOut});
    }
}

// A lesson picks the slots itself, by switching all others off.
bool GameplayPowerUpsController::CanAimAt(const Slot* slot) const {
    if (!slot || !slot->isActiveSlot) return false;
    if (_model.IsTutorialActive()) return slot->ClickActive;
    return std::ranges::any_of(_possibleTargets, [slot](const Ref<Slot>& target) { return target == slot; });
}

void GameplayPowerUpsController::PrepareSlotsForPowerUp(Slot* slot) {
    if (!CanAimAt(slot)) return;
    // A second click on an aimed slot takes the aim back, so a slot is never listed twice.
    if (std::erase(_selectedSlots, Ref(*slot)) > 0) {
        slot->PowerUpUnselectSlot();
        return;
    }
    _selectedSlots.emplace_back(*slot);
    // A power-up with a single aim is used at once, so nothing is marked.
    // CleanBoardAfterUsePowerUps applies the same test when it removes the marks.
    if (_selectedPowerUp()->NeededAmountOfSlots > 1) slot->StartRoutine(slot->PowerUpSelectSlot());
}

void GameplayPowerUpsController::UseSelectedPowerUpOnSlot() {
    PowerUp& powerUp = *_selectedPowerUp();
    if (std::ssize(_selectedSlots) == powerUp.NeededAmountOfSlots) StartRoutine(UsePowerUp(powerUp, SelectedIndex()));
}

void GameplayPowerUpsController::CleanBoardAfterUsePowerUps() {
    const bool areMarked = _selectedPowerUp() && _selectedPowerUp()->NeededAmountOfSlots > 1;
    // The exchange empties the member before the loop starts, so code called from it already sees
    // no aims.
    for (const Ref<Slot>& slot : std::exchange(_selectedSlots, {})) {
        if (slot && areMarked) slot->PowerUpUnselectSlot();
    }
}

Routine GameplayPowerUpsController::UsePowerUp(PowerUp& powerUp, int index) {
    _isUsing = true;
    _signals.Fire<BlockInputScreenSignal>();
    DisableClickOnBoardDelegates();

    // Energy is paid before the effect runs, and the markers and buttons are refreshed after it,
    // so that they show what is left.
    _model.UseEnergy(index);
    _model.UsePowerUp(index);
    ShowFreeMarkers();
    UpdatePowerUpButtonsState();

    _signals.Fire<PowerUpSignals::PlayRandomActionAnimationSignal>();
    // Whatever becomes of the effect, the player gets the screen back.
    Guarded(&powerUp, [&] { powerUp.PerformWithSound(_selectedSlots); });
    while (powerUp.IsAnimationRun()) co_yield NextFrame;

    // HandleCancelling below would return without doing anything if this were still set.
    _isUsing = false;
    _signals.Fire<UnblockInputScreenSignal>();
    EnableClickOnBoardDelegates();
    FireSignalAfterPowerUpUsage(powerUp);
    _signals.Fire(PowerUpSignals::AnalyticsSignal{index});
    _analytics.Execute(index, _model.GetFreePowerUpUsageInfo());

    HandleCancelling();
    // Comes after the analytics command has been given the free usage info.
    _model.ResetFreePowerUpAnalyticsParameter();
}

void GameplayPowerUpsController::FireSignalAfterPowerUpUsage(const PowerUp& powerUp) {
    if (const auto signal = powerUp.GetSignalToFireAfterUse()) _signals.Fire(*signal);
    Project::events().onPowerUpUsed.Invoke();
}

void GameplayPowerUpsController::OnPlusButtonClicked() {
    if (!_model.IsPlusButtonActive()) return;
    // Asks for 1, as no particular power-up's shortage is known here, unlike after a click on the
    // board.
    OpenBuyEnergyWindow(1);
    _signals.Fire(FadeGroupSignal{UIGroup::BOARD_SlotContent, ImageFadeType::FadeOut});
}

void GameplayPowerUpsController::OpenBuyEnergyWindow(int energyNeeded) {
    const ProxyCreationParameters shop{
        .ShopListParameters = {ShopItemType::Energy, ShopType::Proxy, energyNeeded},
        .ShopOpenedFrom = ProxyShopOpenedFrom::PowerUp,
        .ProxyFlags = {.ShouldHideTopBarPanelOnCloseWindow = true},
        .ProxyExtraParameters = {{ProxyExtraParams::SelectedPowerUpIndex, SelectedIndex()}},
    };
    _signals.Fire(ShowWindowSignal{WindowType::PROXY_SHOP_WINDOW, shop.ToJson()});
}

void GameplayPowerUpsController::BackToPowerUpOverlay() {
    if (IsPowerUpSelected()) ShowSpeechBubble();
    // Undoes the fade-out that goes with each call of OpenBuyEnergyWindow.
    _signals.Fire(FadeGroupSignal{UIGroup::BOARD_SlotContent, ImageFadeType::FadeIn});
}

}  // namespace pawlora
