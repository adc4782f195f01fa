/*
 * Creates the views of the rewards, labels the buttons and keeps the slots' amounts. Setup fills
 * two lists from the model: one slot for each kind, and one spawned item for each reward. The
 * animation then walks the spawned items and merges each into its slot through
 * SetTotalAmountForSubcontainer. Setup must therefore come before any use of the slots.
 */
#include "gameplay/result/RewardsPanelPresenter.h"

#include <algorithm>

#include "app/localisation/LocalizableText.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "gameplay/result/RewardsPanelModel.h"
#include "meta/topbar/rewards/RewardItemFacade.h"
#include "pets/views/PetProgressFacade.h"

namespace pawlora {

namespace {

constexpr float CountDuration = 0.5f;

// Serves as the projection with which the searches below compare an item by its kind alone.
ChestItemType KindOf(const RewardsPanelPresenter::Item& item) {
    return item.Shown.Item;
}

RewardsPanelPresenter::Item CreateItem(const Reward& reward, Node& parent) {
    const RewardItemData data{.UseCurrentPetId = reward.Item == ChestItemType::PET,
                              .Description = reward.Description,
                              .DescriptionValue = reward.Amount};
    const Ref<RewardItemFacade> item = RewardItemFacade::Create(parent, data, reward.Item);
    // The icon starts at zero scale, so nothing is seen before its entrance.
    item->View().Icon().SetScale(0);
    return {reward, item};
}

// The result is dereferenced unchecked, so each button passed here needs a localizable text among
// its children.
LocalizableText& CaptionOf(const Button& button) {
    return *button.GetNode().GetInChildren<LocalizableText>();
}

}  // namespace

void RewardsPanelSound::Describe(Fields& fields) {
    fields("coins", CoinsCollecting);
    fields("petPhoto", PetPhotoCollecting);
    fields("mapButton", MapButtonSpawn);
    fields("nextLevelButton", NextLevelButtonSpawn);
    fields("shutter", PolaroidShutter);
}

void RewardsPanelPresenter::Describe(Fields& fields) {
    fields("root", Root);
    fields("slots", RewardsContainer);
    fields("entrance", _rewardsAnimationContainer);
    fields("flights", FlyingRewardsContainer);
    fields("doubleButton", DoubleRewardsButton);
    fields("nextLevelButton", NextLevelButton);
    fields("mapButton", MapButton);
    fields("petProgress", PetProgress);
    fields("greenSprite", _greenButtonSprite);
    fields("greenStyle", _greenTextStyle);
    fields("mapText", _mapLabel);
    fields("continueText", _continueLabel);
    fields("retryText", _retryLabel);
}

// Coins 50, cards 2 and coins 30 give two slots and three spawned items; the coin slot is made
// from the first coin reward. Both lists are appended to and not cleared, so this is to be called
// once for each presenter.
void RewardsPanelPresenter::Setup(const RewardsPanelModel& model) {
    for (const Reward& reward : model.Rewards) {
        if (std::ranges::count(_slots, reward.Item, KindOf) == 0)
            _slots.push_back(CreateItem(reward, *RewardsContainer));
        _spawned.push_back(CreateItem(reward, *_rewardsAnimationContainer));
        _spawned.back().View->View().UpdateCounter(reward.Amount);
    }
    // Puts the slots in their places now, because the entrances use the slots' nodes as their
    // targets.
    Layout::Rebuild(*RewardsContainer);
    LabelButtons(model);
    ShowPetCards(model.CurrentPetId());
}

// The level's cards are paid apart from the bar, which only shows them arriving.
void RewardsPanelPresenter::ShowPetCards(int petId) {
    PetProgress->UpdateByPetId(petId);
    PetProgress->SavePetCardsState();
}

void RewardsPanelPresenter::LabelButtons(const RewardsPanelModel& model) {
    LocalizableText& next = CaptionOf(*NextLevelButton);
    if (model.LevelWon) {
        const LevelLabelInfo label = model.NextLevelLabel();
        next.SetIDS(label.LevelLabelIds);
        next.SetParameters({std::to_string(label.LevelNumber)});
    } else {
        next.SetIDS(_retryLabel);
    }
    // Continue appears just for a win past the lessons, the case in which the map button stands
    // alone.
    CaptionOf(*MapButton).SetIDS(model.LevelWon && model.IsPastLessons() ? _continueLabel : _mapLabel);
}

// A kind without a slot makes the index equal to the list's size, and at() then throws instead of
// reading past the end.
RewardItemFacade& RewardsPanelPresenter::SlotOf(ChestItemType type) const {
    return *_slots.at(std::ranges::find(_slots, type, KindOf) - _slots.begin()).View;
}

// With current 50, add 30 and animation on, the slot takes its look at 50, its data grows by 30
// and the counter runs from 50 to 80. Without animation current is ignored and the look is set
// straight from add. An addition of zero starts no count.
void RewardsPanelPresenter::SetTotalAmountForSubcontainer(int current, int add, ChestItemType type, bool animate) {
    RewardItemFacade& slot = SlotOf(type);
    slot.View().SetPostAnimationProperties(animate ? current : add);
    slot.UpdateModelData(add);
    if (animate && add != 0) slot.AnimateAmount(current, add, CountDuration);
}

void RewardsPanelPresenter::MakeMapButtonGreen() {
    MapButton->GetNode().Get<Image>()->SetSprite(_greenButtonSprite);
    CaptionOf(*MapButton).TextComponent().SetStyle(_greenTextStyle);
}

}  // namespace pawlora
