/*
 * Checks the parts that a score bar may carry, each built from a short piece of markup with no
 * level running. They take star scores and score from the current session, so the fixture puts one
 * in place before any node is made.
 */
#include "app/ShellTest.h"
#include "board/session/SessionInfo.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "gameplay/hud/ScoreBar.h"

namespace pawlora {
namespace {

/// The marks, pointer and counter that a score bar may carry, over a session of star scores 1000, 2000 and 3000.
class ScoreBarPartsTest : public ShellTest {
protected:
    ScoreBarPartsTest() {
        LevelDesign design;
        design.firstStarScore = 1000;
        design.secondStarScore = 2000;
        design.thirdStarScore = 3000;
        auto session = std::make_shared<SessionInfo>();
        session->SetDesign(std::move(design));
        SessionInfo::SetCurrent(std::move(session));
    }
    // The current session is shared by the whole process, so it is taken away again for the tests
    // that follow.
    ~ScoreBarPartsTest() override { SessionInfo::SetCurrent(nullptr); }

    static SessionInfo& Session() { return *SessionInfo::current(); }
};

TEST_F(ScoreBarPartsTest, ANotchSitsAtItsStarsShareOfTheBarAndTheThirdJustInsideItsEnd) {
    // The bar is 600 wide but the third notch sits at 570. The others take their share of that:
    // 1000 of 3000 gives 190, and 2000 gives 380.
    const std::pair<const char*, float> notches[] = {{"None", 0}, {"First", 190}, {"Second", 380}, {"Third", 570}};
    for (const auto& [star, x] : notches) {
        SCOPED_TRACE(star);
        Node& bar = Make(fmt::format(
            R"(<Node size="600 50"><Node name="Notch" anchor="left"><ScoreBarNotch star="{}"/></Node></Node>)", star));
        EXPECT_NEAR(bar.Find("Notch")->AnchoredPosition().x, x, 0.01f);
    }
}

TEST_F(ScoreBarPartsTest, ThePointerRunsAlongTheBarFromItsStart) {
    Node& bar =
        Make(R"(<Node name="Bar" size="600 50"><Node name="Pointer"><SatisfactionPointer bar="@Bar"/></Node></Node>)");
    SatisfactionPointer& pointer = *bar.Find("Pointer")->Get<SatisfactionPointer>();
    pointer.ResetPointerToDefaultPosition();
    // Positions count from the middle of the bar, so its 600 units run from -300 to 300 and a
    // share of 0.5 lands on 0.
    EXPECT_EQ(pointer.GetNode().LocalPosition().x, -300);
    pointer.MovePointerToPosition(0.5f, 0.2f);
    // Longer than the move's 0.2 seconds, so the pointer has arrived.
    RunSeconds(0.3f);
    EXPECT_NEAR(pointer.GetNode().LocalPosition().x, 0, 0.01f);
    pointer.MovePointerToPosition(1, 0.2f);
    RunSeconds(0.3f);
    EXPECT_NEAR(pointer.GetNode().LocalPosition().x, 300, 0.01f);
}

TEST_F(ScoreBarPartsTest, TheCounterStartsAtTheScoreAndStepsALimitedWayAtEachChange) {
    Session().Score.Set(500);
    Node& node = Make(R"(<Node><Label/><ScoreCounter/></Node>)");
    RunFrames();
    EXPECT_EQ(node.Get<Label>()->Text(), "500");

    // A step is at most a frame's share of 0.3 of the third star's score a second: 15 at 60 frames a second.
    Session().Score.Set(2000);
    EXPECT_EQ(node.Get<Label>()->Text(), "515");
    // From 515 this is only 5 away, less than a full step, so the counter lands on it exactly.
    // Steps work downwards as well.
    Session().Score.Set(510);
    EXPECT_EQ(node.Get<Label>()->Text(), "510");

    // Coming back into view shows the score at once. A limited step would have stopped at 525.
    node.SetActive(false);
    Session().Score.Set(900);
    node.SetActive(true);
    EXPECT_EQ(node.Get<Label>()->Text(), "900");
}

}  // namespace
}  // namespace pawlora
