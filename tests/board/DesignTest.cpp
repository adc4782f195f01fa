/*
 * Checks that level designs survive being written and read back, that damaged ones are refused
 * with a telling message, and that sound ones play as drawn, then checks the floor mesh that is
 * built from a list of cells and a frame. The refusal tests bake a sound sketch and either bake a
 * bad variant of it or replace a piece of its XML, so they depend on the exact text that the
 * baking gives. The playing tests open a small grid and look at the board once it has settled. The
 * floor tests take the mesh apart into quads of six indices and tell the pieces apart by markers
 * in the second texture coordinates.
 */
#include "board/BoardTest.h"
#include "board/extensions/AntiGravitation.h"
#include "board/field/SlotMesh.h"
#include "board/session/FirstColoring.h"
#include "levels/sketch/LevelSketch.h"

namespace pawlora {
namespace {

using enum ItemColor;
using testing::ElementsAre;
using Designs = BoardTest;

// The tests below replace exact pieces of the XML that this bakes to, such as size="(4, 3)" and
// mask="0,1,2", so a change here has to be carried over to them. The bottom row is y 0, which puts
// "Q" at (0, 1).
const std::string Sample = BakeLevel(R"(
    number 12
    chapter 3
    group 2
    colors rgb
    goal flowers rg 2
    drop S 3
    board
    E  .  Wrg T1
    Q  _  .|  t1<
    _  _  C2  r
)");

std::string Written(const LevelDesign& design) {
    pugi::xml_document document;
    design.Serialize(document.append_child("level"));
    // Serialize writes no <editor> element, but the parser refuses a level that lacks one.
    document.first_child().append_child("editor");
    return Xml::ToText(document);
}

TEST_F(Designs, SurviveBeingWrittenAndReadBack) {
    const auto design = LevelDesign::Parse(Sample, "sample");
    EXPECT_EQ(design->LevelData, (LevelData{3, 2, 12}));
    EXPECT_THAT(design->goals.at(0)["target_color_layers0"].Colors, ElementsAre(Red, Green));
    EXPECT_EQ(design->extensions.size(), 2u);
    EXPECT_EQ(design->bigObjects.at(0).position, (int2{0, 1}));

    const auto copy = LevelDesign::Parse(Written(*design), "copy");
    EXPECT_EQ(Written(*copy), Written(*design));
    // A value that the writer dropped would be missing from both texts, which would still be
    // equal. Only comparing the copy's parameters with those first read reveals such a loss.
    for (size_t i = 0; i < design->slots.size(); ++i) {
        for (size_t k = 0; k < design->slots[i].content.size(); ++k)
            EXPECT_EQ(copy->slots.at(i).content.at(k).parameters, design->slots[i].content[k].parameters);
    }
}

TEST_F(Designs, AMalformedOneFailsWithTheFileAndTheReason) {
    struct Case {
        const char *Sound, *Damaged, *Reason;
    };
    // The positions follow from the 4 by 3 board, whose last column is 3. A Shell reaches one
    // column to the right of its position, so at (3, 2) it needs a slot at (4, 2). Moving the slot
    // at (1, 0) to (0, 0) makes a duplicate, and moving it to (4, 0) takes it off the board.
    const Case cases[] = {
        {"</level>", "", "line"},
        {"moves=\"20\"", "", "lacks the attribute \"moves\""},
        {"moves=\"20\"", "moves=\"2x\"", "\"2x\" is not a valid number"},
        {"<editor", "<writer", "lacks the element <editor>"},
        {"size=\"(4, 3)\"", "size=\"4 3\"", "Can't to parse"},
        {"size=\"(4, 3)\"", "size=\"(99999, 99999)\"", "cells across"},
        {"color=\"3\"", "color=\"4\"", "may have 1 to 3"},
        {"position=\"(1, 0)\"", "position=\"(0, 0)\"", "two slots at (0, 0)"},
        {"color_0=\"Red\"", "color_0=\"9\"", "not a colour"},
        {"/3.Chapter/2.Group", "", "names no chapter"},
        // Designs that read well but could not be played.
        {"<bigObject position=\"(0, 1)\"", "<bigObject position=\"(3, 2)\"",
         "\"bigObjects\" has a Shell at (3, 2) that covers (4, 2), where there is no slot"},
        {"<bigObject position=\"(0, 1)\"", "<bigObject position=\"(-1, -1)\"",
         "covers (-1, -1), where there is no slot"},
        {"moves=\"20\"", "moves=\"0\"", "\"moves\" is 0"},
        {"moves=\"20\"", "moves=\"-3\"", "\"moves\" is -3"},
        {"moves=\"20\"", "moves=\"2147483647\"", "\"moves\" is 2147483647, but a level has at most 999"},
        {"position=\"(1, 0)\"", "position=\"(4, 0)\"", "The slot at (4, 0) lies outside \"size\" (4, 3)"},
        {"position=\"(1, 0)\"", "position=\"(1, -1)\"", "The slot at (1, -1) lies outside"},
        {"size=\"(4, 3)\"", "size=\"(0, 0)\"", "\"size\" is (0, 0)"},
        {"size=\"(4, 3)\"", "size=\"(4, 0)\"", "\"size\" is (4, 0)"},
        {"deep=\"0\" deepHeight=\"3\"", "deep=\"1\" deepHeight=\"0\"", "\"deepHeight\" is 0"},
        {"mask=\"0,1,2\"", "mask=\"0,0,0\"", "\"mask\" names Red twice"},
    };
    for (const Case& each : cases) {
        // If the sample no longer contains the sound text, the replacement changes nothing, the
        // parse succeeds and the case fails, so an outdated case can't pass unnoticed.
        EXPECT_THAT([&] { LevelDesign::Parse(ReplaceAll(Sample, each.Sound, each.Damaged), "12.xml"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(testing::StartsWith("12.xml: "), testing::HasSubstr(each.Reason))));
    }
}

/// Three colours, and a goal of each kind.
constexpr const char* GoalsSketch = R"(
    colors rgb
    stars 100 200 300
    {}
    board
    C1 . Wr .
    .  . .  .
)";

// A zero among the colour counts is allowed as long as another count is above it. The flower line
// makes two targets, numbered from 0: red with green, two of them, and blue, three of them.
constexpr const char* EveryGoal = R"(
    goal colors 5 0 4
    goal flowers rg 2 b 3
    goal StoneGoal 7
    goal CrateGoal
    goal ingredients 4 2
    goal star
)";

TEST_F(Designs, AGoalThatIsMetBeforeTheFirstMoveOrAsksForWhatIsNotInPlayIsRefused) {
    const auto sketch = [](std::string_view goals) { return BakeLevel(fmt::format(GoalsSketch, goals)); };
    const std::string sound = sketch(EveryGoal);
    EXPECT_NO_THROW(LevelDesign::Parse(sound, "12.xml"));
    const auto damaged = [&](const char* part, const char* damage) {
        // Without this check, a part that is no longer in the XML would give back the sound text,
        // and the case would fail further down without saying why.
        EXPECT_THAT(sound, testing::HasSubstr(part));
        return ReplaceAll(sound, part, damage);
    };
    // The numbers after "goal colors" become count_0, count_1 and so on, and "count" holds how
    // many there are. So "0 0" is reported as count_0 to count_1, four numbers are too many for
    // three colours, and "5 0 4" in the sound sketch gives the count of 3 that is damaged here.
    const std::pair<std::string, const char*> cases[] = {
        {sketch(""), "\"goals\" is empty"},
        {sketch("goal PebbleGoal 3"), "\"goals\" has a goal \"PebbleGoal\", which the game does not know"},
        {sketch("goal colors 0 0"), "ColorCollectionGoal: \"count_0\" to \"count_1\" are all 0"},
        {sketch("goal colors 0"), "ColorCollectionGoal: \"count_0\" is 0, but it must be at least 1"},
        {sketch("goal colors -2 3"), "ColorCollectionGoal: \"count_0\" is -2, but it must be at least 0"},
        {sketch("goal colors 1 1 1 1"), "ColorCollectionGoal: \"count\" is 4, but the level has 3 colours"},
        {damaged(R"(name="count" value="3")", R"(name="count" value="0")"),
         "\"count\" is 0, but it must be at least 1"},
        {damaged(R"(name="count_0" value="5")", R"(name="count_0" value="NaN")"), "\"count_0\" is not a number"},
        {sketch("goal flowers rg 0"), "ColoredLayerCollectionGoal: \"target_item_count0\" is 0"},
        // The later of the two is all that the goal would ask for.
        {sketch("goal flowers rg 4 rg 0"),
         "ColoredLayerCollectionGoal: \"target_color_layers1\" names the flower of \"target_color_layers0\""},
        {damaged(R"(color_0="Blue")", R"(color_0="Purple")"),
         "ColoredLayerCollectionGoal: \"target_color_layers1\" names Purple, but the level has 3 colours"},
        {damaged(R"(color_0="Blue")", R"(color_0="Unknown")"), "\"target_color_layers1\" names no colour"},
        {sketch("goal StoneGoal 0"), "StoneGoal: \"count\" is 0"},
        {sketch("goal StoneGoal"), "StoneGoal: \"count\" is missing"},
        {sketch("goal GlassGoal"), "GlassGoal: it asks for every Glass, but the board has none"},
        {sketch("goal ingredients 0 2"), "IngredientsGoal: \"target\" is 0"},
        {sketch("goal ingredients 3 0"), "IngredientsGoal: \"active\" is 0"},
        {damaged(R"(star1="100")", R"(star1="0")"),
         "SingleStarGoal: \"star1\" is 0, which the level reaches before its first move"},
    };
    for (const auto& [text, reason] : cases) {
        // The type matters here: these texts are well-formed, so the refusal has to be a
        // LevelDesignError, where the test of malformed designs accepts any std::runtime_error.
        EXPECT_THAT([&] { LevelDesign::Parse(text, "12.xml"); },
                    testing::ThrowsMessage<LevelDesignError>(
                        AllOf(testing::StartsWith("12.xml: "), testing::HasSubstr(reason))));
    }
}

TEST_F(Designs, AMaskMayRepeatOnlyTheColoursThatAreDrawnForEachSessionOrNotInPlay) {
    // The second mask names Red again in its fourth place. "0,0,0" is refused in the test of
    // malformed designs because its repeats fall among the three colours in play.
    for (const char* mask : {"100,1,100", "0,1,2,0"}) {
        const std::string xml = ReplaceAll(Sample, "mask=\"0,1,2\"", fmt::format("mask=\"{}\"", mask));
        // Here r_colors is switched on as well, while the loop below leaves it at 0.
        EXPECT_NO_THROW(LevelDesign::Parse(ReplaceAll(xml, "r_colors=\"0\"", "r_colors=\"1\""), "drawn")) << mask;
    }
    // The sample has three colours in play, so the fourth entry of a fixed list paints nothing.
    for (const char* mask : {"100,1,100", "0,1,2,2"}) {
        const std::string xml = ReplaceAll(Sample, "mask=\"0,1,2\"", fmt::format("mask=\"{}\"", mask));
        EXPECT_NO_THROW(LevelDesign::Parse(xml, "fixed")) << mask;
    }
}

TEST_F(Designs, TheMaskFollowsTheListOrTheSeed) {
    LevelDesign design;
    design.number = 12;
    // The seed is fixed at 9, so this order is repeatable. A change to the way colours are drawn
    // shows up here as a different order.
    EXPECT_THAT(DrawColorMask(design, 9).Values(), ElementsAre(Yellow, Purple, Orange, Blue));
    design.randomizeColors = false;
    EXPECT_THAT(DrawColorMask(design, 9).Values(), ElementsAre(Red, Green, Yellow, Blue));
    // The list names five of the six colours, so the Unknown in second place can only become
    // Yellow. Four colours are in play, so the result stops after Blue, and Purple and Orange are
    // still not free to fill the gap.
    design.mask = {Red, Unknown, Green, Blue, Purple, Orange};
    EXPECT_THAT(DrawColorMask(design, 9).Values(), ElementsAre(Red, Yellow, Green, Blue));
}

TEST_F(Designs, OpenChipsAvoidTheirNeighboursAndShowThroughTheMask) {
    // The open chip at (1, 0) has yellow on its left and purple on its right and above it. Of the
    // three colours in play that leaves orange.
    const auto level = LevelDesign::Parse(BakeLevel("colors pyo\ngoal colors 1\nboard\n- p -\ny . p"), "level");
    const SessionInfo session(*level);
    std::vector<ItemColor> shown;
    for (SlotSettings& slot : session.design->slots) shown.push_back((*slot.chip())["color"].ItemColor);
    EXPECT_THAT(shown, ElementsAre(Yellow, Orange, Purple, Purple));
    // The session colours a design of its own. The level that it was given keeps the chip open, so
    // another session can start from it afresh.
    EXPECT_EQ((*level->slots[1].chip())["color"].ItemColor, Unknown);
}

TEST_F(Designs, ADeepLevelPlaysInItsTopRows) {
    std::string xml = BakeLevel("goal star\nboard\nr r g r\nb y b y\ny b y b\nb y b y");
    // The sketch still bakes four rows of slots, and only the declared size shrinks to two. The
    // rows in play are therefore y 2 and 3, and the slot at (0, 1) below them has to be inactive.
    xml = ReplaceAll(ReplaceAll(xml, "deep=\"0\"", "deep=\"1\""), "size=\"(4, 4)\"", "size=\"(4, 2)\"");
    // This bypasses Play, so the fixture's grid size isn't set for this level and Grid() can't be
    // used on it.
    board.Open(xml);
    EXPECT_FALSE(At(0, 1).isActiveSlot);
    EXPECT_EQ(Count("DeepLevelEdges"), 1);
    // The top row "r r g r" becomes "r r r g". Chips that fall in afterwards may match too, so the
    // score is only held to a minimum.
    Swap({3, 3}, {2, 3});
    EXPECT_GE(Session().GetScore(), 300);
}

TEST_F(Designs, ChipsFallTheWayTheirSlotsPoint) {
    // The red chip goes left from (2, 0) through (1, 0) to (0, 0), whose slot points up, and ends
    // at (0, 1).
    Play("_^ - - / _^ _< r<");
    EXPECT_EQ(Grid(), "r - - / _ _ _");
}

TEST_F(Designs, AChipAtTheEndOfASidewaysFlowStaysThere) {
    // The only empty slot, (1, 0), lies diagonally below the chip. The chip's own slot points
    // left, off the board, so it must not slip down there.
    Play("r< X< / X< _<", "physic Realistic");
    EXPECT_EQ(Grid(), "r X / X _");
}

TEST_F(Designs, ADrawnPathEndsBeforeItMeetsItself) {
    // The arrows form a ring: right from (0, 1), down from (1, 1), left from (1, 0) and up from
    // (0, 0). The path has to stop at (0, 0) with four slots and not list (0, 1) again.
    Play("r*> gv / y^ b<");
    const auto& paths = ILiveContent::GetAll<AntiGravitation>().at(0)->EffectPaths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_THAT(paths[0].Slots, ElementsAre(&At(0, 1), &At(1, 1), &At(1, 0), &At(0, 0)));
}

enum class PieceKind { Fill, Border, OuterCorner, InnerCorner };

// One quad of the mesh, reduced to its bounding box. Image is -1 for the fill, which takes no
// image from the frame.
struct FloorPiece {
    PieceKind Kind;
    Rect Area;
    int Image;  ///< Which of the frame's images, by its x in the atlas.
};

/// Every image gets an x of its own: 0 to 3 the straight borders, 4 to 7 the convex corners, 8 to 11 the concave ones.
SlotFrame FrameOf(float size, float offset = 0) {
    SlotFrame frame{offset, offset, offset, offset, size, size, size, size};
    // The position in this list is the image's number, and PiecesOf splits the numbers at 4 and 8,
    // so the order has to keep borders, convex corners and concave corners together.
    Rect* images[] = {&frame.BL,  &frame.BR,  &frame.BB,  &frame.BT,  &frame.oTL, &frame.oTR,
                      &frame.oBL, &frame.oBR, &frame.iTL, &frame.iTR, &frame.iBL, &frame.iBR};
    // Half a unit of width keeps both edges of image i between i and i + 0.5, so rounding down
    // gives i whichever corner of the quad is looked at.
    for (int i = 0; i < 12; ++i) *images[i] = {{float(i), 0}, {i + 0.5f, 1}};
    return frame;
}

/// The quads of the mesh, two triangles each, in drawing order.
std::vector<FloorPiece> PiecesOf(const SlotMesh& mesh) {
    std::vector<FloorPiece> pieces;
    for (size_t first = 0; first < mesh.triangles.size(); first += 6) {
        // The box starts inside out, so the first vertex replaces both of its corners.
        Rect area{Vec2(1e9f), Vec2(-1e9f)};
        for (size_t i = first; i < first + 6; ++i) {
            area.Min = glm::min(area.Min, mesh.vertices[mesh.triangles[i]]);
            area.Max = glm::max(area.Max, mesh.vertices[mesh.triangles[i]]);
        }
        const Vec2 image = mesh.uv2[mesh.triangles[first]];
        const int index = image == SlotMesh::FillMark ? -1 : static_cast<int>(std::floor(image.x));
        pieces.push_back({index < 0   ? PieceKind::Fill
                          : index < 4 ? PieceKind::Border
                          : index < 8 ? PieceKind::OuterCorner
                                      : PieceKind::InnerCorner,
                          area, index});
    }
    return pieces;
}

TEST(BoardFloor, IsFramedAlongItsOutline) {
    // A side without thickness loses its border and the two corners that touch it, which leaves a
    // single cell with three borders and two corners.
    SlotFrame noRight = FrameOf(0.25f);
    noRight.sizeRight = 0;
    struct Case {
        std::vector<int2> Cells;
        SlotFrame Frame;
        std::array<int, 4> FillsBordersOuterInner;
        float BorderLength;
    };
    // The lengths start from the cells' outer sides. The L of three cells has 8, and its concave
    // corner takes 0.25 from each of the two borders beside it, which leaves 7.5. An inset of 0.25
    // shortens the outline by 0.5 at each of the five convex corners and lengthens it by 0.5 at
    // the concave one: 8 - 2.5 + 0.5 - 0.5 = 5.5. Two cells that meet at a corner have two concave
    // corners when flush, so 8 - 1 = 7. Inset, they part into two squares with sides of 0.5, so 4.
    const Case cases[] = {
        {{{0, 0}}, FrameOf(0.25f), {1, 4, 4, 0}, 4},
        {{{0, 0}}, noRight, {1, 3, 2, 0}, 3},
        {{{0, 0}, {1, 0}, {0, 1}}, FrameOf(0.25f), {3, 8, 5, 1}, 7.5f},
        {{{0, 0}, {1, 0}, {0, 1}}, FrameOf(0.25f, 0.25f), {3, 8, 5, 1}, 5.5f},
        {{{0, 0}, {1, 1}}, FrameOf(0.25f), {2, 8, 6, 2}, 7},
        {{{0, 0}, {1, 1}}, FrameOf(0.25f, 0.25f), {2, 8, 8, 0}, 4},
    };
    for (const Case& each : cases) {
        SlotMesh mesh;
        mesh.Build(each.Cells, each.Frame, 1);
        std::array<int, 4> counts{};
        float length = 0;
        for (const FloorPiece& piece : PiecesOf(mesh)) {
            ++counts[static_cast<int>(piece.Kind)];
            const Vec2 size = piece.Area.Size();
            // Borders in these cases are at least 0.5 long and 0.25 thick, so the longer side is
            // the length.
            if (piece.Kind == PieceKind::Border) length += std::max(size.x, size.y);
        }
        EXPECT_EQ(counts, each.FillsBordersOuterInner);
        EXPECT_FLOAT_EQ(length, each.BorderLength);
    }
}

TEST(BoardFloor, PlacesEachPieceOnItsSideWithItsImage) {
    SlotMesh mesh;
    // With a frame as thick as a cell, the pieces are unit squares in a 3 by 3 block round the
    // cell. Their corners are whole numbers, so areas can be compared exactly.
    mesh.Build({{0, 0}}, FrameOf(1), 1);
    const auto pieces = PiecesOf(mesh);
    const auto at = [&](Rect area) {
        const auto found = std::ranges::find(pieces, area, &FloorPiece::Area);
        return found != pieces.end() ? found->Image : -1;
    };
    EXPECT_EQ(at({{0, 0}, {1, 1}}), -1);
    // A side looks its image up by the mirrored side: the right border shows "BL", the top right corner "oBR".
    EXPECT_EQ(at({{1, 0}, {2, 1}}), 0);
    EXPECT_EQ(at({{-1, 0}, {0, 1}}), 1);
    EXPECT_EQ(at({{0, 1}, {1, 2}}), 2);
    EXPECT_EQ(at({{0, -1}, {1, 0}}), 3);
    // Corners swap top and bottom but keep left and right, so the top left one shows 6, "oBL", and
    // the bottom left one 4, "oTL".
    EXPECT_EQ(at({{1, 1}, {2, 2}}), 7);
    EXPECT_EQ(at({{-1, 1}, {0, 2}}), 6);
    EXPECT_EQ(at({{-1, -1}, {0, 0}}), 4);
    EXPECT_EQ(at({{1, -1}, {2, 0}}), 5);

    // The concave corner of an L lies in the missing cell, and the border beside it makes room for it.
    mesh.Build({{0, 0}, {1, 0}, {0, 1}}, FrameOf(0.25f), 1);
    const auto bent = PiecesOf(mesh);
    const auto inner = std::ranges::find(bent, PieceKind::InnerCorner, &FloorPiece::Kind);
    ASSERT_NE(inner, bent.end());
    EXPECT_EQ(inner->Area, (Rect{{1, 1}, {1.25f, 1.25f}}));
    EXPECT_EQ(inner->Image, 8);
    // The border above cell (1, 0) starts at 1.25 instead of 1, where the concave corner ends.
    EXPECT_NE(std::ranges::find(bent, Rect{{1.25f, 1}, {2, 1.25f}}, &FloorPiece::Area), bent.end());

    // A repeated cell is refused, and the failed build must not leave the vertices of the L
    // behind.
    EXPECT_THROW(mesh.Build({{0, 0}, {0, 0}}, FrameOf(1), 1), std::invalid_argument);
    EXPECT_TRUE(mesh.vertices.empty());
    const SlotFrame frame = FrameOf(1);
    // Borders exist only for straight sides and concave corners only for diagonal ones, so the
    // wrong kind of side throws.
    EXPECT_THROW(frame.BorderRect(Side::TopRight), std::invalid_argument);
    EXPECT_THROW(frame.InnerCornerRect(Side::Top), std::invalid_argument);
}

/// Cells drawn as rows from the top, '#' for a cell.
std::vector<int2> CellsOf(const std::vector<std::string>& rows) {
    std::vector<int2> cells;
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
            // The last row gets y 0, so {"#.", ".#"} gives (0, 1) and (1, 0).
            if (rows[row][column] == '#') cells.push_back(int2(int(column), int(rows.size() - 1 - row)));
        }
    }
    return cells;
}

