/*
 * Checks how windows are stacked, covered, replaced and closed, who gets the back key, and how a
 * window's texture pages are made ready before it shows. The first fixture uses spy windows that
 * write what happens to them into one shared story; a test acts, lets the animations finish with
 * Settle and compares the story since the last call. The second fixture draws frames on a video
 * that counts textures, to show that they are made one a frame at most. In both, a Ref that has
 * turned empty is the proof that a window was destroyed.
 */
#include <gmock/gmock.h>

#include "app/ShellTest.h"
#include "app/windows/ClickInterceptor.h"
#include "app/windows/CommonWindowManager.h"
#include "app/windows/NativeButtonHandler.h"
#include "app/windows/UiManager.h"
#include "app/windows/WindowRegistry.h"
#include "engine/platform/headless/HeadlessVideo.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "support/CountingVideo.h"
#include "support/ReadPages.h"

namespace pawlora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Seconds enough for a hide and the show that follows it to finish; what Settle checks relies on
// that.
constexpr float LongEnough = 3;

/// Writes down what is done to it.
class SpyWindow : public WindowView {
public:
    explicit SpyWindow(std::vector<std::string>& story) : _story(story) {}

    void RefreshUi() override { Tell("refresh"); }
    // Takes a little time, so that the window after it has to wait and a test can act in the
    // middle of the change.
    Tween CustomHideAnimation() override {
        Tell("hide");
        return Sequence(*this).AppendInterval(0.2f);
    }
    BackButtonHandlingType GetBackButtonActionType() override { return BackAnswer; }
    void OnClosed() override { Tell("closed"); }
    void Dispose() override { Tell("disposed"); }

    BackButtonHandlingType BackAnswer = BackButtonHandlingType::Default;

private:
    void Tell(std::string_view what) { _story.push_back(fmt::format("{} {}", GetNode().Name(), what)); }

    // Refers to the story of the fixture, into which all spies of a test write, so entries from
    // different windows stand in the order they happened.
    std::vector<std::string>& _story;
};

class WindowsTest : public ShellTest {
protected:
    // Puts a window into the world without showing it.
    Ref<SpyWindow> Spy(std::string name) { return world.Root().CreateChild(std::move(name)).Add<SpyWindow>(story); }

    Ref<SpyWindow> Show(std::string name) {
        const auto window = Spy(std::move(name));
        ui.ShowWindow(*window);
        return window;
    }

    // Lets things come to rest and checks two rules that hold then: input is no longer blocked,
    // and the overlay is on exactly when a window is active. The story is handed over and emptied,
    // so each call answers just with what came since the one before.
    std::vector<std::string> Settle() {
        RunSeconds(LongEnough);
        EXPECT_FALSE(ui.BlockImputImage().IsActive());
        EXPECT_EQ(ui.GetNode().Find("Overlay")->IsActive(), ui.IsWindowActive());
        return std::exchange(story, {});
    }

    void PressBack() { Send({KeyEvent{Key::Back}}); }

    std::vector<std::string> story;
    UiManager& ui = Service<UiManager>();
};

TEST_F(WindowsTest, ACoveredWindowComesBackAtItsOwnScale) {
    const auto below = Spy("A");
    // Anything but 1, so that a return to a fixed scale would be noticed.
    below->GetNode().SetScale(0.8f);
    ui.ShowWindow(*below);
    Settle();
    const auto above = Show("B");
    // B waits for A to hide, and the player's input is held back in the meantime.
    EXPECT_TRUE(ui.BlockImputImage().IsActive());
    EXPECT_THAT(Settle(), ElementsAre("A hide", "B refresh"));
    EXPECT_FALSE(below->GetNode().IsActive());

    // The second signal comes while the first close is still being carried out and must not close
    // A as well. Skipping the animation is why the story has no "B hide".
    Fire(CloseWindowSignal{.SkipAnimation = true});
    Fire(CloseWindowSignal{});
    EXPECT_THAT(Settle(), ElementsAre("B closed", "B disposed", "A refresh"));
    EXPECT_FALSE(above);
    EXPECT_EQ(below->GetNode().Scale(), Vec2(0.8f));
}

