/*
 * Drives the row of power-up buttons on the board, before a level and in the pet album. On the
 * board a tap on a button selects it and touches on cells aim it, and a finished use, another
 * button or the back key ends the selection. The tests follow payment from the free use through
 * elixir to the shop, and read results from the wallet, the session and the signals they listen
 * for. For the other two places they create a panel through its factory and read the state of its
 * button.
 */
#include <limits>

#include "contracts/AnalyticsSignal.h"
#include "contracts/PetSignals.h"
#include "contracts/PowerUpSignals.h"
#include "contracts/ProxyCreationParameters.h"
#include "contracts/WindowSignals.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "game/FirstFrames.h"
#include "gameplay/LevelTest.h"
#include "gameplay/powerups/PowerUpButton.h"
#include "gameplay/powerups/PowerUpsPanel.h"

namespace pawlora {
namespace {

// The pet decides what a button does: with the fox PowerUp0 clears a tile, with the lion it brings
// moves.
constexpr int Fox = 0, Lion = 5;

class PowerUpsPanelTest : public LevelTest {
protected:
    // The pause after the tap lets the selection take effect before the first touch. With no cells
    // this only presses the button, which is how the locked one is switched on and off below.
    void Use(std::string_view button, std::initializer_list<std::string_view> cells) {
        Tap(button);
        Wait(0.6);
        for (const std::string_view cell : cells) Do("touch {}", cell);
    }
    bool IsSelected() { return Find<PowerUpsPanel>()->Controller().IsPowerUpSelected(); }
};

class PowerUpsPagesTest : public FirstFramesTest<PowerUpsPanelTest> {
protected:
    PowerUpsPagesTest() : FirstFramesTest({"PowerUp0"}) {}
};

// The board's code puts up the power-ups as the level begins, so their pages are read while the loading screen shows.
TEST_F(PowerUpsPagesTest, ThePanelFindsItsPagesOnTheVideoAsTheLevelBegins) {
    // The pet must be taken before the level opens, as its power-ups are the ones whose pages have
    // to be read.
    TakePet(Fox);
    Open("goal colors 99");
    EXPECT_EQ(frames->FoundReady("PowerUp0"), true);
}

TEST_F(PowerUpsPanelTest, TheFirstUseIsFreeTheNextCostsElixirAndThenTheShopOpens) {
    const OwnedPetData& pet = TakePet(Fox);
    // Exactly the price of one use: the free use leaves 2, the paid one leaves 0.
    Wallet().Elixir.Set(2);
    Lifetime listener;
    std::vector<AnalyticsValue> wasFree;
    Service<SignalBus>().Subscribe<AnalyticsSignal>(listener, [&](const AnalyticsSignal& event) {
        if (event.EventName == "power_up") wasFree.push_back(*event.FindParam("Is_free"));
    });
    Open("goal colors 99");

    Use("PowerUp0", {"2 2"});
    Do("settle");
    // A default date means that the free use was never taken. The free use sets the date and the
    // paid one must not move it, or paying would put off the next free use.
    const DateTime stamp = pet.PowerUpsUsageDates[0];
    EXPECT_NE(stamp, DateTime{});
    EXPECT_EQ(Wallet().Elixir.Value(), 2);
    EXPECT_GT(Session().GetScore(), 0);

    Use("PowerUp0", {"2 2"});
    Do("settle");
    EXPECT_EQ(pet.PowerUpsUsageDates[0], stamp);
    EXPECT_EQ(Wallet().Elixir.Value(), 0);
    // One entry for each finished use: 1 for the free one, then 0 for the paid one.
    EXPECT_EQ(wasFree, (std::vector<AnalyticsValue>{1, 0}));

    // The wallet has no elixir now, so this use opens the shop instead of acting. After the
    // purchase the power-up is still selected and the 2 elixir are unspent, so the player can aim
    // at once.
    Wallet().Gems.Set(4);
    Use("PowerUp0", {"2 2"});
    Tap("BuyEnergy0");
    WaitUntil("the shop to close", [&] { return Window().empty() && Shows("Tap a tile"); });
    EXPECT_EQ(Wallet().Elixir.Value(), 2);
    EXPECT_TRUE(IsSelected());
}

TEST_F(PowerUpsPanelTest, TheBackKeyUnselectsBeforeItPausesButNeverStopsAUse) {
    TakePet(Fox, 4);
    Open("goal colors 99");

    // Touching one cell twice does not complete a swap, so a selection is still open and the back
    // key drops it without pausing.
    Use("PowerUp1", {"0 0", "0 0"});
    Do("back");
    EXPECT_FALSE(IsSelected());
    EXPECT_EQ(Window(), "");

    // Two different cells complete the aim and the use begins. From here neither the back key nor
    // the signal may break it off, so the score rises and the controls come back.
    Use("PowerUp1", {"2 0", "3 0"});
    Do("back");
    Fire<UnselectPowerUpsSignal>();
    Do("settle");
    EXPECT_GT(Session().GetScore(), 0);
    EXPECT_TRUE(CanTap("Pause"));

    // With nothing selected and nothing running, the same key now pauses.
    Do("back");
    AwaitWindow("PauseWindow");
}

TEST_F(PowerUpsPanelTest, AnotherButtonDropsAHalfMadeAimAndABoardTapUnderALockedButtonCancels) {
    TakePet(Fox, 4);
    Open("goal colors 99");

    // One of the swap's two pieces is chosen; the claw then needs only its own.
    Use("PowerUp1", {"0 0"});
    Use("PowerUp0", {"2 2"});
    Do("settle");
    EXPECT_GT(Session().GetScore(), 0);
    EXPECT_FALSE(IsSelected());
    EXPECT_TRUE(CanTap("Pause"));

    // This button is locked until level 8, so the touch on the board is no aim. It clears the
    // selection, and after the wait the message has gone too.
    Use("PowerUp2", {"2 2"});
    EXPECT_FALSE(IsSelected());
    Wait(0.6);
    EXPECT_FALSE(Shows("when I reach level 8"));
    EXPECT_TRUE(CanTap("Pause"));
}

TEST_F(PowerUpsPanelTest, ShortOfElixirAnyTapAsksForWhatIsMissingAndAShopLeftEmptyHandedDropsTheChoice) {
    // Marking the use spends the free one, so this power-up now asks for elixir.
    TakePet(Fox, 4).MarkPowerUpUsage(1);
    Wallet().Elixir.Set(1);
    Lifetime listener;
    std::vector<ProxyCreationParameters> shops;
    Service<SignalBus>().Subscribe<ShowWindowSignal>(listener, [&](const ShowWindowSignal& signal) {
        if (signal.Type == WindowType::PROXY_SHOP_WINDOW)
            shops.push_back(ProxyCreationParameters::FromJson(signal.Data));
    });
    Open("goal colors 99");

    // One of the swap's two cells is enough to open the shop: the shortage is dealt with before
    // the aim is complete.
    Use("PowerUp1", {"0 0"});
    AwaitWindow("ProxyShopWindow");
    // An assertion, because the lines below read the first entry. It also shows that the tap and
    // the touch together opened a single shop.
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops[0].ShopListParameters.EnergyNeed, 3);
    EXPECT_EQ(shops[0].ShopOpenedFrom, ProxyShopOpenedFrom::PowerUp);
    EXPECT_EQ(shops[0].ProxyExtraParameters.at(ProxyExtraParams::SelectedPowerUpIndex), 1);
    EXPECT_TRUE(IsSelected());

