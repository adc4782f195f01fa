/*
 * Collects the clip and sound names that a node's components can play, by asking a fixed list of
 * classes. A class has to be in the list below for its names to turn up.
 */
#include "board/content/hooks/ClipNames.h"

#include <set>

#include "board/content/effects/IEffect.h"
#include "board/content/goals/TargetCounter.h"
#include "board/field/Slot.h"
#include "board/rule/MatchThreeSwapRule.h"

namespace pawlora {

/// What the node's components of these classes answer, each name once.
template <class... Players>
static std::vector<std::string> Gather(const Node& node, auto namesOf) {
    // The set drops names that several components share and puts the rest in order.
    std::set<std::string> names;
    const auto ask = [&](const auto& player) {
        if (player) std::ranges::copy(namesOf(*player), std::inserter(names, names.end()));
    };
    (ask(node.Get<Players>()), ...);
    return {names.begin(), names.end()};
}

std::vector<std::string> GetClipNames(const Node& node) {
    return Gather<ISlotContent, IEffect, Slot, TargetCounter>(
        node, [](const auto& player) { return player.GetAnimationNames(); });
}

std::vector<std::string> GetSoundNames(const Node& node) {
    // MatchThreeSwapRule is asked only for sounds, and Slot only for animations.
    return Gather<ISlotContent, IEffect, MatchThreeSwapRule, TargetCounter>(
        node, [](const auto& player) { return player.GetSoundNames(); });
}

}  // namespace pawlora