TEST_F(WindowsTest, AWindowComesToRestWhereItsTemplatePutsIt) {
    for (const std::string_view animations : {R"(showAnimation="SCALE_UP" hideAnimation="SCALE_DOWN")",
                                              R"(showAnimation="MOVE_FROM_DOWN" hideAnimation="MOVE_TO_LEFT")",
                                              R"(showAnimation="MOVE_FROM_RIGHT" hideAnimation="MOVE_TO_UP")",
                                              R"(showAnimation="NONE" hideAnimation="NONE")"}) {
        SCOPED_TRACE(animations);
        Node& window = Make(fmt::format(R"(<Node name="A" at="30 -50"><WindowView {}/></Node>)", animations));
        ui.ShowWindow(*window.Get<WindowView>());
        Settle();
        EXPECT_EQ(window.AnchoredPosition(), Vec2(30, -50));

        // Covering the first window runs its hide animation, which may shrink it or carry it off.
        // Coming back must undo that and not take the place where it ended for its own.
        ui.ShowWindow(*Make(R"(<Node name="B"><WindowView/></Node>)").Get<WindowView>());
        Settle();
        EXPECT_FALSE(window.IsActive());
        Fire(CloseWindowSignal{});
        Settle();
        EXPECT_EQ(window.AnchoredPosition(), Vec2(30, -50));
        ui.CloseAllWindows();
        Settle();
    }
}

/// A window without an overlay takes the one away that the window below it had, and that one has it back on its return.
TEST_F(WindowsTest, AWindowWithAnOverlayHasItBackWhenAWindowWithoutOneCloses) {
    const auto overlay = [&] { return ui.GetNode().Find("Overlay"); };
    Show("A");
    Settle();
    ui.ShowWindow(*Make(R"(<Node name="B"><WindowView withOverlay="false"/></Node>)").Get<WindowView>());
    // Settle cannot be used here, since it expects an overlay whenever a window is active and this
    // one has none.
    RunSeconds(LongEnough);
    EXPECT_FALSE(overlay()->IsActive());
    Fire(CloseWindowSignal{});
    Settle();
    EXPECT_TRUE(overlay()->IsActive());
    // Being active is not enough: an overlay left faded out would darken nothing.
    EXPECT_GT(overlay()->Alpha(), 0.f);
}

TEST_F(WindowsTest, AFramedWindowShrinksOnlyOnAScreenNarrowerThanNineBySixteen) {
    // Nine by sixteen is 0.5625. The second screen is 0.5, so the window shrinks to 0.5 / 0.5625,
    // about 0.889; the third is 0.75, wider than the frame needs, and leaves it at full size.
    const std::pair<Vec2, float> screens[] = {{{1080, 1920}, 1}, {{1080, 2160}, 0.5f / 0.5625f}, {{1440, 1920}, 1}};
    for (const auto& [screen, scale] : screens) {
        world.Root().SetSize(screen);
        EXPECT_NEAR(Make(R"(<Node use="Windows/CommonWindow"/>)").Scale().x, scale, 0.001f) << screen.y;
    }
}

TEST_F(WindowsTest, AWindowClosedAtAnyMomentOfAChainGoesOnce) {
    // A is closed between 0 and 64 frames after B was asked for, which meets it while it hides and
    // once it is covered.
    for (int frames = 15; frames < 80; frames += 4) {
        SCOPED_TRACE(frames);
        const auto first = Show("A");
        RunFrames(15);
        const auto second = Show("B");
        RunFrames(frames - 15);
        // Decides what A may tell. Closed while still the current window, it is closed and
        // disposed once; already covered, it goes without either. The counts below are compared
        // with this flag as 1 or 0.
        const bool wasOnShow = ui.CurrentWindow() == first;
        ui.CloseWindow(*first);

        const auto told = Settle();
        EXPECT_FALSE(first);
        EXPECT_EQ(std::ranges::count(told, "A closed"), wasOnShow);
        EXPECT_EQ(std::ranges::count(told, "A disposed"), wasOnShow);
        EXPECT_TRUE(ui.CurrentWindow() == second);
        ui.CloseAllWindows();
        Settle();
    }
}

