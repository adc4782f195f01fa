#pragma once

#include <memory>
#include <vector>

namespace pawlora {

class Slot;

enum class HitReason { Unknown, Matching, BombExplosion, Reaction, Forced };

struct HitContext;
/// Shared by all that one action hits. Null is a hit without a context.
using HitContextPtr = std::shared_ptr<const HitContext>;

/// Which slots were hit together, and why.
struct HitContext {
    static HitContextPtr Create(HitReason reason);
    /// Announces itself through `onHitSolution`.
    static HitContextPtr Create(std::vector<Slot*> group, HitReason reason);

    std::vector<Slot*> group;
    HitReason reason = HitReason::Unknown;
};

}  // namespace pawlora
