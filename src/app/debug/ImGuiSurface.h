#pragma once

#include <deque>
#include <future>
#include <memory>

#include "contracts/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphic.h"

struct ImGuiContext;
struct ImFontAtlas;

namespace engine {
class Texture;
}

namespace pawlora {

/// Runs Dear ImGui over its node's rectangle, in canvas units, on the game's own input and renderer.
class ImGuiSurface : public Graphic {
public:
    ImGuiSurface();
    ~ImGuiSurface() override;

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void Draw(DrawList& list) const override;

protected:
    /// Declares this frame's widgets.
    virtual void BuildWidgets() = 0;

private:
    void CreateContext();
    void FeedInput();
    void Feed(const InputEvent& event);

    /// Made on a worker from when the surface is created, since it takes several milliseconds; it outlives the context.
    std::unique_ptr<ImFontAtlas> _fonts;
    std::future<void> _fontsMade;
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
    std::unique_ptr<Texture> _fontAtlas;
    std::deque<InputEvent> _pending;
};

}  // namespace pawlora
