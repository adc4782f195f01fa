/*
 * An on-screen panel that collects posted values as text lines in categories, next to buttons that
 * run given actions. The static calls find the live panel through main(), and Log leads to Post,
 * which makes or reuses the line of that name. Engine log messages take a detour: the tap only
 * stores them under a lock, and Update posts them later. Each category keeps its own visibility,
 * which RefreshVisibility puts onto the nodes after a change; locking also hides the controls and
 * the action buttons.
 */
#include "app/widgets/debug/DebugPanel.h"

#include "app/config/BuildTypeHelper.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace pawlora {

static const RegisterComponent<DebugPanel> registerDebugPanel{"DebugPanel"};

namespace {

using Level = engine::Log::Level;

constexpr std::string_view delegatesCategory = "Delegates";
// Used both for the whole panel while it is locked and for the toggle of a hidden category.
constexpr float DimmedAlpha = 0.5f;
/// A closed panel must not hoard a long run's log.
constexpr size_t MostLinesWaiting = 200;

struct LivePanel {
    Ref<DebugPanel> Panel;
};

// Colours the lines and the caption of the category's toggle alike; a name not listed here, such
// as Log, is white.
Color ColorOf(std::string_view category) {
    if (category == "System") return {0.4f, 1, 0.6f, 1};
    if (category == "Warning") return {0.9f, 0.9f, 0.4f, 1};
    if (category == "Error") return {1, 0.4f, 0.4f, 1};
    return Color::White();
}

std::string_view CategoryOf(Level level) {
    switch (level) {
        case Level::Error: return "Error";
        case Level::Warning: return "Warning";
        default: return "Log";
    }
}

}  // namespace

DebugPanel* DebugPanel::main() {
    return PerRun<LivePanel>().Panel.Get();
}

void DebugPanel::Log(std::string_view name, std::string_view category, std::string_view stackTrace,
                     std::string_view message) {
    // With three arguments this picks the template that posts a value, not this overload again.
    Log(name, category, fmt::format("{}\n{}", message, stackTrace));
}

void DebugPanel::AddDelegate(const std::string& name, std::function<void()> action) {
    DebugPanel* panel = main();
    if (!panel) return;
    // A new name gets an empty entry, which the block below fills through the reference. A known
    // name keeps its button and gains one more action.
    Ref<Button>& button = panel->_buttons[name];
    if (!button) {
        button = panel->_buttonItemTemplate.Instantiate<Button>(*panel->_logContent);
        button->GetNode().SetName(name);
        button->GetNode().GetInChildren<Label>()->SetText(name);
        // RefreshVisibility reaches the buttons only by way of this category, so it has to exist
        // even when nothing was logged to it.
        panel->CategoryNamed(delegatesCategory);
        // CategoryNamed refreshes only when it makes the category, so a later button needs this
        // call to be shown or hidden correctly.
        panel->RefreshVisibility();
    }
    button->Clicked.Subscribe(*panel, std::move(action));
}

void DebugPanel::Clear() {
    if (!main()) return;
    for (auto& [name, category] : main()->categories) {
        // Each map is emptied before its labels are destroyed, so the next post under an old name
        // makes a new label. The categories and their visibility stay.
        for (const auto& [key, line] : std::exchange(category.Lines, {})) line->GetNode().Destroy();
    }
}

bool DebugPanel::isActive() {
    // A closed panel still takes posts, since main() finds it whether or not its node is active;
    // only this answer changes.
    return main() && main()->GetNode().IsActive();
}

void DebugPanel::Describe(Fields& fields) {
    fields("lockOnStart", _lockOnStart);
    fields("hideNewCategories", _hideNewCategories);
    fields("onlyInDebugMode", _onlyInDebugMode);
    fields("ignoreDefLog", _ignoreDefLog);
    fields("fpsUpdateDelay", _fpsUpdateDelay);
    fields("textItemTemplate", _textItemTemplate);
    fields("buttonItemTemplate", _buttonItemTemplate);
    fields("categoryItemTemplate", _categoryItemTemplate);
    fields("logContent", _logContent);
    fields("categoryContent", _categoryContent);
    fields("controlPanel", _controlPanel);
    fields("unlockPanel", _unlockPanel);
    fields("lockButton", _lockButton);
    fields("unlockButton", _unlockButton);
    fields("clearButton", _clearButton);
    fields("deflogButton", _deflogButton);
    fields("showAllButton", _showAllButton);
    fields("hideAllButton", _hideAllButton);
    fields("closeButton", _closeButton);
    fields("group", _group);
}

void DebugPanel::OnCreate() {
    // Leaves before the panel is registered, so main() does not return one that is being
    // destroyed.
    if (_onlyInDebugMode && !BuildTypeHelper::IsDebug()) return GetNode().Destroy();
    PerRun<LivePanel>().Panel = this;
    WireButtons();
    SetLocked(_lockOnStart);
    SetIgnoreDefLog(_ignoreDefLog);
    fpsTime = Time::UnscaledNow();
    _logTap.emplace([this](Level level, std::string_view message) {
        const std::scoped_lock lock(_capturedLock);
        // Keyed by the text, so repeats between two frames merge and the last level wins. Once 200
        // different messages wait, further ones are dropped, repeats included, until
        // PostCapturedLog empties the map.
        if (_captured.size() < MostLinesWaiting) _captured.insert_or_assign(std::string(message), level);
    });
}

