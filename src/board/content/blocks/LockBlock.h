#pragma once

#include <vector>

#include "board/content/blocks/IBlock.h"

namespace pawlora {

/// Up to three chains that hold a chip in place. The lock has its chip's colour, so a line of that colour runs through
/// it and breaks a chain; a match beside it does nothing.
class LockBlock : public IBlock, public ILayered, public IColored, public IDestroyable, public INeedToBeSetup {
public:
    void Describe(Fields& fields) override;
    void OnSetupByContentInfo(Slot& slot, SlotContent& info) override;
    void Serialize(XmlElement element) const override;
    void Deserialize(XmlElement element, SlotContent& record) override;
    std::vector<std::string> GetSoundNames() const override;

    void OnPress() override;
    void OnUnpress() override;
    int Hit(const HitContextPtr& context) override;

    bool CanItContainChip() const override { return true; }
    int destroyReward() const override { return 1; }
    int destroyLayerReward() const override { return 1; }
    int GetMaxLayerCount() const override { return 3; }
    int GetMinLayerCount() const override { return 1; }
    void OnChangeLayer(int layersLeft) override;
    Routine Destroying() override;

private:
    void OnReleaseStack(const std::vector<Slot*>& slots);
    void HideBrokenChains();

    /// The innermost first.
    std::vector<Ref<Node>> _chainLayers;
    /// How many hits the next one counts for, after a stack of chips was released on the lock.
    int _damage = 0;
    /// Active while the player presses the lock.
    Subscription _press;
};

}  // namespace pawlora
