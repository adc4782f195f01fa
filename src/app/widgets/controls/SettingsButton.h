#pragma once

#include "contracts/Engine.h"

namespace engine {
class Button;
}  // namespace engine

namespace pawlora {

/// Opens the settings window.
class SettingsButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signalBus);

private:
    Ref<Button> _showSettingsButton;
};

}  // namespace pawlora