    // Leaving without buying drops the choice, unlike the purchase in the first test, which keeps
    // it. The one elixir is untouched.
    Do("back");
    WaitUntil("the shop to close", [&] { return Window().empty(); });
    EXPECT_FALSE(IsSelected());
    EXPECT_EQ(Wallet().Elixir.Value(), 1);
}

TEST_F(PowerUpsPanelTest, ALockedButtonSaysWhenItOpensAndADimmedSlotIsNoAim) {
    TakePet(4);
    Open("goal colors 99");
    const Node& locked = *Game().GetWorld().Root().Find("PowerUp2");
    // Reads the names of the icon and the label style anew at each call, so one helper serves
    // before and after each press.
    const auto looks = [&locked] {
        return std::pair{locked.Find("Icon")->Get<Image>()->GetSprite().Name(),
                         locked.Find("UnlockLevel")->Get<Label>()->StyleName()};
    };
    const PowerUpInstaller::Settings& settings = Service<PowerUpInstaller::Settings>();
    EXPECT_EQ(looks(), std::pair(settings.LockedSprite.Name(), settings.LockedUnselectedPowerUpMaterial));

    Use("PowerUp2", {});
    EXPECT_TRUE(Shows("when I reach level 8"));
    EXPECT_EQ(looks(), std::pair(settings.LockedSelectedSprite.Name(), settings.LockedSelectedPowerUpMaterial));
    Use("PowerUp2", {});
    EXPECT_EQ(looks(), std::pair(settings.LockedSprite.Name(), settings.LockedUnselectedPowerUpMaterial));

    // The frog's trick needs a booster, and there is none.
    Use("PowerUp0", {"2 2"});
    // A refused aim costs nothing: the power-up stays selected and its use is still free.
    EXPECT_TRUE(IsSelected());
    EXPECT_TRUE(Shows("Free!"));
}

// Its selection gives way to the pet that was selected before, so the board never has one without power-ups.
TEST_F(PowerUpsPanelTest, APetThatTheGameNoLongerDefinesNeverReachesTheBoard) {
    std::vector<std::string> warnings;
    // Only warnings that mention 99 are kept, so that others cannot disturb the check for exactly
    // one.
    const Log::Tap tap([&warnings](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning && line.find("99") != std::string_view::npos) warnings.emplace_back(line);
    });
    TakePet(Lion);
    TakePet(99);
    Open("goal colors 99");
    EXPECT_EQ(Service<PlayerPets>().SelectedPetId().Value(), Lion);
    EXPECT_TRUE(CanTap("PowerUp0"));
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("Pet 99 has no definition")));

    MatchReds();
    Do("settle");
    EXPECT_GT(Session().GetScore(), 0);
    Do("back");
    AwaitWindow("PauseWindow");
}

