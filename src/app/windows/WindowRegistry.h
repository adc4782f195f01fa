#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/windows/WindowView.h"
#include "contracts/WindowSignals.h"

namespace pawlora {

/// How each type of window is made. The areas that own the windows fill it in from their installers.
class WindowRegistry {
public:
    /// Makes the window under `parent`. It reads the data text first and throws if that is bad, so that no half-made
    /// window is left behind.
    using Maker = std::function<Ref<WindowView>(Node& parent, const std::string& data)>;

    void Add(WindowType type, Maker maker) { _makers[type] = std::move(maker); }

    /// For a window that ignores the data text.
    void Add(WindowType type, TemplateRef window) {
        Add(type, [window](Node& parent, const std::string&) { return window.Instantiate<WindowView>(parent); });
    }

    /// Null for a type without a window.
    const Maker* Find(WindowType type) const {
        const auto found = _makers.find(type);
        return found == _makers.end() ? nullptr : &found->second;
    }

private:
    std::map<WindowType, Maker> _makers;
};

}  // namespace pawlora
