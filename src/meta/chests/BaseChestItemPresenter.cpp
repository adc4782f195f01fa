/*
 * Holds what all chest items share. Reinitialize fills the view from a grant and hides it,
 * OnItemPlaced builds the reveal of amount and details, and SetDataWhenSkip goes straight to the
 * summary look, with the amount shown and the details hidden.
 */
#include "meta/chests/BaseChestItemPresenter.h"

#include "engine/tween/Tweens.h"

namespace pawlora {

void BaseChestItemPresenter::Describe(Fields& fields) {
    fields("itemName", _itemName);
    fields("details", _details);
    fields("amountParent", _amountParent);
}

void BaseChestItemPresenter::Reinitialize(const ChestGrant& grant, std::string_view nameIds) {
    _grant = grant;
    // Clears the counter of an earlier grant, so that a reused view does not show two.
    _amountParent->DestroyChildren();
    _amountCounter =
        RewardItemFacade::Create(*_amountParent, {.Id = grant.Item.Id, .Amount = grant.Item.Amount}, grant.Item.Type);
    _amountCounter->SetStatusVisibleAmountCounter(false);
    _itemName->SetIDS(nameIds);
    SetVisibleStatusDetail(false);
    GetNode().SetScale(0);
}

Sequence BaseChestItemPresenter::OnItemPlaced() {
    constexpr float AmountCounterShowDuration = 0.5f;
    constexpr float DetailShowDuration = 0.2f;
    // Join runs both tweens together, so this part lasts 0.5 seconds, the longer of the two.
    return Sequence(*this)
        .Append(_amountCounter->AmountCounterDoScaleX(1, AmountCounterShowDuration))
        .Join(ScaleTo(_details, 1, DetailShowDuration));
}

void BaseChestItemPresenter::SetDataWhenSkip() {
    ResetAmountBackgroundScale();
    SetVisibleStatusDetail(false);
}

}  // namespace pawlora
