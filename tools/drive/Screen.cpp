/*
 * Reads off the running game what a player could touch or read at this moment. Each call walks the
 * current world afresh and keeps nothing, so an answer holds only until the next frame changes the
 * screen.
 */
#include "drive/Screen.h"

#include "app/windows/UiManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DrawOrder.h"
#include "engine/text/Label.h"

namespace pawlora::drive {

std::vector<ScreenControl> ReachableControls() {
    std::vector<ScreenControl> controls;
    std::map<std::string, int> namesakes;
    for (const Ref<Control>& control : InputSystem::Get().ReachableControls()) {
        Node& node = control->GetNode();
        const int count = ++namesakes[node.Name()];
        controls.push_back(
            {count == 1 ? node.Name() : fmt::format("{}#{}", node.Name(), count), node.WorldRect(), node});
    }
    return controls;
}

// "Buy" finds the first of its namesakes and "Buy#2" the second. The numbers are dealt out anew on
// each call, so they can shift as controls come and go.
std::optional<ScreenControl> FindControl(std::string_view name) {
    for (const ScreenControl& control : ReachableControls()) {
        if (control.Name == name) return control;
    }
    return std::nullopt;
}

std::vector<std::string> VisibleTexts() {
    constexpr float faintest = 0.02f;
    std::vector<std::string> texts;
    DrawOrder order;
    for (const DrawOrder::Entry& entry : order.CollectVisible(World::Current().Root())) {
        const Ref<Label> label = entry.Owner->Get<Label>();
        // The label's own alpha is multiplied by the one it is drawn under: 0.1 times 0.1 is 0.01,
        // which counts as unseen.
        if (!label || !label->IsRunning() || label->Text().empty() || label->Alpha() * entry.Alpha < faintest) continue;
        // A label moved wholly out of its clip area leaves an empty intersection.
        if (entry.Owner->WorldMatrix().Bounds(label->Bounds()).Intersection(entry.Clip).IsEmpty()) continue;
        texts.push_back(label->PlainText());
    }
    return texts;
}

std::optional<std::string> TopWindowName() {
    const Ref<WindowView> window = Service<UiManager>().FrontWindow();
    return window ? std::optional(window->GetNode().Name()) : std::nullopt;
}

}  // namespace pawlora::drive
