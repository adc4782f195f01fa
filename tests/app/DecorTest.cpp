/*
 * Builds small scenes from XML, runs frames by hand, and checks what the decorative widgets do to
 * a node's pose, alpha, colour, sprite or clip. The clock is simulated, so expected values follow
 * from the seconds run. Several tests set the time scale to 0 to tell widgets that go on in real
 * time from those that stop with the game.
 */
#include <gmock/gmock.h>

#include "app/ShellTest.h"
#include "app/widgets/decor/ColoredBackground.h"
#include "app/widgets/decor/HSVSprite.h"
#include "app/widgets/decor/SetRandomSprite.h"
#include "contracts/AudioSignals.h"
#include "engine/render/Image.h"
#include "support/ExpectedErrors.h"

namespace pawlora {
namespace {

using DecorTest = ShellTest;

TEST_F(DecorTest, ParallaxPosesItsNodeByTheHeightOfItsPivot) {
    Node& node = Make(R"(<Node><Node name="Pivot"/>
        <Node name="Blend"><ParallaxTweenAnimator pivot="@Pivot" start="0.2" end="0.8"><rotation start="350" end="10"/></ParallaxTweenAnimator></Node>
        <Node name="Scrub"><ParallaxAnimator pivot="@Pivot" start="0.2" end="0.8"/>
          <ClipPlayer play="Rise"><Clip name="Rise"><Track alpha="0: 0; 2: 1 Linear"/></Clip></ClipPlayer></Node></Node>)");
    // Height of the pivot as a share of the screen, 0 at the bottom and 1 at the top, with the
    // progress it must give. Between 0.2 and 0.8 it grows evenly: (0.5 - 0.2) / 0.6 = 0.5. Beyond
    // 0.8 it stays at 1.
    const std::pair<float, float> heights[] = {{0.2f, 0}, {0.5f, 0.5f}, {0.9f, 1}};
    for (const auto& [height, progress] : heights) {
        node.Find("Pivot")->SetPosition({0, (height - 0.5f) * world.ScreenSize().y});
        RunFrames(2);
        // From 350 to 10 the turn goes the short way, through 360: half way is 360 and the end is
        // 370, not wrapped to 10.
        EXPECT_NEAR(node.Find("Blend")->Rotation(), 350 + 20 * progress, 0.01f);
        // The clip isn't played but set to a place: half progress is second 1 of its 2, where
        // alpha is 0.5.
        EXPECT_NEAR(node.Find("Scrub")->Alpha(), progress, 0.01f);
    }
}

TEST_F(DecorTest, AnOscillatorSwingsRoundItsPoseEvenWhileTheGameIsPaused) {
    Node& node = Make(
        R"(<Node at="0 100"><LinearAnimatior localTime="true"><posY ampl="10" freq="3.14159"/></LinearAnimatior></Node>)");
    Time::SetScale(0);
    // The frequency is in radians per second, here about pi. After 0.5 s the sine is 1, so y is
    // 100 + 10; after 1.5 s it is -1, so y is 100 - 10.
    RunSeconds(0.5f);
    EXPECT_NEAR(node.LocalPosition().y, 110, 0.1f);
    RunSeconds(1);
    EXPECT_NEAR(node.LocalPosition().y, 90, 0.1f);
}

TEST_F(DecorTest, AGradientRunsFromItsStartColourAtTheTopOrLeftAndShiftsWithItsOffset) {
    struct Case {
        const char* settings;
        Gradient shown;
    };
    // The middle between white and black, which is where an offset of half the graphic makes the
    // gradient start. The vertical case gets there with 0.5 and the horizontal one with -0.5.
    const Color grey{0.5f, 0.5f, 0.5f};
    const Case cases[] = {
        {R"(type="Vertical")", {Color::White(), Color::Black(), false}},
        {R"(type="Horizontal")", {Color::White(), Color::Black(), true}},
        // Half a graphic up: the lower half is all end colour, the top half blends to the middle.
        {R"(type="Vertical" offset="0.5")", {grey, Color::Black(), false}},
        {R"(type="Horizontal" offset="-0.5")", {grey, Color::Black(), true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        Node& node = Make(fmt::format(
            R"(<Node size="100 100"><Image/><UIGradient {} startColor="#FFFFFF" endColor="#000000"/></Node>)",
            c.settings));
        const Gradient gradient = node.Get<Image>()->GetGradient().value();
        EXPECT_EQ(gradient.Horizontal, c.shown.Horizontal);
        // All colours here are greys, so the red channel stands for the other two.
        EXPECT_NEAR(gradient.From.r, c.shown.From.r, 0.01f);
        EXPECT_NEAR(gradient.To.r, c.shown.To.r, 0.01f);
        // A deactivated gradient must be taken off the image, not merely stop updating.
        node.SetActive(false);
        EXPECT_FALSE(node.Get<Image>()->GetGradient());
    }
}

TEST_F(DecorTest, ASecondBackgroundColourFadesOnFromTheColourShownAtThatMoment) {
    ColoredBackground::SetTargetColor(Color::White(), 1);  // without a background nothing happens
    Node& node = Make(R"(<Node><Image color="#000000"/><ColoredBackground emptyColor="#000000" delay="1"/></Node>)");
    Image& image = *node.Get<Image>();

    ColoredBackground::SetTargetColor(Color::White(), 0.5f);
    Time::SetScale(0);  // the fade keeps going while the game is paused
    RunSeconds(0.5f);
    // White at strength 0.5 over black aims at 0.5. Half of the one-second delay has run, so the
    // shade is 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(image.GetColor().r, 0.25f, 0.02f);

    // The new fade starts from the 0.25 on screen and not from the 0.5 that the first was heading
    // for: half way to black is 0.125.
    ColoredBackground::SetEmpty();
    RunSeconds(0.5f);
    EXPECT_NEAR(image.GetColor().r, 0.125f, 0.02f);
    RunSeconds(1);
    EXPECT_NEAR(image.GetColor().r, 0, 0.001f);
}

TEST_F(DecorTest, ARandomSpriteIsOneOfTheListAndAnHsvChangeRemovesItself) {
    Node& node = Make(
        R"(<Node><Image sprite="icons/star"/><SetRandomSprite sprites="icons/lock icons/pencil"/><HSVSprite hue="0.5"/></Node>)");
    RunFrames();
    // The widget removes itself within the first frames, so don't keep a pointer to it.
    EXPECT_FALSE(node.Get<HSVSprite>());
    std::set<std::string> picked;
    // With two sprites equally likely, the chance that 40 picks miss one of them is 2 / 2^40, so
    // the random choice doesn't make the test unsteady.
    for (int i = 0; i < 40; ++i) {
        node.Get<SetRandomSprite>()->Set();
        picked.insert(node.Get<Image>()->GetSprite().Name());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"icons/lock", "icons/pencil"}));

    // An empty list leaves the image with the sprite it had.
    Node& empty = Make(R"(<Node><Image sprite="icons/star"/><SetRandomSprite/></Node>)");
    empty.Get<SetRandomSprite>()->Set();
    EXPECT_EQ(empty.Get<Image>()->GetSprite().Name(), "icons/star");
}

TEST_F(DecorTest, AClipWithItsOwnSpeedCanRunOnRealTimeWhileTheGameIsPaused) {
    const char* clip =
        R"(<ClipPlayer play="Rise"><Clip name="Rise"><Track alpha="0: 0; 2: 1 Linear"/></Clip></ClipPlayer>)";
    Node& real =
        Make(fmt::format(R"(<Node>{}<AnimationSpeed speed="2" offset="0.25" realTimeScale="true"/></Node>)", clip));
    Node& game = Make(fmt::format(R"(<Node>{}<AnimationSpeed speed="2" offset="0.25"/></Node>)", clip));
    RunFrames();
    // The offset starts alpha at 0.25. One frame at double speed moves the two-second clip by 2/60
    // s, which adds 1/60.
    EXPECT_NEAR(real.Alpha(), 0.25f + 1.0f / 60, 0.01f);
    Time::SetScale(0);
    RunSeconds(0.25f);
    // A quarter second at double speed is half a second of clip, a quarter of its length: alpha
    // goes from 0.25 to 0.5. The clip on game time stands still.
    EXPECT_NEAR(real.Alpha(), 0.5f + 1.0f / 60, 0.01f);
    EXPECT_NEAR(game.Alpha(), 0.25f + 1.0f / 60, 0.01f);
}

TEST_F(DecorTest, EventsInAChipsClipSwitchClipsSoundAndDestroy) {
    std::vector<std::string> sounds;
    Service<SignalBus>().Subscribe<PlayClipSignal>(
        world.Root(), [&sounds](const PlayClipSignal& signal) { sounds.push_back(signal.Clip); });
    const ExpectedErrors expected{"Don't use it!!!!"};
    Node& node = Make(R"(<Node><ChipAnimationEvent/><ClipPlayer play="Land">
        <Clip name="Land" length="0.5"><Event time="0.1" name="SoundShot" text="Board/ChipLand"/>
          <Event time="0.2" name="DestroySelf"/><Event time="0.3" name="PlayAnimation" text="Vanish"/></Clip>
        <Clip name="Vanish" length="1"><Track alpha="0: 1; 0.5: 0"/><Event time="0.6" name="DestroyIt"/></Clip>
        </ClipPlayer></Node>)");
    // The reference becomes empty when the node is destroyed, so it can be asked at the end, when
    // the plain reference must no longer be used.
    const Ref<Node> chip = node;
    RunSeconds(0.5f);
    EXPECT_THAT(sounds, testing::ElementsAre("Board/ChipLand"));
    // "DestroySelf" at 0.2 s must leave the chip alive. "PlayAnimation" at 0.3 s then starts
    // "Vanish", which has 0.2 s behind it now and has begun to lower alpha.
    ASSERT_TRUE(chip);
    EXPECT_LT(node.Alpha(), 1);
    RunSeconds(1);
    // "DestroyIt" comes 0.6 s into "Vanish", about 0.9 s from the start, well within this second
    // run.
    EXPECT_FALSE(chip);
}

}  // namespace
}  // namespace pawlora
