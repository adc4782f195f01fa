/*
 * Drives the top bar in a running game through signals and its presenters, and reads the result
 * from the text on screen. The wallet and the counters are separate: setting the wallet does not
 * move a counter, which changes when a reward lands or UpdateCountersSignal is fired. Waits are
 * set to fall before, during or after an animation.
 */
#include <limits>

#include "engine/text/Label.h"
#include "game/GameTest.h"
#include "meta/topbar/TopBarPanelController.h"
#include "meta/topbar/rewards/RewardItemFacade.h"
#include "pets/views/PetPhoto.h"
#include "state/PlayerResources.h"

namespace pawlora {
namespace {

using enum TopBarPanelVisibleType;

class TopBarTest : public GameTest {
protected:
    void SetUp() override {
        Do("await Play");
        Fire(ShowTopBarPanelSignal{});
        Wait(0.1);
    }
    static TopBarPanelController& Bar() { return Service<TopBarPanelController>(); }
    static PlayerResources& Wallet() { return Service<PlayerResources>(); }
};

TEST_F(TopBarTest, ACounterShowsARewardOnlyAsItLands) {
    Wallet().Coins.Set(1'234'567);
    EXPECT_EQ(Bar().GetSoftCurrencyPresenter().ResourceAmount(), 0);
    Bar().GetSoftCurrencyPresenter().AddResourceToCounter(100, 1);
    Wait(0.5);
    // Half of the one-second count to 100, with room for the length of a frame.
    EXPECT_NEAR(Bar().GetSoftCurrencyPresenter().ResourceAmount(), 50, 2);
    Wait(1);

    // The largest int is shown as a sign, not as digits. Adding 5 to it must not wrap round to a
    // negative amount.
    Wallet().Elixir.Set(std::numeric_limits<int>::max());
    Fire(UpdateCountersSignal{});
    EXPECT_TRUE(Shows("1 234 567"));
    Bar().GetEnergyCurrencyPresenter().AddResourceToCounter(5, 0.2f);
    Wait(1);
    EXPECT_TRUE(Shows("∞"));
    EXPECT_GT(Bar().GetEnergyCurrencyPresenter().ResourceAmount(), 0);
}

TEST_F(TopBarTest, TheLastStarToLandOffersTheChest) {
    Wallet().Stars.Set(20);
    StarChestTopBarPresenter& chest = Bar().GetStarChestTopBarPresenter();
    // The wallet already holds all 20 stars, so the one still in flight is taken off the display:
    // 19/20 until it lands after 0.5 seconds.
    chest.DecreaseFakeCounterBy(1);
    const Ref<Node> star = Game().GetWorld().Root().CreateChild("Star");
    chest.MoveResourceToChest(*star, 0.5f);
    Wait(0.4);
    EXPECT_TRUE(Shows("19/20"));
    EXPECT_FALSE(CanTap("OpenStarChest"));
    Wait(0.2);
    EXPECT_TRUE(CanTap("OpenStarChest"));
    // The star's node is destroyed on landing, which empties the reference.
    EXPECT_FALSE(star);
}

TEST_F(TopBarTest, APagesFadeOfAChestIsNotRecordedButHidingTheChestsAlwaysHidesThem) {
    Fire(TopBarPanelChestVisibleSignal{.IsChestShown = Hide, .ChestType = ChestType::STAR_CHEST});
    Fire(ShowTopBarPanelSignal{});
    EXPECT_FALSE(Shows("0/20"));

    Bar().HideChests(false);
    Fire(TopBarPanelChestVisibleSignal{.IsChestShown = Show, .ChestType = ChestType::STAR_CHEST});
    EXPECT_TRUE(Shows("0/20"));
    // The chests were hidden by the same call before, and a signal has shown one since. The second
    // call must still take effect.
    Bar().HideChests(false);
    EXPECT_FALSE(Shows("0/20"));
}

TEST_F(TopBarTest, TheLastRequestDecidesWhereTheBarEndsUp) {
    Fire(HideTopBarPanelSignal{.AnimateTransition = true});
    Wait(0.1);
    // Arrives while the bar is still sliding out, so the hiding must not finish after it.
    Fire(ShowTopBarPanelSignal{});
    Wait(1);
    EXPECT_TRUE(Shows("0/20"));
}

TEST_F(TopBarTest, ARewardItemShowsASignedAmountAndSwapsItsPhotoForAnIcon) {
    const auto item = RewardItemFacade::Create(Game().GetWorld().Root(), {}, ChestItemType::PET);
    const Label& counter = *item->View().AmountCounter().GetInChildren<Label>();
    EXPECT_EQ(counter.Text(), "0");
    EXPECT_TRUE(item->GetNode().GetInChildren<PetPhoto>());

    item->View().UpdateItem(ChestItemType::SOFT_CURRENCY, 0);
    item->AnimateAmount(100, 7, 0.5f);
    Wait(1);
    // The animation adds 7 to the 100 it starts from. A sum above zero gets a plus sign, while the
    // empty item above reads plain 0.
    EXPECT_EQ(counter.Text(), "+107");
    EXPECT_FALSE(item->GetNode().GetInChildren<PetPhoto>());
    EXPECT_EQ(item->View().ItemImage().GetSprite().Name(), "icons/coin");
}

TEST_F(TopBarTest, ARewardItemsSumStopsAtTheLargestNumber) {
    constexpr int Most = std::numeric_limits<int>::max();
    const auto item = RewardItemFacade::Create(Game().GetWorld().Root(), {.Amount = 100}, ChestItemType::SOFT_CURRENCY);
    item->UpdateModelData(Most);
    EXPECT_EQ(item->GetRewardAmount(), Most);
    // 100 more than the largest int would overflow, so the count has to stop at 2147483647.
    item->AnimateAmount(100, Most, 0.5f);
    Wait(1);
    EXPECT_EQ(item->View().AmountCounter().GetInChildren<Label>()->Text(), "+2147483647");
}

}  // namespace
}  // namespace pawlora
