#pragma once

#include "engine/input/PointerHandler.h"

namespace engine {

/// Switches the touches of a whole branch. Its opacity is the node's own `Alpha`.
class CanvasGroup final : public Component, public ITouchFilter {
public:
    /// False: the controls in it swallow touches and do nothing.
    bool Interactable = true;
    /// False: touches pass through it.
    bool BlocksRaycasts = true;

    void Describe(Fields& fields) override;
    bool CatchesTouches() const override { return BlocksRaycasts; }
    bool AllowsInteraction() const override { return Interactable; }
};

}  // namespace engine
