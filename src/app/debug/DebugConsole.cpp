/*
 * Draws the debug options as one ImGui window over the whole screen, grouped under category
 * headers. Keys are read in the world's input stage, apart from the drawing, so the console key
 * can bring back a hidden console. A chosen option runs directly from the widget that shows it.
 */
#include "app/debug/DebugConsole.h"

#include <imgui.h>

#include "app/config/BuildTypeHelper.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"

namespace pawlora {

static const RegisterComponent<DebugConsole> registerDebugConsole{"DebugConsole"};

namespace {

constexpr float FieldWidthInEms = 5;

/// A button beside the widget before it, or on a new line where it does not fit.
bool FlowingButton(const std::string& label) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float width = style.ItemSpacing.x + ImGui::CalcTextSize(label.c_str()).x + 2 * style.FramePadding.x;
    // The item's edge is in screen coordinates and the content's edge in window coordinates. They
    // can be compared because BuildWidgets puts the window at the origin.
    if (ImGui::GetItemRectMax().x + width < ImGui::GetWindowContentRegionMax().x) ImGui::SameLine();
    return ImGui::Button(label.c_str());
}

}  // namespace

void DebugConsole::Describe(Fields& fields) {
    ImGuiSurface::Describe(fields);
    fields("tools", _tools);
    fields("panels", _panels);
}

void DebugConsole::Construct(DebugOptions& options) {
    _options = &options;
    World::Current().On(Stage::Input).Subscribe(*this, &DebugConsole::ReadKeys);
}

void DebugConsole::ReadKeys() {
    // Simulating production takes the tools away at once, as a production build never has them.
    if (BuildTypeHelper::IsProduction()) return _tools->Destroy();
    if (Service<Input>().WasPressed(Key::Console)) GetNode().SetActive(!GetNode().IsActiveSelf());
    // Checked after the toggle above, so a hidden console leaves the back key to others.
    if (GetNode().IsActive() && InputSystem::Get().BackPressed()) {
        InputSystem::Get().ConsumeBackPress();
        Hide();
    }
}

void DebugConsole::BuildWidgets() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Options", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
    BuildHeader();

    std::string_view category;
    bool isOpen = false;
    for (DebugOption& option : _options->All()) {
        // The exchange yields the category of the option before, so a header appears at each
        // change. Options of one category must stand together in the list, or their header is
        // drawn twice.
        if (std::exchange(category, option.Category) != option.Category) {
            isOpen = ImGui::CollapsingHeader(option.Category.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
        }
        // An option that fails must not leave ImGui in the middle of a frame.
        if (isOpen) Guarded(this, [&] { BuildOption(option); });
    }
    ImGui::End();
}

void DebugConsole::BuildHeader() {
    if (ImGui::Button("Close")) Hide();
    for (const Ref<Node>& panel : _panels) {
        if (!panel || !FlowingButton(panel->Name())) continue;
        panel->SetActive(!panel->IsActiveSelf());
        // The console covers the screen, so it makes way for the panel just switched.
        Hide();
    }
}

void DebugConsole::BuildOption(DebugOption& option) {
    if (option.Type == DebugOption::Kind::Text) {
        char text[16] = {};
        // copy adds no terminator. The zeroed array supplies it, as at most 15 of its 16
        // characters are filled.
        option.Value.copy(text, sizeof text - 1);
        ImGui::SetNextItemWidth(FieldWidthInEms * ImGui::GetFontSize());
        if (ImGui::InputText(option.Label.c_str(), text, sizeof text)) option.SetValue(text);
    } else if (option.Type == DebugOption::Kind::Flag) {
        // The checkbox alters only this local copy. The option itself is changed through Run.
        if (bool isOn = option.IsOn(); ImGui::Checkbox(option.Label.c_str(), &isOn)) option.Run();
    } else if (FlowingButton(option.Label) && (!option.IsReady || option.IsReady())) {
        if (option.Type == DebugOption::Kind::ClosingAction) Hide();
        option.Run();
    }
}

}  // namespace pawlora
