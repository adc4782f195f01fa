#pragma once

#include <memory>

#include "app/windows/CommonWindowDefinition.h"
#include "engine/scene/World.h"

namespace pawlora {

/// Picks a dialog and says what its buttons do. One is made for each opening and lives as long as the dialog.
class CommonWindowLogic {
public:
    CommonWindowLogic(CommonWindowSettings& settings, SignalBus& signalBus)
        : _settings(settings), _signalBus(signalBus) {}
    virtual ~CommonWindowLogic() = default;

    virtual const CommonWindowDefinition& GetDefinition() const = 0;
    virtual void OnConfirmClicked() {}
    virtual void OnCancelClicked() {}
    virtual void OnSingleButtonClicked() {}
    virtual void OnCloseWindow() {}
    virtual void OnClosed() {}
    virtual BackButtonHandlingType GetBackButtonActionType() const { return BackButtonHandlingType::Default; }

protected:
    const CommonWindowSettings& _settings;
    SignalBus& _signalBus;
};

/// Opens dialogs, from anywhere.
namespace CommonWindowManager {

void Show(CommonWindowDefinition definition);
void Show(std::shared_ptr<CommonWindowLogic> logic);

/// `Show<QuitGame>()`. The logic's constructor may ask for any project-wide service.
template <std::derived_from<CommonWindowLogic> Logic>
void Show() {
    Show(World::Current().ProjectScope().Create<Logic>());
}

void SetTopBarPanelOverlayPosition(bool isAboveOverlay);

/// Tells the player that a page handed to the system was not opened: what a link gives `Device::OpenUrl` to run.
void ShowPageNotOpened();

}  // namespace CommonWindowManager

class QuitGame : public CommonWindowLogic {
public:
    using CommonWindowLogic::CommonWindowLogic;

    const CommonWindowDefinition& GetDefinition() const override { return _settings.QuitGameWindow; }
    void OnConfirmClicked() override;
    void OnCancelClicked() override;
};

class NoConnectionWindow : public CommonWindowLogic {
public:
    using CommonWindowLogic::CommonWindowLogic;

    const CommonWindowDefinition& GetDefinition() const override { return _settings.NoConnectionWindow; }
    void OnSingleButtonClicked() override;
};

}  // namespace pawlora
