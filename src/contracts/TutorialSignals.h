#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace pawlora {

struct ShowLevelTutorialSignal {};

struct ShowContextualTutorialSignal {
    std::string TutorialId{};
    engine::Ref<engine::Node> ManualTarget{};  ///< What to point at, for a tutorial that cannot know beforehand.
};

struct EndTutorialSignal {};

/// Ends a step that waits for another screen.
struct MoveToNextStepSignal {};

struct EnableClickInterceptorSignal {};
struct DisableClickInterceptorSignal {};

/// Marks the signals that a tutorial step may fire before or after itself.
struct ITutorialSignal {};

/// Makes sure that the player has the elixir to try a power-up.
struct AddElixirSignal : ITutorialSignal {};

}  // namespace pawlora