TEST_F(WindowsTest, ClosingAllDropsTheCoveredOnesUnannounced) {
    const auto bottom = Show("A");
    const auto top = Show("B");
    Settle();
    Fire<CloseAllWindowsSignal>();
    // Checked before a frame has run: the covered window goes within the signal, and the story
    // shows that it was told nothing.
    EXPECT_FALSE(bottom);
    EXPECT_THAT(Settle(), ElementsAre("B hide", "B closed", "B disposed"));
}

TEST_F(WindowsTest, ASecondTemporaryWindowReplacesTheFirstAndStays) {
    const auto first = Spy("A");
    const auto second = Spy("B");
    ui.ShowTemporaryWindow(*first);
    ui.ShowTemporaryWindow(*second);
    // The window replaced hides first but hears no "closed", and a temporary window gets no
    // "refresh" either.
    EXPECT_THAT(Settle(), ElementsAre("A hide"));
    EXPECT_FALSE(first);
    EXPECT_EQ(ui.TemporaryWindow().Get(), second.Get());
}

// Nothing is drawn here, so its page never reaches the video: it shows after the frame cap.
TEST_F(WindowsTest, ATemporaryWindowWaitsForItsPagesHoldingInputAndTheBackKeyAndGoesUnseenIfClosedMeanwhile) {
    struct Scene : Object, IBackButtonHandler {
        void HandleBackButton() override { ++Presses; }
        int Presses = 0;
    } scene;
    Service<NativeButtonHandler>().SetCurrentBackButtonHandler(scene);
    // The picture gives the window a texture page to wait for, without which it would show at
    // once.
    const auto spyWithAPage = [this](std::string name) {
        const auto window = Spy(std::move(name));
        window->GetNode().CreateChild("Backdrop").Add<Image>().SetSprite("backdrops/island_4");
        return window;
    };
    const auto first = spyWithAPage("A");
    ui.ShowTemporaryWindow(*first);
    EXPECT_FALSE(first->GetNode().IsActive());
    EXPECT_TRUE(ui.BlockImputImage().IsActive());
    // While it waits it is on top for whoever asks which window comes first, but it is not the
    // front window, which is the one the player can see.
    EXPECT_EQ(ui.WindowOnTop().Get(), first.Get());
    EXPECT_FALSE(ui.FrontWindow()) << "the player does not see it yet";
    PressBack();
    // The press is swallowed: it neither gets through to the scene nor closes the waiting window.
    EXPECT_EQ(scene.Presses, 0);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->GetNode().IsActive());

    // Replaced, and then closed, before they show, they go at once and unseen.
    const auto second = spyWithAPage("B");
    ui.ShowTemporaryWindow(*second);
    EXPECT_FALSE(first);
    Fire<CloseTemporaryWindowSignal>();
    EXPECT_FALSE(second);
    EXPECT_FALSE(ui.TemporaryWindow());
    EXPECT_FALSE(ui.BlockImputImage().IsActive());

    const auto third = spyWithAPage("C");
    ui.ShowTemporaryWindow(*third);
    RunSeconds(0.3f);
    EXPECT_TRUE(third->GetNode().IsActive());
    EXPECT_EQ(ui.FrontWindow().Get(), third.Get());
    // The story has not been read since the test began, so this also shows that the first two went
    // without a word, not even "hide".
    EXPECT_THAT(Settle(), IsEmpty());
    // Now that the window is in sight the same key closes it.
    PressBack();
    EXPECT_THAT(Settle(), ElementsAre("C hide"));
    EXPECT_FALSE(third);
    EXPECT_EQ(scene.Presses, 0);
}

