/*
 * Registers the canvas component, names its two optional fields, and on creation applies them to
 * its node and stretches it.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Fields.h"

namespace engine {

static const RegisterComponent<Canvas> registerCanvas{"Canvas"};

void Canvas::Describe(Fields& fields) {
    fields("layer", _layer);
    fields("order", _order);
}

void Canvas::OnCreate() {
    if (_layer) GetNode().SetLayer(_layer);
    // Tests whether an order was given, so an order of 0 is applied too.
    if (_order) GetNode().SetOrder(_order);
    GetNode().Stretch();
}

}  // namespace engine