TEST_F(PowerUpsPanelTest, MovesThatAreOnTheirWayHoldTheOfferBack) {
    TakePet(Lion);
    Open("moves 1; goal colors 99");

    // One move is left, the match spends it and the count ends at 2, so the roar brings two.
    Use("PowerUp0", {"2 2"});
    // Short enough that the match is made while the roar's moves are still on their way.
    Wait(0.05);
    MatchReds();
    // Time enough for an offer to come by mistake. The session's count of 0 shows that none was
    // displayed.
    Wait(6);
    EXPECT_EQ(Session().GetMovesCount(), 2);
    EXPECT_EQ(Session().OutOfMovesDisplayedCount, 0);
}

TEST_F(PowerUpsPanelTest, ThePetWorriesAtFiveMovesAndARoarCalmsIt) {
    TakePet(Lion);
    Open("moves 6; goal colors 99");
    Lifetime listener;
    std::vector<AnimationType> moods;
    Service<SignalBus>().Subscribe<PlayPetAnimationSignal>(listener, [&](const PlayPetAnimationSignal& signal) {
        // Animations that do not interrupt are left out, so the list holds only the changes of
        // mood.
        if (signal.Interrupt) moods.push_back(signal.AnimationType);
    });

    // The match takes the moves from 6 to 5, the number at which the pet turns nervous.
    MatchReds();
    Wait(1);
    EXPECT_TRUE(Shows("5 moves left!"));
    Do("settle");
    Use("PowerUp0", {"2 2"});
    Wait(2.5);
    EXPECT_EQ(moods, (std::vector{AnimationType::Nervous, AnimationType::Idle}));
}

TEST_F(PowerUpsPanelTest, ElixirIsEndlessInTheLastLessonAndGoneAfterIt) {
    const OwnedPetData& pet = TakePet(Fox);
    Open("goal colors 3", 5);

    Use("PowerUp0", {"4 2"});
    Do("settle");
    // The largest int stands for an endless supply and does not shrink with use. The usage date
    // stays unset, so the lesson does not spend the free use either.
    EXPECT_EQ(Wallet().Elixir.Value(), std::numeric_limits<int>::max());
    EXPECT_EQ(pet.PowerUpsUsageDates[0], DateTime{});

    // The bot finishes the level, and the endless supply must not stay in the wallet.
    Do("bot");
    EXPECT_EQ(Wallet().Elixir.Value(), 0);
}

TEST_F(PowerUpsPanelTest, BeforeALevelAPowerUpCountsDownAndTurnsFree) {
    OwnedPetData& pet = TakePet(Fox);
    pet.MarkPowerUpUsage(0);
    // 7110 and the 91 added below make 7201, so the free use returns somewhere in that last
    // stretch.
    Do("clock 7110");
    const auto panel =
        Service<PowerUpsPanel::Factory>().Create(PowerUpsPanel::Type::PreGameplay, Fox, Game().GetWorld().Root());
    // A reference into the button, read again after the clock moves, so it shows the later state
    // without another search.
    const PowerUpButton::Flags& first = panel->GetNode().GetInChildren<PowerUpButton>()->State();
    EXPECT_TRUE(first.ShowsCountdown && !first.Free);

    Do("clock 91");
    Wait(0.1);
    EXPECT_TRUE(first.Free && !first.ShowsCountdown);
}

TEST_F(PowerUpsPanelTest, InTheAlbumTheSavingOfALevelUpStandsClearOfItsCard) {
    TakePet(Lion, 2).Cards.Set(30);
    const auto panel =
        Service<PowerUpsPanel::Factory>().Create(PowerUpsPanel::Type::Collection, Lion, Game().GetWorld().Root());
    const PowerUpButton& newest = *panel->GetNode().GetInChildren<PowerUpButton>();
    const Node& card = *newest.GetNode().Find("Frame");
    const Node& saving = *newest.GetNode().Find("CooldownDifference");
    // It hops while it pulses: the whole hop must stay below the card.
    float highest = -std::numeric_limits<float>::infinity();
    for (int frame = 0; frame < 60 * 4; ++frame) {
        Wait(1.0 / 60);
        highest = std::max(highest, saving.WorldRect().Max.y);
    }
    // If the saving were hidden, its measured height would prove nothing.
    ASSERT_TRUE(newest.State().ShowsCooldownDifference);
    // Heights grow upwards, so the highest top edge of the saving must lie under the bottom edge
    // of the card.
    EXPECT_LT(highest, card.WorldRect().Min.y);
}

}  // namespace
}  // namespace pawlora
