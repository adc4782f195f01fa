#include "app/debug/ImGuiSurface.h"

#include <imgui.h>

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"

namespace pawlora {

namespace {

/// ImGui is laid out for a desktop's pixels, which are about this many canvas units.
constexpr float UnitsPerPixel = 2.5f;
constexpr float FontSize = 39;

constexpr std::pair<ImGuiKey, Key> KeyMap[] = {
    {ImGuiKey_Enter, Key::Enter},      {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Delete, Key::Delete},    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},          {ImGuiKey_Tab, Key::Tab},
};

Bitmap FontBitmap(ImFontAtlas& fonts) {
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap bitmap(width, height);
    for (size_t i = 0; i < bitmap.Pixels.size(); ++i) bitmap.Pixels[i] = {255, 255, 255, coverage[i]};
    return bitmap;
}

}  // namespace

ImGuiSurface::ImGuiSurface() : _context(nullptr, &ImGui::DestroyContext) {}

ImGuiSurface::~ImGuiSurface() = default;

void ImGuiSurface::OnEnable() {
    _pending.clear();
    if (_context || _fontsMade) return;
    // Only the font is touched on the worker, and no context exists while it is made, as ImGui counts what it
    // allocates in the current context. The picture is white, with the font's coverage as its alpha.
    auto fonts = std::make_shared<ImFontAtlas>();
    _fonts = fonts;
    _fontWaited = 0;
    _fontsMade = PerRun<Atlas>().MakeOnAWorker([fonts] {
        ImFontConfig font;
        font.SizePixels = FontSize;
        fonts->AddFontDefault(&font);
        if (!fonts->Build()) throw std::runtime_error("the console's font could not be made");
        Bitmap picture = FontBitmap(*fonts);
        fonts->ClearTexData();
        return picture;
    });
}

void ImGuiSurface::OnDisable() {
    // A font still on its way gives its worker back to the pages, and is asked for again when the surface next shows.
    if (_context) return;
    _fontsMade.reset();
    _fonts.reset();
}

bool ImGuiSurface::CreateContext() {
    // As a window waits for its pages: a few frames late at most, and then the font is made here if no worker has
    // begun it, or waited for, rather than leave the console blank on a machine that gives the workers no time.
    if (!_fontsMade) return false;
    if (!_fontsMade->IsDone() && _fontWaited < PageTimes::LongestWait) {
        _fontWaited += Time::UnscaledDelta();
        return false;
    }
    std::optional<Bitmap> picture = _fontsMade->Take();
    _fontsMade.reset();
    if (!picture) {
        Log::Error("The console's font could not be made");
        _fonts.reset();
        return false;
    }
    _context.reset(ImGui::CreateContext(_fonts.get()));
    ImGui::SetCurrentContext(_context.get());
    ImGui::GetStyle().FramePadding = {6, 5};
    ImGui::GetStyle().FrameRounding = 4;
    ImGui::GetStyle().ScaleAllSizes(UnitsPerPixel);

    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    for (const auto& [imGuiKey, key] : KeyMap) io.KeyMap[imGuiKey] = static_cast<int>(key);
    _fontAtlas = Service<Video>().CreateTexture(*picture);
    return true;
}

void ImGuiSurface::Update() {
    if (!_context && !CreateContext()) return;
    ImGui::SetCurrentContext(_context.get());
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {GetNode().Size().x, GetNode().Size().y};
    io.DeltaTime = std::max(Time::UnscaledDelta(), 0.001f);
    FeedInput();

    ImGui::NewFrame();
    BuildWidgets();
    ImGui::Render();
}

void ImGuiSurface::FeedInput() {
    std::ranges::copy(Service<Input>().Events(), std::back_inserter(_pending));

    // ImGui samples buttons and keys once a frame, so each press and each release needs a frame to itself.
    ImGuiIO& io = ImGui::GetIO();
    if (std::ranges::count(io.KeysDown, true) > 0) return static_cast<void>(std::ranges::fill(io.KeysDown, false));
    const bool wasDown = io.MouseDown[0];
    for (bool isKey = false; !_pending.empty() && !isKey && io.MouseDown[0] == wasDown; _pending.pop_front()) {
        Feed(_pending.front());
        isKey = std::holds_alternative<KeyEvent>(_pending.front());
    }
}

void ImGuiSurface::Feed(const InputEvent& event) {
    ImGuiIO& io = ImGui::GetIO();
    const auto pointAt = [&io, area = GetNode().WorldRect()](Vec2 point) {
        io.MousePos = {point.x - area.Min.x, area.Max.y - point.y};
    };
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
        pointAt(pointer->Position);
        if (pointer->Phase != PointerPhase::Move) io.MouseDown[0] = pointer->Phase == PointerPhase::Down;
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        pointAt(wheel->Position);
        io.MouseWheel += wheel->Notches.y;
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
        io.KeysDown[static_cast<int>(key->Pressed)] = true;
    } else if (const auto* text = std::get_if<TextEvent>(&event)) {
        io.AddInputCharactersUTF8(text->Text.c_str());
    }
}

void ImGuiSurface::Draw(DrawList& list) const {
    if (!_context) return;
    ImGui::SetCurrentContext(_context.get());
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;

    const auto inWorld = [area = GetNode().WorldRect()](float x, float y) {
        return Vec2(area.Min.x + x, area.Max.y - y);
    };
    const auto convert = [&](const ImDrawVert& vertex) {
        const ImVec4 tint = ImGui::ColorConvertU32ToFloat4(vertex.col);
        return Vertex{
            inWorld(vertex.pos.x, vertex.pos.y), {vertex.uv.x, vertex.uv.y}, {tint.x, tint.y, tint.z, tint.w}};
    };

    list.SetTransform({});
    for (const ImDrawList* window : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : window->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            list.SetClip({inWorld(clip.x, clip.w), inWorld(clip.z, clip.y)});
            const std::span indices(window->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
            const ImDrawVert* vertices = window->VtxBuffer.Data + command.VtxOffset;
            for (size_t i = 0; i < indices.size(); i += 3) {
                const Vertex triangle[] = {convert(vertices[indices[i]]), convert(vertices[indices[i + 1]]),
                                           convert(vertices[indices[i + 2]])};
                list.AddPolygon(*_fontAtlas, triangle);
            }
        }
    }
}

}  // namespace pawlora
