#pragma once

#include "meta/topbar/ChestTopBarPresenter.h"
#include "meta/topbar/ResourcePresenter.h"
#include "meta/topbar/TopBarPanelPresenter.h"

namespace pawlora {

/// The strip with the counters, the chests and the settings button. There is one for the whole run, bound project-wide;
/// scenes and windows rearrange it through the top-bar signals or by these calls.
class TopBarPanelController final : public Component {
public:
    /// The bar, made once for the run above the windows' overlay.
    static inline const TemplateRef Template{"TopBar/TopBar"};

    void Describe(Fields& fields) override;
    void Construct(SignalBus& signals);

    Sequence AnimateShowTopBarPanel(TopBarPanelVisibleType currency, TopBarPanelVisibleType animalChest,
                                    TopBarPanelVisibleType starChest, TopBarPanelVisibleType settings, bool animate) {
        return _presenter->AnimateShow({currency, animalChest, starChest, settings, animate});
    }
    Sequence AnimateHideTopBarPanel(bool animate) { return _presenter->AnimateHide(animate); }
    void SetTopBarAboveOverlay(bool above) { _presenter->SetAboveOverlay(above); }
    void HideChests(bool animate) { _presenter->HideChests(animate); }
    void HideSettings(bool animate) { _presenter->HideSettings(animate); }

    ResourcePresenter& GetSoftCurrencyPresenter() const { return *_presenter->SoftCurrencyPresenter; }
    ResourcePresenter& GetHardCurrencyPresenter() const { return *_presenter->HardCurrencyPresenter; }
    ResourcePresenter& GetEnergyCurrencyPresenter() const { return *_presenter->EnergyCurrencyPresenter; }
    /// Null for what the bar does not count.
    ResourcePresenter* GetResourcePresenter(ChestItemType type) const;
    StarChestTopBarPresenter& GetStarChestTopBarPresenter() const { return *_starChest; }
    AnimalChestTopBarPresenter& GetAnimalChestTopBarPresenter() const { return *_animalChest; }

private:
    void ShowTopBarPanel(const ShowTopBarPanelSignal& signal);
    void HideTopBarPanel(const HideTopBarPanelSignal& signal);
    void ChangeTopBarOverlayPosition(const TopBarPanelOverlayPositionSignal& signal);
    void FadeTopBarChest(const TopBarPanelChestVisibleSignal& signal);
    void ActivateSettingsTopBarPanel(const ActivateSettingsTopBarPanelSignal& signal);

    Ref<TopBarPanelPresenter> _presenter;
    Ref<StarChestTopBarPresenter> _starChest;
    Ref<AnimalChestTopBarPresenter> _animalChest;
};

/// Hangs the top bar in the window layer when the project's scope starts.
void InstallTopBar(Scope& scope);

}  // namespace pawlora
