#pragma once

#include <vector>

#include "board/content/chips/IChip.h"

namespace pawlora {

class FlowerGenerator;

/// One or two rings of coloured petals. A match of one of its colours beside it strips that ring; any other hit strips
/// the outer one.
class FlowerChip : public IChip, public IDestroyable, public IColorLayered, public INeedToBeSetup {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnSetupByContentInfo(Slot& slot, SlotContent& info) override;
    void Serialize(XmlElement element) const override;
    void Deserialize(XmlElement element, SlotContent& record) override;

    int destroyReward() const override { return 10; }
    int destroyLayerReward() const override { return 10; }
    int GetMaxLayerCount() const override { return 2; }
    int GetMinLayerCount() const override { return 1; }
    void OnChangeLayer(int leftLayersCount) override;
    Routine Destroying() override;

    /// Of the rings that are left, the outermost last.
    const std::vector<ItemColor>& CurrentColors() const { return _currentColors; }

protected:
    void OnCreateDestroyingEffect(IEffect& effect) override;

private:
    void OnChipDestroyed(const ISlotContent& content);
    Routine ShedOuterRing(ItemColor color);

    Ref<FlowerGenerator> _flowerPresenter;
    std::vector<ItemColor> _currentColors;
    /// The ring that the hit under way is aimed at.
    ItemColor _colorToDelete = ItemColor::Unknown;
};

}  // namespace pawlora
