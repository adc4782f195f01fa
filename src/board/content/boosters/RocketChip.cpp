/*
 * Hits the slots beside the rocket, ranks the rest of the board by worth to the open goals and
 * sends missiles to the best. Destroying serves a rocket alone and waits for its missile, while
 * Mixing serves a pair and leaves the impact to callbacks. Both choose with FindTargets and launch
 * with LaunchAt, which claims the target in a stack shared between rockets. The claim is given
 * back at impact, and the cleaner reaction empties the stack as a whole.
 */
#include "board/content/boosters/RocketChip.h"

#include "board/content/effects/StrikeEffect.h"
#include "board/content/goals/ILevelGoal.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/content/hooks/LookHooks.h"
#include "board/field/Slot.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<RocketChip> registerRocketChip{"RocketChip"};

namespace {

constexpr float PushRadius = 2;
constexpr float LaunchPull = -30;
constexpr float ImpactPush = 20;
constexpr size_t MissilesOfTwoRockets = 3;

/// The slots that rockets are flying to, so that no two choose the same.
struct RocketStack {
    static RocketStack& Get() { return PerRun<RocketStack>(); }

    bool Holds(const Slot& slot) const {
        return std::ranges::any_of(Slots, [&](const auto& each) { return each == &slot; });
    }
    void Release(const Slot& slot) {
        std::erase_if(Slots, [&](const auto& each) { return each == &slot; });
    }

    std::vector<Ref<Slot>> Slots;
};

int Assess(const Slot& slot) {
    int worth = 0;
    for (const auto& goal : SessionInfo::current()->GetGoals()) {
        // Completed goals add nothing. With open goals that assess the slot at 3 and 2, and a
        // finished one, the worth is 5.
        if (!goal->IsComplete()) worth += goal->GetAssess(slot);
    }
    return worth;
}

/// Sets a booster off on top of whatever the slot holds, which the booster's own explosion then hits.
void EmitBomb(Slot& slot, const IChip* bombReference) {
    const Ref<IChip> booster = Content::Emit(bombReference, &slot.GetNode());
    // Starts where the occupant is drawn, which can be away from the slot's centre while it is
    // moving.
    if (const IChip* occupant = slot.chip()) booster->GetNode().SetPosition(occupant->GetNode().Position());
    // The slot must be set before the hit, because Hit works through it: a RocketChip, for one,
    // highlights its slot first. Only the booster's side of the link is set, so the occupant
    // remains the slot's chip.
    booster->slot = slot;
    booster->Hit(HitContext::Create(HitReason::Forced));
}

}  // namespace

Routine RocketChip::RocketChipStackCleaner::React() {
    RocketStack::Get().Slots.clear();
    co_return;
}

void RocketChip::Describe(Fields& fields) {
    Booster::Describe(fields);
    fields("targetingEffect", _targetingEffect);
    fields("flightEffect", _flightEffect);
    fields("mixingPriority", _mixingPriority);
    fields("icon", _icon);
}

int RocketChip::Hit(const HitContextPtr& hit) {
    slot->Highlight();
    return Booster::Hit(hit);
}

Routine RocketChip::Destroying() {
    CollectStraightNeighbouringChips();
    IChip::Explode(GetNode().Position(), PushRadius, LaunchPull);

    // Chosen after the neighbours were hit, so those already being destroyed are no longer
    // candidates.
    const std::vector<Slot*> candidates = FindTargets(nullptr);
    // With no candidate the rocket flies to its own slot, and the steps below run unchanged.
    Slot& target = candidates.empty() ? *slot : *candidates.front();
    const Ref<IEffect> marker = EmitEffect(_targetingEffect, target.GetNode().Position());
    // Held for the whole flight and removed only after the hit, so that the chips do not fall
    // while the missile is on its way.
    gravityLockers().Add(*this);
    LiftOff();
    const Ref<HomingMissileFlightEffect> missile = LaunchAt(target);
    if (marker) missile->onReach.Subscribe(*marker, &IEffect::Kill);
    missile->Play();
    while (missile && !missile->HasArrived()) co_yield NextFrame;

    // Reached on arrival, but also if the missile has vanished on the way, so the target is hit in
    // either case.
    target.HitAndScoreWithHighlight(HitContext::Create(HitReason::BombExplosion));
    gravityLockers().Remove(*this);
    SessionInfo::current()->rule->PunchBoard();
    IChip::Explode(GetNode().Position(), PushRadius, ImpactPush);
    // Gives back the claim that LaunchAt made, so that later rockets can choose this slot again.
    RocketStack::Get().Release(target);
    PlaySound("Destroying");
    co_yield animator->PlayAndWait("Destroying");
}

