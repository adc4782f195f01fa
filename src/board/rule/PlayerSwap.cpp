// The moves that the player makes under the swap rule.

#include "board/Project.h"
#include "board/content/boosters/NodeBomb.h"
#include "board/content/hooks/ContentSound.h"
#include "board/content/mixes/IChipMix.h"
#include "board/field/Slot.h"
#include "board/rule/MatchThreeSwapRule.h"
#include "board/session/SessionInfo.h"

namespace pawlora {
namespace {

/// Puts the chip that the player moves above the one that it passes.
constexpr int SwappedChipLift = 100;

/// Moves `forth` from one slot to the other and `back` the opposite way. Either may be absent, or die on the way.
Routine Slide(Ref<IChip> forth, Ref<IChip> back, Ref<Slot> from, Ref<Slot> to) {
    const float duration = Project::main()->swap_duration;
    // The last step ends a little short of the target, so the caller has to centre the chips
    // afterwards. A duration of zero skips the loop, and with it the division.
    for (float progress = 0; progress < duration; progress += Time::Delta()) {
        const float t = EasingFunctions::easeInOutQuad(progress / duration);
        // Both positions are read again in each frame, so the chips follow slots that move.
        const Vec2 start = from->GetNode().Position();
        const Vec2 end = to->GetNode().Position();
        if (forth) forth->GetNode().SetPosition(Lerp(start, end, t));
        if (back) back->GetNode().SetPosition(Lerp(end, start, t));
        co_yield NextFrame;
    }
}

void CenterChip(const Slot& slot) {
    if (slot.chip()) slot.chip()->GetNode().SetLocalPosition({0, 0});
}

/// A cascade may have changed the slots while the chips slid, so this goes by what they hold now.
void ExchangeChips(Slot& a, Slot& b) {
    // Kept aside because the next line overwrites the chip of `a`. Either chip may be null, which
    // is how a chip moves into an empty slot.
    IChip* first = a.chip();
    a.SetChip(b.chip());
    b.SetChip(first);
    CenterChip(a);
    CenterChip(b);
}

void LockForFalling(Slot& a, Slot& b, bool locked) {
    a.IsLockedForFalling = b.IsLockedForFalling = locked;
}

bool IsAtRest(const IChip* chip) {
    // An empty slot counts as at rest, so callers that need a chip must test for one themselves.
    return !chip || (!chip->destroying && !chip->isFalling);
}

void SetOff(IChip& booster) {
    // The cast to a reference throws for a chip that is no IBomb, so callers check the type first.
    dynamic_cast<IBomb&>(booster).ForceExplode();
    SessionInfo::current()->AddBoosterUsage(booster);
}

/// True when there was one. A node bomb goes off in a mix only.
bool SetOffSwappedBoosters(const Slot& a, const Slot& b) {
    // One node bomb keeps the booster in the other slot from going off as well.
    if (dynamic_cast<NodeBomb*>(a.chip()) || dynamic_cast<NodeBomb*>(b.chip())) return false;
    bool any = false;
    for (const Slot* slot : {&a, &b}) {
        if (!dynamic_cast<IBomb*>(slot->chip())) continue;
        SetOff(*slot->chip());
        any = true;
    }
    return any;
}

}  // namespace

void MatchThreeSwapRule::Control(bool touchBegan, bool isPress, bool isOverUI, Vec2 point) {
    if (BlockMatchingInput() || swapOnlyInWaitMode) return _gesture.Cancel();
    _gesture.Control(touchBegan, isPress, isOverUI, point);
}

bool MatchThreeSwapRule::CanActivateBooster(const Slot& slot) const {
    // The cast yields null for an empty slot too, so it has to come before the chip is read.
    if (!dynamic_cast<IBomb*>(slot.chip()) || slot.chip()->destroying || slot.block()) return false;
    if (!slot.isActiveSlot || !slot.DoubleClikActive || SessionInfo::current()->OutOfLimit()) return false;
    return !swapOnlyInWaitMode || GetMode() == PlayingMode::Wait;
}

// Expects a slot that has passed CanActivateBooster. Outside Wait the mode is left alone, because
// the board is already resolving.
void MatchThreeSwapRule::ActivateBooster(Slot& slot) {
    SetOff(*slot.chip());
    SpendMove();
    if (GetMode() == PlayingMode::Wait) SetMode(PlayingMode::Matching);
}

// Charges one move, for a swap, a mix or a tapped booster alike. A swap that is slid back does not
// come here.
void MatchThreeSwapRule::SpendMove() {
    SessionInfo& session = *SessionInfo::current();
    session.BurnMove();
    ++session.swapEvent;
    session.SwapMove();
    Project::events().onSwapSuccess.Invoke();
}

bool MatchThreeSwapRule::SwapByPlayer(Slot& slot, Side side) {
    return SwapByPlayer(&slot, slot[side]);
}

bool MatchThreeSwapRule::SwapByPlayer(Slot* a, Slot* b) {
    if (!a || !b) return false;
    // A swap may start while the board is still resolving, unless the rule is limited to Wait.
    // Either way the current selection is dropped first.
    if (GetMode() == PlayingMode::Matching || GetMode() == PlayingMode::Gravity) {
        UnselectPressedSlots();
        if (swapOnlyInWaitMode) return false;
    } else if (GetMode() != PlayingMode::Wait) {
        return false;
    }
    StartRoutine(SwapByPlayerRoutine(a, b));
    return true;
}

bool MatchThreeSwapRule::CanSwap(const Slot* a, const Slot* b) const {
    const SessionInfo& session = *SessionInfo::current();
    // `_swaping` admits one swap at a time, from the first slide until EndSwap.
    if (!session.isPlaying || session.OutOfLimit() || _swaping || !a || !b || a == b) return false;
    const auto takesPart = [&](const Slot& slot) {
        if (!Slot::allActive().Find(slot.position) || !slot.isActiveSlot || !slot.SwapActive || slot.block())
            return false;
        if (!oneChipsSwaps) return slot.chip() && IsAtRest(slot.chip());
        return IsAtRest(slot.chip()) && (!slot.chip() || slot.chip()->CanBeMoved());
    };
    // With `oneChipsSwaps` one of the slots may be empty, but not both.
    return takesPart(*a) && takesPart(*b) && (a->chip() || b->chip());
}

// The first row that fits wins. The result points into `_bombMixes`, and MixBoosters keeps using
// it across frames, so the list must not change during a swap.
const BombMix* MatchThreeSwapRule::FindMix(const IChip* first, const IChip* second) const {
    if (!first || !second) return nullptr;
    const Pair<std::string_view> names{first->name(), second->name()};
    const auto row = std::ranges::find(_bombMixes, names, &BombMix::pair);
    return row != _bombMixes.end() ? &*row : nullptr;
}

Routine MatchThreeSwapRule::SwapByPlayerRoutine(Ref<Slot> a, Ref<Slot> b) {
    if (!CanSwap(a.Get(), b.Get())) co_return;
    // Set before the first yield, so that no second swap slips in. Each way out of the two
    // routines below must reach EndSwap, or the swap flag and the falling locks would stay on.
    _swaping = true;
    LockForFalling(*a, *b, true);
    if (const BombMix* row = FindMix(a->chip(), b->chip())) {
        co_yield MixBoosters(a, b, row);
    } else {
        co_yield SwapChips(a, b);
    }
}

Routine MatchThreeSwapRule::MixBoosters(Ref<Slot> a, Ref<Slot> b, const BombMix* row) {
    const Ref<IChip> first = a->chip();
    const Ref<IChip> second = b->chip();
    co_yield Slide(first, nullptr, a, b);
    // Either booster may have gone off or died during the slide. The swap then ends without
    // costing a move.
    if (!first || !second || first->destroying || second->destroying) {
        CenterChip(*a);
        EndSwap(*a, *b);
        co_return;
    }

    const Ref<IChipMix> mix = row->mix.Emit();
    mix->GetNode().SetPosition(second->GetNode().Position());
    _planner.lastSwaped = {a.Get(), b.Get()};
    // The first booster has slid onto the second, so it counts as lying in `b` when the mix is
    // prepared.
    first->slot = b;
    mix->Prepare(*first, *second);
    mix->Activate();
    ++matchDate;
    // Both boosters leave their slots before the hit, so it meets only what else lies there.
    a->DetachContent(first.Get());
    b->DetachContent(second.Get());
    const HitContextPtr context = HitContext::Create({a.Get(), b.Get()}, HitReason::Matching);
    a->Hit(context);
    b->Hit(context);
    if (first) first->Hide();
    if (second) second->Hide();
    ++_matchTrick;

    while (mix) co_yield NextFrame;
    CompleteSwap(*a, *b, {});
}

Routine MatchThreeSwapRule::SwapChips(Ref<Slot> a, Ref<Slot> b) {
    const Ref<IChip> moved = a->chip();
    // Remembers the chip's own order, or that it had none, so that the lift can be undone exactly.
    const std::optional<int> restingOrder = moved ? moved->GetNode().OwnOrder() : std::nullopt;
    if (moved) moved->GetNode().SetOrder(moved->GetNode().EffectiveSorting().Order + SwappedChipLift);
    co_yield Slide(moved, b->chip(), a, b);
    ExchangeChips(*a, *b);

    // Runs after the exchange, so boosters go off from the slots they were moved to.
    const bool exploded = SetOffSwappedBoosters(*a, *b);
    std::vector<Solution> solutions;
    // Each end may have a match of its own: red lining up at `a` and blue at `b` gives two
    // solutions. On success no yield follows before they are used, so their pointers still hold.
    for (Slot* slot : {a.Get(), b.Get()}) {
        if (auto solution = MatchAnaliz(*slot)) solutions.push_back(std::move(*solution));
    }
    const bool succeeded = exploded || !solutions.empty();
    if (!succeeded) {
        if (sound) sound->Play("SwapFailed");
        // The chips have already changed slots, so the moved one now slides from `b` back to `a`.
        co_yield Slide(b->chip(), a->chip(), b, a);
        ExchangeChips(*a, *b);
    }

    // Before the move is spent, which ends a hint and lowers the chip that the hint had raised.
    if (moved) moved->GetNode().SetOrder(restingOrder);
    if (succeeded) {
        CompleteSwap(*a, *b, std::move(solutions));
    } else {
        EndSwap(*a, *b);
    }
}

void MatchThreeSwapRule::EndSwap(Slot& a, Slot& b) {
    _swaping = false;
    LockForFalling(a, b, false);
}

void MatchThreeSwapRule::CompleteSwap(Slot& a, Slot& b, std::vector<Solution> solutions) {
    EndSwap(a, b);
    SpendMove();
    // Set before the matches are resolved, because the planner uses these slots to place a
    // booster.
    _planner.lastSwaped = {&a, &b};
    // A board that is still resolving is not searched again until it has settled.
    if (GetMode() == PlayingMode::Wait) {
        // The solutions passed in are not needed here, as the Matching pass searches the whole
        // board again.
        SetMode(PlayingMode::Matching);
    } else {
        MatchSolutions(std::move(solutions));
    }
}

}  // namespace pawlora
