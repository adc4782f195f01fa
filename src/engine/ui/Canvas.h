#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a screenful of UI, with its place in the drawing order. Its rectangle is the screen's, and anchored
/// children spread out with it.
class Canvas final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    std::optional<SortingLayer> _layer;
    std::optional<int> _order;
};

}  // namespace engine
