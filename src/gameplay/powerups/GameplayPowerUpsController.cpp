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

constexpr UIGroup AllButPowerUps = UIGroup::Background | UIGroup::BOARD_SlotContent | UIGroup::BottomBar;

bool IsBoardWaiting() {
    const SessionInfo* session = SessionInfo::current();
    return session && session->rule && session->rule->GetMode() == PlayingMode::Wait;
}

}  // namespace

GameplayPowerUpsController::GameplayPowerUpsController(const Panel& panel, SendPowerUpAnalyticsCommand& analytics)
    : PowerUpsController(panel, ShowSpeechBubbleSignal::DefaultBubblePositionPercent), _analytics(analytics) {}

void GameplayPowerUpsController::HandleSetup() {
    using Self = GameplayPowerUpsController;
    AttachToProjectEvents();
    _signals.Subscribe<UnselectPowerUpsSignal>(*this, &Self::HandleCancelling);
    _signals.Subscribe<ReloadPowerUpsPanelButtonsStatusSignal>(*this, &Self::UpdatePowerUpButtonsState);
    _signals.Subscribe<BackToPowerUpOverlayFromBuyEnergyWindowSignal>(*this, &Self::BackToPowerUpOverlay);
    _presenter.PlusButtonClickedAction.Subscribe(*this, &Self::OnPlusButtonClicked);
    _presenter.SetPowerUpFrame(false, 0);
    _presenter.AnimateIn();
}

void GameplayPowerUpsController::AttachToProjectEvents() {
    const auto leaveIsland = [this] { _model.SetPostTutorialIslandElixirConditions(); };
    BoardEvents& board = Project::events();
    board.OnLevelStart.Subscribe(*this, &PowerUpsController::EnablePowerUps);
    board.onAllTargetsIsReached.Subscribe(*this, &PowerUpsController::DisablePowerUps);
    board.onAllTargetsIsReached.Subscribe(*this, leaveIsland);
    board.onLevelFailed.Subscribe(*this, leaveIsland);
}

void GameplayPowerUpsController::Reset() {
    PowerUpsController::Reset();
    StartBlinkEffectOnButtons();
    SetEnergyCounterDisplayAbility();
}

// The input blocker and the bubble outlast the scene.
void GameplayPowerUpsController::Dispose() {
    if (_isUsing) _signals.Fire<UnblockInputScreenSignal>();
    if (IsPowerUpSelected()) HideSpeechBubble();
    PowerUpsController::Dispose();
}

void GameplayPowerUpsController::SetPresenterProperties() {
    PowerUpsController::SetPresenterProperties();
    ShowFreeMarkers();
}

void GameplayPowerUpsController::SetEnergyCounterDisplayAbility() {
    _presenter.SetEnergyCounterEnabled(_model.IsEnergyCounterEnabled());
    _presenter.SetPlusButtonSprite(_model.IsPlusButtonActive());
}

void GameplayPowerUpsController::HandleSelectingADifferentPowerUp(int index) {
    Slot::UnselectAllSlots();
    if (_isUsing || !IsBoardWaiting()) return;

    CleanBoardAfterUsePowerUps();
    SetHintsAllowed(false);
    UpdatePowerUpButtonsState();
    _presenter.ElixirCounter().AnimateIn();
    _signals.Fire(
        FadeGroupSignal{IsPowerUpSelected() ? UIGroup::BOARD_SlotContent : AllButPowerUps, ImageFadeType::FadeOut});

    SelectPowerUpButton(index);
    EnableClickOnBoardDelegates();
    if (SelectedPowerUp()) FadeInTargets();
    if (!_model.IsTutorialActive()) ShowSpeechBubble();
}

void GameplayPowerUpsController::HandleSelectingTheSamePowerUp() {
    HandleCancelling();
    Slot::UnselectAllSlots();
}

void GameplayPowerUpsController::HandleCancelling() {
    if (_isUsing) return;

    CleanBoardAfterUsePowerUps();
    SetAllPowerUpsAvailable();
    DisableClickOnBoardDelegates();
    _signals.Fire(FadeGroupSignal{AllButPowerUps, ImageFadeType::FadeIn});
    DeselectCurrentPowerUp();
    if (!_model.IsTutorialActive()) HideSpeechBubble();
    _presenter.ElixirCounter().AnimateOut();
    ShowFreeMarkers();
    SetHintsAllowed(true);
}

void GameplayPowerUpsController::SetHintsAllowed(bool allowed) {
    if (SessionInfo* session = SessionInfo::current()) session->settings.AllowShowHint = allowed;
    if (allowed) {
        _signals.Fire<GameplayBoardShowHintSignal>();
    } else {
        for (Slot* slot : Slot::all()) slot->StopHint();
        _signals.Fire<GameplayUnselectPressedSlotsSignal>();
    }
}