TEST_F(WindowsTest, TheBackKeyReachesTheSceneOnlyPastTheWindows) {
    struct Scene : Object, IBackButtonHandler {
        void HandleBackButton() override { ++Presses; }
        int Presses = 0;
    } scene;
    auto& backKey = Service<NativeButtonHandler>();
    backKey.SetCurrentBackButtonHandler(scene);
    const auto window = Show("A");
    Settle();

    // Two ways to hold the key back: switched off for everyone, and then refused by the window on
    // top.
    backKey.DisableBackButtonHandling();
    PressBack();
    backKey.EnableBackButtonHandling();
    window->BackAnswer = BackButtonHandlingType::Block;
    PressBack();
    EXPECT_THAT(Settle(), IsEmpty());

    window->BackAnswer = BackButtonHandlingType::Default;
    PressBack();
    Settle();
    EXPECT_FALSE(window);
    // The press that closes a window is used up by it; the scene gets the next one.
    EXPECT_EQ(scene.Presses, 0);
    PressBack();
    EXPECT_EQ(scene.Presses, 1);
}

// As a loading screen does, while the scenes that it lets in come one a frame and each sets its own handler.
TEST_F(WindowsTest, AScreenOverTheScenesAloneAnswersTheBackKeyPastTheWindowsForAsLongAsItLasts) {
    // A component, so that a Ref to it turns empty along with its node.
    struct Handler : Component, IBackButtonHandler {
        void HandleBackButton() override { ++Presses; }
        int Presses = 0;
    };
    auto& backKey = Service<NativeButtonHandler>();
    const Ref<Handler> cover = world.Root().CreateChild("LoadingScreen").Add<Handler>();
    const Ref<Handler> scene = world.Root().CreateChild("Home").Add<Handler>();
    backKey.SetCoveringBackButtonHandler(cover);
    // Set after the cover, as an arriving scene would do, and must not take the key from it.
    backKey.SetCurrentBackButtonHandler(scene);

    const auto window = Show("A");
    Settle();
    PressBack();
    Settle();
    EXPECT_FALSE(window) << "the windows come first";
    PressBack();
    EXPECT_EQ(cover->Presses, 1);
    EXPECT_EQ(scene->Presses, 0);

    // Destroying the node is enough to pass the key on to the scene; nobody has to take the
    // cover's handler away.
    cover->GetNode().Destroy();
    PressBack();
    EXPECT_EQ(scene->Presses, 1);
}

TEST_F(WindowsTest, ARequestThatMakesNoWindowIsLoggedAndIgnored) {
    // The error thrown by this maker must be caught where the window is asked for and end up in
    // the log.
    Service<WindowRegistry>().Add(WindowType::EVOLVE_WINDOW, [](Node&, const std::string&) -> Ref<WindowView> {
        throw std::invalid_argument("bad data");
    });
    const ExpectedErrors expected{"QUIT_GAME", "bad data"};
    // Nothing in this test registers a maker for this type. Settle then checks that neither failed
    // request left the input blocked.
    Fire(ShowWindowSignal{WindowType::QUIT_GAME});
    Fire(ShowTemporaryWindowSignal{WindowType::EVOLVE_WINDOW, "x"});
    Settle();
    EXPECT_FALSE(ui.FrontWindow());
}

TEST_F(WindowsTest, OnlyADialogsCloseButtonRunsItsCloseAction) {
    // A copy, so the handlers set here do not reach the shared settings.
    CommonWindowDefinition dialog = Service<CommonWindowSettings>().NoConnectionWindow;
    dialog.OnCloseWindow = [this] { story.push_back("close pressed"); };
    dialog.OnClosed = [this] { story.push_back("gone"); };
    // Both buttons run the close action and then the closed one. The back key below takes the
    // dialog away too, but the player chose no button, so just the closed action runs.
    for (const char* button : {"Close", "Single"}) {
        CommonWindowManager::Show(dialog);
        Settle();
        Tap(ui.CurrentWindow()->GetNode().Find(button)->Position());
        EXPECT_THAT(Settle(), ElementsAre("close pressed", "gone"));
    }
    CommonWindowManager::Show(dialog);
    Settle();
    PressBack();
    EXPECT_THAT(Settle(), ElementsAre("gone"));
}

