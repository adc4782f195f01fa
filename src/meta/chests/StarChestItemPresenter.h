#pragma once

#include "meta/chests/BaseChestItemPresenter.h"

namespace pawlora {

/// Coins, gems or elixir from either chest, with the player's total counting up under them.
class StarChestItemPresenter final : public BaseChestItemPresenter {
public:
    void Describe(Fields& fields) override;
    void OnSpawned(const ChestGrant& grant, std::string_view nameIds);

    Sequence OnItemPlaced() override;
    void ActivateProgressPanel() override;
    void SetDataWhenSkip() override;

private:
    int TotalAfter(int added) const;
    void CountTo(int total);

    Ref<Label> _totalAmountText;
    Ref<Node> _totalAmountBackground;
    SoundName _countingSound;
    Tween _punch;
};

}  // namespace pawlora
