/*
 * Turns requests for a window into window nodes under the container of UiManager. A show signal
 * reaches CreateWindowCommand, which has WindowsFactory make the window with the maker registered
 * for its type, then hands it to UiManager for the stack or the temporary place.
 */
#include "app/windows/WindowsFactory.h"

#include "app/windows/CommonWindowView.h"
#include "contracts/SpeechBubbleSignals.h"

namespace pawlora {

Ref<WindowView> WindowsFactory::CreateWindow(WindowType type, const std::string& data) {
    // This comes before the lookup, so the bubble is hidden even when no window can be made.
    _signalBus.Fire(HideSpeechBubbleSignal{});
    const WindowRegistry::Maker* make = _registry.Find(type);
    if (!make) {
        Log::Error("There is no window of type {} {}", static_cast<int>(type), EnumName(type));
        return {};
    }
    // A maker throws on bad data. The empty reference returned instead makes CreateWindowCommand
    // show nothing, and the exception does not reach the signal's sender.
    try {
        return (*make)(_uiManager.WindowContainer(), data);
    } catch (const std::exception& error) {
        Log::Error("Cannot make the window {}: {}", EnumName(type), error.what());
        return {};
    }
}

// A dialog is a window too, and a lesson's bubble, drawn above the windows, would cover its header.
Ref<WindowView> WindowsFactory::CreateCommonWindow(CommonWindowDefinition definition) {
    _signalBus.Fire(HideSpeechBubbleSignal{});
    const auto view = TemplateRef("Windows/CommonWindow").Instantiate<CommonWindowView>(_uiManager.WindowContainer());
    view->OnSpawned(std::move(definition));
    return view;
}

CreateWindowCommand::CreateWindowCommand(WindowsFactory& windowFactory, UiManager& uiManager, SignalBus& signalBus)
    : _windowFactory(windowFactory), _uiManager(uiManager) {
    signalBus.Subscribe<ShowWindowSignal>(*this, &CreateWindowCommand::CreateWindow);
    signalBus.Subscribe<ShowTemporaryWindowSignal>(*this, &CreateWindowCommand::CreateTemporaryWindow);
}

void CreateWindowCommand::CreateWindow(const ShowWindowSignal& signal) {
    if (const auto window = _windowFactory.CreateWindow(signal.Type, signal.Data)) _uiManager.ShowWindow(*window);
}

void CreateWindowCommand::CreateTemporaryWindow(const ShowTemporaryWindowSignal& signal) {
    if (const auto window = _windowFactory.CreateWindow(signal.Type, signal.Data))
        _uiManager.ShowTemporaryWindow(*window);
}

}  // namespace pawlora
