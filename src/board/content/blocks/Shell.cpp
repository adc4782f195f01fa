/*
 * Turns hits into pearls thrown at random plain chips. Setup lists the slots around the shell, and
 * a matched chip destroyed in one of them hits the shell's slot. Hit picks a target and sends a
 * flying effect there; the pearl is added on arrival, after the target has been checked again.
 */
#include "board/content/blocks/Shell.h"

#include "board/Project.h"
#include "board/content/chips/IChip.h"
#include "board/content/effects/NodeEffect.h"
#include "board/content/reactions/NeighbourMatch.h"
#include "board/field/FieldAssistant.h"
#include "board/field/Slot.h"

namespace pawlora {

static const RegisterComponent<Shell> registerShell{"Shell"};

namespace {

bool HoldsPlainChip(const Slot* slot) {
    const ISlotContent* content = slot->GetCurrentContent();
    // An empty slot fails the cast, and a chip already being destroyed is no target.
    return dynamic_cast<const IDefaultSlotContent*>(content) && !content->destroying;
}

Slot* DrawPearlTarget() {
    std::vector<Slot*> candidates;
    std::ranges::copy_if(Slot::allActive(), std::back_inserter(candidates), HoldsPlainChip);
    return Utils::GetRandom(candidates);
}

}  // namespace

void Shell::Describe(Fields& fields) {
    IBigBlock::Describe(fields);
    fields("emitter", _emitter);
    fields("nodeEffect", _nodeEffect);
    fields("reference", _reference);
}

void Shell::Initialize() {
    IBigBlock::Initialize();
    Project::events().onSlotContentPrepareToDestroy.Subscribe(*this, &Shell::OnContentDestroyed);
}

void Shell::OnSetup(Slot&) {
    _hitterSlots.clear();
    // GetSlots must be filled by now, or the list stays empty. A two by two shell has at most
    // eight such neighbours, as its own slots are left out.
    for (const Slot* covered : GetSlots()) {
        for (Side side : straightSides) {
            if (Slot* next = covered->Near(side); next && next->block() != this) _hitterSlots.push_back(next);
        }
    }
}

void Shell::OnContentDestroyed(const ISlotContent& content) {
    if (!IsMatched(content) || !content.AsChip()) return;
    // The shell spans several slots, so it looks the chip's slot up in its own list.
    if (std::ranges::find(_hitterSlots, content.slot.Get()) != _hitterSlots.end()) slot->Hit();
}

int Shell::Hit(const HitContextPtr& hit) {
    PlayClip("Hit");
    PlaySound("Hit");
    EditPearl();
    return IBigBlock::Hit(hit);
}

void Shell::EditPearl() {
    Slot* target = DrawPearlTarget();
    if (!target) return;
    // Without an effect or an emitter the pearl lands at once.
    if (!_nodeEffect || !_emitter) return PlacePearl(*target);

    const Ref<NodeEffect> flight = EmitEffect(_nodeEffect, _emitter->Position());
    flight->SetTarget(target->GetNode());
    // Subscribed before Play, so that the arrival cannot be missed.
    flight->onReach.Subscribe(*this, [this, target] { PlacePearl(*target); });
    flight->Play();
}

// During the flight a new booster or another pearl may have taken the place, and must not be lost to this one.
void Shell::PlacePearl(Slot& target) {
    // An empty target is still good. If it is taken and no plain chip remains, no pearl is added.
    Slot* place = !target.GetCurrentContent() || HoldsPlainChip(&target) ? &target : DrawPearlTarget();
    if (place) FieldAssistant::main()->Add(_reference.Get(), place);
}

}  // namespace pawlora
