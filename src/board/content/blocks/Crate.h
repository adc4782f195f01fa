#pragma once

#include <vector>

#include "board/content/blocks/IBlock.h"

namespace pawlora {

/// A box of up to three layers. Every hit takes one, and so does every matched chip beside it.
class Crate : public IBlock, public ILayered, public IDestroyable, public INeedToBeSetup {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnSetupByContentInfo(Slot& slot, SlotContent& info) override;
    void Serialize(XmlElement element) const override;
    void Deserialize(XmlElement element, SlotContent& record) override;

    bool CanItContainChip() const override { return false; }
    int destroyReward() const override { return 3; }
    int destroyLayerReward() const override { return 1; }
    int GetMaxLayerCount() const override { return static_cast<int>(_layerObjects.size()); }
    int GetMinLayerCount() const override { return 1; }
    void OnChangeLayer(int layersLeft) override;
    Routine Destroying() override;

private:
    void OnContentDestroyed(const ISlotContent& content);
    void DestroyLayerObjects(int layersLeft, bool withEffects);

    /// The innermost first. An effect among a layer's children plays when that layer breaks.
    std::vector<Ref<Node>> _layerObjects;
};

}  // namespace pawlora
