#include <thread>

#include <gmock/gmock.h>

#include "engine/animation/Skeleton.h"
#include "engine/core/PerRun.h"
#include "engine/host/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "support/CountingVideo.h"
#include "support/Folders.h"
#include "support/ReadPages.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

/// A scene of four pages of the game's atlas: three that its file names, directly or through a template, and one
/// that its code would choose.
class ScenePagesTest : public testing::Test {
protected:
    ScenePagesTest() {
        extra.Write("Scenes/Island.xml", R"(<Node name="Island">
              <Node anchor="fill"><Image sprite="backdrops/island_2"/></Node>
              <Node name="Panel" size="300"><Image sprite="ui/panel"/></Node>
              <Node size="100"><Image sprite="icons/coin"/></Node>
              <Node name="Boat" size="180"/>
            </Node>)");
        extra.Write("Scenes/Empty.xml", R"(<Node name="Empty"/>)");
        world.GetScenes().SetForesight([](const std::string& scene) {
            return scene == "Island" ? std::vector<std::string>{"map/boat"} : std::vector<std::string>();
        });
    }

    /// Steps and shows a frame, and answers how many textures it made.
    int Frame() {
        const int before = video.Made;
        application.Step();
        application.Present();
        return video.Made - before;
    }
    /// The same, once the workers have decoded what it may put on the video, as they would have on a screen. They
    /// keep two finished pages for the main thread to take, so that the frame might take both.
    int FrameOnceRead() {
        pages.Await(2);
        return Frame();
    }

    void ShowBoat() { world.GetScenes().RootOf("Island")->Find("Boat")->Add<Image>().SetSprite("map/boat"); }

    static bool IsOnTheVideo(std::string_view sprite) {
        return PerRun<Atlas>().Find(sprite).Entry().Page->HasTexture();
    }

    TempFolder extra;
    CountingVideo video{{270, 480}};
    HeadlessPlatform platform{{.Size = {270, 480}, .Window = &video}};
    Application application{platform, {{SourceFolder() / "resources", BuildFolder() / "baked", extra.Path()}}};
    World& world = application.GetWorld();
    ReadPages pages{"backdrops/island_2", "ui/panel", "icons/coin", "map/boat"};
};

TEST_F(ScenePagesTest, APreloadedScenePutsItsPagesOnTheScreenOneAFrameAndOpensWithoutAny) {
    SceneLoad load = world.GetScenes().Preload("Island", LoadMode::Single);
    std::vector<int> made;
    // Longer than a page that nothing draws is kept.
    for (int frame = 0; frame < 300; ++frame) made.push_back(FrameOnceRead());
    EXPECT_THAT(made, testing::Each(testing::Le(1)));
    EXPECT_EQ(std::ranges::count(made, 1), 4);

    load.AllowActivation();
    EXPECT_EQ(Frame(), 0);
    ShowBoat();
    EXPECT_EQ(Frame(), 0);
    const Pixel middle = video.Picture().At(135, 240);
    EXPECT_NE(middle, (Pixel{0, 0, 0, 255}));
}

TEST_F(ScenePagesTest, APreloadedSceneHasTheBonesOfItsFiguresReadAheadAndOpensWithoutReadingAny) {
    extra.Write("Skeletons/Lantern.xml", R"(<Node><Rig/>
          <Node name="head" size="100"><Image sprite="pets/lion/head"/></Node>
        </Node>)");
    extra.Write("Scenes/Harbour.xml", R"(<Node name="Harbour">
          <Node size="300"><Image sprite="ui/panel"/></Node>
          <Node name="Figure"><Skeleton data="Lantern"/></Node>
        </Node>)");
    SceneLoad load = world.GetScenes().Preload("Harbour", LoadMode::Single);
    ReadPages bones{"ui/panel", "pets/lion/head"};
    for (int frame = 0; frame < 200 && !IsOnTheVideo("pets/lion/head"); ++frame) {
        bones.Await(2);
        Frame();
    }
    EXPECT_TRUE(IsOnTheVideo("pets/lion/head"));

    load.AllowActivation();
    EXPECT_EQ(Frame(), 0);
    EXPECT_TRUE(PerRun<Atlas>().ReadAsDrawn().empty());
}

// A screen's read-ahead puts its pages on the video in this order: a backdrop that its code chooses is the largest.
TEST_F(ScenePagesTest, WhatTheCodeChoosesIsReadBeforeWhatTheSceneNamesAndEachPageOnce) {
    extra.Write("Skeletons/Lantern.xml", R"(<Node><Rig/><Node><Image sprite="pets/lion/head"/></Node></Node>)");
    const auto page = [](std::string_view sprite) { return PerRun<Atlas>().Find(sprite).Entry().Page; };
    EXPECT_EQ(
        PerRun<Atlas>().PagesNamedIn(TemplateRef("/Scenes/Island"), {"map/boat", "/Skeletons/Lantern", "ui/panel"}),
        (std::vector<TexturePage*>{page("map/boat"), page("pets/lion/head"), page("ui/panel"),
                                   page("backdrops/island_2"), page("icons/coin")}));
}

