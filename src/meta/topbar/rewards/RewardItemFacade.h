#pragma once

#include "app/audio/SoundCatalogue.h"
#include "meta/topbar/rewards/RewardAnimation.h"
#include "meta/topbar/rewards/RewardItemModel.h"
#include "meta/topbar/rewards/RewardItemViewPresenter.h"

namespace pawlora {

/// One reward on show, in the result window or in a chest.
class RewardItemFacade final : public Component {
public:
    using RewardItemData = pawlora::RewardItemData;

    static Ref<RewardItemFacade> Create(Node& parent, const RewardItemData& data, ChestItemType type);
    /// The bare icon or photo, standing where this item stands, to fly to a counter.
    Ref<RewardItemFacade> CreateFlyingCopy(Node& parent) const;

    void Describe(Fields& fields) override;

    RewardItemViewPresenter& View() const { return *_view; }
    /// Null for an empty reward.
    BaseRewardAnimation* Animation() const { return _animation.get(); }

    /// At the parent's origin, unscaled.
    void SetParent(Node& parent);
    void SetActive(bool active) { GetNode().SetActive(active); }
    void HideIcon();

    void SetStatusVisibleAmountCounter(bool visible) { _view->AmountCounter().SetScale(Vec2(visible, 1)); }
    Tween AmountCounterDoScaleX(float scale, float duration);
    /// Counts the shown amount, and leaves the item's own as it is.
    Tween AnimateAmount(int current, int add, float duration);
    void UpdateModelData(int add) { _model.AddAmount(add); }
    int GetRewardAmount() const { return _model.Amount; }

private:
    void Show(RewardItemModel model);
    std::unique_ptr<BaseRewardAnimation> CreateAnimation(Scope& scope) const;

    Ref<RewardItemViewPresenter> _view;
    SoundName _grantSound;

    RewardItemModel _model;
    std::unique_ptr<BaseRewardAnimation> _animation;
};

}  // namespace pawlora