TEST_F(WindowsTest, TheInterceptorStaysUntilItsLastListenerLeaves) {
    auto& interceptor = Service<ClickInterceptor>();
    Lifetime first, second;
    interceptor.AddClickListener(first, [this] { story.push_back("first"); });
    interceptor.AddClickListener(second, [this] { story.push_back("second"); });
    // The interceptor has to go on catching taps for the listener that is left, and switches
    // itself off when there is none.
    interceptor.RemoveClickListener(first);
    Tap({400, -800});
    EXPECT_THAT(story, ElementsAre("second"));
    interceptor.RemoveClickListener(second);
    EXPECT_FALSE(interceptor.GetNode().IsActive());
}

}  // namespace
}  // namespace pawlora

namespace pawlora {
namespace {

// Adds drawing to the shell, because a texture is made when the draw list is built and frames
// without drawing would make none.
class WindowPagesTest : public ShellTest {
protected:
    /// Steps and draws a frame, as the application does, and answers how many textures it made.
    int Frame() {
        const int before = video.Made;
        // Lapsed holdings end before the step, in the same place in each frame, so the number of
        // frames decides when a page goes.
        PerRun<Atlas>().EndLapsedHoldings();
        RunFrames();
        drawList.Build(world.Root());
        return video.Made - before;
    }

