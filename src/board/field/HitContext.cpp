/*
 * Makes the shared, read-only record of a hit; the overload that takes a group also tells
 * listeners, before the caller receives the record.
 */
#include "board/field/HitContext.h"

#include "board/Project.h"

namespace pawlora {

HitContextPtr HitContext::Create(HitReason reason) {
    return std::make_shared<HitContext>(HitContext{.reason = reason});
}

HitContextPtr HitContext::Create(std::vector<Slot*> group, HitReason reason) {
    const HitContextPtr context = std::make_shared<HitContext>(HitContext{std::move(group), reason});
    Project::events().onHitSolution.Invoke(*context);
    return context;
}

}  // namespace pawlora
