#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class CanvasScale {
    /// The rectangle is the screen's, and anchored children spread out with it.
    Expand,
    /// The rectangle keeps its size, and is scaled up where the screen is larger: for backdrops.
    Cover
};

/// The root of a screenful of UI, with its place in the drawing order.
class Canvas final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void LateUpdate() override;

private:
    std::optional<SortingLayer> _layer;
    std::optional<int> _order;
    CanvasScale _scale = CanvasScale::Expand;
};

}  // namespace engine
