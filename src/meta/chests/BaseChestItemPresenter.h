#pragma once

#include "meta/rules/chests/ChestContentResourceUpdate.h"
#include "meta/topbar/rewards/RewardItemFacade.h"

namespace pawlora {

/// One item coming out of a chest: the reward itself, and under it details of what it adds to.
class BaseChestItemPresenter : public Component {
public:
    void Describe(Fields& fields) override;

    virtual bool DoesAllowSkip() const { return true; }
    /// Shows the amount and the details, and counts the one into the other.
    virtual Sequence OnItemPlaced();
    /// Puts the details at their final values.
    virtual void ActivateProgressPanel() {}
    /// The look for the summary, however much of the animation has been skipped.
    virtual void SetDataWhenSkip();

    void ResetAmountBackgroundScale() { _amountCounter->SetStatusVisibleAmountCounter(true); }
    void SetVisibleStatusDetail(bool visible) { _details->SetScale(visible); }

protected:
    /// Leaves the item scaled down to nothing.
    void Reinitialize(const ChestGrant& grant, std::string_view nameIds);

    ChestGrant _grant;

private:
    Ref<LocalizableText> _itemName;
    Ref<Node> _details;
    Ref<Node> _amountParent;
    Ref<RewardItemFacade> _amountCounter;
};

}  // namespace pawlora
