/*
 * Freezes the chip in the ice's slot at setup, thaws it on destruction, and lets ice spread to a
 * neighbouring chip. Destroying and IceReaction share one flag per run: breaking ice sets it, and
 * the next reaction clears it and skips its turn. A matched chip beside the ice reaches it as a
 * hit on its slot.
 */
#include "board/content/blocks/Ice.h"

#include "board/Project.h"
#include "board/content/chips/FleaChip.h"
#include "board/content/chips/StoneChip.h"
#include "board/content/drawing/Surface.h"
#include "board/content/goals/CollectionGoal.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/content/reactions/NeighbourMatch.h"
#include "board/field/FieldAssistant.h"
#include "board/field/Slot.h"
#include "board/kit/Utils.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<Ice> registerIce{"Ice"};

namespace {

struct IceNews {
    /// Some ice has broken since the last reaction.
    bool Crushed = false;
};

/// A flea is frozen only when there is nothing else to freeze.
std::vector<Slot*> SlotsToSpreadTo() {
    std::vector<Slot*> candidates;
    for (const Slot* iced : Slot::allActive()) {
        if (!dynamic_cast<Ice*>(iced->block())) continue;
        for (Side side : straightSides) {
            Slot* next = iced->Near(side);
            // Ice needs an active slot that has a chip and no block yet.
            const bool open = next && next->isActiveSlot && !next->block() && next->chip();
            // A slot that touches several iced ones is listed once, so it gains no extra chance in
            // the draw.
            if (open && std::ranges::find(candidates, next) == candidates.end()) candidates.push_back(next);
        }
    }
    const auto holdsFlea = [](const Slot* slot) { return dynamic_cast<FleaChip*>(slot->chip()) != nullptr; };
    // Two fleas and one other chip leave just the other chip; two fleas alone both stay.
    if (!std::ranges::all_of(candidates, holdsFlea)) std::erase_if(candidates, holdsFlea);
    return candidates;
}

void RefreshIceGoal() {
    for (const auto& goal : SessionInfo::current()->GetGoals()) {
        const Ref<CollectionGoal> collection = goal.As<CollectionGoal>();
        // Stops at the first collection goal whose target is ice.
        if (collection && dynamic_cast<Ice*>(collection->target.Get())) return collection->Control();
    }
}

}  // namespace

void Ice::Describe(Fields& fields) {
    IBlock::Describe(fields);
    fields("slotRenderer", _slotRenderer);
}

void Ice::Initialize() {
    IBlock::Initialize();
    Project::events().onSlotContentPrepareToDestroy.Subscribe(*this, &Ice::OnChipDestroyed);
}

void Ice::OnSetupByContentInfo(Slot&, SlotContent&) {
    if (IFreezable* chip = FreezableChip()) chip->OnFreeze();
    Surface::DrawOnce(*this, _slotRenderer);
}

void Ice::OnSetup(Slot&) {
    StartRoutine(Creating());
    if (IFreezable* chip = FreezableChip()) chip->OnFreeze();
}

Routine Ice::Creating() {
    co_yield animator->WaitWhilePlaying("Awake");
    // Drawn after the "Awake" clip, whereas ice from the level's content info is drawn at once.
    Surface::Redraw(*this, _slotRenderer);
}

Routine Ice::Destroying() {
    PerRun<IceNews>().Crushed = true;
    Surface::Redraw(*this, _slotRenderer);
    PlaySound("Destroying");
    // The chip thaws before the wait, so it need not sit frozen through the clip.
    if (IFreezable* chip = FreezableChip()) chip->OnThaw();
    return animator->PlayAndWait("Destroying");
}

void Ice::OnChipDestroyed(const ISlotContent& content) {
    if (!IsMatchedBeside(content, *this) || !content.AsChip()) return;
    // Stones and fleas destroyed beside the ice do not damage it.
    if (!dynamic_cast<const StoneChip*>(&content) && !dynamic_cast<const FleaChip*>(&content)) slot->Hit();
}

IFreezable* Ice::FreezableChip() const {
    return dynamic_cast<IFreezable*>(slot->chip());
}

Routine IceReaction::React() {
    // The exchange stands first so that the flag is cleared even when the target is complete;
    // otherwise old news would cost a later turn.
    if (std::exchange(PerRun<IceNews>().Crushed, false) || SessionInfo::current()->IsCompleteTarget()) co_return;
    Slot* next = Utils::GetRandom(SlotsToSpreadTo());
    // Without a candidate the reaction ends and reports no result.
    if (!next) co_return;

    FieldAssistant::main()->Add<Ice>(next);
    RefreshIceGoal();
    co_yield ReactionResult::Gravity;
}

}  // namespace pawlora