TEST_F(ScenePagesTest, OnceAPreparedSceneHasOpenedThePagesItDoesNotDrawSoonGo) {
    const auto isOnTheVideo = [](std::string_view sprite) {
        return PerRun<Atlas>().Find(sprite).Entry().Page->HasTexture();
    };
    SceneLoad load = world.GetScenes().Preload("Island", LoadMode::Single);
    for (int frame = 0; frame < 200 && !isOnTheVideo("map/boat"); ++frame) FrameOnceRead();
    ASSERT_TRUE(isOnTheVideo("map/boat"));

    load.AllowActivation();
    // Well within the idle time of a page that has been drawn.
    for (int frame = 0; frame < 90; ++frame) Frame();
    EXPECT_FALSE(isOnTheVideo("map/boat"));
    EXPECT_TRUE(isOnTheVideo("ui/panel"));
    ShowBoat();
    EXPECT_EQ(Frame(), 1);
}

TEST_F(ScenePagesTest, AScenePutOffForAnotherHasItsPagesDropped) {
    world.GetScenes().Preload("Island", LoadMode::Single);
    Frame();
    world.GetScenes().Load("Empty");
    std::vector<int> made;
    for (int frame = 0; frame < 60; ++frame) made.push_back(Frame());
    EXPECT_THAT(made, testing::Each(0));
    EXPECT_EQ(world.GetScenes().OpenNames(), std::vector<std::string>{"Empty"});
}

TEST_F(ScenePagesTest, AnOpenSceneKeepsThePagesItHasDrawnThoughTheyAreLongOffTheScreen) {
    SceneLoad load = world.GetScenes().Preload("Island", LoadMode::Single);
    for (int frame = 0; frame < 200 && !IsOnTheVideo("map/boat"); ++frame) FrameOnceRead();
    load.AllowActivation();
    Frame();
    Node& root = *world.GetScenes().RootOf("Island");
    // One that the file names and one that the code chooses, as a board's power-ups are.
    root.Find("Boat")->Add<Image>().SetSprite("chests/star_box");
    for (int frame = 0; frame < 10; ++frame) Frame();

    root.Find("Panel")->SetActive(false);
    root.Find("Boat")->SetActive(false);
    // Far longer than a page off the screen is otherwise kept.
    for (int frame = 0; frame < 600; ++frame) Frame();
    EXPECT_TRUE(IsOnTheVideo("ui/panel"));
    EXPECT_TRUE(IsOnTheVideo("chests/star_box"));
    root.Find("Panel")->SetActive(true);
    root.Find("Boat")->SetActive(true);
    EXPECT_EQ(Frame(), 0);

    world.GetScenes().Load("Empty");
    for (int frame = 0; frame < 90; ++frame) Frame();
    EXPECT_FALSE(IsOnTheVideo("ui/panel"));
    EXPECT_FALSE(IsOnTheVideo("chests/star_box"));
}

TEST_F(ScenePagesTest, ASceneThatOpensOutOfSightIsNotMadeReady) {
    world.GetScenes().SetForesight([](const std::string&) { return std::nullopt; });
    SceneLoad load = world.GetScenes().Preload("Island", LoadMode::Single);
    std::vector<int> made;
    for (int frame = 0; frame < 60; ++frame) made.push_back(Frame());
    EXPECT_THAT(made, testing::Each(0));

    // Once it shows, it reads its pages as it first draws them.
    load.AllowActivation();
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_EQ(world.GetScenes().OpenNames(), std::vector<std::string>{"Island"});
    EXPECT_TRUE(PerRun<Atlas>().Find("ui/panel").Entry().Page->HasTexture());
}

TEST_F(ScenePagesTest, AnOpenSceneHasTheGlyphsOfTheTextItBringsInLaterDrawnAheadAndDrawsNoneAnew) {
    extra.Write("Scenes/Quay.xml", R"(<Node name="Quay">
          <Node name="Sign" size="400 80" scale="0"><Label text="Ahoy, Wxyz!" fontSize="60" outline="4"/></Node>
        </Node>)");
    SceneLoad load = world.GetScenes().Preload("Quay", LoadMode::Single);
    load.AllowActivation();
    GlyphAtlas& glyphs = PerRun<GlyphAtlas>();
    for (int frame = 0; frame < 100; ++frame) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(world.GetScenes().OpenNames(), std::vector<std::string>{"Quay"});
    const int drawnBefore = glyphs.DrawnInAFrame();

    world.GetScenes().RootOf("Quay")->Find("Sign")->SetScale(Vec2(1));
    Frame();
    EXPECT_EQ(glyphs.DrawnInAFrame(), drawnBefore);
    // It draws them all the same, from what the workers made.
    bool isDrawn = false;
    for (int y = 0; y < 480 && !isDrawn; ++y) {
        for (int x = 0; x < 270 && !isDrawn; ++x) isDrawn = video.Picture().At(x, y) != (Pixel{0, 0, 0, 255});
    }
    EXPECT_TRUE(isDrawn);
}

