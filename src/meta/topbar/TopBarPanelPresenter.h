#pragma once

#include "contracts/Engine.h"
#include "contracts/TopBarSignals.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace pawlora {

class ResourcePresenter;
class UiManager;

/// Slides the top bar in and out, fades its four groups and hangs it above or under the windows' overlay.
class TopBarPanelPresenter final : public Component {
public:
    Ref<ResourcePresenter> SoftCurrencyPresenter;
    Ref<ResourcePresenter> HardCurrencyPresenter;
    Ref<ResourcePresenter> EnergyCurrencyPresenter;

    void Describe(Fields& fields) override;
    void Construct(UiManager& uiManager) { _uiManager = &uiManager; }

    Sequence AnimateShow(const ShowTopBarPanelSignal& request);
    Sequence AnimateHide(bool animate);
    void HideChests(bool animate);
    void HideSettings(bool animate);
    /// Unlike the others this fade is not recorded: the next request to show compares with what was asked before it.
    void FadeChest(ChestType chest, TopBarPanelVisibleType type, bool animate);
    void ActivateSettings(bool active);
    void SetAboveOverlay(bool above);

private:
    struct Group {
        Ref<CanvasGroup> Canvas;
        TopBarPanelVisibleType Recorded = TopBarPanelVisibleType::Show;
    };

    Sequence SlideTo(TopBarPanelVisibleType state, bool animate);
    void Request(Group& group, TopBarPanelVisibleType type, bool animate);
    void Set(Group& group, TopBarPanelVisibleType type, bool animate);
    void FadeGroup(CanvasGroup& group, TopBarPanelVisibleType type, bool animate) const;

    Group _currencyContainer;
    Group _animalChest;
    Group _starChest;
    Group _settings;
    float _fadeDuration = 0;
    float _slideDuration = 0.4f;
    float _hidePositionY = 450;
    float _showPositionY = 0;

    UiManager* _uiManager = nullptr;
    TopBarPanelVisibleType _state = TopBarPanelVisibleType::Show;
    bool _isAboveOverlay = true;
    Tween _slide;
};

}  // namespace pawlora
