#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Engine.h"

namespace pawlora {

class DebugController;

struct DebugOption {
    enum class Kind {
        Action,
        ClosingAction,  ///< The console makes way for what it does.
        Text,
        Flag,
    };

    /// Runs an action, or flips a flag.
    void Run();
    /// For a text, or "true" or "false" for a flag.
    void SetValue(std::string value);
    bool IsOn() const { return Value == "true"; }

    std::string Category;
    std::string Label;
    Kind Type = Kind::Action;
    std::function<void(const DebugOption&)> Apply;
    std::string Value{};
    /// Where there is one, the console runs the action only while it holds.
    std::function<bool()> IsReady{};
};

/// Everything that the debug console lists, in its order.
class DebugOptions {
public:
    explicit DebugOptions(DebugController& controller);

    std::vector<DebugOption>& All() { return _options; }
    /// Null for an unknown label.
    DebugOption* Find(std::string_view label);

private:
    void AddResourceOptions();
    void AddLevelOptions();
    void AddPetOptions();
    void AddSpawnOptions();
    void AddLanguageOptions();
    void AddOtherOptions();
    void AddNotificationOptions();

    void Action(std::string label, std::function<void()> action);
    void ClosingAction(std::string label, std::function<void()> action);
    void Text(std::string label, std::function<void(std::string_view)> changed);
    void Flag(std::string label, bool isOn, std::function<void(bool)> changed);

    DebugController& _controller;
    std::vector<DebugOption> _options;
    /// Of the options being added.
    std::string _category;
};

}  // namespace pawlora
