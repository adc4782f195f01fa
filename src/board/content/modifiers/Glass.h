#pragma once

#include <vector>

#include "board/content/modifiers/ISlotModifier.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace pawlora {

/// A pane under the chip that breaks when its slot is hit.
class Glass : public ISlotModifier, public ILayered, public IDestroyable, public IGoalExclusive, public INeedToBeSetup {
public:
    void Describe(Fields& fields) override;
    void OnSetupByContentInfo(Slot& slot, SlotContent& info) override;
    void Serialize(XmlElement element) const override;
    void Deserialize(XmlElement element, SlotContent& record) override;

    int destroyReward() const override { return 3; }
    int destroyLayerReward() const override { return 0; }
    int GetMaxLayerCount() const override { return 1; }
    int GetMinLayerCount() const override { return 1; }
    void OnChangeLayer(int layersLeft) override;
    Routine Destroying() override;
    bool IsCompatibleWithGoal(const ILevelGoal& goal) const override;

private:
    void ShowLayer();

    /// The pane and what lies under it, each with a sprite for every layer.
    Ref<Image> _glass;
    Ref<Image> _renderer;
    std::vector<Sprite> _glasses;
    std::vector<Sprite> _sprites;
};

}  // namespace pawlora
