#include "engine/ui/Canvas.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {

static const RegisterComponent<Canvas> registerCanvas{"Canvas"};

void Canvas::Describe(Fields& fields) {
    fields("layer", _layer);
    fields("order", _order);
    fields("scale", _scale);
}

void Canvas::OnCreate() {
    if (_layer) GetNode().SetLayer(_layer);
    if (_order) GetNode().SetOrder(_order);
    if (_scale == CanvasScale::Expand) GetNode().Stretch();
}

void Canvas::LateUpdate() {
    if (_scale != CanvasScale::Cover) return;
    const Vec2 needed = World::Current().ScreenSize() / glm::max(GetNode().Size(), Vec2(1));
    const Vec2 scale(std::max({1.0f, needed.x, needed.y}));
    if (scale != GetNode().Scale()) GetNode().SetScale(scale);
}

}  // namespace engine
