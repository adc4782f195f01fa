/*
 * Opens dialogs from a ready definition or from a logic object wired into one. Both ways end in
 * the first Show, which signals the top bar's place before the factory makes the window and the
 * UiManager stacks it.
 */
#include "app/windows/CommonWindowManager.h"

#include "app/windows/WindowsFactory.h"
#include "contracts/TopBarSignals.h"

namespace pawlora {

void CommonWindowManager::Show(CommonWindowDefinition definition) {
    SetTopBarPanelOverlayPosition(definition.IsTopBarPanelAboveOverlay);
    Service<UiManager>().ShowWindow(*Service<WindowsFactory>().CreateCommonWindow(std::move(definition)));
}

void CommonWindowManager::Show(std::shared_ptr<CommonWindowLogic> logic) {
    // A copy, so that the callbacks set below do not end up in the shared settings.
    CommonWindowDefinition definition = logic->GetDefinition();
    // Each callback shares ownership of the logic, which keeps it alive with the definition. As
    // OnClick is now set, the view's default of closing no longer applies: a logic that does not
    // override a click leaves the dialog open.
    definition.SingleButton.OnClick = [logic] { logic->OnSingleButtonClicked(); };
    definition.ConfirmButton.OnClick = [logic] { logic->OnConfirmClicked(); };
    definition.CancelButton.OnClick = [logic] { logic->OnCancelClicked(); };
    definition.OnCloseWindow = [logic] { logic->OnCloseWindow(); };
    definition.OnClosed = [logic] { logic->OnClosed(); };
    definition.BackButtonHandlingType = logic->GetBackButtonActionType();
    Show(std::move(definition));
}

void CommonWindowManager::SetTopBarPanelOverlayPosition(bool isAboveOverlay) {
    Service<SignalBus>().Fire(TopBarPanelOverlayPositionSignal{isAboveOverlay});
}

void CommonWindowManager::ShowPageNotOpened() {
    Show(Service<CommonWindowSettings>().PageNotOpenedWindow);
}

void QuitGame::OnConfirmClicked() {
    World::Current().RequestQuit();
}

void QuitGame::OnCancelClicked() {
    _signalBus.Fire(CloseWindowSignal{});
}

void NoConnectionWindow::OnSingleButtonClicked() {
    _signalBus.Fire(CloseWindowSignal{});
}

}  // namespace pawlora
