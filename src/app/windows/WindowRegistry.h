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
        Add(
            type, [window](Node& parent, const std::string&) { return window.Instantiate<WindowView>(parent); },
            window);
    }

    /// For a window that its maker builds from that template.
    void Add(WindowType type, Maker maker, TemplateRef window) {
        _templates[type] = std::move(window);
        Add(type, std::move(maker));
    }

    /// Has the pages of the window's template read, for a window that shows the moment it is asked for: its opener
    /// asks from when the window can be asked for, and keeps the answer while it can. They stay on the video while the
    /// answer is kept. Null for a window that no template makes.
    std::shared_ptr<void> ReadAhead(WindowType type) const;

    /// Null for a type without a window.
    const Maker* Find(WindowType type) const {
        const auto found = _makers.find(type);
        return found == _makers.end() ? nullptr : &found->second;
    }

private:
    std::map<WindowType, Maker> _makers;
    std::map<WindowType, TemplateRef> _templates;
};

}  // namespace pawlora
