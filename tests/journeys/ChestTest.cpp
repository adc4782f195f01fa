#include <chrono>
#include <thread>

#include "contracts/WindowSignals.h"
#include "engine/render/Atlas.h"
#include "engine/render/Graphic.h"
#include "game/FirstFrames.h"
#include "journeys/HomeTest.h"
#include "meta/topbar/TopBarPanelController.h"
#include "pets/unlock/PetUnlockPanelViewPresenter.h"
#include "state/Gamestate.h"
#include "support/ReadPages.h"

namespace pawlora {
namespace {

using ChestTest = HomeTest;

class ChestWindowPagesTest : public FirstFramesTest<HomeTest> {
protected:
    ChestWindowPagesTest() : FirstFramesTest({"StarChestWindow"}) {}
};

// A chest's window shows the moment the chest is tapped, so its pages are read from when the chest can be opened.
TEST_F(ChestWindowPagesTest, AChestThatCanBeOpenedHasItsWindowsPagesReadAndTheWindowFindsThemInItsFirstFrame) {
    Give(R"({"Stars": 20, "Keys": 1})");
    GoHome();
    for (const char* window : {"Chests/StarChestWindow", "Chests/AnimalChestWindow"}) {
        WaitUntil(
            window, [window] { return FirstFrames::AreOnTheVideo(window); }, 10);
    }
    Tap("OpenStarChest");
    EXPECT_EQ(frames->FoundReady("StarChestWindow"), true);
}

// One that cannot be opened yet, asked for all the same (as the debug menu does), shows once its pages are read.
TEST_F(ChestWindowPagesTest, AChestsWindowAskedForWithoutItsPagesReadShowsOnceTheyAreOnTheVideo) {
    GoHome();
    // Frames as long as a 60 Hz screen's, as the workers have in the game.
    Lifetime pacing;
    Game().Stepped.Subscribe(pacing, [] { std::this_thread::sleep_for(std::chrono::milliseconds(16)); });
    Fire(ShowTemporaryWindowSignal{WindowType::CHEST_WINDOW, ""});
    WaitUntil(
        "the window shows", [this] { return frames->FoundReady("StarChestWindow").has_value(); }, 2);
    EXPECT_EQ(frames->FoundReady("StarChestWindow"), true);
}

/// Frames from a finger lifted off the control to the window in front, as the driver runs them: no test draws or
/// shows a frame of its own here.
int FramesUntilTheWindow(drive::Driver& game, std::string_view control, std::string_view window) {
    const std::optional<drive::ScreenControl> target = drive::FindControl(control);
    if (!target) throw std::runtime_error(fmt::format("no control {}", control));
    game.Platform().Controls.Post(PointerEvent{PointerPhase::Down, 0, target->Area.Center()});
    game.Step(2);
    game.Platform().Controls.Post(PointerEvent{PointerPhase::Up, 0, target->Area.Center()});
    int frames = 0;
    for (; frames < 60 && drive::TopWindowName() != window; ++frames) game.Step();
    return frames;
}

// The pages read ahead from when the chest can be opened are on the video by the tap, as in the game, so its window
// is in front at once.
TEST_F(ChestTest, AChestsWindowIsInFrontWithinThreeFramesOfTheTap) {
    Give(R"({"Stars": 20, "Keys": 1})");
    GoHome();
    EXPECT_TRUE(Game().WaitUntil([] { return FirstFrames::AreOnTheVideo("Chests/StarChestWindow"); }, 10));
    EXPECT_LE(FramesUntilTheWindow(Game(), "OpenStarChest", "StarChestWindow"), 3);
}

// One asked for before its pages were read shows once the workers have decoded them and the frames have put them on
// the video, one a frame, as a screen's frames give the workers the time.
TEST_F(ChestTest, AChestsWindowAskedForWithoutItsPagesReadIsInFrontWithinAFewFrames) {
    GoHome();
    Lifetime pacing;
    Game().Drawing.Subscribe(pacing, &GiveTheWorkersAFrame);
    Fire(ShowTemporaryWindowSignal{WindowType::CHEST_WINDOW, ""});
    int frames = 0;
    for (; frames < 60 && Window() != "StarChestWindow"; ++frames) Game().Step();
    EXPECT_LE(frames, 5);
}

TEST_F(ChestTest, SkippingShowsEverythingAndClaimingBringsTheCountersUp) {
    Give(R"({"Stars": 27, "Chests": 3, "Keys": 1})");
    GoHome();
    Tap("OpenStarChest");
    EXPECT_TRUE(Shows("2/25"));
    Do("back");
    Tap("OpenAnimalChest");
    Tap("OpenChest");
    EXPECT_EQ(Wallet().Stars.Value(), 2);
    EXPECT_EQ(Wallet().Keys.Value(), 1) << "the second chest must wait for the first";

    const ResourcePresenter& coins = Service<TopBarPanelController>().GetSoftCurrencyPresenter();
    for (int tap = 0; tap < 5; ++tap) Do("tap Skip");
    Wait(1);
    ASSERT_TRUE(CanTap("Claim"));
    for (const char* amount : {"+600", "+15", "+10", "+4"}) EXPECT_TRUE(Shows(amount)) << amount;
    EXPECT_EQ(coins.ResourceAmount(), 0);

    Tap("Claim");
    WaitUntilWindowsHaveClosed();
    EXPECT_EQ(coins.ResourceAmount(), 600);
    EXPECT_EQ(Service<PlayerPets>().GetCurrentPet()->Cards.Value(), 4);
    EXPECT_FALSE(CanTap("OpenStarChest"));
}

TEST_F(ChestTest, TheChestCountsCoinsUpWrittenAsTheTopBarWritesThem) {
    Give(R"({"Coins": 1500, "Stars": 20})");
    GoHome();
    Tap("OpenStarChest");
    Tap("OpenChest");
    WaitUntil("the chest's coins are counted", [this] { return Shows("1 800"); });
}

TEST_F(ChestTest, ANewPetCannotBeSkipped) {
    Give(R"({"Keys": 1})");
    GoHome();
    Tap("OpenAnimalChest");
    Tap("OpenChest");
    for (int tap = 0; tap < 10; ++tap) Do("tap 270 480");
    for (const char* control : {"ConfirmName", "ClaimPet", "Claim"}) Tap(control);
    WaitUntilWindowsHaveClosed();
    EXPECT_EQ(Service<PlayerPets>().GetPetById(1)->Cards.Value(), 3);
}

// A new pet's power-ups come in only once it is named, seconds after its reveal: their pages are read from the tap
// that names it, not held beside the reveal's while the player reads and types, and they are there as they first draw.
TEST_F(ChestTest, ANewPetsPowerUpsAreReadOnlyOnceItIsNamedAndAreThereAsTheyComeIn) {
    Lifetime pacing;
    Game().Drawing.Subscribe(pacing, &GiveTheWorkersAFrame);
    Give(R"({"Keys": 1})");
    GoHome();
    Tap("OpenAnimalChest");
    Tap("OpenChest");
    Do("await ConfirmName");
    Wait(1);
    const Ref<PetUnlockPanelViewPresenter> panel = Find<PetUnlockPanelViewPresenter>();
    ASSERT_TRUE(panel);
    // The pages that only the power-ups draw.
    std::vector<TexturePage*> pages, elsewhere;
    for (const Ref<Graphic>& graphic : Game().GetWorld().Root().GetAllInChildren<Graphic>())
        graphic->AddPages(graphic->GetNode().IsWithin(panel->PowerUpsSpawnPoint()) ? pages : elsewhere);
    std::erase_if(pages, [&](TexturePage* page) { return std::ranges::find(elsewhere, page) != elsewhere.end(); });
    ASSERT_FALSE(pages.empty());
    for (const TexturePage* page : pages) EXPECT_FALSE(page->HasTexture() || page->IsBeingRead()) << page->File;

    const int readAsDrawn = PerRun<Atlas>().ReadAsDrawnInAll();
    Tap("ConfirmName");
    Do("await ClaimPet");
    for (const TexturePage* page : pages) EXPECT_TRUE(page->HasTexture()) << page->File;
    EXPECT_EQ(PerRun<Atlas>().ReadAsDrawnInAll(), readAsDrawn);
}

TEST_F(ChestTest, TheTopBarFollowsAFetchedOrResetGamestateButNotARewardInFlight) {
    GoHome();
    Give(R"({"Keys": 1, "AnimalChests": 0})");
    EXPECT_TRUE(CanTap("OpenAnimalChest"));
    Wait(2);
    EXPECT_TRUE(CanTap("ShopTab")) << "a fetched key starts no tutorial";

    Wallet().Stars.Set(3);
    Wallet().ReadJson(Wallet().ToJson());
    EXPECT_TRUE(Shows("0/20"));

    Service<Gamestate>().Clear();
    EXPECT_FALSE(CanTap("OpenAnimalChest"));
}

}  // namespace
}  // namespace pawlora
