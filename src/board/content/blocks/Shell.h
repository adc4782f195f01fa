#pragma once

#include <vector>

#include "board/content/blocks/IBigObject.h"

namespace pawlora {

class NodeEffect;

/// Covers two by two slots and never breaks. Every hit, and every matched chip beside it, makes it throw a pearl that
/// takes the place of a plain chip.
class Shell : public IBigBlock, public INeedToBeSetup {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnSetupByContentInfo(Slot& slot, SlotContent&) override { OnSetup(slot); }
    void OnSetup(Slot& slot) override;
    std::vector<std::string> GetAnimationNames() const override { return {"Hit"}; }
    std::vector<std::string> GetSoundNames() const override { return {"Hit"}; }

    bool CanItContainChip() const override { return false; }
    int Hit(const HitContextPtr& context) override;

private:
    void OnContentDestroyed(const ISlotContent& content);
    void EditPearl();
    void PlacePearl(Slot& target);

    Ref<Node> _emitter;
    ContentTemplate<NodeEffect> _nodeEffect;
    ContentTemplate<IChip> _reference;
    std::vector<Slot*> _hitterSlots;
};

}  // namespace pawlora
