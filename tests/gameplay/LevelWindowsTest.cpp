/*
 * Plays short scripted levels to their end and checks what follows: the offer of more moves, the
 * result, the chests and the pause window. A design string sets moves, goals and star scores so
 * that one match settles the outcome, and the tests then tap controls by name and compare the
 * wallet, the pets and the session with exact amounts. The helpers that end a level return as soon
 * as its first window is up, so wallets, pets and prices are set before they are called.
 */
#include "app/audio/AudioAssistant.h"
#include "app/config/GameConfigModel.h"
#include "game/FirstFrames.h"
#include "gameplay/LevelTest.h"
#include "gameplay/hud/ScoreBar.h"
#include "gameplay/tutorials/TutorialController.h"
#include "gameplay/windows/OutOfMovesWindowView.h"

namespace pawlora {
namespace {

class LevelWindowsTest : public LevelTest {
protected:
    /// There is nothing to refill the board, so the reds are all that a move collects.
    void RunOutOfMoves(int redsNeeded = 24) {
        // A match brings three reds, so with one move and a goal of 24 the level cannot be won and
        // the offer must come.
        Open(fmt::format("moves 1; generators none; goal colors {}", redsNeeded));
        MatchReds();
        AwaitWindow("OutOfMovesWindow");
    }
    void Win(int number = 8) {
        // The one match meets the goal of 3 and passes the star scores 10 and 20 but not 99999, so
        // a win here has two stars. The amounts expected below rest on that.
        Open("moves 8; generators none; stars 10 20 99999; goal colors 3", number);
        MatchReds();
        AwaitWindow("ResultWindow");
    }
    // The search starts at the root of the world, so lit stars count wherever they hang, not just
    // in one window.
    int LitStars() {
        return std::ranges::count_if(Game().GetWorld().Root().GetAllInChildren<StarPresenter>(),
                                     [](const auto& star) { return star->IsFilled(); });
    }
};

TEST_F(LevelWindowsTest, MoreMovesCostGemsAndEachOfferCostsMore) {
    // Eight gems are one short of the first price of 9, so the tap leads to the shop, and going
    // back must return to the offer with no moves given.
    Wallet().Gems.Set(8);
    RunOutOfMoves();
    Tap("BuyMoves");
    WaitUntil("the gem shop", [&] { return CanTap("BuyGem0"); });
    Do("back");
    AwaitWindow("OutOfMovesWindow");
    EXPECT_EQ(Session().GetMovesCount(), 0);

    OutOfMovesWindowView& window = *Find<OutOfMovesWindowView>();
    // Setting the count by hand prices an offer without playing up to it. Offers 3 and 7 both cost
    // 25, so the price stops rising. The first offer comes last because the purchase below needs
    // the window back at a price of 9.
    for (const auto& [offer, cost] : {std::pair{2, 15}, {3, 25}, {7, 25}, {1, 9}}) {
        window.OutOfMovesDisplayedCount = offer;
        EXPECT_EQ(window.GetAdditionalMovesCost(), cost);
    }

    // Exactly the price: the purchase empties the wallet and takes the moves from 0 to 5. Choosing
    // a power-up afterwards shows that the board takes input again.
    Wallet().Gems.Set(9);
    Tap("BuyMoves");
    Do("settle");
    EXPECT_EQ(Wallet().Gems.Value(), 0);
    EXPECT_EQ(Session().GetMovesCount(), 5);
    Tap("PowerUp0");
    Wait(1);
    EXPECT_TRUE(Shows("Tap a tile"));
}

TEST_F(LevelWindowsTest, WithoutPricesThereIsNothingToBuyButAWayOut) {
    Service<GameConfigModel>().GameConfig().OutOfMovesData.Costs.clear();
    RunOutOfMoves();
    // The back key must not take the player past this window: Close still has to be there
    // afterwards, and tapping it brings the result.
    Do("back");
    Do("await Close");
    EXPECT_FALSE(CanTap("BuyMoves"));
    Tap("Close");
    AwaitWindow("ResultWindow");
}

TEST_F(LevelWindowsTest, ALossPaysForTheGoalsReachedOnceAndCanBeRetried) {
    RunOutOfMoves();
    // Read before leaving, because the new session can be told from the old one only by its
    // number.
    const std::string attempt = Session().GameNumber();
    Tap("Close");
    Tap("NextLevel");
    AwaitNewSession(attempt);

    // Three of 24 is 12.5 percent.
    EXPECT_EQ(Wallet().Coins.Value(), 12);
    // The fraction is dropped, so 12.5 pays 12 coins. The retry is the same level with its single
    // move restored.
    EXPECT_EQ(Session().level(), 8);
    EXPECT_EQ(Session().GetMovesCount(), 1);
    // A loss paid again on the next launch would show here as 24.
    Do("restart");
    EXPECT_EQ(Wallet().Coins.Value(), 12);
}

TEST_F(LevelWindowsTest, AWinIsPaidOnceHoweverOftenThePlayerTriesToLeave) {
    const OwnedPetData& pet = TakePet(0);
    Win();
    Do("await Map");
    // The stars are in the wallet as soon as the map can be chosen, but the coins wait until the
    // player leaves.
    EXPECT_EQ(Wallet().Coins.Value(), 0);
    EXPECT_EQ(Wallet().Stars.Value(), 2);
    EXPECT_FALSE(CanTap("DoubleRewards"));

    Tap("Map");
    // Three presses come while the result is already on its way out. If each one paid, there would
    // be more than 107 coins and more than one card.
    for (int press = 0; press < 3; ++press) {
        Wait(0.3);
        Do("back");
    }
    WaitUntil("the map", [&] { return IsOpen("Map"); });
    EXPECT_EQ(Wallet().Coins.Value(), 107);
    EXPECT_EQ(pet.Cards.Value(), 1);
    EXPECT_EQ(Service<PlayerProgress>().NextLevelNumber.Value(), 9);
}

TEST_F(LevelWindowsTest, AWinAfterAPetThatTheGameNoLongerDefinesWasAskedForBringsTheCardToTheSelectedOne) {
    const OwnedPetData& fox = TakePet(0);
    // The undefined pet is taken last and so is the latest one asked for. It stays owned but gets
    // no card.
    const OwnedPetData& ghost = TakePet(99);
    Win();
    Do("await Map");
    // The promised amounts are read before leaving, so that they can be compared with what is paid
    // below.
    EXPECT_THAT(drive::VisibleTexts(), testing::AllOf(testing::Contains("+107"), testing::Contains("+1")));

    Tap("Map");
    WaitUntil("the map", [&] { return IsOpen("Map"); });
    EXPECT_EQ(ghost.Cards.Value(), 0);
    EXPECT_EQ(fox.Cards.Value(), 1);
    EXPECT_EQ(Wallet().Coins.Value(), 107);
}

TEST_F(LevelWindowsTest, AVideoDoublesTheRewardsEvenForAPlayerWhoQuitsAfterIt) {
    TakePet(0, 2);
    Win();
    Tap("DoubleRewards");
    // The limit of 60 leaves room for the whole video to run. Doubling turns 107 into 214.
    WaitUntil(
        "the doubled coins", [&] { return Shows("+214"); }, 60);
    // The map is never chosen here, so the doubled coins and the two cards must already be stored
    // when the total shows.
    Do("restart");
    EXPECT_EQ(Wallet().Coins.Value(), 214);
    EXPECT_EQ(Service<PlayerPets>().GetCurrentPet()->Cards.Value(), 2);
}

class VideoPagesTest : public FirstFramesTest<LevelWindowsTest> {
protected:
    VideoPagesTest() : FirstFramesTest({"PlaceholderVideo"}) {}
};

// The stand-in for a video covers the screen in the frame after the tap, so its pages are read while it is offered.
TEST_F(VideoPagesTest, TheStandInFindsItsPagesOnTheVideoInItsFirstFrame) {
    TakePet(0, 2);
    Win();
    Do("await DoubleRewards");
    WaitUntil(
        "the stand-in's pages", [] { return FirstFrames::AreOnTheVideo("Ads/PlaceholderVideo"); }, 10);
    Tap("DoubleRewards");
    WaitUntil("the stand-in", [&] { return frames->FoundReady("PlaceholderVideo").has_value(); });
    EXPECT_EQ(frames->FoundReady("PlaceholderVideo"), true);
}

TEST_F(LevelWindowsTest, TheFirstFullStarChestIsOpenedFromTheResultAndItsCardsShowThere) {
    TakePet(0, 2);
    // The win adds two stars: 19 and 2 make 21, which passes the 20 that a chest takes.
    Wallet().Stars.Set(19);
    Win();
    WaitUntil("the lesson on chests", [&] { return Shows("filled a chest"); });
    for (const char* control : {"OpenStarChest", "OpenChest", "Claim"}) Tap(control);
    Do("await Map");
    EXPECT_TRUE(Shows("2/3"));
}

TEST_F(LevelWindowsTest, NoLessonBeginsUnderAChestThatWasOpenedDuringTheShow) {
    TakePet(0).Cards.Set(40);
    Wallet().ReadJson(Json::Parse(R"({"Coins": 5000, "Keys": 1, "AnimalChests": 1})"));
    RunOutOfMoves();
    Tap("Close");
    WaitUntil("the top bar", [&] { return CanTap("OpenAnimalChest"); });
    Do("tap OpenAnimalChest");
    // Long enough for the rest of the show to pass and for a lesson waiting on it to begin, if it
    // were going to.
    Wait(20);
    EXPECT_EQ(Window(), "AnimalChestWindow");
    EXPECT_FALSE(Service<TutorialController>().IsTutorialActive());
}

/// A window that the player opened as the last move ran stays under the result, and its overlay must not stay on
/// over the top bar, where the lesson points.
TEST_F(LevelWindowsTest, AResultOverAnotherWindowLeavesItsTopBarWithinReach) {
    TakePet(0, 2);
    Wallet().ReadJson(Json::Parse(R"({"Stars": 20})"));
    Open("moves 1; generators none; goal colors 24");
    MatchReds();
    // Tapped straight after the match, while the last move still runs, so that the offer opens
    // over another window.
    Tap("Help");
    AwaitWindow("OutOfMovesWindow");
    Tap("Close");
    WaitUntil("the lesson on chests", [&] { return Shows("filled a chest"); });
    // Reaching the chest window is the proof: an overlay left over the top bar would swallow this
    // tap.
    Tap("OpenStarChest");
    AwaitWindow("StarChestWindow");
}

TEST_F(LevelWindowsTest, TapsSkipTheShowAndLoseNothingOfIt) {
    Win();
    const double start = Time::Now();
    // The limit of 20 makes a show that never ends fail the test instead of hanging it. The check
    // after the loop then asks for less than 6, which only skipping is meant to reach.
    while (!CanTap("Map") && Time::Now() < start + 20) {
        Do("tap 270 480");
        Wait(0.25);
    }
    EXPECT_LT(Time::Now() - start, 6);
    Wait(1);
    // The same 107 coins and two stars as a win that is watched to its end.
    EXPECT_TRUE(Shows("+107"));
    EXPECT_TRUE(Shows("2/20"));
}

TEST_F(LevelWindowsTest, ALessonLeadsStraightToTheNextWithItsStarsUnlit) {
    Win(2);
    EXPECT_EQ(LitStars(), 2);
    // Both conditions are needed, as the session may change before the new lesson's label is on
    // the screen.
    WaitUntil("the next lesson", [&] { return Session().level() == 3 && Shows("Lesson 3/5"); });
    // Two stars were lit a moment ago, and none may carry over. Lessons also pay no coins.
    EXPECT_EQ(LitStars(), 0);
    EXPECT_EQ(Wallet().Coins.Value(), 0);
}

TEST_F(LevelWindowsTest, AResumedLevelShowsTheStarsThatItHasEarned) {
    // A goal of 99 is far beyond one match, so the attempt is still open at the restart. The same
    // design is opened twice, so that the second opening finds the attempt it belongs to.
    const char* level = "stars 10 20 99999; goal colors 99";
    Open(level);
    MatchReds();
    Do("settle");
    Do("restart");
    Open(level);
    // Without a resumed session the star count below would say nothing about resuming.
    ASSERT_TRUE(Session().IsResumed());
    EXPECT_EQ(LitStars(), 2);
}

TEST_F(LevelWindowsTest, AThirdStarAtNoScoreBreaksNothing) {
    // With the third star at 0, a share of the bar measured against it would divide by zero. All
    // three stars count as earned.
    Open("stars 0 0 0; goal colors 99");
    MatchReds();
    Do("settle");
    EXPECT_EQ(LitStars(), 3);
}

TEST_F(LevelWindowsTest, ThePauseWindowSwitchesTheMusicAndRestartsALessonAfresh) {
    Open("moves 9; goal colors 99", 3);
    MatchReds();
    Do("settle");
    const std::string attempt = Session().GameNumber();

    Tap("Pause");
    // Each button is named after the present state, so tapping MusicOn silences the music and
    // tapping MusicOff brings back the volume of 0.5.
    Tap("MusicOn");
    EXPECT_EQ(Service<AudioAssistant>().musicVolume(), 0);
    Tap("MusicOff");
    EXPECT_EQ(Service<AudioAssistant>().musicVolume(), 0.5f);
    EXPECT_TRUE(Shows("Quit game"));

    Tap("Restart");
    WaitUntil("a new attempt", [&] { return Session().GameNumber() != attempt; });
    // The match had left 8 moves, so 9 shows a fresh start and not a resumed attempt.
    EXPECT_EQ(Session().GetMovesCount(), 9);
}

TEST_F(LevelWindowsTest, QuittingLeavesForTheMapAndForgetsTheAttempt) {
    Open("goal colors 99");
    Tap("Pause");
    Tap("Quit");
    WaitUntil("the map", [&] { return IsOpen("Map") && Window().empty(); });
    // A null value means that no attempt is stored, so the next launch has nothing to resume.
    EXPECT_TRUE(Do("stored lastSession")["value"].IsNull());
}

}  // namespace
}  // namespace pawlora
