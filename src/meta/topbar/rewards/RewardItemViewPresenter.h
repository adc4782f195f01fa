#pragma once

#include "app/localisation/LocalizableText.h"
#include "contracts/ChestType.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "meta/rules/chests/ChestContent.h"

namespace engine {
class Particles;
}

namespace pawlora {

/// The look of one reward: its icon or the pet's photo, a counter, a line of description and rays behind it.
class RewardItemViewPresenter final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ChestItemData::ChestItemTypeDefinition& definitions) { _definitions = &definitions; }

    /// The visible part of the item, which its animations scale. It is the root's first child.
    Node& Icon() const { return *_icon; }
    Image& ItemImage() const { return *_itemImage; }
    Image& ItemImageNoShadow() const { return *_itemImageNoShadow; }
    Node& AmountCounter() const { return *_amountCounter; }
    LocalizableText& RewardDescription() const { return *_description; }

    void UpdateItem(ChestItemType type, int id);
    /// "+100", or a bare "0".
    void UpdateCounter(int amount);
    void HideAmountCounter() { _amountCounter->SetActive(false); }

    /// Appends the item's entrance and its move on to `target`, and notes when a tap may skip to. A duplicate is a
    /// second reward of a kind that is on show already.
    void AnimateGrantingReward(Node& target, Sequence sequence, std::vector<float>& skipTimes, bool duplicate);
    /// The look that the entrance ends in.
    void SetPostAnimationProperties(int amount);
    void StartParticles();
    void StopParticles();

private:
    std::string SoundOf(ChestItemType type) const;

    Ref<Node> _icon;
    Ref<Image> _itemImage;
    Ref<Image> _itemImageNoShadow;
    Ref<Node> _petPhotoParent;
    Ref<Node> _amountCounter;
    Ref<Label> _amountText;
    Ref<Node> _particlesParent;
    Ref<Particles> _rays;
    Ref<LocalizableText> _description;

    const ChestItemData::ChestItemTypeDefinition* _definitions = nullptr;
    ChestItemType _type = ChestItemType::EMPTY;
};

}  // namespace pawlora
