#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Engine.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace engine

namespace pawlora {

/// An overlay for developers: live values, the log and buttons, in categories that can be hidden. Posting does nothing
/// while there is no panel.
class DebugPanel : public Component {
public:
    /// One line for each name and category, showing the value posted last.
    template <class Value>
    static void Log(std::string_view name, std::string_view category, const Value& value) {
        if (DebugPanel* panel = main()) panel->Post(name, category, fmt::format("{}", value));
    }
    template <class Value>
    static void Log(std::string_view name, const Value& value) {
        Log(name, "N/A", value);
    }
    static void Log(std::string_view name, std::string_view category, std::string_view stackTrace,
                    std::string_view message);

    /// Adds the action to the button of that name.
    static void AddDelegate(const std::string& name, std::function<void()> action);
    /// Removes the lines and leaves the buttons.
    static void Clear();
    static bool isActive();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

private:
    struct Category {
        bool Visible = false;
        Ref<Node> Toggle;
        std::map<std::string, Ref<Label>, std::less<>> Lines;
    };

    static DebugPanel* main();

    void WireButtons();
    void Post(std::string_view name, std::string_view category, std::string_view text);
    Category& CategoryNamed(std::string_view name);
    void ShowAllCategories(bool visible);
    void SetLocked(bool locked);
    void SetIgnoreDefLog(bool ignore);
    void RefreshVisibility();
    void PostCapturedLog();
    void CountFrame();

    bool _lockOnStart = true;
    bool _hideNewCategories = true;
    bool _onlyInDebugMode = true;
    bool _ignoreDefLog = false;
    bool _locked = false;
    float _fpsUpdateDelay = 0.5f;

    TemplateRef _textItemTemplate;
    TemplateRef _buttonItemTemplate;
    TemplateRef _categoryItemTemplate;
    Ref<Node> _logContent;
    Ref<Node> _categoryContent;
    Ref<Node> _controlPanel;
    Ref<Node> _unlockPanel;
    Ref<Button> _lockButton;
    Ref<Button> _unlockButton;
    Ref<Button> _clearButton;
    Ref<Button> _deflogButton;
    Ref<Button> _showAllButton;
    Ref<Button> _hideAllButton;
    Ref<Button> _closeButton;
    Ref<CanvasGroup> _group;

    std::map<std::string, Category, std::less<>> categories;
    std::map<std::string, Ref<Button>> _buttons;
    double fpsTime = 0;
    int FPSCounter = 0;

    // Any thread may write to the log, so its lines wait here for the next frame.
    std::mutex _capturedLock;
    std::map<std::string, engine::Log::Level> _captured;
    std::optional<engine::Log::Tap> _logTap;
};

}  // namespace pawlora
