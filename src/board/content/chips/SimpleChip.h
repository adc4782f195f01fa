#pragma once

#include "board/content/chips/IChip.h"
#include "engine/tween/Tween.h"

namespace pawlora {

/// The plain coloured chip that fills the board.
class SimpleChip : public IChip,
                   public IColored,
                   public IDestroyable,
                   public IDefaultSlotContent,
                   public INeedToBeSetup,
                   public IShuffled {
public:
    int destroyReward() const override { return 1; }
    Routine Destroying() override;
    bool CanBeSetInNewSlot(const LevelDesign&, const SlotSettings&) const override { return true; }
    void OnSetupByContentInfo(Slot& slot, SlotContent& info) override;

    void Serialize(XmlElement element) const override;
    void Deserialize(XmlElement element, SlotContent& record) override;

    /// The flight into a forming booster, which takes the place of the clip that ends the chip.
    void SetBoosterGenerationSequence(Sequence sequence) { _generateBoosterSequence = std::move(sequence); }

private:
    std::optional<Sequence> _generateBoosterSequence;
};

}  // namespace pawlora
