#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/core/PerRun.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/ui/Pager.h"
#include "engine/ui/UiTest.h"
#include "support/CountingVideo.h"

namespace engine {
namespace {

/// A pager of three pages of the game's atlas: the one on show, and two with a backdrop and a picture each, the last
/// with one more far below what its frame shows, one faded out and one switched off.
class PagerPagesTest : public UiTest {
protected:
    PagerPagesTest() : pager(*Make(R"(<Node name="Pager" anchor="fill"><Pager/></Node>)").Get<Pager>()) {
        pager.AddPage(Make(R"(<Node name="Lobby"><Node size="300"><Image sprite="ui/panel"/></Node></Node>)"), 0);
        pager.AddPage(Make(R"(<Node name="Map">
                                <Node anchor="fill"><Image sprite="backdrops/island_2"/></Node>
                                <Node size="200"><Image sprite="map/boat"/></Node>
                              </Node>)"),
                      1);
        pager.AddPage(Make(R"(<Node name="Shop">
                                <Node anchor="fill"><Image sprite="backdrops/island_4"/></Node>
                                <Node size="200"><Image sprite="chests/star_box"/></Node>
                                <Node name="FarDown" at="0 -5000" size="200"><Image sprite="pets/lion/head"/></Node>
                                <Node name="Faded" alpha="0" size="200"><Image sprite="icons/coin"/></Node>
                                <Node name="Off" active="false" size="200"><Image sprite="board/chip_blue"/></Node>
                              </Node>)"),
                      2);
        for (int frame = 0; frame < 3; ++frame) Frame();
    }

    static TexturePage* PageOf(std::string_view sprite) { return PerRun<Atlas>().Find(sprite).Entry().Page; }

    /// Steps and draws a frame, as the application does, and answers how many pages went on the video in it.
    int Frame() {
        const auto onTheVideo = [this] { return std::ranges::count_if(pages, &TexturePage::HasTexture); };
        const auto before = onTheVideo();
        PerRun<Atlas>().EndLapsedHoldings();
        RunFrames();
        drawList.Build(world.Root());
        return static_cast<int>(onTheVideo() - before);
    }

