/*
 * Checks what the board draws: the meshes of lines and walls, sprite and particle colours, the
 * gravity wave, hints and the clips that content needs for its end. The mesh tests build a bare
 * node, put a MeshRenderer and a drawing component on it, trigger a rebuild and read the vertices
 * back. The others play a small board and look at animators and live effects at chosen moments, so
 * their waits are part of what they check.
 */
#include "board/BoardTest.h"
#include "board/content/drawing/BorderRenderer.h"
#include "board/content/drawing/Line.h"
#include "board/content/effects/AntigravitationEffect.h"
#include "board/content/hooks/ClipNames.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/content/hooks/SetSpriteColor.h"
#include "contracts/GameplaySignals.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace pawlora {
namespace {

class DrawingTest : public BoardTest {
protected:
    // Makes a new node per call, so a mesh returned earlier is not overwritten by the next call.
    // The reference points into the renderer on that node and lasts no longer than it does.
    static const Mesh& MeshOf(Line::ConnectionType type, std::vector<Vec2> points, bool loop = false, int smooth = 0) {
        Node& node = World::Current().Root().CreateChild("Line");
        const MeshRenderer& renderer = node.Add<MeshRenderer>();
        Line& line = node.Add<Line>();
        line.type = type;
        line.smooth = smooth;
        line.SetLoop(loop);
        for (Vec2 point : points) line.AddPoint(point);
        // Refresh builds the mesh at once, so no frame has to be stepped before it is read.
        line.Refresh();
        return renderer.GetMesh();
    }
};

TEST_F(DrawingTest, AThreadNarrowsAtItsEndsAndKeepsItsThicknessRoundACorner) {
    const Mesh& straight = MeshOf(Line::ConnectionType::Thread, {{0, 0}, {1, 0}, {2, 0}});
    std::vector<Vec2> positions;
    for (const Vertex& vertex : straight.Vertices) positions.push_back(vertex.Position);
    // Each point gives two vertices. At the ends both lie on the point itself, which makes the
    // width zero, and in the middle they lie 0.5 to either side, for a thickness of 1.
    EXPECT_EQ(positions, (std::vector<Vec2>{{0, 0}, {0, 0}, {1, 0.5f}, {1, -0.5f}, {2, 0}, {2, 0}}));
    EXPECT_EQ(straight.Vertices[2].Uv.y, 0.5f);

    const Mesh& bent = MeshOf(Line::ConnectionType::Thread, {{0, 0}, {4, 0}, {4, 4}});
    // At the corner (4, 0) the pair moves out along the diagonal, about 0.71 from the point
    // instead of 0.5. That keeps both arms 1 thick; an offset of 0.5 would pinch the bend.
    EXPECT_LT(glm::distance(bent.Vertices[2].Position, Vec2(3.5f, 0.5f)), 0.001f);
    EXPECT_LT(glm::distance(bent.Vertices[3].Position, Vec2(4.5f, -0.5f)), 0.001f);
}

TEST_F(DrawingTest, HowManyQuadsALineHas) {
    using enum Line::ConnectionType;
    const std::vector<Vec2> five{{0, 0}, {2, 0}, {3, 2}, {1, 4}, {-1, 2}};
    // A quad is two triangles, hence six indices.
    const auto quads = [](const Mesh& mesh) { return mesh.Triangles.size() / 6; };
    EXPECT_EQ(quads(MeshOf(Brick, five)), 2u);
    // Five points have four segments, and closing the loop adds a fifth. With smooth at 3 each
    // segment is cut in three, giving 4 * 3 = 12.
    EXPECT_EQ(quads(MeshOf(Chain, five)), 4u);
    EXPECT_EQ(quads(MeshOf(Chain, five, true)), 5u);
    EXPECT_EQ(quads(MeshOf(Thread, five, true)), 5u);
    EXPECT_EQ(quads(MeshOf(Thread, five, false, 3)), 12u);
    EXPECT_EQ(quads(MeshOf(Thread, {})), 0u);
}

TEST_F(DrawingTest, AColourHookDrivesOnlyTheGraphicOfItsTarget) {
    Node& node = World::Current().Root().CreateChild("Sparks");
    Particles& particles = node.Add<Particles>();
    SetSpriteColor& hook = node.Add<SetSpriteColor>();
    particles.SetAlpha(0.5f);
    hook.SetColor(ItemColor::Red);
    // Until a target is chosen the hook leaves the particles alone and reports white.
    EXPECT_EQ(particles.GetColor(), Color::White().WithAlpha(0.5f));
    EXPECT_EQ(hook.GetColor(), Color::White());

    hook.SetTarget(SetSpriteColor::Target::ParticleSystem);
    hook.SetColor(ItemColor::Red, false);
    // The hook replaces the colour but keeps the alpha of 0.5 that the particles had before.
    EXPECT_EQ(particles.GetColor(), RealColors::Get(ItemColor::Red).WithAlpha(0.5f));
    hook.SetColor(ItemColor::Blue);
    EXPECT_EQ(hook.GetColor(), RealColors::Get(ItemColor::Blue));
    // Particles are not a sprite target, so the sprite is dropped and none is reported back.
    hook.SetSprite(Sprite::Named("board/chip_red"));
    EXPECT_FALSE(hook.GetSprite());
}

TEST_F(DrawingTest, ALineIsRebuiltOnlyWhenSomethingChanged) {
    Node& node = World::Current().Root().CreateChild("Line");
    const MeshRenderer& holder = node.Add<MeshRenderer>();
    Line& line = node.Add<Line>();
    line.AddPoint({0, 0});
    line.AddPoint({1, 0});
    line.Update();
    // Update rebuilds the mesh and clears the flag, which the following calls are measured
    // against.
    EXPECT_FALSE(line.changed);
    EXPECT_EQ(holder.GetMesh().Vertices.size(), 4u);
    // None of these four calls is a change: index 2 is past the end, -1 is before the start, point
    // 1 is already at (1, 0) and the thickness is already 1. Indexes out of range are ignored.
    line.ChangePoint(2, {5, 5});
    line.ChangePoint(-1, {5, 5});
    line.ChangePoint(1, {1, 0});
    line.SetThickness(1);
    EXPECT_FALSE(line.changed);
    line.ChangePoint(1, {2, 0});
    EXPECT_TRUE(line.changed);
}

TEST_F(DrawingTest, AWallRunHasABarForEachEdgeAndCapsAtItsEndsOnly) {
    // A | stands for a wall on the left side of its cell. The one at x = 0 lies on the outer edge
    // and gets no bar, which leaves a run of two edges between the columns.
    Play("S| S| / S S|");
    const Mesh& mesh = ILiveContent::GetAll<ILevelExtension>().at(0)->GetNode().Get<MeshRenderer>()->GetMesh();
    std::vector<int2> centers;
    for (size_t i = 0; i < mesh.Vertices.size(); i += 4) {
        // Vertices i and i + 3 are opposite corners, so their sum is twice the centre. Counted in
        // half cells the centres are whole numbers: a bar from (1, 0) to (1, 1) is centred on (1,
        // 0.5) and gives (2, 1).
        const Vec2 halfCells =
            (mesh.Vertices[i].Position + mesh.Vertices[i + 3].Position) / Project::main()->slot_offset;
        centers.push_back({static_cast<int>(std::lround(halfCells.x)), static_cast<int>(std::lround(halfCells.y))});
    }
    EXPECT_THAT(centers, testing::UnorderedElementsAre(int2{2, 1}, int2{2, 3}, int2{2, 0}, int2{2, 4}));
}

TEST_F(DrawingTest, AWallsBarsAndCapsLieOnTheGrid) {
    Node& node = World::Current().Root().CreateChild("Wall");
    const MeshRenderer& drawer = node.Add<MeshRenderer>();
    BorderRenderer& walls = node.Add<BorderRenderer>();
    walls.corners = true;
    walls.vB = {{0.5f, 0.25f}, {0.75f, 1}};
    // Each quad in cells, and the texture's v at its bottom left and top right.
    const auto quads = [&] {
        std::vector<std::pair<Rect, Vec2>> found;
        const float s = Project::main()->slot_offset;
        for (size_t i = 0; i < drawer.GetMesh().Vertices.size(); i += 4) {
            const Vertex& bl = drawer.GetMesh().Vertices[i];
            const Vertex& tr = drawer.GetMesh().Vertices[i + 3];
            found.push_back({{bl.Position / s, tr.Position / s}, {bl.Uv.y, tr.Uv.y}});
        }
        return found;
    };
    const auto near = [](Rect a, Rect b) {
        return glm::distance(a.Min, b.Min) < 0.001f && glm::distance(a.Max, b.Max) < 0.001f;
    };

    walls.Rebuild({{2, 3}}, {});
    auto single = quads();
    // One bar and a cap at either end, the bars coming before the caps.
    ASSERT_EQ(single.size(), 3u);
    EXPECT_TRUE(near(single[0].first, {{1.9f, 3}, {2.1f, 4}}));
    // A vertical bar shows its image from the top of the picture at its foot.
    EXPECT_EQ(single[0].second, Vec2(0.75f, 0));
    EXPECT_TRUE(near(single[1].first, Rect::Around({2, 3}, Vec2(0.2f))));
    EXPECT_TRUE(near(single[2].first, Rect::Around({2, 4}, Vec2(0.2f))));

    // The offset lengthens the run by 0.1 at its foot and at its top. The joint at y = 4 is
    // neither lengthened nor capped, and the caps stay on the grid points.
    walls.vBorderEndOffset = {0, 0.1f};
    walls.Rebuild({{2, 3}, {2, 4}}, {});
    auto run = quads();
    ASSERT_EQ(run.size(), 4u);
    // Only the run's ends reach further.
    EXPECT_TRUE(near(run[0].first, {{1.9f, 2.9f}, {2.1f, 4}}));
    EXPECT_TRUE(near(run[1].first, {{1.9f, 4}, {2.1f, 5.1f}}));
    EXPECT_TRUE(near(run[2].first, Rect::Around({2, 3}, Vec2(0.2f))));
    EXPECT_TRUE(near(run[3].first, Rect::Around({2, 5}, Vec2(0.2f))));

    // A horizontal run that begins where a vertical one ends: each caps the shared point, even without bars.
    walls.hBorderScale = {1, 0};
    walls.Rebuild({{2, 3}}, {{2, 4}});
    auto bent = quads();
    // One vertical bar and two caps for each of the two runs. The horizontal bar has a scale of
    // zero and adds no quad.
    ASSERT_EQ(bent.size(), 5u);
    EXPECT_TRUE(near(bent[1].first, Rect::Around({2, 4}, Vec2(0.2f))));
    EXPECT_TRUE(near(bent[4].first, Rect::Around({2, 4}, Vec2(0.2f))));
    // The list holds what the last Rebuild was given, not what earlier ones added.
    EXPECT_EQ(walls.verticalBorders, (std::vector<int2>{{2, 3}}));
}

TEST_F(DrawingTest, TheGravityWaveNudgesItsPathInOrderAndRepeatsUntilStopped) {
    Play("g*> p> o> b");
    const auto isNudged = [](int x) { return At(x, 0).chip()->animator->IsPlaying("HintAntiGravitation"); };
    Wait(1);
    Service<SignalBus>().Fire(ActivateAntiGravitationEffectSignal{true});
    Wait(0.2f);
    // After 0.2 the wave has reached x = 1 but not x = 3, which it nudges by 0.5. A wait much
    // longer than the first would lose the difference.
    EXPECT_TRUE(isNudged(1));
    EXPECT_FALSE(isNudged(3));
    Wait(0.3f);
    EXPECT_TRUE(isNudged(3));
    Wait(2);
    EXPECT_EQ(ILiveContent::Count<AntigravitationEffect>(), 0);

    // Waits for the wave to come back by itself, for at most 720 frames, and stops at the first
    // frame that shows it.
    for (int frame = 0; frame < 12 * 60 && !ILiveContent::Contains<AntigravitationEffect>(); ++frame) board.Step();
    EXPECT_EQ(ILiveContent::Count<AntigravitationEffect>(), 1);
    // The effect has to be gone as soon as the signal is fired, as no frame is stepped before the
    // count.
    Service<SignalBus>().Fire(ActivateAntiGravitationEffectSignal{false});
    EXPECT_EQ(ILiveContent::Count<AntigravitationEffect>(), 0);
}

TEST_F(DrawingTest, EveryContentHasTheClipOrTheEffectThatShowsItsEnd) {
    for (const ISlotContent* content : Content::GetTemplateList<ISlotContent>()) {
        const std::vector<std::string> names = GetClipNames(content->GetNode());
        // binary_search needs the names sorted, so GetClipNames has to return them in order.
        if (!std::ranges::binary_search(names, "Destroying")) continue;
        const Ref<ClipPlayer> player = content->GetNode().Get<ClipPlayer>();
        // The ASSERT leaves the test when the player is missing, before the next line uses it.
        ASSERT_TRUE(player && content->GetNode().Get<ContentAnimator>()) << content->name();
        EXPECT_TRUE(content->destroyingEffect.Get() || player->Has("LayerDown")) << content->name();
    }
}

TEST_F(DrawingTest, AHintFinishesItsRoundWhenAHintedChipIsHitOrATutorialStarts) {
    Play("g p o");
    Session().settings.showHints = true;
    IChip& nudging = *At(0, 0).chip();
    At(1, 0).chip()->Flashing();
    nudging.Hint(int2::right);
    Wait(0.5f);
    At(1, 0).Hit();
    board.Step(2);
    // The hint is over two frames after the neighbour was hit, but its clip runs on to its end, so
    // the chip does not jump back in the middle of a nudge.
    EXPECT_FALSE(nudging.IsHint());
    EXPECT_TRUE(nudging.animator->IsPlaying("HintRight"));
    Wait(1.5f);
    EXPECT_FALSE(nudging.IsPlaying());

    Session().TutorialActive.Set(true);
    nudging.Hint(int2::right);
    // During a tutorial a new hint is refused outright, even with hints switched on.
    EXPECT_FALSE(nudging.IsHint());
}

}  // namespace
}  // namespace pawlora
