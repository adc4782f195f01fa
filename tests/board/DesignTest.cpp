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
    for (size_t i = 0; i < design->slots.size(); ++i) {
        for (size_t k = 0; k < design->slots[i].content.size(); ++k)
            EXPECT_EQ(copy->slots.at(i).content.at(k).parameters, design->slots[i].content[k].parameters);
    }
}

TEST_F(Designs, AMalformedOneFailsWithTheFileAndTheReason) {
    struct Case {
        const char *Sound, *Damaged, *Reason;
    };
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
    };
    for (const Case& each : cases) {
        EXPECT_THAT([&] { LevelDesign::Parse(ReplaceAll(Sample, each.Sound, each.Damaged), "12.xml"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(testing::StartsWith("12.xml: "), testing::HasSubstr(each.Reason))));
    }
}

TEST_F(Designs, TheMaskFollowsTheListOrTheSeed) {
    LevelDesign design;
    design.number = 12;
    EXPECT_THAT(DrawColorMask(design, 9).Values(), ElementsAre(Yellow, Purple, Orange, Blue));
    design.randomizeColors = false;
    EXPECT_THAT(DrawColorMask(design, 9).Values(), ElementsAre(Red, Green, Yellow, Blue));
    design.mask = {Red, Unknown, Green, Blue, Purple, Orange};
    EXPECT_THAT(DrawColorMask(design, 9).Values(), ElementsAre(Red, Yellow, Green, Blue));
}

TEST_F(Designs, OpenChipsAvoidTheirNeighboursAndShowThroughTheMask) {
    const auto level = LevelDesign::Parse(BakeLevel("colors pyo\nboard\n- p -\ny . p"), "level");
    const SessionInfo session(*level);
    std::vector<ItemColor> shown;
    for (SlotSettings& slot : session.design->slots) shown.push_back((*slot.chip())["color"].ItemColor);
    EXPECT_THAT(shown, ElementsAre(Yellow, Orange, Purple, Purple));
    EXPECT_EQ((*level->slots[1].chip())["color"].ItemColor, Unknown);
}

TEST_F(Designs, ADeepLevelPlaysInItsTopRows) {
    std::string xml = BakeLevel("goal star\nboard\nr r g r\nb y b y\ny b y b\nb y b y");
    xml = ReplaceAll(ReplaceAll(xml, "deep=\"0\"", "deep=\"1\""), "size=\"(4, 4)\"", "size=\"(4, 2)\"");
    board.Open(xml);
    EXPECT_FALSE(At(0, 1).isActiveSlot);
    EXPECT_EQ(Count("DeepLevelEdges"), 1);
    Swap({3, 3}, {2, 3});
    EXPECT_GE(Session().GetScore(), 300);
}

TEST_F(Designs, ChipsFallTheWayTheirSlotsPoint) {
    Play("_^ - - / _^ _< r<");
    EXPECT_EQ(Grid(), "r - - / _ _ _");
}

TEST_F(Designs, AChipAtTheEndOfASidewaysFlowStaysThere) {
    Play("r< X< / X< _<", "physic Realistic");
    EXPECT_EQ(Grid(), "r X / X _");
}

TEST_F(Designs, ADrawnPathEndsBeforeItMeetsItself) {
    Play("r*> gv / y^ b<");
    const auto& paths = ILiveContent::GetAll<AntiGravitation>().at(0)->EffectPaths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_THAT(paths[0].Slots, ElementsAre(&At(0, 1), &At(1, 1), &At(1, 0), &At(0, 0)));
}

TEST(BoardFloor, IsFramedAlongItsOutline) {
    using SlotMesh::PieceKind;
    constexpr SlotMesh::SideLengths thin{0.25f, 0.25f, 0.25f, 0.25f};
    struct Case {
        std::vector<int2> Cells;
        SlotMesh::Frame Frame;
        std::array<int, 4> FillsBordersOuterInner;
        float BorderLength;
    };
    const Case cases[] = {
        {{{0, 0}}, {.Size = thin}, {1, 4, 4, 0}, 4},
        {{{0, 0}}, {.Size = {0, 0.25f, 0.25f, 0.25f}}, {1, 3, 2, 0}, 3},
        {{{0, 0}, {1, 0}, {0, 1}}, {.Size = thin}, {3, 8, 5, 1}, 7.5f},
        {{{0, 0}, {1, 0}, {0, 1}}, {thin, thin}, {3, 8, 5, 1}, 5.5f},
        {{{0, 0}, {1, 1}}, {.Size = thin}, {2, 8, 6, 2}, 7},
        {{{0, 0}, {1, 1}}, {thin, thin}, {2, 8, 8, 0}, 4},
    };
    for (const Case& each : cases) {
        std::array<int, 4> counts{};
        float length = 0;
        for (const auto& piece : SlotMesh::Build(each.Cells, each.Frame)) {
            ++counts[static_cast<int>(piece.Kind)];
            const Vec2 size = piece.Corners[2] - piece.Corners[0];
            if (piece.Kind == PieceKind::Border) length += X(piece.On) != 0 ? size.y : size.x;
        }
        EXPECT_EQ(counts, each.FillsBordersOuterInner);
        EXPECT_EQ(length, each.BorderLength);
    }
}

}  // namespace
}  // namespace pawlora
