#include "app/ShellTest.h"

namespace pawlora {
namespace {

using DecorTest = ShellTest;

TEST_F(DecorTest, ParallaxPosesItsNodeByTheHeightOfItsPivot) {
    Node& node = Make(R"(<Node><Node name="Pivot"/>
        <Node name="Blend"><ParallaxTweenAnimator pivot="@Pivot" start="0.2" end="0.8"><rotation start="350" end="10"/></ParallaxTweenAnimator></Node>
        <Node name="Scrub"><ParallaxAnimator pivot="@Pivot" start="0.2" end="0.8"/>
          <ClipPlayer play="Rise"><Clip name="Rise"><Track alpha="0: 0; 2: 1 Linear"/></Clip></ClipPlayer></Node></Node>)");
    const std::pair<float, float> heights[] = {{0.2f, 0}, {0.5f, 0.5f}, {0.9f, 1}};
    for (const auto& [height, progress] : heights) {
        node.Find("Pivot")->SetPosition({0, (height - 0.5f) * world.ScreenSize().y});
        RunFrames(2);
        EXPECT_NEAR(node.Find("Blend")->Rotation(), 350 + 20 * progress, 0.01f);
        EXPECT_NEAR(node.Find("Scrub")->Alpha(), progress, 0.01f);
    }
}

TEST_F(DecorTest, AnOscillatorSwingsRoundItsPoseEvenWhileTheGameIsPaused) {
    Node& node = Make(
        R"(<Node at="0 100"><LinearAnimatior localTime="true"><posY ampl="10" freq="3.14159"/></LinearAnimatior></Node>)");
    Time::SetScale(0);
    RunSeconds(0.5f);
    EXPECT_NEAR(node.LocalPosition().y, 110, 0.1f);
    RunSeconds(1);
    EXPECT_NEAR(node.LocalPosition().y, 90, 0.1f);
}

}  // namespace
}  // namespace pawlora
