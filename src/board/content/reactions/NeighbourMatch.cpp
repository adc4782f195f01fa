/*
 * Tells from a content's hit context whether a match destroys it, and from slot positions whether
 * that happens at most one step from a witness.
 */
#include "board/content/reactions/NeighbourMatch.h"

#include "board/field/Slot.h"

namespace pawlora {

bool IsMatched(const ISlotContent& content) {
    return content.context && content.context->reason == HitReason::Matching;
}

bool IsMatchedBeside(const ISlotContent& content, const ISlotContent& witness) {
    if (witness.destroying || &content == &witness || !IsMatched(content) || !content.slot || !witness.slot)
        return false;
    return content.slot->position.FourSideDistanceTo(witness.slot->position) <= 1;
}

}  // namespace pawlora
