/*
 * Plays the pets' album through a running game: taps, keys and signals go in, and the stored pets,
 * coins, reported events and drawn nodes are checked. Tests start from OpenWith, which fills the
 * player's services before it taps its way to the album, so that the cards are built from the
 * given pets. Many then wait for chosen moments on either side of a payment, because the animation
 * runs for seconds before level, cards and coins change. Restarting within a test shows which of
 * those changes were kept.
 */
#include <chrono>
#include <limits>
#include <map>
#include <thread>

#include "app/localisation/LocalizationManager.h"
#include "contracts/AnalyticsSignal.h"
#include "contracts/WindowSignals.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "game/FirstFrames.h"
#include "game/GameTest.h"
#include "gameplay/powerups/PowerUpButton.h"
#include "pets/album/CollectionElement.h"
#include "pets/album/NotificationBadge.h"
#include "pets/unlock/PetUnlockPanel.h"
#include "pets/views/AnimatedPetManager.h"
#include "state/PlayerPets.h"
#include "state/PlayerProgress.h"
#include "state/PlayerResources.h"
#include "support/ExpectedErrors.h"

namespace pawlora {
namespace {

struct Owned {
    // Cards stand last here but before the level in the constructor of OwnedPetData, and both are
    // plain integers, so a swap would compile.
    int Id, Level, Cards;
};

struct Album : GameTest {
    // The list must hold at least one pet, because the first one is selected through begin().
    void OpenWith(std::initializer_list<Owned> pets, int coins) {
        Game();
        for (const Owned& pet : pets) {
            Service<PlayerPets>().AddOwnedPet(
                std::make_unique<OwnedPetData>(pet.Id, "Rex", pet.Cards, false, pet.Level));
        }
        Service<PlayerPets>().Select(pets.begin()->Id);
        Service<PlayerResources>().Coins.Set(coins);
        Service<PlayerProgress>().NextLevelNumber.Set(6);
        Tap("Play");
        Tap("CollectionTab");
        Wait(1);
        // Listening starts once the album is open, so nothing reported on the way there is
        // collected. The suffix lets through stage_up, pet_stage_up and new_power_up.
        Service<SignalBus>().Subscribe<AnalyticsSignal>(Game().GetWorld(), [this](const AnalyticsSignal& event) {
            if (event.EventName.ends_with("_up")) reported.push_back(event.EventName);
        });
    }

    void RestartIntoAlbum() {
        Game().Restart();
        Tap("Play");
        Tap("CollectionTab");
        Wait(1);
    }

    // The pet must be owned, since the result of the lookup is dereferenced unchecked.
    static OwnedPetData& Pet(int id) { return *Service<PlayerPets>().GetPetById(id); }
    /// Level, cards and coins.
    static std::array<int, 3> Books(int id) {
        // The three values are compared together, so a payment that took the coins but not yet the
        // cards shows up as a mismatch.
        return {Pet(id).Level.Value(), Pet(id).Cards.Value(), Service<PlayerResources>().Coins.Value()};
    }
    Skeleton& FigureIn(std::string_view window) {
        return Game().GetWorld().Root().Find(window)->GetInChildren<AnimatedPetManager>()->CurrentPet()->GetSkeleton();
    }

