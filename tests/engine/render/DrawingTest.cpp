/*
 * Draws small node trees through the real draw list into a headless picture and compares single
 * pixels with the expected colours. The fixture writes an atlas of one page to the test's
 * resources, which the sprites in the markup then use. A test makes nodes, calls Draw to build and
 * present a frame, and then samples the picture with At, which shows the frame presented last.
 * Some tests look at the number of batches or at the page's texture instead.
 */
#include <gmock/gmock.h>

#include "engine/platform/headless/HeadlessVideo.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "support/WorldTest.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it stands in the namespace of Pixel and
// not in the unnamed one. Alpha is left out, so two colours that differ only there print alike in
// a failure.
void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}", pixel.R, pixel.G, pixel.B);
}

namespace {

constexpr Pixel Black{0, 0, 0, 255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

class DrawingTest : public WorldTest {
protected:
    /// "flag" is red above and blue below; "frame" is green in a red border 100 units wide.
    DrawingTest() {
        Bitmap page(60, 30, Red);
        // Columns 0 to 29 hold the flag, blue from row 15 down. The green square of 10 pixels sits
        // in the middle of the other 30 columns, which leaves 10 red pixels on each side of it.
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 60; ++x) {
                if (x < 30 && y >= 15) page.At(x, y) = Blue;
                if (x >= 40 && x < 50 && y >= 10 && y < 20) page.At(x, y) = Green;
            }
        }
        resources.Write("Atlas/index.txt",
                        "page page.png 60 30 0\n"
                        "sprite flag 0 0 28 30 200 200 0 0 0 0\n"
                        "sprite frame 30 0 30 30 300 300 100 100 100 100\n");
        page.SavePng(resources.Path() / "Atlas/page.png");
    }

    const Frame& Draw() {
        const Frame& frame = list.Build(world.Root());
        video.Present(frame);
        return frame;
    }

    // Takes a point in the units of the node tree, with the origin at the middle of the screen and
    // y pointing up, and reads the window pixel it falls in.
    Pixel At(Vec2 point) const {
        const Vec2 pixel = video.GetViewport().ToWindow(point);
        return video.Picture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    HeadlessVideo video{{270, 480}};
    DrawList list{video};
};

TEST_F(DrawingTest, DrawsWhatTemplatesDescribe) {
    struct Case {
        const char* Content;
        std::vector<std::pair<Vec2, Pixel>> Expected;
    };
    // Points are chosen just inside or outside an edge. With keepAspect the square flag in an 800
    // by 200 node is 200 wide and ends at x 100, so 90 is red and 120 is black. A fill of 0.25 on
    // a 400 wide node covers x -200 to -100. In the 900 wide frame the border keeps its 100 units,
    // so green reaches 350 and x 400 is red. In the layer case the UI node wins with order -5 over
    // a node of order 9.
    const Case cases[] = {
        {R"(<Node><Image sprite="flag"/></Node>)", {{{0, 50}, Red}, {{0, -50}, Blue}, {{0, 110}, Black}}},
        {R"(<Node rotation="90"><Image sprite="flag"/></Node>)", {{{-50, 0}, Red}, {{50, 0}, Blue}}},
        {R"(<Node size="200" pivot="top"><Image sprite="flag" flipY="true"/></Node>)",
         {{{0, -50}, Blue}, {{0, -150}, Red}}},
        {R"(<Node size="800 200"><Image sprite="flag" keepAspect="true"/></Node>)",
         {{{90, 50}, Red}, {{120, 50}, Black}}},
        {R"(<Node size="200 400"><Image sprite="flag" mode="Tiled"/></Node>)", {{{0, 50}, Blue}, {{0, -50}, Red}}},
        {R"(<Node size="900"><Image sprite="frame"/></Node>)",
         {{{280, 280}, Green}, {{400, 0}, Red}, {{0, -400}, Red}}},
        {R"(<Node size="400"><Image color="#FF0000" fill="0.25"/></Node>)", {{{-110, 0}, Red}, {{-90, 0}, Black}}},
        {R"(<Node size="400"><Image color="#FF0000"/><Node size="400"><Image color="#00FF00" additive="true"/></Node></Node>)",
         {{{0, 0}, {255, 255, 0, 255}}}},
        // Alpha multiplies down, and the diagonal between a quad's triangles is drawn once.
        {R"(<Node alpha="0.5"><Node size="400" alpha="0.8"><Image color="#FF0000"/></Node></Node>)",
         {{{2, 2}, {102, 0, 0, 255}}, {{90, -20}, {102, 0, 0, 255}}}},
        // A mask cuts a picture, and does not squeeze it.
        {R"(<Node size="400 100" at="0 50"><Mask/><Node at="0 -50"><Image sprite="flag"/></Node></Node>)",
         {{{0, 20}, Red}, {{0, -20}, Black}}},
        {R"(<Node layer="UI" order="-5"><Node size="100"><Image color="#FF0000"/></Node></Node>
            <Node order="9" size="200"><Image color="#00FF00"/></Node>
            <Node size="300"><Image color="#0000FF"/></Node>)",
         {{{0, 0}, Red}, {{70, 0}, Green}, {{120, 0}, Blue}}},
        // The second flag can share the first one's draw call only if it does not cover the bar, which it does once
        // the bar is turned.
        {R"(<Node at="-150 0" size="100"><Image sprite="flag"/></Node>
            <Node size="20 300" rotation="90"><Image color="#00FF00"/></Node>
            <Node at="100 0" size="100"><Image sprite="flag"/></Node>)",
         {{{100, 5}, Red}, {{0, 5}, Green}, {{-150, 5}, Green}}},
        {R"(<Node size="400"><Image enabled="false"/></Node><Node size="400" active="false"><Image/></Node>)",
         {{{0, 0}, Black}}},
    };
    for (const auto& [content, expected] : cases) {
        // The extra node gives cases with several top nodes a single parent, so that one Destroy
        // clears the screen for the next case.
        Node& node = Make(fmt::format("<Node>{}</Node>", content));
        Draw();
        for (const auto& [point, pixel] : expected)
            EXPECT_EQ(At(point), pixel) << content << " at " << point.x << " " << point.y;
        node.Destroy();
    }
}