/// The first few points of a grid over the cells and round them that the mesh covers more or less often than it should:
/// once inside a cell and within `band` of one, else never.
std::vector<Vec2> MiscoveredPoints(const SlotMesh& mesh, const std::vector<int2>& cells, float band) {
    constexpr int PerCell = 20;
    const auto inTriangle = [](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        const auto side = [&](Vec2 from, Vec2 to) {
            return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
        };
        const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
        // Either sign will do, so the winding of a triangle doesn't matter. A point on an edge
        // counts as inside.
        return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
    };
    int2 size(0, 0);
    for (const int2 cell : cells) size = int2(std::max(size.x, cell.x + 1), std::max(size.y, cell.y + 1));
    std::vector<Vec2> wrong;
    // The grid reaches one whole cell beyond the board on each side, so pieces that stray outside
    // the band are noticed too.
    for (int y = -PerCell; y < (size.y + 1) * PerCell; ++y) {
        for (int x = -PerCell; x < (size.x + 1) * PerCell; ++x) {
            // The half step puts the points at 0.025, 0.075 and so on. The edges of cells, bands
            // and insets in these tests are multiples of 0.05, so no point falls on one and
            // rounding can't tip the result.
            const Vec2 p((x + 0.5f) / PerCell, (y + 0.5f) / PerCell);
            int covered = 0;
            // A quad's two triangles share an edge, so a point counts once for each quad.
            for (size_t quad = 0; quad + 6 <= mesh.triangles.size(); quad += 6) {
                const auto corner = [&](size_t i) { return mesh.vertices[mesh.triangles[quad + i]]; };
                covered +=
                    inTriangle(p, corner(0), corner(1), corner(2)) || inTriangle(p, corner(3), corner(4), corner(5));
            }
            const bool near = std::ranges::any_of(cells, [&](int2 cell) {
                // This is how far the point lies outside the cell along each axis, 0 within it.
                // Taking the larger of the two gives the band square corners, like the corner
                // pieces: (1.225, 1.225) is within 0.25 of cell (0, 0).
                const Vec2 away =
                    glm::max(glm::max(Vec2(cell.x, cell.y) - p, p - Vec2(cell.x + 1, cell.y + 1)), Vec2(0));
                return std::max(away.x, away.y) <= band;
            });
            // A gap (0) and an overlap (2 or more) are both wrong inside the band. Three points
            // are enough to find the place and keep the failure message short.
            if (covered != int(near) && wrong.size() < 3) wrong.push_back(p);
        }
    }
    return wrong;
}

