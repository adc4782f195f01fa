/*
 * Acts on the buttons of the login and logout windows. Confirming a logout ends the social
 * session, then the backend's, and replaces the question with the success window, which leads back
 * to the first loading scene by its button or by being closed.
 */
#include "net/social/SocialDialogs.h"

#include "app/scenes/LoadingScreenBase.h"
#include "contracts/WindowSignals.h"
#include "net/backend/BackendManager.h"
#include "net/social/FacebookManager.h"

namespace pawlora {

void AccountChangedWindow::OnSingleButtonClicked() {
    _signalBus.Fire<CloseWindowSignal>();
    LoadingScreenBase::OpenSceneWithLoader(ProjectScene::FIRST_LOADING);
}

void AccountChangedWindow::OnClosed() {
    LoadingScreenBase::OpenSceneWithLoader(ProjectScene::FIRST_LOADING);
}

void LoginUnfinishedWindow::OnSingleButtonClicked() {
    _signalBus.Fire<CloseWindowSignal>();
}

void LogoutWindow::OnConfirmClicked() {
    _facebook.Logout();
    _backend.LogoutFromFacebook();
    _signalBus.Fire<CloseWindowSignal>();
    CommonWindowManager::Show<LogoutSuccessfulWindow>();
}

void LogoutWindow::OnCancelClicked() {
    _signalBus.Fire<CloseWindowSignal>();
}

}  // namespace pawlora
