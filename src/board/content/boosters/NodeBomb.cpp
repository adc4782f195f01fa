/*
 * Picks a target colour, gathers the matching slots and sends a strike effect to each from the
 * bomb's position. Destroying is the case of a bomb alone and runs Mixing without a partner, so
 * both share one path. The partner decides the colour, the targets and whether a strike hits on
 * arrival or first plants a booster through EmitBomb.
 */
#include "board/content/boosters/NodeBomb.h"

#include "board/content/effects/StrikeEffect.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/field/FieldAssistant.h"
#include "board/field/Slot.h"

namespace pawlora {

static const RegisterComponent<NodeBomb> registerNodeBomb{"NodeBomb"};

namespace {

constexpr Seconds PlantedFuse = 0.3f;

/// Turns a plain chip into a booster that goes off a moment later. Anything else is just hit.
Routine EmitBomb(Slot* slot, const ISlotContent* bombReference, ItemColor color, HitContextPtr context) {
    if (!dynamic_cast<IDefaultSlotContent*>(slot->GetCurrentContent())) {
        slot->HitAndScoreWithHighlight(context);
        co_return;
    }
    const Ref<ISlotContent> booster = FieldAssistant::main()->Add(bombReference, slot, color);
    co_yield PlantedFuse;
    // The booster may be gone or already going off once the fuse has run, and then there is
    // nothing left to hit. It is hit through its own slot, which need not be the one it was
    // planted in.
    if (booster && !booster->destroying) booster->slot->HitAndScoreWithHighlight(context);
}

ItemColor TargetColorFor(const IChip* secondChip) {
    const IColored* colored = secondChip ? secondChip->colored() : nullptr;
    // A partner that has no physical colour counts like no partner here, and the most abundant
    // colour is taken.
    return colored && IsPhysicalColor(colored->color) ? colored->color : FieldAssistant::GetMostAbundantColor();
}

/// The template of the booster that is planted on the targets, or null.
const ISlotContent* PlantedWith(const IChip* secondChip) {
    // Another NodeBomb is left out: that pair strikes everything directly and plants nothing.
    const bool plants = dynamic_cast<const IBomb*>(secondChip) && !dynamic_cast<const NodeBomb*>(secondChip);
    return plants ? static_cast<const ISlotContent*>(secondChip->original) : nullptr;
}

}  // namespace

void NodeBomb::Describe(Fields& fields) {
    Booster::Describe(fields);
    fields("mixingPriority", _mixingPriority);
    fields("rocketEffect", _rocketEffect);
}

Routine NodeBomb::Destroying() {
    // Mixing starts the clip that the next line waits for, so it must come first. This is a plain
    // function that hands on the animator's routine, so the strikes are launched during the call
    // itself.
    Mixing(nullptr);
    return animator->WaitWhilePlaying("Destroying");
}

void NodeBomb::Mixing(IChip* secondChip) {
    PlaySound("Destroying");
    PlayClip("Destroying");
    const ItemColor color = TargetColorFor(secondChip);
    const Vec2 position = GetNode().Position();

    // Alone, the bomb has had its effect from being destroyed.
    if (const Ref<IEffect> flare = secondChip ? EmitEffect(destroyingEffect, position) : nullptr) {
        if (IsPhysicalColor(color)) flare->Repaint(color);
        flare->Play();
    }

    const ISlotContent* planted = PlantedWith(secondChip);
    // The targets are fixed here, before any strike flies, and the strikes share this one context.
    const HitContextPtr strikes = HitContext::Create(GetTargets(secondChip, color), HitReason::Matching);
    for (Slot* target : strikes->group) {
        const Ref<StrikeEffect> strike = EmitEffect(_rocketEffect, position);
        if (IsPhysicalColor(color)) strike->Repaint(color);
        strike->SetTarget(target->GetNode());
        if (planted) {
            // Planting needs a pause for the fuse, so it is given as a routine; a plain hit is a
            // simple callback. Both hold the context by value, since they run after Mixing has
            // returned.
            strike->onReachRoutine = EmitBomb(target, planted, color, strikes);
        } else {
            strike->onReach.Subscribe(*target, [target, strikes] { target->HitAndScoreWithHighlight(strikes); });
        }
        strike->Play();
    }
}

std::vector<Slot*> NodeBomb::GetTargets(const IChip* secondChip, ItemColor color) const {
    const bool strikesEverything = dynamic_cast<const NodeBomb*>(secondChip) != nullptr;
    const auto isTarget = [&](const Slot& candidate) {
        const IChip* chip = candidate.chip();
        if (slot == &candidate || chip == this || (chip && chip == secondChip)) return false;
        // Against its like the colour no longer matters: blocks and other destroyable content
        // count too, not just chips.
        if (strikesEverything) return candidate.GetCurrentContent() && candidate.GetCurrentContent()->destroyable();
        // If no physical colour was found, nothing matches and the bomb launches no strikes.
        return IsPhysicalColor(color) && chip && chip->colored() && chip->colored()->color == color;
    };

    std::vector<Slot*> targets;
    for (Slot* candidate : Slot::allActive()) {
        if (isTarget(*candidate)) targets.push_back(candidate);
    }
    return targets;
}

}  // namespace pawlora
