#pragma once

#include <map>
#include <vector>

#include "contracts/Engine.h"
#include "contracts/PanelSignals.h"
#include "gameplay/powerups/PowerUpsPanel.h"

namespace pawlora {

class ObjectDisposer;
class PetCollectionUtility;
class UiPanel;

class GameplayPanelFactory {
public:
    struct Settings {
        std::vector<TemplateRef> PanelTemplates;

        void Describe(Fields& fields) { fields("panel", PanelTemplates); }
    };

    explicit GameplayPanelFactory(Settings& settings) : _settings(settings) {}
    /// From the first template of that type. Throws if there is none.
    Ref<UiPanel> Create(PanelType type, Node& parent) const;

private:
    const Settings& _settings;
};

/// Keeps the panels of the gameplay screen, one of each type. A panel is made when a signal first names it.
class GameplayPanelsController : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(GameplayPanelFactory& panelFactory, pawlora::PowerUpsPanel::Factory& powerUpsPanelFactory,
                   PetCollectionUtility& pets, ObjectDisposer& disposer, SignalBus& signals);

    void ShowPanel(const ShowPanelSignal& signal);
    void HidePanel(const HidePanelSignal& signal);
    void FreezePanel(const FreezePanelSignal& signal);
    UiPanel& GetPanel(PanelType type, ScreenMatchMode scaleMode = ScreenMatchMode::Expand);

    void ShowPowerUpsPanel();
    void HidePowerUpsPanel();
    /// The level is about to begin, though the scene opened a while ago: the power-ups' pages are read while it
    /// comes, and kept while the scene is open, as those of a scene that shows them as it opens.
    void ReadPowerUpsAhead();
    /// Absent until the scene's first level starts.
    Ref<pawlora::PowerUpsPanel> PowerUpsPanel() const { return _powerUpsPanel; }

    /// The scenery with the pet in it, which zooms as a whole.
    Node& BackgroundTransform() const { return *_backgroundTransform; }
    /// The row of candidates for the first pet.
    Node& PetsParent() const { return *_petsParent; }
    Node& SelectedPetParent() const { return *_selectedPetParent; }

private:
    Node& ParentFor(PanelType type, ScreenMatchMode scaleMode) const;

    Ref<Node> _scaleExpandParent;
    Ref<Node> _scaleWidthOrHeightParent;
    Ref<Node> _scaleWidthOrHeightGoalsParent;
    Ref<Node> _powerUpsParent;
    Ref<Node> _backgroundTransform;
    Ref<Node> _petsParent;
    Ref<Node> _selectedPetParent;

    GameplayPanelFactory* _panelFactory = nullptr;
    pawlora::PowerUpsPanel::Factory* _powerUpsPanelFactory = nullptr;
    PetCollectionUtility* _pets = nullptr;
    ObjectDisposer* _disposer = nullptr;
    std::map<PanelType, Ref<UiPanel>> _panels;
    Ref<pawlora::PowerUpsPanel> _powerUpsPanel;
    std::shared_ptr<void> _powerUpsPages;
};

}  // namespace pawlora
