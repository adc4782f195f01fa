/*
 * Sends fade signals for groups of UI nodes and reads how dark their images become, on a scene
 * where groups nest. A fade is fired, frames run for its length or less, and then shades and
 * clicks are checked. The signals carry the whole control; no test calls the fading code directly.
 */
#include "app/ShellTest.h"
#include "app/widgets/fading/FadeManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

namespace pawlora {
namespace {

class FadingTest : public ShellTest {
protected:
    // The default second is long enough for a fade to finish. A shorter time leaves it unfinished,
    // and the next call interrupts it.
    void Fade(UIGroup mask, ImageFadeType type, float seconds = 1) {
        Fire(FadeGroupSignal{mask, type});
        RunSeconds(seconds);
    }
    // Fades darken all channels alike, so red is enough: 1 is undimmed and 0.2 is fully faded.
    float ShadeOf(const char* name) const { return screen.Find(name)->Get<Image>()->Shade().r; }

    // "Counter" belongs to its own group but lies within "Bar", so it can be reached twice.
    // "Cloud" lies within a group that leaves its children out.
    Node& screen = Make(R"(
        <Node layer="UI">
          <Node name="Bar"><UIGroupMember group="TopBar"/><Image/>
            <Node name="Button" size="100"><Image/><Button/></Node>
            <Node name="Counter"><UIGroupMember group="GAMEPLAY_MovesCounter"/><Image/></Node>
          </Node>
          <Node name="Back"><UIGroupMember group="Background" includeChildren="false"/><Image/>
            <Node name="Cloud"><Image/></Node>
          </Node>
        </Node>)");
};

TEST_F(FadingTest, DarkensEachMemberOnceAndTakesItsTouchesUntilRestored) {
    int clicks = 0;
    screen.GetInChildren<Button>()->Clicked.Subscribe(screen, [&clicks] { ++clicks; });

    Fade(UIGroup::Everything, ImageFadeType::FadeOut);
    // "Counter" must be 0.2 like the rest. Darkened once for each group it would be 0.2 * 0.2 =
    // 0.04.
    for (const char* name : {"Bar", "Button", "Counter", "Back"}) EXPECT_FLOAT_EQ(ShadeOf(name), 0.2f) << name;
    EXPECT_EQ(ShadeOf("Cloud"), 1);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);

    // Restoring the bar reaches its button, which takes clicks again, but stops at "Counter",
    // whose own group is still faded.
    Fade(UIGroup::TopBar, ImageFadeType::FadeIn);
    EXPECT_EQ(ShadeOf("Button"), 1);
    EXPECT_FLOAT_EQ(ShadeOf("Counter"), 0.2f);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(FadingTest, InterruptedFadesStillDarkenAndRestoreFully) {
    // A fade in on a bar that is already bright must not keep the fade out that cuts it short from
    // getting all the way to 0.2.
    Fade(UIGroup::TopBar, ImageFadeType::FadeIn, 0.1f);
    Fade(UIGroup::TopBar, ImageFadeType::FadeOut);
    EXPECT_FLOAT_EQ(ShadeOf("Bar"), 0.2f);
    Fade(UIGroup::TopBar, ImageFadeType::FadeIn, 0.1f);
    Fade(UIGroup::TopBar, ImageFadeType::FadeOut, 0.1f);
    Fade(UIGroup::TopBar, ImageFadeType::FadeIn);
    EXPECT_EQ(ShadeOf("Bar"), 1);
}

TEST_F(FadingTest, ASkeletonFadesAsOneAndKeepsItsTint) {
    Node& flea =
        Make(R"(<Node><UIGroupMember group="BottomBar" includeChildren="false"/><Skeleton data="Flea"/></Node>)");
    flea.Get<Skeleton>()->SetTint({0.5f, 0.5f, 0.5f, 1});
    const Ref<Image> bone = flea.GetInChildren<Image>();
    // The shade multiplies the tint: 0.5 * 0.2 = 0.1. The second fade out must not darken further,
    // to 0.02, and fading in returns to the tint's 0.5, not to 1.
    for (int i = 0; i < 2; ++i) Fade(UIGroup::BottomBar, ImageFadeType::FadeOut);
    EXPECT_FLOAT_EQ(bone->Shade().r, 0.1f);
    Fade(UIGroup::BottomBar, ImageFadeType::FadeIn);
    EXPECT_EQ(bone->Shade().r, 0.5f);
}

TEST_F(FadingTest, NothingFadesWhileLocked) {
    // Locks don't add up: after two of them, a single unlock lets fades through again.
    Fire<LockFadingSignal>();
    Fire<LockFadingSignal>();
    Fade(UIGroup::TopBar, ImageFadeType::FadeOut);
    EXPECT_EQ(ShadeOf("Bar"), 1);
    Fire<UnlockFadingSignal>();
    Fade(UIGroup::TopBar, ImageFadeType::FadeOut);
    EXPECT_LT(ShadeOf("Bar"), 1);
}

}  // namespace
}  // namespace pawlora
