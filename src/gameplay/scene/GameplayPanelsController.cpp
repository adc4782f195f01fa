/*
 * Creates the panels of the gameplay screen on demand and carries out the signals about them.
 * Showing, hiding and freezing go through GetPanel, which looks the type up in a map and asks the
 * factory only on a miss, so later signals reach the same panel. The power-ups panel has a factory
 * and a field of its own, and is reset and animated when it is shown again. Construct stores the
 * factories before it subscribes, as the handlers need them.
 */
#include "gameplay/scene/GameplayPanelsController.h"

#include "app/scenes/ObjectDisposer.h"
#include "app/widgets/UiPanel.h"
#include "contracts/PowerUpSignals.h"
#include "engine/render/Atlas.h"
#include "pets/rules/PetCollectionUtility.h"

namespace pawlora {

static const RegisterComponent<GameplayPanelsController> registerPanelsController{"GameplayPanelsController"};

Ref<UiPanel> GameplayPanelFactory::Create(PanelType type, Node& parent) const {
    for (const TemplateRef& panel : _settings.PanelTemplates) {
        // The type is read from the prototype, so nothing is instantiated until a template
        // matches.
        if (panel.Prototype().Get<UiPanel>()->Type == type) return panel.Instantiate<UiPanel>(parent);
    }
    throw std::runtime_error(fmt::format("There is no template for the panel {}", EnumName(type)));
}

void GameplayPanelsController::Describe(Fields& fields) {
    fields("expandParent", _scaleExpandParent);
    fields("widthOrHeightParent", _scaleWidthOrHeightParent);
    fields("goalsParent", _scaleWidthOrHeightGoalsParent);
    fields("powerUpsParent", _powerUpsParent);
    fields("background", _backgroundTransform);
    fields("petsParent", _petsParent);
    fields("selectedPetParent", _selectedPetParent);
}

void GameplayPanelsController::Construct(GameplayPanelFactory& panelFactory,
                                         pawlora::PowerUpsPanel::Factory& powerUpsPanelFactory,
                                         PetCollectionUtility& pets, ObjectDisposer& disposer, SignalBus& signals) {
    _panelFactory = &panelFactory;
    _powerUpsPanelFactory = &powerUpsPanelFactory;
    _pets = &pets;
    _disposer = &disposer;

    signals.Subscribe<ShowPanelSignal>(*this, &GameplayPanelsController::ShowPanel);
    signals.Subscribe<HidePanelSignal>(*this, &GameplayPanelsController::HidePanel);
    signals.Subscribe<FreezePanelSignal>(*this, &GameplayPanelsController::FreezePanel);
    signals.Subscribe<ShowPowerUpsPanelSignal>(*this, &GameplayPanelsController::ShowPowerUpsPanel);
    signals.Subscribe<HidePowerUpsPanelSignal>(*this, &GameplayPanelsController::HidePowerUpsPanel);
}

Node& GameplayPanelsController::ParentFor(PanelType type, ScreenMatchMode scaleMode) const {
    // The goals have a parent of their own, whatever the scale mode.
    if (type == PanelType::Goals) return *_scaleWidthOrHeightGoalsParent;
    return scaleMode == ScreenMatchMode::Expand ? *_scaleExpandParent : *_scaleWidthOrHeightParent;
}

UiPanel& GameplayPanelsController::GetPanel(PanelType type, ScreenMatchMode scaleMode) {
    // For a new type this puts an empty Ref into the map, and the reference lets the next line
    // fill that very slot. If Create throws, the slot stays empty and the next call tries again.
    // The scale mode counts only at creation: a later call with another mode gets the panel where
    // it already is.
    Ref<UiPanel>& panel = _panels[type];
    if (!panel) panel = _panelFactory->Create(type, ParentFor(type, scaleMode));
    return *panel;
}

void GameplayPanelsController::ShowPanel(const ShowPanelSignal& signal) {
    UiPanel& panel = GetPanel(signal.Type, signal.ScaleMode);
    panel.SetVisible(true, signal.Immediate);
    if (auto* configurable = dynamic_cast<IConfigurablePanel*>(&panel)) configurable->Configure(signal);
}

void GameplayPanelsController::HidePanel(const HidePanelSignal& signal) {
    // Hiding a panel that was not named before creates it first, under the parent for Expand
    // unless it is the goals panel.
    GetPanel(signal.Type).SetVisible(false, signal.Immediate);
}

void GameplayPanelsController::FreezePanel(const FreezePanelSignal& signal) {
    GetPanel(signal.Type).IsFrozen = signal.Freeze;
}

void GameplayPanelsController::ShowPowerUpsPanel() {
    if (_powerUpsPanel) {
        _powerUpsPanel->Controller().Reset();
        _powerUpsPanel->Controller().AnimateIn();
        return;
    }
    // The pet's id is read at creation only. Later calls take the branch above and keep the panel
    // made for that pet.
    _powerUpsPanel = _powerUpsPanelFactory->Create(pawlora::PowerUpsPanel::Type::Gameplay, _pets->GetCurrentPetId(),
                                                   *_powerUpsParent);
    _disposer->AddDisposable(_powerUpsPanel);
}

void GameplayPanelsController::ReadPowerUpsAhead() {
    if (!_powerUpsPages) _powerUpsPages = PerRun<Atlas>().Prepare(_powerUpsPanelFactory->Template());
}

void GameplayPanelsController::HidePowerUpsPanel() {
    if (_powerUpsPanel) _powerUpsPanel->Controller().AnimateOut();
}

}  // namespace pawlora
