/*
 * Tests three kinds of animation in a world stepped by hand: tweens and sequences, clips played on
 * a node, and skeletons. Most tests move one shared node and let callbacks append letters to a
 * string, so that a single comparison shows which callbacks ran, how often and in what order.
 * Positions are checked part-way as well as at the end, because the start value, the easing and
 * the blending show only there.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "support/WorldTest.h"

namespace {

using namespace engine;

struct Animation : WorldTest {
    Tween Slide(float x, float seconds) { return LocalMoveXTo(node, x, seconds).Ease(Ease::Linear); }
    float X() const { return node.LocalPosition().x; }
    // The callback keeps a pointer to the fixture, so it must not run after the test has ended.
    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Node& node = world.Root().CreateChild("Mover");
    std::string notes;
};

TEST_F(Animation, ATweenReadsItsStartWhenItStartsAndTheLaterOfTwoWins) {
    LocalMoveXTo(node, 100, 1);
    node.SetLocalPosition({20, 0});
    RunSeconds(0.5f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, which gives 80. A start read when the tween
    // was made would be 0 and give 75.
    EXPECT_NEAR(X(), 20 + 80 * 0.75f, 0.01f) << "OutQuad, half-way";
    Slide(-10, 0.5f);
    RunSeconds(0.5f);
    // Both tweens end at the same moment, one at 100 and one at -10, and the one started later has
    // the last word.
    EXPECT_EQ(X(), -10);
}

TEST_F(Animation, ASequenceOutlivesItsTargetsButNotItsOwner) {
    Lifetime owner;
    Sequence(world).Append(Slide(100, 1).OnComplete(Note('x'))).AppendCallback(Note('a'));
    Sequence(owner).AppendInterval(1).AppendCallback(Note('y'));
    RunSeconds(0.5f);
    // The slide loses its target, so its own 'x' is never noted, but the sequence belongs to the
    // world and goes on to 'a'. The other sequence ends with its owner before 'y' is due.
    node.Destroy();
    owner.End();
    RunSeconds(1);
    EXPECT_EQ(notes, "a");
}

TEST_F(Animation, ACallbackCanPauseAtItsOwnTimeEvenInANestedSequence) {
    const Sequence outer(node);
    outer.Append(Slide(10, 0.1f))
        .Append(Sequence(node).AppendCallback([&] { outer.Pause(); }).Append(Slide(20, 1)))
        .AppendCallback(Note('a'));
    // One frame of five seconds could run through everything. The pause has to take effect at 0.1
    // seconds, inside that frame, and drop the rest of it.
    world.RunFrame(5);
    EXPECT_EQ(X(), 10);
    EXPECT_FLOAT_EQ(outer.Elapsed(), 0.1f);
    outer.Play();
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 15, 0.01f);
    RunSeconds(0.5f);
    EXPECT_EQ(notes, "a");
    EXPECT_TRUE(outer.IsDone());
}

TEST_F(Animation, SeekingRunsPassedCallbacksOnceAndInOrder) {
    const Sequence show(node);
    show.AppendCallback(Note('a')).Append(Slide(10, 1).OnComplete(Note('b'))).AppendCallback([&] {
        node.SetLocalPosition({50, 0});
    });
    show.Append(Slide(60, 1)).AppendCallback(Note('c')).OnComplete(Note('d'));
    // Seeking has to run the callback that puts the node at 50 before the second slide reads its
    // start: half-way from 50 to 60 is 55.
    show.Goto(1.5f);
    EXPECT_EQ(notes, "ab");
    EXPECT_FLOAT_EQ(X(), 55);
    RunFrames();
    // Killing with true finishes the sequence first, so 'c' and 'd' still run; the second after it
    // shows that they do not run again.
    show.Kill(true);
    RunSeconds(1);
    EXPECT_EQ(notes, "abcd");
    EXPECT_EQ(X(), 60);
}

TEST_F(Animation, LoopsRestartOrGoBack) {
    const Tween restarting = Sequence(node).Append(Slide(10, 1)).AppendCallback(Note('a')).Loops(-1);
    RunSeconds(5.5f);
    // Five whole rounds of one second note five letters, and the half round left over puts the
    // node at 5.
    EXPECT_EQ(notes, "aaaaa");
    EXPECT_NEAR(X(), 5, 0.01f);
    restarting.Rewind();
    EXPECT_EQ(X(), 0);

    Sequence(node).Append(Slide(10, 1)).Append(Slide(30, 1)).Loops(2, LoopType::Yoyo);
    RunSeconds(2.5f);
    // The first round takes two seconds, to 10 and then to 30. Half a second into the way back,
    // the node is midway between 30 and 10.
    EXPECT_NEAR(X(), 20, 0.01f);
    RunSeconds(1.6f);
    EXPECT_EQ(X(), 0);
}

TEST_F(Animation, PunchesAndShakesComeHomeAndPathsArrive) {
    PunchScale(node, Vec2(0.5f), 0.4f);
    ShakeRotation(node, 20, 0.4f);
    FollowPath(node, {{50, 80}, {100, 0}}, 0.4f).Ease(Ease::Linear);
    RunSeconds(0.2f);
    EXPECT_LT(glm::distance(node.Position(), Vec2(50, 80)), 1);
    EXPECT_NE(node.Scale(), Vec2(1));
    RunSeconds(0.3f);
    EXPECT_EQ(node.Scale(), Vec2(1));
    EXPECT_EQ(node.Rotation(), 0);
    EXPECT_LT(glm::distance(node.Position(), Vec2(100, 0)), 1e-3f);
}

TEST_F(Animation, AClipAnnouncesEventsHoldsItsEndAndRestsWhenCutOff) {
    Node& chip = Make(R"(<Node at="10 0"><ClipPlayer>
        <Clip name="Hop"><Track offset="0: 0 0; 1: 0 100 Linear"/><Event time="0" name="a"/><Event time="1" name="b"/></Clip>
        <Clip name="Fade"><Track alpha="0: 1; 1: 0"/></Clip></ClipPlayer></Node>)");
    ClipPlayer& player = *chip.Get<ClipPlayer>();
    player.EventReached.Subscribe(chip, [&](const ClipEvent& event) { notes += event.Name; });
    const ClipPlayer::Wait hop = player.Play("Hop");
    RunSeconds(1.1f);
    EXPECT_TRUE(hop.IsDone());
    EXPECT_EQ(notes, "ab");
    // The track's offset is added to the node's own place at (10, 0), and a finished clip keeps
    // its last pose.
    EXPECT_EQ(chip.Position(), Vec2(10, 100));

    player.Play("Hop");
    RunSeconds(0.5f);
    player.Play("Fade");
    // Fade has no offset track, so the offset that Hop left half-way must be taken back at once,
    // or the node would stay displaced.
    EXPECT_EQ(chip.Position(), Vec2(10, 0));
}

TEST_F(Animation, ASkeletonQueuesBehindTheRoundOfALoopAndMixesOverItsSkin) {
    resources.Write("Skeletons/Stick.xml", R"(<Node><Rig>
        <Skin name="tall"><Track node="hips" at="0 100"/></Skin>
        <Clip name="lean" length="1"><Track node="hips" offset="40 0"/></Clip>
        <Clip name="jump" length="1"><Track node="hips" offset="0 60"/></Clip></Rig><Node name="hips"/></Node>)");
    Skeleton& stick =
        *Make(R"(<Node><Skeleton data="Stick" skin="tall" animation="lean" mix="0.4"/></Node>)").Get<Skeleton>();
    stick.Completed.Subscribe(
        stick, [&](const Skeleton::Entry& entry) { notes += entry.Animation + (entry.HasNext ? "+" : "."); });
    RunSeconds(1.25f);
    const Skeleton::Wait jump = stick.Queue("jump");
    RunSeconds(0.55f);
    // The skin puts the hips at (0, 100), so lean holds them at (40, 100) and jump at (0, 160).
    // The queued jump starts its mix of 0.4 seconds at 1.6, to be done when the loop's second
    // round ends at 2. At 1.8 the mix is half-way, near (20, 130).
    EXPECT_LT(glm::distance(stick.FindBone("hips")->Position(), Vec2(20, 130)), 4);
    RunSeconds(1);
    EXPECT_EQ(stick.FindBone("hips")->Position(), Vec2(0, 160));
    EXPECT_TRUE(jump.IsDone());
    EXPECT_TRUE(notes.starts_with("lean.") && notes.ends_with("jump.")) << notes;
}

}  // namespace