    // Declared ahead of the draw list, which is built on it.
    CountingVideo video{{270, 480}};
    DrawList drawList{video};
    UiManager& ui = Service<UiManager>();
};

TEST_F(WindowPagesTest, AWindowAskedForHasItsPagesPutOnTheScreenOneAFrameBeforeItShowsAndKeepsThoseItShows) {
    const auto isOnTheVideo = [](std::string_view sprite) {
        return PerRun<Atlas>().Find(sprite).Entry().Page->HasTexture();
    };
    const auto pageOf = [](std::string_view sprite) { return PerRun<Atlas>().Find(sprite).Entry().Page; };
    // If the page were there from the start, finding it later would say nothing about the window.
    ASSERT_FALSE(isOnTheVideo("backdrops/island_4"));
    Node& window = world.Root().CreateChild("Window");
    Node& backdrop = window.CreateChild("Backdrop");
    backdrop.Add<Image>().SetSprite("backdrops/island_4");
    // A part switched off, which only the player may bring in, as a pet of a row that scrolls.
    Node& never = window.CreateChild("Never");
    never.Add<Image>().SetSprite("pets/lion/head");
    never.SetActive(false);
    // And what its code makes once it shows, as the pet of the pet's window; and a name that it then never draws.
    WindowView& view = window.Add<WindowView>();
    // Names sprites that no child shows yet, so that their pages are made ready together with
    // those of the backdrop.
    view.WillDraw({"map/boat", "chests/star_box"});
    ui.ShowWindow(view);

    // The workers are given the time that a busy machine might take over the darkening: before each of its frames
    // they have decoded what they may, and they keep two finished pages for the main thread to take.
    ReadPages read{"backdrops/island_4", "map/boat", "chests/star_box"};
    std::vector<int> made;
    // The limit ends the test with a failure instead of a hang if the window never shows.
    while (!window.IsActive() && made.size() < 60) {
        read.Await(2);
        made.push_back(Frame());
    }
    ASSERT_TRUE(window.IsActive());
    // Added once the window is up. Its page was announced above, so drawing it must make no
    // texture.
    Node& boat = window.CreateChild("Boat");
    boat.Add<Image>().SetSprite("map/boat");
    made.push_back(Frame());
    EXPECT_THAT(made, testing::Each(testing::Le(1)));
    // The last entry but one is the frame in which the window appeared: its pages were there
    // already and nothing was left to make.
    EXPECT_EQ(made[made.size() - 2], 0);
    EXPECT_EQ(made.back(), 0);

    // What it drew in its first second stays while the window does, however long it is off the screen.
    for (int frame = 0; frame < 30; ++frame) Frame();
    // Far longer out of sight than an ordinary page is kept, as the reward further down shows with
    // the same 600 frames.
    backdrop.SetActive(false);
    boat.SetActive(false);
    for (int frame = 0; frame < 600; ++frame) Frame();
    EXPECT_TRUE(isOnTheVideo("backdrops/island_4"));
    EXPECT_TRUE(isOnTheVideo("map/boat"));
    // What it named and never drew is neither on the video nor on its way there, nor what its parts switched off show.
    for (const std::string_view sprite : {"chests/star_box", "pets/lion/head"})
        EXPECT_FALSE(isOnTheVideo(sprite) || pageOf(sprite)->IsBeingRead()) << sprite;
    backdrop.SetActive(true);
    boat.SetActive(true);
    EXPECT_EQ(Frame(), 0);

    // A reward that its code adds hidden, to bring it in a moment later, has its page read as it is added; once it
    // has shown and made way for the next, the page goes as any other, while the window stays.
    Node& reward = window.CreateChild("Reward");
    // Hidden by its scale but still active, unlike the part that was switched off, and that is why
    // its page is read.
    reward.SetScale(0);
    reward.Add<Image>().SetSprite("icons/coin");
    ReadPages coin{"icons/coin"};
    for (int frame = 0; frame < 3; ++frame) {
        coin.Await();
        Frame();
    }
    ASSERT_TRUE(isOnTheVideo("icons/coin"));
    reward.SetScale(1);
    EXPECT_EQ(Frame(), 0);
    reward.SetScale(0);
    // The reward appeared long after the window's first second, so the window does not hold its
    // page.
    for (int frame = 0; frame < 600; ++frame) Frame();
    EXPECT_FALSE(isOnTheVideo("icons/coin") || pageOf("icons/coin")->IsBeingRead());
    EXPECT_TRUE(isOnTheVideo("backdrops/island_4"));

    Fire(CloseWindowSignal{});
    // With the window closed nothing holds the pages any more, and they go like others.
    for (int frame = 0; frame < 400; ++frame) Frame();
    EXPECT_FALSE(isOnTheVideo("backdrops/island_4"));
    EXPECT_FALSE(isOnTheVideo("map/boat"));
    EXPECT_FALSE(isOnTheVideo("pets/lion/head") || pageOf("pets/lion/head")->IsBeingRead());
}

TEST_F(WindowPagesTest, ATemporaryWindowShowsOnceItsPagesAreOnTheVideoPutThereOneAFrame) {
    Node& window = world.Root().CreateChild("Window");
    for (const char* sprite : {"backdrops/island_4", "pets/lion/head", "chests/star_box"})
        window.CreateChild(sprite).Add<Image>().SetSprite(sprite);
    ui.ShowTemporaryWindow(window.Add<WindowView>());
    EXPECT_FALSE(window.IsActive());

    std::vector<int> made;
    // Stays empty if the window never shows, so the comparison at the end fails in that case as
    // well as when a page was late.
    std::optional<bool> readyAsItShows;
    ReadPages read{"backdrops/island_4", "pets/lion/head", "chests/star_box"};
    for (int frame = 0; frame < 600 && !window.IsActive(); ++frame) {
        // The workers are given the time that a busy machine might take.
        read.Await(2);
        // The steps of Frame are written out because the question has to be put between the step
        // and the drawing: building the draw list could make a missing texture and hide the fault.
        const int before = video.Made;
        PerRun<Atlas>().EndLapsedHoldings();
        RunFrames();
        if (window.IsActive())
            readyAsItShows = std::ranges::all_of(DrawOrder::PagesShownIn(window), &TexturePage::HasTexture);
        drawList.Build(world.Root());
        made.push_back(video.Made - before);
    }
    EXPECT_EQ(readyAsItShows, true);
    EXPECT_THAT(made, testing::Each(testing::Le(1)));
}

}  // namespace
}  // namespace pawlora
