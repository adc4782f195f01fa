#pragma once

#include "app/windows/CommonWindowDefinition.h"
#include "app/windows/UiManager.h"
#include "app/windows/WindowRegistry.h"

namespace pawlora {

class WindowsFactory {
public:
    WindowsFactory(WindowRegistry& registry, UiManager& uiManager, SignalBus& signalBus)
        : _registry(registry), _uiManager(uiManager), _signalBus(signalBus) {}

    /// Absent, with an error logged, for a type without a window or a bad data text.
    Ref<WindowView> CreateWindow(WindowType type, const std::string& data);
    Ref<WindowView> CreateCommonWindow(CommonWindowDefinition definition);

private:
    WindowRegistry& _registry;
    UiManager& _uiManager;
    SignalBus& _signalBus;
};

/// Answers the two signals that ask for a window.
class CreateWindowCommand : public Object {
public:
    CreateWindowCommand(WindowsFactory& windowFactory, UiManager& uiManager, SignalBus& signalBus);

    void CreateWindow(const ShowWindowSignal& signal);
    void CreateTemporaryWindow(const ShowTemporaryWindowSignal& signal);

private:
    WindowsFactory& _windowFactory;
    UiManager& _uiManager;
};

}  // namespace pawlora