TEST_F(ScenePagesTest, AButtonThatAClickGreysHasItsGreyLookMadeWhileTheFingerIsDown) {
    extra.Write("Scenes/Counter.xml", R"(<Node name="Counter">
          <Node name="Buy" size="240 140"><Image sprite="ui/button_green"/><Button/>
            <Node size="100"><Image sprite="icons/coin"/></Node>
          </Node>
        </Node>)");
    world.GetScenes().Load("Counter");
    Frame();
    Button& buy = *world.GetScenes().RootOf("Counter")->Find("Buy")->Get<Button>();
    buy.Clicked.Subscribe(buy, [&] { buy.SetInteractable(false); });
    for (int frame = 0; frame < 10; ++frame) Frame();
    const auto touch = [&](PointerPhase phase) {
        platform.Controls.Post(PointerEvent{phase, 0, {0, 0}});
        return Frame();
    };

    const auto isGreyOnTheVideo = [](std::string_view sprite) {
        return Sprite::Named(sprite).Recoloured(Hsv::Grey()).Entry().Page->HasTexture();
    };

    // A finger stays down for a few frames, in which the workers make the grey look and it goes on the video.
    std::vector<int> made{touch(PointerPhase::Down)};
    ReadPages grey{Sprite::Named("ui/button_green").Recoloured(Hsv::Grey()),
                   Sprite::Named("icons/coin").Recoloured(Hsv::Grey())};
    for (int frame = 0; frame < 60 && !(isGreyOnTheVideo("ui/button_green") && isGreyOnTheVideo("icons/coin"));
         ++frame) {
        grey.Await(2);
        made.push_back(Frame());
    }
    // The two are the size of their sprites, so they may go on the video in one frame.
    EXPECT_THAT(made, testing::Each(testing::Le(2)));
    EXPECT_EQ(touch(PointerPhase::Up), 0);
    EXPECT_FALSE(buy.IsInteractable());
    const Pixel coin = video.Picture().At(135, 240);
    EXPECT_NE(coin, (Pixel{0, 0, 0, 255}));
    EXPECT_NEAR(coin.R, coin.G, 2);
    EXPECT_NEAR(coin.G, coin.B, 2);
    EXPECT_EQ(Frame(), 0);
}

// A figure's bone that rests faded out comes in only with an animation that brings it in; a part that code may pop or
// fade in from nothing counts as shown, as does a bone that the animation playing brings in.
TEST_F(ScenePagesTest, WhatABranchShowsLeavesOutTheBonesThatNothingPlayingBringsIn) {
    extra.Write("Skeletons/Weeper.xml", R"(<Node><Rig>
          <Clip name="grin" length="1"><Track node="smile" scale="0: 0; 0.3: 1"/></Clip>
          <Clip name="cry" length="1"><Track node="tear" alpha="0: 0; 0.3: 1"/></Clip></Rig>
          <Node name="head" size="100"><Image sprite="pets/lion/head"/>
            <Node name="tear" size="30" alpha="0"><Image sprite="board/chip_blue"/></Node>
            <Node name="smile" size="30" scale="0"><Image sprite="map/boat"/></Node>
          </Node>
        </Node>)");
    extra.Write("Templates/Weeping.xml", R"(<Node name="Weeping">
          <Node name="Figure"><Skeleton data="Weeper" animation="grin"/></Node>
          <Node name="Button" size="100" scale="0"><Image sprite="chests/star_box"/></Node>
          <Node name="Glow" size="100" alpha="0"><Image sprite="icons/coin"/></Node>
        </Node>)");
    Node& branch = TemplateRef("Weeping").Instantiate(world.Root());
    const auto isIn = [](const std::vector<TexturePage*>& pages, std::string_view sprite) {
        return std::ranges::find(pages, PerRun<Atlas>().Find(sprite).Entry().Page) != pages.end();
    };
    const auto shows = [&](std::string_view sprite) { return isIn(DrawOrder::PagesShownIn(branch), sprite); };
    for (const std::string_view sprite : {"pets/lion/head", "map/boat", "chests/star_box", "icons/coin"})
        EXPECT_TRUE(shows(sprite)) << sprite;
    EXPECT_FALSE(shows("board/chip_blue"));
    // Nor is it among what the branch may show once its parts switched off are on: they are not what hides it.
    EXPECT_FALSE(isIn(DrawOrder::PagesShownIn(branch, DrawOrder::Parts::MayShow), "board/chip_blue"));

    branch.Find("Figure")->Get<Skeleton>()->Queue("cry");
    EXPECT_TRUE(shows("board/chip_blue"));
}

}  // namespace
}  // namespace engine