    /// Gives the workers, before the next frame, the time that a busy machine might take for a page: on a screen,
    /// frames come no faster than it shows them.
    void AwaitTheWorkers() {
        for (int wait = 0; wait < 500; ++wait) {
            if (std::ranges::none_of(pages, &TexturePage::IsBeingRead) ||
                std::ranges::any_of(pages, &TexturePage::IsRead))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    CountingVideo video{{270, 480}};
    DrawList drawList{video};
    Pager& pager;
    const std::vector<TexturePage*> pages{PageOf("backdrops/island_2"), PageOf("map/boat"),
                                          PageOf("backdrops/island_4"), PageOf("chests/star_box")};
};

TEST_F(PagerPagesTest, ASlideBeginsOnceThePagesItWillShowAreOnTheVideoAndWhatItOnlyPassedGoesSoonAfter) {
    ASSERT_TRUE(std::ranges::none_of(pages, &TexturePage::HasTexture));
    pager.GoToPage(2);
    // The tab answers at once; the row waits.
    EXPECT_EQ(pager.SelectedIndex(), 2);

    std::vector<int> waiting, sliding;
    while (pager.Position() < 2 && waiting.size() + sliding.size() < 120) {
        AwaitTheWorkers();
        const bool isMoving = pager.Position() > 0;
        (isMoving ? sliding : waiting).push_back(Frame());
    }
    EXPECT_EQ(pager.Position(), 2);
    // One a frame while the lobby stays, and none in the frames that first show the map and the shop.
    EXPECT_THAT(waiting, testing::Each(testing::Le(1)));
    EXPECT_EQ(std::ranges::count(waiting, 1), 4);
    EXPECT_THAT(sliding, testing::Each(0));
    for (const std::string_view unseen : {"pets/lion/head", "icons/coin", "board/chip_blue"})
        EXPECT_FALSE(PageOf(unseen)->HasTexture() || PageOf(unseen)->IsBeingRead()) << unseen;

    // The map, only passed on the way, goes within a second and a half of the row coming to rest, but for what
    // another screen holds; the shop stays while on show.
    const std::shared_ptr<PageHolding> elsewhere = PerRun<Atlas>().Prepare({PageOf("map/boat")});
    for (int frame = 0; frame < 90; ++frame) Frame();
    EXPECT_FALSE(PageOf("backdrops/island_2")->HasTexture());
    EXPECT_TRUE(PageOf("map/boat")->HasTexture());
    EXPECT_TRUE(PageOf("backdrops/island_4")->HasTexture());
    EXPECT_TRUE(PageOf("chests/star_box")->HasTexture());
}

TEST_F(PagerPagesTest, ASecondTurnWhileTheFirstWaitsWinsAndAJumpIsImmediate) {
    pager.GoToPage(2);
    Frame();
    pager.GoToPage(1);
    std::vector<int> sliding;
    for (int frame = 0; frame < 60; ++frame) {
        AwaitTheWorkers();
        const bool isMoving = pager.Position() > 0;
        const int made = Frame();
        if (isMoving) sliding.push_back(made);
    }
    EXPECT_EQ(pager.Position(), 1);
    EXPECT_THAT(sliding, testing::Each(0));
    // What was made ready for the shop, which no frame drew, is neither on the video nor on its way there.
    for (const std::string_view sprite : {"backdrops/island_4", "chests/star_box"})
        EXPECT_FALSE(PageOf(sprite)->HasTexture() || PageOf(sprite)->IsBeingRead()) << sprite;

    pager.JumpToPage(2);
    EXPECT_EQ(pager.Position(), 2);
    Frame();
    EXPECT_TRUE(PageOf("backdrops/island_4")->HasTexture());
}

// The map's pages, put on the video for a turn to the shop, are not yet drawn when a turn to the map replaces it: they
// stay for that turn instead of going with the one that read them.
TEST_F(PagerPagesTest, ATurnThatReplacesAWaitingOneKeepsWhatThatOnePutOnTheVideo) {
    pager.GoToPage(2);
    const std::vector<TexturePage*> map{PageOf("backdrops/island_2"), PageOf("map/boat")};
    for (int frame = 0; frame < 60 && !std::ranges::all_of(map, &TexturePage::HasTexture); ++frame) {
        AwaitTheWorkers();
        Frame();
    }
    ASSERT_TRUE(std::ranges::all_of(map, &TexturePage::HasTexture));
    ASSERT_EQ(pager.Position(), 0);
    // What is still read for the shop is finished by the time of the turn, as on a busy machine.
    for (int wait = 0;
         wait < 500 &&
         !std::ranges::all_of(pages, [](const TexturePage* page) { return page->HasTexture() || page->IsRead(); });
         ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    // Everything the turn shows is on the video: none of its frames puts a page there, not even one finished for
    // the shop, which no frame draws.
    pager.GoToPage(1);
    const int before = video.Made;
    for (int frame = 0; frame < 60; ++frame) Frame();
    EXPECT_EQ(pager.Position(), 1);
    EXPECT_EQ(video.Made, before);
    EXPECT_TRUE(std::ranges::all_of(map, &TexturePage::HasTexture));
}

TEST_F(PagerPagesTest, AFingerHasTheNeighbourThatItUncoversReadUntilItLetsGo) {
    const Vec2 width(world.Root().Size().x, 0);
    // A little of the map shows, not yet its boat in the middle.
    Pull(width * 0.1f, width * -0.1f);
    ASSERT_GT(pager.Position(), 0);
    EXPECT_TRUE(PageOf("map/boat")->IsBeingRead() || PageOf("map/boat")->HasTexture());
    EXPECT_FALSE(PageOf("chests/star_box")->IsBeingRead() || PageOf("chests/star_box")->HasTexture());
    // Held still, it falls back when let go, and the edge of the map that showed goes soon after.
    for (int frame = 0; frame < 30; ++frame) {
        AwaitTheWorkers();
        Frame();
    }
    ASSERT_TRUE(PageOf("backdrops/island_2")->HasTexture());
    Touch(PointerPhase::Up, width * -0.1f);
    for (int frame = 0; frame < 120 && pager.Position() != 0; ++frame) Frame();
    EXPECT_EQ(pager.Position(), 0);
    for (int frame = 0; frame < 90; ++frame) Frame();
    EXPECT_FALSE(PageOf("map/boat")->IsBeingRead() || PageOf("map/boat")->HasTexture());
    EXPECT_FALSE(PageOf("backdrops/island_2")->HasTexture());
    EXPECT_TRUE(PageOf("ui/panel")->HasTexture());
}

// A finger that pulls the row one way and then back past where it began uncovers the other neighbour too.
TEST_F(PagerPagesTest, AFingerThatTurnsBackHasTheOtherNeighbourReadToo) {
    pager.JumpToPage(1);
    // Long enough for the lobby, left behind, to go.
    for (int frame = 0; frame < 300; ++frame) Frame();
    ASSERT_FALSE(PageOf("ui/panel")->HasTexture());
    const Vec2 width(world.Root().Size().x, 0);
    Pull(width * 0.1f, width * -0.1f);
    EXPECT_TRUE(PageOf("chests/star_box")->IsBeingRead() || PageOf("chests/star_box")->HasTexture());
    EXPECT_FALSE(PageOf("ui/panel")->IsBeingRead());
    Touch(PointerPhase::Move, width * 0.3f);
    ASSERT_LT(pager.Position(), 1);
    EXPECT_TRUE(PageOf("ui/panel")->IsBeingRead() || PageOf("ui/panel")->HasTexture());
    Touch(PointerPhase::Up, width * 0.3f);
}

}  // namespace
}  // namespace engine
