#pragma once

#include "app/windows/CommonWindowManager.h"

namespace pawlora {

class BackendManager;
class FacebookManager;

/// The account has changed under the open screens, so the game starts again from its first one, however this is closed.
class AccountChangedWindow : public CommonWindowLogic {
public:
    using CommonWindowLogic::CommonWindowLogic;

    void OnSingleButtonClicked() override;
    void OnClosed() override;
};

class LoginSuccessfulWindow final : public AccountChangedWindow {
public:
    using AccountChangedWindow::AccountChangedWindow;

    const CommonWindowDefinition& GetDefinition() const override { return _settings.LoginSuccessfulWindow; }
};

class LogoutSuccessfulWindow final : public AccountChangedWindow {
public:
    using AccountChangedWindow::AccountChangedWindow;

    const CommonWindowDefinition& GetDefinition() const override { return _settings.LogoutSuccessfulWindow; }
};

/// A login that the screen stopped waiting for has failed since, and the device goes on as it was.
class LoginUnfinishedWindow final : public CommonWindowLogic {
public:
    using CommonWindowLogic::CommonWindowLogic;

    const CommonWindowDefinition& GetDefinition() const override { return _settings.LoginUnfinishedWindow; }
    void OnSingleButtonClicked() override;
};

/// Asks first, because logging out leaves the progress behind with the account.
class LogoutWindow final : public CommonWindowLogic {
public:
    LogoutWindow(CommonWindowSettings& settings, SignalBus& signalBus, FacebookManager& facebook,
                 BackendManager& backend)
        : CommonWindowLogic(settings, signalBus), _facebook(facebook), _backend(backend) {}

    const CommonWindowDefinition& GetDefinition() const override { return _settings.LogoutWindow; }
    void OnConfirmClicked() override;
    void OnCancelClicked() override;

private:
    FacebookManager& _facebook;
    BackendManager& _backend;
};

}  // namespace pawlora
