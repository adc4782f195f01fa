/*
 * Runs the settings window: two pairs of buttons switch the audio channels, and three more buttons
 * open a link and close the window. The click handlers are wired in Start but use the pointers
 * that Construct stores, so Construct has to run before the first click. The window keeps no copy
 * of the volumes; the audio assistant holds them, and the toggles are redrawn from it after a
 * change. Closing is requested by a signal on the bus.
 */
#include "app/screens/SettingsWindowView.h"

#include "app/audio/AudioAssistant.h"
#include "app/config/AppSettings.h"
#include "app/config/PawloraAppDataUtility.h"
#include "app/localisation/LocalizationManager.h"
#include "app/windows/CommonWindowManager.h"
#include "contracts/AnalyticsSignal.h"
#include "contracts/TopBarSignals.h"
#include "contracts/WindowSignals.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "net/rest/AccountModel.h"

namespace pawlora {

static const RegisterComponent<SettingsWindowView> registerSettingsWindowView{"SettingsWindowView"};

namespace {

/// Mail programs do not read a plus sign as a blank, so a blank is written "%20" too.
std::string EscapeForMailLink(std::string_view text) {
    std::string escaped;
    // The unsigned type keeps bytes above 127 from turning negative. Each byte of a longer UTF-8
    // character is escaped on its own, so "é" becomes "%c3%a9".
    for (const unsigned char byte : text) {
        const bool isAlphanumeric =
            (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        const bool isPlain = isAlphanumeric || byte == '-' || byte == '_' || byte == '.';
        // Two digits are needed after the percent sign: a line break has to give "%0a", not "%a".
        escaped += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02x}", byte);
    }
    return escaped;
}

}  // namespace

void SettingsWindowView::Switch::Show(bool on) const {
    On->GetNode().SetActive(on);
    Off->GetNode().SetActive(!on);
}

void SettingsWindowView::Describe(Fields& fields) {
    WindowView::Describe(fields);
    fields("closeButton", _closeButton);
    fields("musicOnButton", _music.On);
    fields("musicOffButton", _music.Off);
    fields("soundOnButton", _sound.On);
    fields("soundOffButton", _sound.Off);
    fields("termsOfServiceButton", _termsOfServiceButton);
    fields("supportButton", _supportButton);
    fields("rateUsButton", _rateUsButton);
}

void SettingsWindowView::Construct(SignalBus& signalBus, AudioAssistant& audio, PawloraAppDataUtility& appData,
                                   AccountModel& account, LinkSettings& links) {
    _signalBus = &signalBus;
    _audio = &audio;
    _appData = &appData;
    _account = &account;
    _links = &links;
    // The toggles read the volumes through _audio, so this has to follow the assignments above.
    SetVolumeToggles();

    constexpr auto AsItIs = TopBarPanelVisibleType::DontChange;
    signalBus.Fire(TopBarPanelOverlayPositionSignal{.IsAboveOverlay = false});
    signalBus.Fire(ShowTopBarPanelSignal{AsItIs, AsItIs, AsItIs, AsItIs, false});
}

void SettingsWindowView::Start() {
    WindowView::Start();
    Wire(_music, &AudioAssistant::ChangeMusicVolume, AudioAssistant::MusicOnVolume);
    Wire(_sound, &AudioAssistant::ChangeSFXVolume, AudioAssistant::SfxOnVolume);
    _closeButton->Clicked.Subscribe(*this, &SettingsWindowView::Close);
    // The address is read at the click, not when the handler is subscribed.
    _termsOfServiceButton->Clicked.Subscribe(*this, [this] { Leave(_links->TermsOfService); });
    _supportButton->Clicked.Subscribe(*this, [this] {
        // The event is fired before the link is opened and the window asks to be closed.
        SendAnalytics("support");
        Leave(SupportMailLink());
    });
    _rateUsButton->Clicked.Subscribe(*this, [this] {
        SendAnalytics("rate_us");
        Leave(_links->Store);
    });
}

void SettingsWindowView::Wire(const Switch& buttons, void (AudioAssistant::*changeVolume)(float), float onVolume) {
    // Makes a click handler for one target volume. The member pointer lets music and sound share
    // the code. The toggles are refreshed after the change because they read the volume back.
    const auto switchTo = [this, changeVolume](float volume) {
        return [this, changeVolume, volume] {
            std::invoke(changeVolume, *_audio, volume);
            SetVolumeToggles();
        };
    };
    // The On button is visible while the channel can be heard, so a click on it mutes. The Off
    // button is visible while it is muted and brings back onVolume.
    buttons.On->Clicked.Subscribe(*this, switchTo(0));
    buttons.Off->Clicked.Subscribe(*this, switchTo(onVolume));
}

void SettingsWindowView::SetVolumeToggles() {
    // Any volume above zero counts as on, not just the one that the Off button restores.
    _music.Show(_audio->musicVolume() > 0);
    _sound.Show(_audio->sfxVolume() > 0);
}

void SettingsWindowView::Close() {
    _signalBus->Fire(CloseWindowSignal{});
}

void SettingsWindowView::Leave(const std::string& url) {
    // The callback is not bound to this window, which asks to be closed right after the call
    // without waiting for the page to open.
    Service<Device>().OpenUrl(url, CommonWindowManager::ShowPageNotOpened);
    Close();
}

void SettingsWindowView::SendAnalytics(std::string action) {
    _signalBus->Fire(AnalyticsSignal{
        AnalyticsEventName::SETTINGS, AnalyticsEventCategory::Navigation, {{"Action", std::move(action)}}});
}

// Puts the app version, installation, device and language into the body, so that support receives
// them without asking. The body is escaped as a whole after formatting, which also covers its line
// breaks and any special characters in the device's model name.
std::string SettingsWindowView::SupportMailLink() const {
    const Device& device = Service<Device>();
    const char* product = PawloraAppDataUtility::ProductName;
    // The blank lines leave room for what the player has to say.
    const std::string body = fmt::format("\n\n\n\n{}:{},{}/{},{},{},{}", product, _appData->GetAppVersion(),
                                         _account->LocalInfo.InstallationId, _appData->GetAffiliateId(), device.Model(),
                                         device.OperatingSystem(), LocalizationManager::CurrentLanguage());
    return fmt::format("mailto:{}?subject=[{}] {}&body={}", _links->SupportEmail, _appData->GetOSID(), product,
                       EscapeForMailLink(body));
}

}  // namespace pawlora