void GameplayPowerUpsController::EnableClickOnBoardDelegates() {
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
    _possibleTargets = SelectedPowerUp()->GetTargets();
    FadeMembersSignal light{.FadeType = ImageFadeType::FadeIn};
    for (const Ref<Slot>& slot : _possibleTargets) light.Members.push_back(slot->uiGroupMember);
    _signals.Fire(light);
}

void GameplayPowerUpsController::OnClickBoardSlot(Slot* slot) {
    PowerUp* powerUp = SelectedPowerUp();
    if (!powerUp) {
        HandleCancelling();
    } else if (!_model.IsPowerUpAffordableByIndex(SelectedIndex())) {
        OpenBuyEnergyWindow(_model.GetEnergyNeededToUsePowerUp(SelectedIndex()));
    } else if (CanAimAt(slot)) {
        ToggleAim(*slot);
        if (std::ssize(_selectedSlots) == powerUp->NeededAmountOfSlots)
            StartRoutine(UsePowerUp(*powerUp, SelectedIndex()));
    }
}

// A lesson picks the slots itself, by switching all others off.
bool GameplayPowerUpsController::CanAimAt(const Slot* slot) const {
    if (!slot || !slot->isActiveSlot) return false;
    if (_model.IsTutorialActive()) return slot->ClickActive;
    return std::ranges::any_of(_possibleTargets, [slot](const Ref<Slot>& target) { return target == slot; });
}

void GameplayPowerUpsController::ToggleAim(Slot& slot) {
    if (std::erase(_selectedSlots, Ref(slot)) > 0) {
        slot.PowerUpUnselectSlot();
        return;
    }
    _selectedSlots.emplace_back(slot);
    if (SelectedPowerUp()->NeededAmountOfSlots > 1) slot.StartRoutine(slot.PowerUpSelectSlot());
}

void GameplayPowerUpsController::CleanBoardAfterUsePowerUps() {
    const bool areMarked = SelectedPowerUp() && SelectedPowerUp()->NeededAmountOfSlots > 1;
    for (const Ref<Slot>& slot : std::exchange(_selectedSlots, {})) {
        if (slot && areMarked) slot->PowerUpUnselectSlot();
    }
}

Routine GameplayPowerUpsController::UsePowerUp(PowerUp& powerUp, int index) {
    _isUsing = true;
    _signals.Fire<BlockInputScreenSignal>();
    DisableClickOnBoardDelegates();

    _model.UseEnergy(index);
    _model.UsePowerUp(index);
    ShowFreeMarkers();
    UpdatePowerUpButtonsState();

    _signals.Fire<PowerUpSignals::PlayRandomActionAnimationSignal>();
    // Whatever becomes of the effect, the player gets the screen back.
    Guarded(&powerUp, [&] { powerUp.PerformWithSound(_selectedSlots); });
    while (powerUp.IsAnimationRun()) co_yield NextFrame;

    _isUsing = false;
    _signals.Fire<UnblockInputScreenSignal>();
    powerUp.FireSignalAfterUse(_signals);
    Project::events().onPowerUpUsed.Invoke();
    _signals.Fire(PowerUpSignals::AnalyticsSignal{index});
    _analytics.Execute(index, _model.GetFreePowerUpUsageInfo());

    HandleCancelling();
    _model.ResetFreePowerUpAnalyticsParameter();
}

void GameplayPowerUpsController::OnPlusButtonClicked() {
    if (_model.IsPlusButtonActive()) OpenBuyEnergyWindow(1);
}

void GameplayPowerUpsController::OpenBuyEnergyWindow(int energyNeeded) {
    const ProxyCreationParameters shop{
        .ShopListParameters = {ShopItemType::Energy, ShopType::Proxy, energyNeeded},
        .ShopOpenedFrom = ProxyShopOpenedFrom::PowerUp,
        .ProxyFlags = {.ShouldHideTopBarPanelOnCloseWindow = true},
        .ProxyExtraParameters = {{ProxyExtraParams::SelectedPowerUpIndex, SelectedIndex()}},
    };
    _signals.Fire(ShowWindowSignal{WindowType::PROXY_SHOP_WINDOW, shop.ToJson()});
    _signals.Fire(FadeGroupSignal{UIGroup::BOARD_SlotContent, ImageFadeType::FadeOut});
}

void GameplayPowerUpsController::BackToPowerUpOverlay() {
    if (IsPowerUpSelected()) ShowSpeechBubble();
    _signals.Fire(FadeGroupSignal{UIGroup::BOARD_SlotContent, ImageFadeType::FadeIn});
}

}  // namespace pawlora
