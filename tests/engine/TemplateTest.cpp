/*
 * Checks how XML becomes live scene nodes: templates laid over one another, mistakes reported by
 * line, anchored rectangles and a node moved between parents. Two small components act as probes,
 * registered under the tags that the XML uses: one shows which values reached its fields, the
 * other counts how often a template is walked. The last two tests share a pair of templates that
 * show each other, and measure that count from its value at their start, because it is static and
 * not reset between tests.
 */
#include "engine/scene/Template.h"

#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TemplateLibrary.h"
#include "support/WorldTest.h"

namespace {

using namespace engine;

struct Sign : Component {
    void Describe(Fields& fields) override {
        fields("text", Text);
        fields("size", Size);
        fields("points", PointsAt);
    }
    std::string Text;
    int Size = 1;
    Ref<Node> PointsAt;
};
const RegisterComponent<Sign> registerSign{"Sign"};

/// Names a template in a word, and counts how often a walk of a template meets one.
struct Beacon : Component {
    // Leaves the list of names untouched. The walk still reaches the shown template, through the
    // field given in Describe.
    static void TemplatesBroughtIn(const Element&, std::vector<std::string>&) { ++Met; }
    void Describe(Fields& fields) override { fields("shows", Shows); }
    TemplateRef Shows;
    static inline int Met = 0;
};
const RegisterComponent<Beacon> registerBeacon{"Beacon"};

using Templates = WorldTest;

TEST_F(Templates, AUseLaysFieldsChildrenAndParametersOverACopyWithItsOwnReferences) {
    resources.Write("Templates/Signs.xml", R"(<Templates>
        <Node name="Plain" at="1 2"><Param name="word" value="none"/>
          <Sign text="${word}!" size="3" points="@Tip"/><Node name="Pole"><Node name="Tip" at="5 5"/></Node>
        </Node>
        <Node name="Big" use="Signs/Plain"><Sign size="9"/></Node>
      </Templates>)");
    Node& road = Make(R"(<Node>
        <Node name="A" use="Signs/Big" word="left"><Node name="Pole/Tip" at="7 7"/></Node>
        <Node name="B" use="Signs/Plain"/>
      </Node>)");
    const auto signs = road.GetAllInChildren<Sign>();
    ASSERT_EQ(signs.size(), 2u);
    // A's word passes through Big to the parameter of Plain, while B gives none and gets the
    // default. Big's size of 9 replaces Plain's 3, and the text and reference that Big does not
    // mention stay.
    EXPECT_EQ(signs[0]->Text + signs[1]->Text, "left!none!");
    EXPECT_EQ(signs[0]->Size, 9);
    // Plain stands at (1, 2), so A's Tip, moved to (7, 7), is at (8, 9), and B's, left at (5, 5),
    // is at (6, 7). If the copies shared one reference, both signs would point at the same place.
    EXPECT_EQ(signs[0]->PointsAt->Position(), Vec2(8, 9));
    EXPECT_EQ(signs[1]->PointsAt->Position(), Vec2(6, 7));
}

TEST_F(Templates, MistakesAreReportedWithFileAndLine) {
    const ExpectedErrors expected{"Test1.xml:2: <Sign colour=\"red\">: no such field",
                                  "Test1.xml:3: <Sign size=\"big\">", "Test1.xml:3: <Sign points=\"@Nowhere\">",
                                  "Test1.xml:4: there is no component Lamp",
                                  "Test1.xml:5: there is no template Absent"};
    Make(R"(<Node>
        <Sign colour="red"/>
        <Sign size="big" points="@Nowhere"/>
        <Lamp/>
        <Node use="Absent"/></Node>)");
    EXPECT_THROW(Make("<Node>\n<Sign></Node>"), ResourceError);
    // The third document made in this test uses its own name, and that must throw instead of
    // nesting without end.
    EXPECT_THROW(Make("<Node><Node use=\"Test3\"/></Node>"), ResourceError);
    EXPECT_FALSE(Resources::Find("../packages.txt"));
}

TEST_F(Templates, AnchoredRectanglesFollowTheWindowsShape) {
    Node& bar = Make(R"(<Node anchor="fill-top" pivot="top" size="0 100" margin="40 0 10 0"/>)");
    // The canvas runs from -540 to 540 here. The margin takes 40 off the left and 10 off the
    // right, and the height of 100 hangs from the top edge at 960.
    EXPECT_EQ(bar.WorldRect(), (Rect{{-500, 860}, {530, 960}}));
    world.FitToWindow({768, 1024});
    // A 3:4 window widens the canvas to 1440 at the same height, so the sides are -720 + 40 and
    // 720 - 10.
    EXPECT_EQ(bar.WorldRect(), (Rect{{-680, 860}, {710, 960}}));
}

TEST_F(Templates, MovingToAnotherParentCanKeepThePlaceInTheWorld) {
    Node& shelf = Make(R"(<Node at="100 0" rotation="90" scale="2"/>)");
    Node& cup = Make(R"(<Node at="100 40"/>)");
    cup.SetParent(shelf, Keep::World);
    EXPECT_LT(glm::distance(cup.Position(), Vec2(100, 40)), 1e-3f);
    // Rotation and scale are relative to the shelf: 0 - 90 and 1 / 2 cancel what it adds.
    EXPECT_NEAR(cup.Rotation(), -90, 1e-3f);
    EXPECT_NEAR(cup.Scale().x, 0.5f, 1e-5f);
}

// A skeleton's data names its bones by a word without a slash, which only its class can read.
void WriteHarbour(TempFolder& resources) {
    resources.Write("Skeletons/Lantern.xml",
                    R"(<Node><Rig/><Node name="flame"><Image sprite="fx/glow"/></Node></Node>)");
    resources.Write("Templates/Ports/Harbour.xml", R"(<Node>
        <Image sprite="ui/panel"/><Node><Beacon shows="Ports/Dock"/></Node><Node><Image sprite="icons/coin"/></Node>
      </Node>)");
    resources.Write("Templates/Ports/Dock.xml", R"(<Node>
        <Beacon shows="Ports/Harbour"/><Node><Image sprite="map/boat"/></Node>
        <Node><Skeleton data="Lantern"/></Node><Node><Image sprite="ui/panel"/></Node>
      </Node>)");
}

TEST_F(Templates, WhatATemplateBringsInIsNamedInOrderThroughItsTemplatesAndBonesEachWalkedOnce) {
    WriteHarbour(resources);
    TemplateLibrary& templates = PerRun<TemplateLibrary>();
    const int before = Beacon::Met;
    using Names = std::vector<std::string>;
    // Names come depth first in document order, so the dock's fall between the panel and the coin.
    // The dock's own ui/panel is a repeat and is left out.
    EXPECT_EQ(templates.NamesIn("Ports/Harbour"), (Names{"ui/panel", "map/boat", "fx/glow", "icons/coin"}));
    EXPECT_EQ(Beacon::Met - before, 2);

    // Asked again, directly or through another, neither is walked again.
    EXPECT_EQ(templates.NamesIn("Ports/Dock"), (Names{"ui/panel", "icons/coin", "map/boat", "fx/glow"}));
    EXPECT_EQ(templates.NamesIn("Ports/Harbour").size(), 4u);
    EXPECT_EQ(Beacon::Met - before, 2);
}

// The harbour brings in the dock, and the dock the lantern's bones.
TEST_F(Templates, AWalkSpreadOverCallsWalksAFewTemplatesEachAndNamesTheSame) {
    WriteHarbour(resources);
    TemplateLibrary& templates = PerRun<TemplateLibrary>();
    const int before = Beacon::Met;
    // True means that something is left to walk. The first call takes the harbour and the second
    // the dock, one Beacon in each; the third has only the bones, which hold none.
    EXPECT_TRUE(templates.WalkSome("Ports/Harbour", 1));
    EXPECT_EQ(Beacon::Met - before, 1);
    EXPECT_TRUE(templates.WalkSome("Ports/Harbour", 1));
    EXPECT_EQ(Beacon::Met - before, 2);
    EXPECT_FALSE(templates.WalkSome("Ports/Harbour", 5)) << "the bones were left";
    EXPECT_FALSE(templates.WalkSome("Ports/Dock", 1));

    using Names = std::vector<std::string>;
    EXPECT_EQ(templates.NamesIn("Ports/Harbour"), (Names{"ui/panel", "map/boat", "fx/glow", "icons/coin"}));
    EXPECT_EQ(Beacon::Met - before, 2) << "walked again";
}

}  // namespace
