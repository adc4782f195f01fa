/*
 * Turns a click on the assigned button into a signal that asks for the settings window.
 */
#include "app/widgets/controls/SettingsButton.h"

#include "contracts/WindowSignals.h"
#include "engine/ui/Button.h"

namespace pawlora {

static const RegisterComponent<SettingsButton> registerSettingsButton{"SettingsButton"};

void SettingsButton::Describe(Fields& fields) {
    fields("button", _showSettingsButton);
}

void SettingsButton::Construct(SignalBus& signalBus) {
    // The bus is captured by reference, so it has to outlive this subscription.
    _showSettingsButton->Clicked.Subscribe(
        *this, [&signalBus] { signalBus.Fire(ShowWindowSignal{WindowType::SETTINGS_WINDOW}); });
}

}  // namespace pawlora
