/*
 * Checks the window that comes before a level: which pets its row lists, how browsing differs from
 * choosing, and whether the loading screen that follows has its pages ready. The first test builds
 * the list from plain objects, while the others run the game from the home screen and open the
 * window through PreGameplayHelper. The last fixture watches each drawn frame and notes how things
 * stood when the loading screen first showed, so its tests must clear that note before each new
 * trip.
 */
#include "app/config/GameConfigModel.h"
#include "contracts/WindowSignals.h"
#include "engine/render/Atlas.h"
#include "gameplay/powerups/PowerUpsPanel.h"
#include "gameplay/pregame/PreGamePlayView.h"
#include "gameplay/pregame/ScrollViewPreGamePlay.h"
#include "journeys/HomeTest.h"
#include "meta/rules/levels/PreGameplayHelper.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerResources.h"

namespace pawlora {
namespace {

TEST(PetCellDataTest, TheSelectedPetLeadsAndTheFirstTwoOfTheGameAreAlwaysThere) {
    // Selected is the pet asked for, with -1 for none, and Listed is the expected order. With 5
    // selected and 4, 1 and 5 owned, 5 leads, 4 and 1 follow in the order they are owned, and 0 is
    // added although it is not owned.
    struct Case {
        int Selected;
        std::vector<int> Owned, Listed;
    };
    // The game defines pets 0 to 5 only.
    const Case cases[] = {{-1, {}, {0, 1}},
                          {2, {0, 2}, {2, 0, 1}},
                          {5, {4, 1, 5}, {5, 4, 1, 0}},
                          {99, {0, 99, 3}, {0, 3, 1}},
                          {99, {99}, {0, 1}}};
    PetDefinitionGroup definitions;
    for (int id = 0; id <= 5; ++id) definitions.Pets.push_back({.PetId = id});
    GameConfigModel config;
    PlayerResources resources;
    Scenes scenes;
    for (const auto& [selected, owned, listed] : cases) {
        // Made anew for each case, so that no owned or selected pet carries over into the next.
        PlayerPets pets;
        const PetCollectionUtility collection(pets, definitions, config, resources, scenes);
        for (const int id : owned) pets.AddOwnedPet(std::make_unique<OwnedPetData>(id, "", 0, true, 1));
        pets.Select(selected);

        std::vector<int> ids;
        for (const PetCellData& cell : PetCellDataSpawner(pets, collection).CreatePreGamePlayPetData()) {
            ids.push_back(cell.PetId);
            // The pointer is set only for a pet that is owned and not selected. The selected pet
            // and those not yet owned have none.
            EXPECT_EQ(cell.IsNewPet != nullptr, pets.HasPet(cell.PetId) && cell.PetId != pets.SelectedPetId().Value())
                << cell.PetId;
        }
        EXPECT_EQ(ids, listed);
    }
}

/// Rex, a new pet called Hops, and one that is still locked.
class PreGameWindowTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // Added before going home, so that the home screen comes up with the second pet already
        // owned.
        Service<PlayerPets>().AddOwnedPet(std::make_unique<OwnedPetData>(3, "Hops", 0, true, 1));
        GoHome();
    }

    void OpenWindow() {
        // The numbers are the chapter, the difficulty group and the level within it. The JSON
        // checked below shows them beside the running number, 6.
        Service<PreGameplayHelper>().OpenPreGamePlayWindowFor({2, 1, 1});
        Do("await Next");
        // Lets the window come to rest after Next can be tapped, so that the tests begin with a
        // row that stands still.
        Wait(1);
    }
    int SelectedIndex() { return Find<ScrollViewPreGamePlay>()->SelectedIndex().Value(); }
};

TEST_F(PreGameWindowTest, BrowsingDescribesEachPetAndSelectsNone) {
    std::string data;
    Lifetime listening;
    Service<SignalBus>().Subscribe<ShowWindowSignal>(listening,
                                                     [&](const ShowWindowSignal& shown) { data = shown.Data; });
    OpenWindow();
    EXPECT_EQ(data, R"({"LevelNumber":6,"LevelData":{"Chapter":2,"DifficultyGroup":1,"LevelNumber":1}})");
    EXPECT_TRUE(Shows("Rex") && Shows("New!"));

    Do("tap Next");
    Do("tap Next");
    Wait(1);
    EXPECT_EQ(SelectedIndex(), 1) << "the second tap came too soon to count";
    EXPECT_TRUE(Shows("Hops") && !Shows("Rex") && !Shows("New!"));

    // Dragging to the right brings back the pet before, and tapping a neighbour's figure moves on
    // to it again.
    Do("drag 150 400 420 400");
    Wait(1);
    EXPECT_TRUE(Shows("Rex"));
    Tap("Figure#2");
    Wait(1);
    EXPECT_EQ(SelectedIndex(), 1);

    Tap("PowerUp0");
    Wait(0.5);
    // The bubble is noticed by the number of texts on the screen, which must fall once a tap
    // elsewhere has closed it.
    const size_t withBubble = drive::VisibleTexts().size();
    Do("tap 270 200");
    Wait(0.5);
    EXPECT_LT(drive::VisibleTexts().size(), withBubble);

    Do("back");
    WaitUntilWindowsHaveClosed();
    // Browsing ended on index 1, yet the pet selected at the start is still the selected one.
    EXPECT_EQ(Service<PlayerPets>().SelectedPetId().Value(), 0);
}

