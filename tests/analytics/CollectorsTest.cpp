/*
 * Drives the collectors through the services they watch and checks what comes out at the analytics
 * endpoint or in an outside service's journal. The chest test changes the wallet, the shop, pause
 * and calendar tests call a collector directly, and the video tests play a rewarded video through
 * a listener. Since TakeEvents empties its list, an expectation covers just the steps since the
 * call before it.
 */
#include "analytics/AnalyticsTest.h"
#include "analytics/ads/IronSourceListener.h"
#include "analytics/collectors/AdAnalytics.h"
#include "analytics/collectors/AppsFlyerAnalyticsContainer.h"
#include "analytics/collectors/PauseWindowAnalytics.h"
#include "analytics/collectors/ShopAnalytics.h"
#include "state/sync/GamestateManager.h"

namespace pawlora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using CollectorsTest = AnalyticsTest;

TEST_F(CollectorsTest, AChestIsReportedReadyOnceAndClaimedOnlyByThePlayer) {
    Launch();
    Service<PlayerResources>().Stars.Set(500);
    // A further star past 500 must not report the chest again, so the list below holds a single
    // event.
    Service<PlayerResources>().Stars.Set(501);
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(lobby/chest {"Action":"Complete","Chest_id":0,"Type":"STAR_CHEST"})"));
    // The report must be remembered with the stored progress: 501 stars after a restart still
    // announce nothing.
    Game().Restart();
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Going from 0 to 1 claims chest 0 and from 1 to 2 claims chest 1, so the id is the count
    // before the step. The first chest also completes the tutorial island.
    PlayerResources& wallet = Service<PlayerResources>();
    wallet.AnimalChests.Set(1);
    wallet.AnimalChests.Set(2);
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(R"(lobby/chest {"Action":"Claim","Chest_id":0,"Type":"ANIMAL_CHEST"})",
                    R"(tutorial/completed_tutorial_island {"Action":"Claim","Chest_id":0,"Type":"ANIMAL_CHEST"})",
                    R"(lobby/chest {"Action":"Claim","Chest_id":1,"Type":"ANIMAL_CHEST"})"));

    // Three changes that are no claim by the player: a merge from the server lifts the count from
    // 2 to 3, a jump takes it to 7 at one go, and a reset drops it.
    Service<GamestateManager>().MergeServerGamestate(Json::Parse(R"({"PlayerResources":{"AnimalChests":3}})"));
    wallet.AnimalChests.Set(7);
    Service<GamestateManager>().ResetGamestate();
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(CollectorsTest, AProxyPurchaseIsNamedAfterWhereTheShopWasOpened) {
    Launch();
    const ShopAnalyticsData coins{
        ShopType::Proxy, ShopItemType::Coin, 500, "hard_currency", "20", ShopPurchaseResult::NOT_ENOUGH_RES};
    // All three openings get both extras, and the place decides which is used: the collection
    // reports the next level 4 as Pet_stage, the power-up shop reports index 2 as Powerup_type,
    // and running out of moves reports neither.
    const ProxyExtras extras{{ProxyExtraParams::PetNextLevel, 4}, {ProxyExtraParams::SelectedPowerUpIndex, 2}};
    for (auto from : {ProxyShopOpenedFrom::Collection, ProxyShopOpenedFrom::OutOfMoves, ProxyShopOpenedFrom::PowerUp}) {
        Service<ShopAnalytics>().SendProxyAnalytics(from, coins, extras);
    }
    const std::string item =
        R"("Item_ID":"coins","Item_amount":500,"Currency":"hard_currency","Price":"20","Status":"not_enough_res",)";
    // The board goes with the two openings that belong to a level; the collection's event has
    // none.
    const std::string board = R"("Board_id":"010101","Game_number":null,)";
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(R"(shop/collection_transaction {"Shop_ID":"collection",)" + item + R"("Pet_id":-1,"Pet_stage":4})",
                    R"(shop/moves_transaction {"Shop_ID":"out_of_moves",)" + item + board + R"("Pet_id":-1})",
                    R"(shop/power_up_transaction {"Shop_ID":"power_up",)" + item + board + R"("Powerup_type":2})"));
}

TEST_F(CollectorsTest, PausingWithoutAPetReportsStageZero) {
    Launch();
    Service<PauseWindowAnalytics>().SendOnQuitButtonClickAnalyticSignal();
    EXPECT_THAT(TakeEvents(), ElementsAre(EndsWith(R"("Action":"quit","Pet_id":-1,"Pet_stage":0})")));
}

// Days are counted by the calendar from the stored first launch, 20260601. One minute before
// midnight on 7 June is too early, and one minute after it, on 8 June, the seventh day is
// reported.
TEST_F(CollectorsTest, TheSeventhCalendarDayIsReportedOnce) {
    Launch("production");
    Do("await Play");
    EXPECT_EQ(Do("stored APP_LAUNCHED_FIRST_TIME_TIMESTAMP")["value"].AsString(), "20260601");
    const auto reportsBy = [this](DateTime::Fields day) {
        Game().Platform().Machine.Clock = DateTime::From(day);
        Service<AppsFlyerAnalyticsContainer>().CheckConditions();
        // The journal covers the whole installation, so this is a running total: still 1 on 1 July
        // means that no second report was made.
        return std::ranges::count(CallsTo("attribution"), "d7",
                                  [](const Json& call) { return call["name"].AsString(); });
    };
    EXPECT_EQ(reportsBy({2026, 6, 7, 23, 59}), 0);
    EXPECT_EQ(reportsBy({2026, 6, 8, 0, 1}), 1);
    EXPECT_EQ(reportsBy({2026, 7, 1}), 1);
}

// Plays one video of under four seconds and notes whether the game could be tapped halfway
// through.
struct VideoTest : AnalyticsTest {
    /// Answers how often the listener asked for the rewards to be doubled.
    int WatchVideo() {
        IronSourceListener listener(Service<AdMediation>(), Service<AdAnalytics>());
        listener.Initialize();
        int rewards = 0;
        listener.Rewarded.Subscribe(listener, [&rewards] { ++rewards; });
        Service<AdMediation>().ShowRewardedVideo();
        // The reward must not come from within the call that shows the video, but later, as frames
        // pass.
        EXPECT_EQ(rewards, 0);
        Wait(2);
        // Kept for the test to judge instead of being checked here, because the failed video
        // shares this method and makes no claim about it.
        wasScreenCovered = !CanTap("Play");
        Wait(2);
        EXPECT_TRUE(CanTap("Play"));
        return rewards;
    }

    bool wasScreenCovered = false;
};

TEST_F(VideoTest, AWatchedVideoCoversTheGameAndEndsInItsReward) {
    Launch();
    EXPECT_EQ(WatchVideo(), 1);
    EXPECT_TRUE(wasScreenCovered);
    EXPECT_THAT(TakeEvents(), ElementsAre(EndsWith(R"("Status":1,"Ad_type":"video"})")));
}

TEST_F(VideoTest, AFailedVideoIsOnlyReported) {
    // Set ahead of Launch, as the game is built from these options.
    Options.Game.Settings.Set("RewardedVideo", Json::Object({{"Outcome", "failed"}}));
    Launch();
    EXPECT_EQ(WatchVideo(), 0);
    EXPECT_THAT(TakeEvents(), ElementsAre(EndsWith(R"("Status":0,"Ad_type":"video"})")));
}

}  // namespace
}  // namespace pawlora
