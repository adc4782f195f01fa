#pragma once

#include <string>

#include "app/windows/WindowView.h"

namespace engine {
class Button;
}  // namespace engine

namespace pawlora {

class AudioAssistant;
class PawloraAppDataUtility;
struct AccountModel;
struct LinkSettings;

/// Switches music and sound on and off, and leads to the terms of service, to support and to the store.
class SettingsWindowView : public WindowView {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signalBus, AudioAssistant& audio, PawloraAppDataUtility& appData, AccountModel& account,
                   LinkSettings& links);
    void Start() override;

private:
    /// One of the two is shown. Each shows how the channel is, and switches it the other way.
    struct Switch {
        Ref<Button> On;
        Ref<Button> Off;

        void Show(bool on) const;
    };

    void Wire(const Switch& buttons, void (AudioAssistant::*changeVolume)(float), float onVolume);
    void SetVolumeToggles();
    void Close();
    void Leave(const std::string& url);
    void SendAnalytics(std::string action);
    std::string SupportMailLink() const;

    Ref<Button> _closeButton;
    Switch _music;
    Switch _sound;
    Ref<Button> _termsOfServiceButton;
    Ref<Button> _supportButton;
    Ref<Button> _rateUsButton;

    SignalBus* _signalBus = nullptr;
    AudioAssistant* _audio = nullptr;
    const PawloraAppDataUtility* _appData = nullptr;
    const AccountModel* _account = nullptr;
    const LinkSettings* _links = nullptr;
};

}  // namespace pawlora
