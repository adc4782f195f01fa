/*
 * Locks a slot by switching off its gravity at setup, and gives it back when the last chain
 * breaks. While the lock is pressed it listens for a released stack and stores how many simple
 * chips were in it; the next Hit spends that number as repeated hits. The chains shown follow
 * `layer`.
 */
#include "board/content/blocks/LockBlock.h"

#include "board/Project.h"
#include "board/content/chips/SimpleChip.h"
#include "board/content/effects/IEffect.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/field/Slot.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<LockBlock> registerLockBlock{"LockBlock"};

static constexpr int PointsPerChain = 100;

void LockBlock::Describe(Fields& fields) {
    IBlock::Describe(fields);
    fields("chainLayers", _chainLayers);
}

void LockBlock::OnSetupByContentInfo(Slot& place, SlotContent& info) {
    layer = std::max(info["layer"].Int(), GetMinLayerCount());
    HideBrokenChains();
    place.gravity = false;
    const IColored* held = place.chip() ? place.chip()->colored() : nullptr;
    // An empty slot or a chip without colour leaves the lock with the Unknown colour.
    Repaint(*this, held ? held->color : ItemColor::Unknown);
}

void LockBlock::Serialize(XmlElement element) const {
    Xml::Set(element, "layer", layer);
}

void LockBlock::Deserialize(XmlElement element, SlotContent& record) {
    record["layer"].SetInt(Xml::Int(element, "layer"));
}

std::vector<std::string> LockBlock::GetSoundNames() const {
    std::vector<std::string> names = IBlock::GetSoundNames();
    names.emplace_back("StackChanged");
    return names;
}

void LockBlock::OnPress() {
    IBlock::OnPress();
    // Drops an earlier subscription first, so that a second press does not listen twice.
    _press.Cancel();
    _press = Project::events().onReleaseStack.Subscribe(*this, &LockBlock::OnReleaseStack);
}

void LockBlock::OnUnpress() {
    IBlock::OnUnpress();
    _press.Cancel();
}

void LockBlock::OnReleaseStack(const std::vector<Slot*>& slots) {
    // Replaces the stored count rather than adding to it; slots with other content do not count.
    _damage = std::ranges::count_if(
        slots, [](const Slot* each) { return dynamic_cast<SimpleChip*>(each->GetCurrentContent()) != nullptr; });
}

int LockBlock::Hit(const HitContextPtr& hit) {
    int reward = 0;
    // A stored 3 gives three hits and a stored 0 gives one. The exchange resets the count, so the
    // following call is a single hit again.
    for (int hits = std::max(std::exchange(_damage, 0), 1); hits > 0; --hits) reward += IBlock::Hit(hit);
    return reward;
}

void LockBlock::OnChangeLayer(int) {
    SessionInfo::current()->AddScorePoint(PointsPerChain);
    // Ends the press, so a stack released later no longer adds damage.
    if (_press.IsActive()) OnUnpress();
    PlaySound("LayerDown");
    PlayClip("LayerDown");
    HideBrokenChains();
    if (const Ref<IEffect> links = EmitEffect(destroyingEffect, GetNode().Position())) links->Repaint(color);
}

Routine LockBlock::Destroying() {
    HideBrokenChains();
    // Gravity returns and the lock leaves the slot before the clip is awaited, so the chip is not
    // held by it meanwhile.
    slot->gravity = true;
    slot->DetachContent(this);
    PlaySound("Destroying");
    return animator->PlayAndWait("Destroying");
}

void LockBlock::HideBrokenChains() {
    // With `layer` at 2, chains 0 and 1 show and chain 2 is hidden.
    for (int i = 0; i < std::ssize(_chainLayers); ++i) _chainLayers[i]->SetActive(i < layer);
}

}  // namespace pawlora