TEST_F(PreGameWindowTest, APetThatTheGameNoLongerDefinesIsLeftOutWithOneWarning) {
    std::vector<std::string> warnings;
    const Log::Tap tap([&warnings](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning && line.find("99") != std::string_view::npos) warnings.emplace_back(line);
    });
    Service<PlayerPets>().AddOwnedPet(std::make_unique<OwnedPetData>(99, "Ghost", 0, false, 1));
    // The selection itself is made to name the undefined pet, so opening the window has to find
    // another.
    Service<PlayerPets>().Select(99);
    OpenWindow();
    // Exactly one warning, though the row and the power-ups both depend on the selected pet.
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("Pet 99 has no definition")));
    EXPECT_EQ(SelectedIndex(), 0);
    EXPECT_TRUE(Shows("Rex") && !Shows("Ghost"));
    EXPECT_EQ(Game().GetWorld().Root().GetAllInChildren<PowerUpsPanel>().size(), 1U);

    Tap("Play");
    WaitUntil("the level has begun", [this] { return IsOpen("Gameplay"); });
    // The pet that the window fell back on is the one that enters the level.
    EXPECT_EQ(Service<PlayerPets>().SelectedPetId().Value(), 0);
}

TEST_F(PreGameWindowTest, TheArrowsPulseForAnIdlePlayerUntilTheRowMoves) {
    OpenWindow();
    const Node& arrow = *Find<PreGamePlayView>()->GetNode().Find("Previous");
    // A change of scale beyond 0.02 counts, whether the arrow grows or shrinks.
    const auto pulses = [&] { return std::abs(arrow.Scale().x - 1) > 0.02f; };
    // Nothing in the first 3 seconds but a pulse within the next 2, so the delay ends between 3
    // and 5 seconds after the window is ready.
    EXPECT_FALSE(Game().WaitUntil(pulses, 3));
    EXPECT_TRUE(Game().WaitUntil(pulses, 2));

    Do("tap Next");
    // Moving the row starts the delay over: still for 4.5 seconds, then pulsing within one more.
    EXPECT_FALSE(Game().WaitUntil(pulses, 4.5));
    EXPECT_TRUE(Game().WaitUntil(pulses, 1));
}

/// The loading screen that brought the player home has gone, and so have its pages.
class LoadingScreenPagesTest : public PreGameWindowTest {
protected:
    void SetUp() override {
        Options.Platform.Size = {270, 480};
        // Runs as each frame is drawn, but notes only the first one that shows the loading screen.
        // The note stays empty until then, which is what marks that frame as the first.
        Game().Drawing.Subscribe(_watching, [this] {
            if (IsOpen("LoadingScreen") && !_firstFrameFoundReady) _firstFrameFoundReady = AreOnTheVideo(Pages());
        });
        // Shown, as on a screen, so that the workers have the time between frames that showing takes.
        Game().Stepped.Subscribe(_watching, [this] { Game().App().Present(); });
        PreGameWindowTest::SetUp();
        // This one page serves as the sign that the loading screen's pages have left the video.
        _backdrop = PerRun<Atlas>().Find("backdrops/loading").Entry().Page;
        WaitUntilTheBackdropHasGone();
        // The trip home has already filled the note, so it is emptied for the trip that a test
        // makes.
        _firstFrameFoundReady.reset();
    }

    void WaitUntilTheBackdropHasGone() {
        WaitUntil("the loading screen's backdrop has gone", [this] { return !_backdrop->HasTexture(); });
    }

    static std::vector<TexturePage*> Pages() {
        return PerRun<Atlas>().PagesNamedIn(TemplateRef("/Scenes/LoadingScreen"));
    }
    static bool AreOnTheVideo(const std::vector<TexturePage*>& pages) {
        return std::ranges::all_of(pages, &TexturePage::HasTexture);
    }

    const TexturePage* _backdrop = nullptr;
    /// Whether the loading screen's pages were all on the video before its first frame was drawn.
    std::optional<bool> _firstFrameFoundReady;

private:
    // Declared last and so destroyed first: the subscriptions end before the fields that their
    // callbacks use.
    Lifetime _watching;
};

TEST_F(LoadingScreenPagesTest, TheyAreReadWhileThePreGameWindowIsUpAndGoWithIt) {
    OpenWindow();
    EXPECT_TRUE(AreOnTheVideo(Pages()));

    Do("back");
    WaitUntilWindowsHaveClosed();
    // Pages are not dropped in the frame in which the window closes, so they get a moment to go.
    Wait(1.5);
    EXPECT_FALSE(_backdrop->HasTexture()) << "the map does not show it";
}

TEST_F(LoadingScreenPagesTest, PlayAndQuitOpenTheLoadingScreenWithAllItsPagesOnTheVideo) {
    OpenWindow();
    Tap("Play");
    WaitUntil("the level has begun", [this] { return IsOpen("Gameplay"); });
    EXPECT_EQ(_firstFrameFoundReady, true) << "on the way into the level";

    Do("await Pause");
    // The trip into the level put the pages on the video and filled the note. Both must be
    // cleared, or the check on the way out would pass on the first trip's result.
    WaitUntilTheBackdropHasGone();
    _firstFrameFoundReady.reset();
    Tap("Pause");
    Wait(1);
    Tap("Quit");
    WaitUntil("the map has opened", [this] { return IsOpen("Map"); });
    EXPECT_EQ(_firstFrameFoundReady, true) << "on the way out of it";
}

}  // namespace
}  // namespace pawlora