void DebugPanel::Update() {
    PostCapturedLog();
    CountFrame();
}

void DebugPanel::WireButtons() {
    _lockButton->Clicked.Subscribe(*this, [this] { SetLocked(true); });
    _unlockButton->Clicked.Subscribe(*this, [this] { SetLocked(false); });
    _clearButton->Clicked.Subscribe(*this, &DebugPanel::Clear);
    _deflogButton->Clicked.Subscribe(*this, [this] { SetIgnoreDefLog(!_ignoreDefLog); });
    _showAllButton->Clicked.Subscribe(*this, [this] { ShowAllCategories(true); });
    _hideAllButton->Clicked.Subscribe(*this, [this] { ShowAllCategories(false); });
    _closeButton->Clicked.Subscribe(*this, [this] { GetNode().SetActive(false); });
}

void DebugPanel::Post(std::string_view name, std::string_view categoryName, std::string_view text) {
    Category& category = CategoryNamed(categoryName);
    Ref<Label>& line = category.Lines[std::string(name)];
    if (!line) {
        line = _textItemTemplate.Instantiate<Label>(*_logContent);
        line->SetColor(ColorOf(categoryName));
    }
    line->SetText(fmt::format("{}: {}", name, text));
    // Set on every post, so that a line made in a hidden category starts out hidden.
    line->GetNode().SetActive(category.Visible);
}

DebugPanel::Category& DebugPanel::CategoryNamed(std::string_view name) {
    if (const auto known = categories.find(name); known != categories.end()) return known->second;

    const auto toggle = _categoryItemTemplate.Instantiate<Button>(*_categoryContent);
    toggle->GetNode().SetName(std::string(name));
    const auto caption = toggle->GetNode().GetInChildren<Label>();
    caption->SetText(std::string(name));
    caption->SetColor(ColorOf(name));

    Category& category = categories[std::string(name)] = {!_hideNewCategories, toggle->GetNode(), {}};
    // The handler keeps a reference to the map entry. That holds because std::map does not move
    // its entries when others are added, and Clear empties only the lines inside.
    toggle->Clicked.Subscribe(*this, [this, &category] {
        category.Visible = !category.Visible;
        RefreshVisibility();
    });
    RefreshVisibility();
    return category;
}

void DebugPanel::ShowAllCategories(bool visible) {
    for (auto& [name, category] : categories) category.Visible = visible;
    RefreshVisibility();
}

void DebugPanel::SetLocked(bool locked) {
    _locked = locked;
    _controlPanel->SetActive(!locked);
    _categoryContent->SetActive(!locked);
    _unlockPanel->SetActive(locked);
    _group->GetNode().SetAlpha(locked ? DimmedAlpha : 1);
    // While locked, the panel lets taps through to what lies under it.
    _group->BlocksRaycasts = !locked;
    RefreshVisibility();
}

void DebugPanel::SetIgnoreDefLog(bool ignore) {
    _ignoreDefLog = ignore;
    // Green means that the engine's log is being ignored.
    _deflogButton->GetNode().GetInChildren<Label>()->SetColor(ignore ? Color{0, 1, 0, 1} : Color::White());
}

void DebugPanel::RefreshVisibility() {
    for (const auto& [name, category] : categories) {
        category.Toggle->SetAlpha(category.Visible ? 1 : DimmedAlpha);
        for (const auto& [key, line] : category.Lines) line->GetNode().SetActive(category.Visible);
        if (name != delegatesCategory) continue;
        // Locking hides the action buttons even when their category is visible, while text lines
        // depend on the category alone.
        for (const auto& [key, button] : _buttons) button->GetNode().SetActive(category.Visible && !_locked);
    }
}

void DebugPanel::PostCapturedLog() {
    std::unique_lock lock(_capturedLock);
    // Taken out even when the log is ignored, so old messages do not appear once it is switched on
    // again. The map sorts by text, so the order of arrival is not kept.
    const auto captured = std::exchange(_captured, {});
    // Released before posting: if that wrote to the log, the tap would try to take a mutex this
    // thread still held.
    lock.unlock();
    if (_ignoreDefLog) return;
    // Named by its hash, a message that comes again takes no further line.
    for (const auto& [message, level] : captured) {
        Log(std::to_string(static_cast<int>(std::hash<std::string>()(message))), CategoryOf(level), message);
    }
}

void DebugPanel::CountFrame() {
    ++FPSCounter;
    // Unscaled time keeps the rate true while the game's time is slowed or stopped.
    const double elapsed = Time::UnscaledNow() - fpsTime;
    if (elapsed <= _fpsUpdateDelay) return;
    // An average over the whole interval: 31 frames in 0.52 s give 59.6, shown as 60.
    Log("FPS", "System", std::lround(FPSCounter / elapsed));
    Log("DeviceID", "System", Service<Device>().UniqueId());
    fpsTime = Time::UnscaledNow();
    FPSCounter = 0;
}

}  // namespace pawlora