TEST_F(DrawingTest, OnePageIsOneDrawCallAcrossMasksAndUnseenPagesAreNotRead) {
    Make(R"(<Node><Image sprite="flag"/><Node size="50"><Mask/><Node><Image sprite="frame"/></Node></Node></Node>)");
    // This flag is far off the screen and has its colours shifted, yet it must add no batch to the
    // one that the visible sprites share.
    Make(R"(<Node at="5000 0"><Image sprite="flag"/></Node>)").Get<Image>()->SetHsv({90, 1, 1});
    EXPECT_EQ(Draw().Batches.size(), 1);

    // With the file gone, a further frame can only be drawn from what is already in memory.
    std::filesystem::remove(resources.Path() / "Atlas/page.png");
    EXPECT_EQ(Draw().Batches.size(), 1);
}

TEST_F(DrawingTest, APageLetGoWhileItWasOffTheScreenIsReadAgainWhenItIsNextDrawn) {
    Node& flag = Make(R"(<Node><Image sprite="flag"/></Node>)");
    const TexturePage& page = *Sprite::Find("flag").Entry().Page;
    Draw();
    flag.SetActive(false);
    // Runs at most six seconds of frames and stops as soon as the texture is gone.
    for (int frame = 0; frame < 6 / FrameSeconds && page.HasTexture(); ++frame) {
        RunFrames();
        Draw();
    }
    // Without this the checks below would also pass for a texture that had never been let go.
    ASSERT_FALSE(page.HasTexture());

    flag.SetActive(true);
    RunFrames();
    Draw();
    EXPECT_TRUE(page.HasTexture());
    EXPECT_EQ(At({0, 50}), Red);
}

TEST_F(DrawingTest, AGreySpriteKeepsTheBrightnessOfItsColours) {
    Make(R"(<Node><Image sprite="flag"/></Node>)").Get<Image>()->SetHsv(Hsv::Grey());
    Draw();
    // Red weighs about 0.299 in the usual luma formula, and 0.299 * 255 is 76. A plain mean of the
    // channels would give 85.
    EXPECT_EQ(At({0, 50}), (Pixel{76, 76, 76, 255}));
}

TEST_F(DrawingTest, AShineLightsOnlyItsBand) {
    Make(R"(<Node size="800 100"><Image color="#600000"/></Node>)").Get<Image>()->SetShine(0.5f, 0.3f);
    Draw();
    EXPECT_GT(At({0, 0}).R, 0xB0);
    // x 300 is 0.875 of the way across the 800 wide node, well away from the band around the
    // middle, and keeps its colour.
    EXPECT_EQ(At({300, 0}).R, 0x60);
    EXPECT_EQ(At({0, 70}), Black);
}

TEST_F(DrawingTest, ALetterIsCentredInsideItsOutline) {
    Make(R"(<Node><Label text="I" fontSize="500" color="#00FF00" outline="40" outlineColor="#FF0000"/></Node>)");
    Draw();
    EXPECT_EQ(At({0, 0}), Green);
    // The points come in opposite pairs, so a letter shifted to one side would miss the outline on
    // the other. At 1.7 times the distance they are past the outline.
    for (const Vec2 rim : {Vec2(60, 0), Vec2(-60, 0), Vec2(0, 204), Vec2(0, -204)}) {
        EXPECT_EQ(At(rim), Red) << rim.x << " " << rim.y;
        EXPECT_EQ(At(rim * 1.7f), Black);
    }
}

/// A letter that a pulse or a zoom blows up is drawn as fine as one of that size.
TEST_F(DrawingTest, AMagnifiedLetterIsAsSharpAsALargeOne) {
    // The pixels of a row across the letter that are neither background nor letter.
    const auto blurred = [&](std::string_view content) {
        Node& node = Make(content);
        Draw();
        int count = 0;
        // Only the green channel is looked at: near 0 is background, near 255 is letter, and what
        // lies between is a soft edge.
        for (float x = -120; x <= 120; x += 4) count += At({x, 0}).G > 25 && At({x, 0}).G < 230;
        node.Destroy();
        return count;
    };
    const int large = blurred(R"(<Node><Label text="I" fontSize="240" color="#00FF00"/></Node>)");
    // A count of zero would mean that the samples missed the letter's edges, and the comparison
    // below would prove little.
    EXPECT_GE(large, 1);
    // A size of 40 scaled by 6 equals the large letter's 240. The second scale is uneven, and the
    // sampled row runs along its larger axis.
    for (const std::string_view scale : {"6", "6 3"}) {
        const int magnified =
            blurred(fmt::format(R"(<Node scale="{}"><Label text="I" fontSize="40" color="#00FF00"/></Node>)", scale));
        EXPECT_LE(magnified, large + 1) << scale;
    }
}

}  // namespace
}  // namespace engine