    std::vector<std::string> reported;
};

TEST_F(Album, ListsOwnedPetsByLevelThenTheRestAndLeavesOutAnUnknownOne) {
    // Pet 77 has the highest level yet gets no card, while the store keeps it. Pets 3 and 1 share
    // level 2 and stay in the order in which they were added, and the pets not owned follow by id.
    OpenWith({{3, 2, 0}, {77, 5, 99}, {5, 4, 0}, {1, 2, 3}}, 400);
    std::vector<int> order;
    for (const auto& card : Game().GetWorld().Root().GetAllInChildren<CollectionElement>())
        order.push_back(card->GetPetId());
    EXPECT_EQ(order, (std::vector{5, 3, 1, 0, 2, 4}));
    EXPECT_TRUE(Service<PlayerPets>().HasPet(77));

    const Node& badge = Find<NotificationBadgePresenter>()->GetNode();
    EXPECT_TRUE(badge.IsActiveSelf());
    // Only pet 1 can be raised: level 2 asks for 3 cards and 400 coins. One coin less hides the
    // badge.
    EXPECT_EQ(badge.GetInChildren<Label>()->Text(), "1");
    Service<PlayerResources>().Coins.Set(399);
    EXPECT_FALSE(badge.IsActiveSelf());

    // Pet 0 is not owned, so its card answers with a hint and opens no window.
    Tap("PetCard0");
    Wait(0.3);
    EXPECT_TRUE(Shows("Find new pets in chests!"));
    EXPECT_EQ(Window(), "");
}

TEST_F(Album, AStageUpIsPaidInOneStepBehindBlockedInput) {
    OpenWith({{0, 2, 4}}, 500);
    Tap("PetCard0");
    Tap("StageUp");
    Wait(3.3);
    // The back key neither cancels the stage-up nor brings its payment forward.
    Do("back");
    EXPECT_EQ(Books(0), (std::array{2, 4, 500}));
    // The wait ends at the first change of any of the three values, so the check after it would
    // catch a payment made in parts: 2, 4, 500 must become 3, 1, 100 at once.
    WaitUntil(
        "anything is paid",
        [] {
            return Books(0) != std::array{2, 4, 500};
        },
        0.5);
    EXPECT_EQ(Books(0), (std::array{3, 1, 100}));
    EXPECT_EQ(reported, (std::vector<std::string>{"stage_up", "pet_stage_up"}));

    WaitUntil(
        "input is back", [] { return InputSystem::Get().IsUiEnabled(); }, 6);
    EXPECT_EQ(Window(), "PetDetailedWindow");
    EXPECT_FALSE(CanTap("StageUp"));

    // There are cards again but only 100 coins, so the window has to offer the way to the coin
    // shop.
    Pet(0).Cards.Set(5);
    Fire(UpdateViewsByPetIdSignal{0});
    Tap("GetCoins");
    WaitUntil("the coin shop opens", [&] { return Window().starts_with("ProxyShop"); });
}

// The minus figure under a power-up is what the next level-up takes off its cooldown, not a time left.
TEST_F(Album, TheNewestPowerUpShowsWhatTheNextLevelUpSavesOnItsCooldown) {
    struct Case {
        int Level, Cards;
        int Hinted;  // the button that shows the saving, or -1
        std::string_view Saving;
    };
    // None when the cards are short, the next level is an evolution or there is no next level.
    const Case cases[] = {{2, 3, 0, "-15m 00s"}, {2, 2, -1, ""},        {3, 5, -1, ""},  {4, 6, 1, "-30m 00s"},
                          {5, 8, 1, "-30m 00s"}, {9, 20, 2, "-1h 00m"}, {10, 99, -1, ""}};
    // The player has no coins during the whole table, so a saving is shown for enough cards alone,
    // whether or not the level-up can be paid.
    OpenWith({{0, 1, 0}}, 0);
    Tap("PetCard0");
    Do("await PetName");
    for (const Case& c : cases) {
        // The window stays open for all cases, and the signal makes it read the changed pet again.
        Pet(0).Level.Set(c.Level);
        Pet(0).Cards.Set(c.Cards);
        Fire(UpdateViewsByPetIdSignal{0});
        Wait(0.2);

        // The loop keeps the last button that shows a saving, and the count reveals a second one
        // that the index alone would hide.
        int hinted = -1, hints = 0;
        const auto buttons = Game().GetWorld().Root().Find("PetDetailedWindow")->GetAllInChildren<PowerUpButton>();
        ASSERT_EQ(buttons.size(), 3U);
        for (int index = 0; index < 3; ++index) {
            if (!buttons[index]->State().ShowsCooldownDifference) continue;
            hinted = index;
            ++hints;
        }
        EXPECT_LE(hints, 1) << "level " << c.Level;
        EXPECT_EQ(hinted, c.Hinted) << "level " << c.Level << " with " << c.Cards << " cards";
        if (c.Hinted >= 0) {
            EXPECT_TRUE(Shows(c.Saving)) << "level " << c.Level;
        }
    }
}

// The saving hops while it pulses: all of the hop must stay between the power-up's card and the level-up button.
struct AlbumOnScreen : Album, testing::WithParamInterface<PixelSize> {
    // The size is set during construction, before OpenWith first asks for the game.
    AlbumOnScreen() { Options.Platform.Size = GetParam(); }
};

TEST_P(AlbumOnScreen, TheSavingOfALevelUpReadsWholeBetweenThePowerUpAndTheButton) {
    OpenWith({{5, 2, 30}}, 5000);
    Tap("PetCard5");
    Do("await StageUp");
    const Node& window = *Game().GetWorld().Root().Find("PetDetailedWindow");
    // At level 2 the newest power-up is the first button, which is the one that GetInChildren
    // finds.
    const PowerUpButton& newest = *window.GetInChildren<PowerUpButton>();
    ASSERT_TRUE(newest.State().ShowsCooldownDifference);
    const Node& saving = *newest.GetNode().Find("CooldownDifference");
    // Starting from opposite infinities lets the first frame set both bounds.
    float highest = -std::numeric_limits<float>::infinity(), lowest = std::numeric_limits<float>::infinity();
    // Four seconds are sampled frame by frame, 240 in all, because a look at one moment could miss
    // the top or bottom of a hop.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        Wait(1.0 / 60);
        highest = std::max(highest, saving.WorldRect().Max.y);
        lowest = std::min(lowest, saving.WorldRect().Min.y);
    }
    // The y axis points up, so the saving's highest top must stay under the bottom of the frame,
    // and its lowest bottom above the top of the button.
    EXPECT_LT(highest, newest.GetNode().Find("Frame")->WorldRect().Min.y);
    EXPECT_GT(lowest, window.Find("StageUp")->WorldRect().Max.y);