void RocketChip::Mixing(IChip* secondChip) {
    std::vector<Slot*> targets = FindTargets(secondChip);
    CollectStraightNeighbouringChips();

    const IChip* planted = nullptr;
    size_t missileCount = 0;
    if (dynamic_cast<RocketChip*>(secondChip)) {
        CollectCrossNeighbouringChips();
        missileCount = MissilesOfTwoRockets;
    } else if (dynamic_cast<IBomb*>(secondChip)) {
        // The template is kept rather than the partner itself, because the copy is made only when
        // the missile lands.
        planted = static_cast<const IChip*>(secondChip->original);
        missileCount = 1;
    }
    // A partner that is neither a rocket nor a bomb leaves the count at 0, so no missile flies.
    // The minimum keeps resize from padding the list with null slots: two rockets with only two
    // candidates launch two missiles.
    targets.resize(std::min(targets.size(), missileCount));
    IChip::Explode(GetNode().Position(), PushRadius, LaunchPull);

    for (Slot* target : targets) {
        const HitContextPtr impact = HitContext::Create({target, slot.Get()}, HitReason::Matching);
        const Ref<HomingMissileFlightEffect> missile = LaunchAt(*target);
        // Runs after Mixing has returned, so what it needs is captured by value.
        missile->onReach.Subscribe(*target, [target, planted, impact] {
            if (planted) {
                EmitBomb(*target, planted);
            } else {
                target->Hit(impact);
                SessionInfo::current()->rule->PunchBoard();
            }
            IChip::Explode(target->GetNode().Position(), PushRadius, ImpactPush);
            RocketStack::Get().Release(*target);
        });
        missile->Play();
    }
}

std::vector<Slot*> RocketChip::FindTargets(const IChip* secondChip) const {
    std::vector<std::pair<Slot*, int>> assessed;
    for (Slot* candidate : Slot::allActive()) {
        if (IsCandidate(*candidate, secondChip)) assessed.emplace_back(candidate, Assess(*candidate));
    }
    assessed = Utils::Unsort(assessed);
    // The sort is stable so that it keeps the shuffled order among equals: of worths 4, 7 and 4,
    // the 7 comes first and either of the others may follow.
    std::ranges::stable_sort(assessed, std::greater(), &std::pair<Slot*, int>::second);

    std::vector<Slot*> targets;
    for (const auto& [candidate, worth] : assessed) targets.push_back(candidate);
    return targets;
}

bool RocketChip::IsCandidate(const Slot& candidate, const IChip* secondChip) const {
    if (slot == &candidate || RocketStack::Get().Holds(candidate)) return false;
    const ISlotContent* content = candidate.GetCurrentContent();
    if (!content || content == secondChip || dynamic_cast<const RocketChip*>(content)) return false;
    // Content whose birth date equals the rule's current match date is passed over, as is content
    // already on its way out.
    return content->destroyable() && !content->destroying &&
           content->birthDate != SessionInfo::current()->rule->matchDate;
}

void RocketChip::CollectStraightNeighbouringChips() {
    // The exchange sets the flag and answers its old value, so the neighbours are hit by the first
    // call only, whether that comes from Mixing or from Destroying.
    if (std::exchange(_alreadyCollectedNeighbours, true)) return;
    for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) {
        if (Slot* neighbour = slot->Near(side))
            neighbour->HitAndScoreWithHighlight(HitContext::Create(HitReason::BombExplosion));
    }
}

void RocketChip::CollectCrossNeighbouringChips() {
    for (Side side : {Side::BottomLeft, Side::BottomRight, Side::TopLeft, Side::TopRight}) {
        if (Slot* neighbour = slot->Near(side)) neighbour->HitAndScoreWithHighlight(nullptr);
    }
}

void RocketChip::LiftOff() {
    for (const auto& hook : GetNode().GetAllInChildren<SetSortingLayer>()) {
        // Only parts on the chips layer are raised; parts on other layers keep their place.
        if (hook->sorting.layerID != SortingLayer::Named("Chips")) continue;
        hook->sorting.layerID = SortingLayer::Named("UI");
        hook->Refresh();
    }
    _icon->SetActive(false);
}

Ref<HomingMissileFlightEffect> RocketChip::LaunchAt(Slot& target) const {
    // Claimed at launch, before the missile lands, so a rocket choosing in the meantime takes
    // another slot. The caller must release the claim at impact. The missile is returned unplayed,
    // which lets the caller subscribe to its arrival first.
    RocketStack::Get().Slots.emplace_back(target);
    const Ref<HomingMissileFlightEffect> missile = EmitEffect(_flightEffect, GetNode().Position());
    missile->SetTarget(target.GetNode());
    return missile;
}

}  // namespace pawlora
