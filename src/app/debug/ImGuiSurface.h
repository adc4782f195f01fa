#pragma once

#include <deque>
#include <memory>

#include "contracts/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphic.h"
#include "engine/render/PageReader.h"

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

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(DrawList& list) const override;

protected:
    /// Declares this frame's widgets.
    virtual void BuildWidgets() = 0;

private:
    /// Once the font is made; false until then.
    bool CreateContext();
    void FeedInput();
    void Feed(const InputEvent& event);

    /// Made on one of the atlas's workers when the surface is first shown, since it takes several milliseconds; until
    /// it is done, or for as long as a window waits for its pages at most, the surface shows nothing. It outlives the
    /// context.
    std::shared_ptr<ImFontAtlas> _fonts;
    /// The font's picture on its way, while there is no context.
    std::optional<PageReader::Reading> _fontsMade;
    /// Unscaled seconds since the surface was shown without its font.
    float _fontWaited = 0;
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
    std::unique_ptr<Texture> _fontAtlas;
    std::deque<InputEvent> _pending;
};

}  // namespace pawlora