    // And it reads at the size of the window's captions, in the languages with the longest of them.
    const auto height = [](const Node& node) {
        // A vertical line as long as the fitted font size goes through the node's matrix, so both
        // the shrinking of a long text and the scale of its parents count.
        return node.WorldMatrix().Bounds({Vec2(0), Vec2(0, node.Get<Label>()->FittedFontSize())}).Size().y;
    };
    for (const char* language : {"en", "de", "ru"}) {
        LocalizationManager::SetCurrentLanguage(language);
        Wait(0.1);
        // One percent is allowed for rounding and small differences of scale.
        EXPECT_GE(height(saving), height(*window.Find("FreeUseEvery")) * 0.99f) << language;
        EXPECT_GE(height(saving), height(*window.Find("Surname")) * 0.99f) << language;
    }
}

// The shapes are two upright screens of different proportions and a wide one. The size becomes
// part of the test's name, as in 540x960.
INSTANTIATE_TEST_SUITE_P(Shapes, AlbumOnScreen,
                         testing::Values(PixelSize{540, 960}, PixelSize{390, 844}, PixelSize{1280, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.Width, size.param.Height); });

TEST_F(Album, ABarWithAnyCardsShowsSomeFillBesideItsBadge) {
    // At these levels the fox needs 16 cards and the lion 30.
    OpenWith({{0, 8, 1}, {5, 9, 1}, {1, 3, 0}}, 0);
    // How far the fill reaches out from under the badge; nothing if it is not drawn at all.
    const auto shown = [](const Node& bar) {
        const Node& fill = *bar.Find("Fill");
        // An undrawn fill counts as infinitely far back, so it passes the check for no cards and
        // fails the one for some.
        if (!fill.Get<Image>()->IsEnabled()) return -std::numeric_limits<float>::infinity();
        return fill.WorldRect().Max.x - bar.Find("Badge")->WorldRect().Max.x;
    };
    std::map<int, float> reach;
    for (const auto& card : Game().GetWorld().Root().GetAllInChildren<CollectionElement>())
        reach[card->GetPetId()] = shown(*card->GetNode().Find("Progress"));
    // One card of 16 is about 6 percent of the bar and one of 30 about 3 percent, yet both must
    // reach more than 8 units past the badge.
    EXPECT_GT(reach[0], 8);
    EXPECT_GT(reach[5], 8);
    EXPECT_LE(reach[1], 0);

    Tap("PetCard0");
    Do("await PetName");
    EXPECT_GT(shown(*Game().GetWorld().Root().Find("PetDetailedWindow")->Find("Progress")), 8);
}

TEST_F(Album, AStageUpWhoseWindowIsSweptAwayStillCommitsAndGivesInputBack) {
    OpenWith({{0, 1, 1}}, 300);
    Tap("PetCard0");
    Tap("StageUp");
    // One second is well before the payment, which comes between 3.3 and 3.7 seconds after the
    // tap, so the window goes while the stage-up is still unpaid.
    Wait(1);
    Fire(CloseAllWindowsSignal{});
    Wait(4);
    EXPECT_EQ(Books(0), (std::array{2, 0, 0}));
    // Being able to tap a card shows that the block on input did not outlive the window that was
    // closed.
    EXPECT_TRUE(CanTap("PetCard0"));
    EXPECT_EQ(reported, std::vector<std::string>{"stage_up"}) << "the first of the game";
}

TEST_F(Album, QuittingDuringAStageUpLeavesItWhollyUnpaidOrWhollyPaid) {
    // The two moments lie on either side of the payment, and their order matters: the first leaves
    // the books as they were, so the second starts from the same 2, 4, 500.
    OpenWith({{0, 2, 4}}, 500);
    for (const auto& [seconds, books] :
         {std::pair{3.3, std::array{2, 4, 500}}, std::pair{3.7, std::array{3, 1, 100}}}) {
        Tap("PetCard0");
        Tap("StageUp");
        Wait(seconds);
        RestartIntoAlbum();
        EXPECT_EQ(Books(0), books) << "after " << seconds << " s";
    }
}

TEST_F(Album, APetThatWasNeverNamedGoesByItsDefaultName) {
    OpenWith({{3, 1, 0}}, 0);
    // The stored name is a text key here, and the window must show its translation. The number in
    // the key is one higher than the pet's id.
    Pet(3).Name.Set("IDS_PET4_NAME");
    RestartIntoAlbum();
    Tap("PetCard3");
    Do("await PetName");
    EXPECT_TRUE(Shows("Clover"));
}

TEST_F(Album, AnEvolutionChangesTheSkinAndUnlocksAPowerUpUntilNoneIsLeft) {
    OpenWith({{0, 7, 12}, {1, 4, 0}}, 1300);
    Tap("PetCard0");
    Tap("StageUp");
    Wait(0.5);
    // The back key must not close the evolution, as the next check still finds the pet in that
    // window with its old skin.
    Do("back");
    EXPECT_EQ(FigureIn("EvolveWindow").Skin(), "skin_2");
    Tap("ConfirmEvolution");
    Wait(1);
    EXPECT_EQ(Books(0), (std::array{8, 0, 0}));
    EXPECT_EQ(FigureIn("PetDetailedWindow").Skin(), "skin_3");
    // Reaching level 8 unlocks the third power-up, which is marked by its index, 2.
    EXPECT_EQ(Pet(0).PowerUpsMarkedNew.Items(), std::vector{2});
    EXPECT_EQ(reported.back(), "new_power_up");

    // The object lives to the end of the test, and by then both texts must have turned up. At
    // level 8 pet 0 has nothing left to evolve into, and no pet has the id -1.
    const ExpectedErrors expected{"pet 0 has no evolution left", "pet -1 has no evolution left"};
    for (const char* pet : {"0", "-1"}) Fire(ShowTemporaryWindowSignal{WindowType::EVOLVE_WINDOW, pet});
    EXPECT_EQ(Window(), "PetDetailedWindow");
}

TEST_F(Album, AnEvolutionPausesTwoSecondsOnTheDrainedBarBeforeItCommits) {
    OpenWith({{0, 7, 12}}, 1300);
    Tap("PetCard0");
    Tap("StageUp");
    // Time is counted from the moment the window is active, so however long it takes to open does
    // not shift the checks below.
    WaitUntil("the evolution has begun", [this] {
        const Ref<Node> window = Game().GetWorld().Root().Find("EvolveWindow");
        return window && window->IsActive();
    });
    // A flash of 0.4 s, a drain of 1 s, the pause, a punch of 0.5 s and a refill of 1 s.
    Wait(4.7);
    // With the pause the steps add up to 4.9 s, so nothing is paid at 4.7 s and everything is at
    // 5.1 s. Without the pause the commit would come at 2.9 s and fail here.
    EXPECT_EQ(Books(0), (std::array{7, 12, 1300}));
    Wait(0.4);
    EXPECT_EQ(Books(0), (std::array{8, 0, 0}));
}

TEST_F(Album, ANameIsStoredAsTypedAndNeverActsAsMarkup) {
    OpenWith({{0, 1, 0}}, 0);
    Tap("PetCard0");
    Tap("PetName");
    // The name goes in as an argument because its braces would be read as a placeholder in the
    // format string itself.
    Do("type {}", "<b>{0}é猫</b>");
    Do("key Enter");
    EXPECT_EQ(Pet(0).Name.Value(), "<b>{0}é猫</b>");
    EXPECT_TRUE(Shows("<b>{0}é猫</b>"));
}

TEST_F(Album, ANameTypedAwayLeavesThePetTheOneItHad) {
    OpenWith({{0, 1, 0}}, 0);
    Pet(0).Name.Set("Pip");
    Tap("PetCard0");
    Tap("PetName");
    // Confirming an emptied field is no error here: the old name simply stays. The panel for a new
    // pet refuses it with a message instead.
    Do("key Backspace");
    Do("key Enter");
    EXPECT_EQ(Pet(0).Name.Value(), "Pip");
    EXPECT_TRUE(Shows("Pip"));
}

TEST_F(Album, ANewPetIsRevealedNamedAndClaimedAndTheBackKeyReturnsToTheScene) {
    OpenWith({{0, 1, 0}, {3, 1, 0}}, 0);
    const Ref<PetUnlockPanel> panel = PetUnlockPanel::Create(*Game().GetWorld().Root().Find("Windows"));
    // The pet is already owned under the name Rex. By the time the panel is shown, its name has
    // been replaced by the default text key.
    panel->InitData(3);
    panel->Show();
    EXPECT_EQ(Pet(3).Name.Value(), "IDS_PET4_NAME");

    Tap("PetName");
    Do("key Backspace");
    Tap("ConfirmName");
    Wait(0.3);
    EXPECT_TRUE(Shows("Your pet needs a name!"));
    Tap("PetName");
    Do("type Hops");
    Tap("ConfirmName");
    Do("await ClaimPet");
    // Confirming the name is not enough to go on; only claiming the pet lets the caller continue.
    EXPECT_FALSE(PetUnlockPanel::IsAllowedToContinue(panel));
    Tap("ClaimPet");
    EXPECT_TRUE(PetUnlockPanel::IsAllowedToContinue(panel));
    EXPECT_EQ(Pet(3).Name.Value(), "Hops");

    Do("back");
    // The card can no longer be tapped once the back key has led out of the album.
    WaitUntil(
        "home answers the back key", [&] { return !CanTap("PetCard0"); }, 2);
}

// The reveal brings in the morning's backdrop, the pet and the celebration: they are read while the orb grows. The
// power-ups come in after the name is confirmed: they are read as their button goes.
TEST_F(Album, ANewPetsRevealAndPowerUpsFindWhatTheyBringInOnTheVideo) {
    Options.Platform.Size = {270, 480};
    const auto pagesOfTheReveal = [](const Node& panel) {
        std::vector<TexturePage*> pages{panel.Find("Backdrop")->Get<Image>()->GetSprite().Entry().Page};
        for (const char* part : {"Celebration", "Stage"})
            std::ranges::copy(DrawOrder::PagesShownIn(*panel.Find(part)), std::back_inserter(pages));
        return pages;
    };
    // A branch can be active while its images are still scaled to nothing, so it counts as drawn
    // once one of them is wider than one unit.
    const auto isDrawn = [](const Node& branch) {
        return std::ranges::any_of(branch.GetAllInChildren<Image>(),
                                   [](const Ref<Image>& image) { return image->GetNode().WorldRect().Size().x > 1; });
    };
    OpenWith({{0, 1, 0}, {3, 1, 0}}, 0);
    Ref<PetUnlockPanel> panel;
    // Each answer stays empty until its moment comes and is then set once, so pages that arrive
    // later cannot turn a no into a yes.
    std::optional<bool> revealReady, powerUpsReady;
    // Declared after the panel and the answers, this is destroyed before them, and the handler
    // that refers to them is tied to it.
    Lifetime watching;
    Game().Drawing.Subscribe(watching, [&] {
        const Ref<Node> celebration = panel ? panel->GetNode().Find("Celebration") : nullptr;
        if (!revealReady && celebration && celebration->IsActive())
            revealReady = FirstFrames::AreOnTheVideo(pagesOfTheReveal(panel->GetNode()));
        const Ref<Node> powerUps = panel ? panel->GetNode().Find("PowerUps") : nullptr;
        if (!powerUpsReady && powerUps && isDrawn(*powerUps))
            powerUpsReady = FirstFrames::AreOnTheVideo(DrawOrder::PagesShownIn(*powerUps));
        // The workers are given the time that a busy machine might take meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
    const FirstFrames showing(Game(), {});
    panel = PetUnlockPanel::Create(*Game().GetWorld().Root().Find("Windows"));
    panel->InitData(3);
    panel->Show();
    WaitUntil(
        "the pet is revealed", [&] { return revealReady.has_value(); }, 5);
    EXPECT_EQ(revealReady, true);
    Do("await ConfirmName");
    // If the power-ups had been drawn before the name was confirmed, their answer would belong to
    // the wrong moment.
    EXPECT_FALSE(powerUpsReady.has_value());
    Tap("ConfirmName");
    WaitUntil(
        "the power-ups come in", [&] { return powerUpsReady.has_value(); }, 3);
    EXPECT_EQ(powerUpsReady, true);
}

TEST_F(Album, APetFinishesItsEmotionBeforeRestingAndIgnoresOtherPetsRequests) {
    OpenWith({{0, 1, 0}}, 0);
    Tap("PetCard0");
    Wait(0.5);
    std::string played;
    Skeleton& figure = FigureIn("PetDetailedWindow");
    figure.Started.Subscribe(figure, [&](const Skeleton::Entry& entry) { played += entry.Animation + " "; });
    // The wait is over at once if the figure already plays the wanted animation, so the record of
    // started animations is what proves that a request had no effect.
    const auto ask = [&](AnimationType type, int petId, std::string_view until) {
        Fire(PlayPetAnimationSignal{type, petId});
        WaitUntil(until, [&] { return figure.CurrentAnimation() == until; });
    };

    // The window shows pet 0, so this request for pet 1 must leave no trace in the record.
    ask(AnimationType::Happy, 1, "idle");
    ask(AnimationType::Action2, 0, "action_3");
    // Asked for while action_3 plays, this adds no animation of its own: the record goes straight
    // on to idle.
    ask(AnimationType::Action0, 0, "idle");
    ask(AnimationType::Sad, 0, "sad_idle");
    // Repeating the request does not start the sad animations again, and leaving them for idle
    // passes through sad_out.
    ask(AnimationType::Sad, 0, "sad_idle");
    ask(AnimationType::Idle, 0, "idle");
    EXPECT_EQ(played, "action_3 idle sad_event sad_idle sad_out idle ");
}

}  // namespace
}  // namespace pawlora