TEST(BoardFloor, CoversItsCellsAndABandRoundThemOnceWithoutGaps) {
    const std::vector<std::vector<std::string>> touchingOnlyAtCorners = {
        {"#.", ".#"}, {".#", "#."}, {"#.#", ".#.", "#.#"}, {"#.#.#", ".....", "#.#.#"}};
    // No two cells here are joined by a corner alone, so these shapes can also be tried with an
    // inset.
    const std::vector<std::vector<std::string>> others = {{"#####"},
                                                          {"#", "#", "#"},
                                                          {"###", "#.#", "###"},
                                                          {"####", "#..#", "#..#", "####"},
                                                          {"##.", "#..", "..#"},
                                                          {"..#", ".##", "##."}};
    for (const auto& rows : touchingOnlyAtCorners) {
        SlotMesh mesh;
        mesh.Build(CellsOf(rows), FrameOf(0.25f), 1);
        EXPECT_THAT(MiscoveredPoints(mesh, CellsOf(rows), 0.25f), testing::IsEmpty()) << testing::PrintToString(rows);
    }
    // An inset pulls the frame in with the fill. Cells that meet only at a corner are framed apart then, and their
    // corners overlap, so only the flush frame is held to this there.
    for (const auto& rows : others) {
        for (const float offset : {0.0f, 0.1f}) {
            SlotMesh mesh;
            mesh.Build(CellsOf(rows), FrameOf(0.25f, offset), 1);
            // The inset moves the whole frame inwards, so a thickness of 0.25 with an inset of 0.1
            // reaches only 0.15 beyond the cells.
            EXPECT_THAT(MiscoveredPoints(mesh, CellsOf(rows), 0.25f - offset), testing::IsEmpty())
                << testing::PrintToString(rows) << " inset by " << offset;
        }
    }
}

TEST(BoardFloor, SharesTheFillsCornersAndTilesItAcrossTheBoard) {
    SlotMesh mesh;
    mesh.Build({{0, 0}, {1, 0}, {0, 1}, {1, 1}}, FrameOf(0.25f, 0.25f), 2);
    int fillPoints = 0;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Cells are 2 units wide here, so dividing by 2 repeats the texture once for each cell.
        EXPECT_EQ(mesh.uv1[i], mesh.vertices[i] / 2.0f);
        fillPoints += mesh.uv2[i] == SlotMesh::FillMark;
    }
    // Four separate quads would need 16 points. Sharing them leaves the 3 by 3 corners of the
    // square.
    EXPECT_EQ(fillPoints, 9);
    // The inset moves the outline's points, and the fill's texture moves with them rather than shrinking.
    EXPECT_EQ(mesh.vertices[0], Vec2(0.5f, 0.5f));
    // Rows are drawn from the top.
    EXPECT_GE(mesh.vertices[mesh.triangles[0]].y, 2);
}

}  // namespace
}  // namespace pawlora
