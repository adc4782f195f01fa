/*
 * Collects the bomb's own slot and its active neighbours, then hits them together under one shared
 * context.
 */
#include "board/content/boosters/SimpleBomb.h"

#include "board/content/hooks/ContentAnimator.h"
#include "board/field/Slot.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<SimpleBomb> registerSimpleBomb{"SimpleBomb"};

static constexpr float PushRadius = 3;
static constexpr float PushForce = 100;

Routine SimpleBomb::Destroying() {
    IChip::Explode(GetNode().Position(), PushRadius, PushForce);
    PlaySound("Destroying");
    PlayClip("Destroying");

    std::vector<Slot*> group{slot.Get()};
    for (Side side : allSides) {
        // Missing neighbours are skipped: in the corner of a full board three are found, and the
        // group has four slots.
        if (Slot* neighbour = Slot::allActive().Find(slot->position + side)) group.push_back(neighbour);
    }
    // The group is passed without being moved, since the loop below still walks it.
    const HitContextPtr blast = HitContext::Create(group, HitReason::BombExplosion);
    for (Slot* each : group) each->HitAndScoreWithHighlight(blast);
    SessionInfo::current()->rule->PunchBoard();

    return animator->WaitWhilePlaying("Destroying");
}

}  // namespace pawlora
