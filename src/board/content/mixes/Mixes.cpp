/*
 * Three ways for two swapped boosters to go off together. Prepare stores what Destroying needs,
 * either the second chip's position or both chips in their roles, so it has to run before
 * Activate. Two of the mixes hit slots around the stored position themselves, and the third hands
 * the work to one of its chips.
 */
#include "board/content/mixes/Mixes.h"

#include "board/content/chips/IChip.h"
#include "board/content/effects/ParticleEffect.h"
#include "board/field/Slot.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<BigExplosionMix> registerBigExplosionMix{"BigExplosionMix"};
static const RegisterComponent<CrossExplosionMix> registerCrossExplosionMix{"CrossExplosionMix"};
static const RegisterComponent<IMixableChipMix> registerIMixableChipMix{"IMixableChipMix"};

static constexpr int BigExplosionRings = 2;
static constexpr Seconds RingPause = 0.1f;
static constexpr LineBlast::Push BigExplosionPush{.Radius = 8, .Force = 60};
static constexpr LineBlast::Push CrossWavePush{.Radius = 4, .Force = 20};

void BigExplosionMix::Prepare(IChip&, IChip& secondChip) {
    _position = secondChip.slot->position;
}

Routine BigExplosionMix::Destroying() {
    IChip::Explode(GetNode().Position(), BigExplosionPush.Radius, BigExplosionPush.Force);

    // The context is given the slots of both rings before the first hit, so every hit of the blast
    // shares the same group. On an open board that is 8 + 16 = 24 slots.
    std::vector<Slot*> group;
    for (int distance = 1; distance <= BigExplosionRings; ++distance)
        std::ranges::copy(Ring(distance), std::back_inserter(group));
    const HitContextPtr blast = HitContext::Create(std::move(group), HitReason::BombExplosion);

    // Distance 0, the slot of the swap itself, is not hit. Each ring is gathered again after the
    // pause, so it follows the slots active at that moment.
    for (int distance = 1; distance <= BigExplosionRings; ++distance) {
        for (Slot* slot : Ring(distance)) slot->HitAndScoreWithHighlight(blast);
        co_yield RingPause;
    }
}

std::vector<Slot*> BigExplosionMix::Ring(int distance) const {
    std::vector<Slot*> ring;
    for (Slot* slot : Slot::allActive()) {
        if (slot->position.EightSideDistanceTo(_position) == distance) ring.push_back(slot);
    }
    return ring;
}

void CrossExplosionMix::Describe(Fields& fields) {
    IChipMix::Describe(fields);
    _blast.Describe(fields);
}

void CrossExplosionMix::Prepare(IChip&, IChip& secondChip) {
    _position = secondChip.slot->position;
}

void CrossExplosionMix::OnCreateDestroyingEffect(IEffect& effect) {
    // An effect of another type has no sides to set and plays as it is.
    if (auto* lines = dynamic_cast<LineExplosionEffect*>(&effect)) lines->SetSides(_blast.Sides());
}

Routine CrossExplosionMix::Destroying() {
    // This is no coroutine: the reach and its context are worked out before Run is called.
    return _blast.Run(_position, 0, CrossWavePush,
                      HitContext::Create(_blast.Reach(_position), HitReason::BombExplosion));
}

void IMixableChipMix::Prepare(IChip& firstChip, IChip& secondChip) {
    auto* first = dynamic_cast<IMixable*>(&firstChip);
    auto* second = dynamic_cast<IMixable*>(&secondChip);
    if (!first && !second)
        throw std::logic_error("IMixableChipMix: one of mixed chips must implement IMixable interface");

    // A lone mixable chip leads whatever its priority. With two, 5 against 3 lets the first lead,
    // while 3 against 3 fails the comparison and the second leads.
    const bool firstLeads = first && (!second || first->GetMixingLogicPriority() > second->GetMixingLogicPriority());
    _leader = firstLeads ? first : second;
    _partner = firstLeads ? secondChip : firstChip;
    // Both boosters count as used, not just the leader.
    SessionInfo::current()->AddBoosterUsage(firstChip);
    SessionInfo::current()->AddBoosterUsage(secondChip);
}

Routine IMixableChipMix::Destroying() {
    // The mix waits for nothing after this call and ends at once.
    _leader->Mixing(_partner.Get());
    co_return;
}

}  // namespace pawlora
