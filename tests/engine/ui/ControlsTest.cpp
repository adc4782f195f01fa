/*
 * Builds controls from markup and drives them with taps, drags, flicks and typed text, then reads
 * the values, positions and sizes that result. Events go through the world as a player's would, so
 * a test also covers which control receives them. Layout and movement need frames to pass, and for
 * that tests call RunFrames or RunSeconds before they check.
 */
#include "engine/text/Label.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pager.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, OneToggleOfAGroupIsOnAndATapCannotTurnItOff) {
    Make(R"(<Node name="Group"><ToggleGroup/>
              <Node name="A" at="-100 0" size="100 100"><Toggle on="true" group="@Group"/></Node>
              <Node name="B" at="100 0" size="100 100"><Toggle group="@Group"/></Node>
            </Node>)");
    Tap({100, 0});
    // The second tap on B would turn a lone toggle off, but in a group the one that is on stays
    // on.
    Tap({100, 0});
    EXPECT_TRUE(Part<Toggle>("B").IsOn());
    EXPECT_FALSE(Part<Toggle>("A").IsOn());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    Make(
        R"(<Node name="S" size="400 40"><Slider fill="@Fill" max="10" wholeNumbers="true"/><Node name="Fill" anchor="fill"/></Node>)");
    // x -75 is 125 units into a slider 400 wide, which gives 3.125 of 10, rounded to 3. The fill
    // is then 3 tenths of 400, or 120 wide.
    Tap({-75, 0});
    EXPECT_EQ(Part<Slider>("S").Value(), 3);
    EXPECT_FLOAT_EQ(world.Root().Find("Fill")->Size().x, 120);
    Drag({0, 0}, {900, 300});
    EXPECT_EQ(Part<Slider>("S").Value(), 10);
}

TEST_F(ControlsTest, ADropdownTakesTheTappedOptionAndClosesOnATapElsewhere) {
    resources.Write("Templates/Option.xml", R"(<Node name="Option" size="200 100"><Button/><Label/></Node>)");
    Make(R"(<Node name="D" size="200 100"><Label/><Dropdown label="@." list="@List" item="Option" options="Map Shop"/>
              <Node name="List" at="0 -50" pivot="top"><VerticalLayout fit="true"/></Node>
            </Node>)");
    Tap({0, 0});
    // The list hangs from y -50 and its options are 100 high, so Map covers -50 to -150 and Shop
    // -150 to -250.
    Tap({0, -200});
    EXPECT_EQ(Part<Label>("D").Text(), "Shop");

    Tap({0, 0});
    Tap({500, 0});
    // Had the tap at x 500 left the list open, this one would choose Map.
    Tap({0, -100});
    EXPECT_EQ(Part<Dropdown>("D").SelectedText(), "Shop");
}

TEST_F(ControlsTest, TypingReplacesTheTextAndIsCountedInCharacters) {
    Make(R"(<Node name="F" size="400 100"><Label/><InputField label="@." maxLength="4"/></Node>)");
    auto& field = Part<InputField>("F");
    std::vector<std::string> ended;
    field.EditEnded.Subscribe(world, [&](const std::string& text) { ended.push_back(text); });
    field.SetText("Rex");

    Tap({0, 0});
    Send(TextEvent{"<b>żółw"});
    // The limit of 4 counts characters, so "ż" fits although it takes two bytes. The typed tag is
    // shown as text.
    EXPECT_EQ(Part<Label>("F").PlainText(), "<b>ż");
    Send(KeyEvent{Key::Backspace});
    Tap({0, 500});
    // The tap outside ended the edit, so this text must go nowhere.
    Send(TextEvent{"x"});
    EXPECT_EQ(field.Text(), "<b>");
    EXPECT_EQ(ended, std::vector<std::string>{"<b>"});
}

TEST_F(ControlsTest, NestedLayoutsFitTheirContentAndLeaveAnimatedChildrenAlone) {
    Node& column = Make(
        R"(<Node name="Column" size="300 0" pivot="top"><VerticalLayout fit="true" spacing="10" padding="20" align="Top"/>
                             <Node name="Hidden" size="50 50" active="false"/>
                             <Node name="Grid" size="210 0"><GridLayout fit="true" cell="100 100" spacing="10" columns="2"/>
                               <Node name="A"/><Node name="B"/><Node name="C"/>
                             </Node>
                             <Node name="Row" size="260 40"><HorizontalLayout expand="true"/>
                               <Node name="Wide"><LayoutElement minSize="100 0"/></Node><Node name="Narrow"/>
                             </Node>
                           </Node>)");
    RunFrames();
    // The grid has two rows, 100 + 10 + 100 = 210, and the row below it is 40 high. With spacing
    // 10 and padding 20 at both ends that makes 300, and the hidden child takes no room.
    EXPECT_EQ(column.Size(), Vec2(300, 300));
    EXPECT_EQ(column.Find("B")->Position(), Vec2(55, -70));
    EXPECT_EQ(column.Find("C")->Position(), Vec2(0, -180));
    // Of the row's 260 units, 100 are Wide's minimum, and the other 160 are shared evenly: 100 +
    // 80 = 180 for Wide and 80 for Narrow.
    EXPECT_EQ(column.Find("Wide")->Size().x, 180);
    EXPECT_EQ(column.Find("Narrow")->Position(), Vec2(90, -260));

    // As long as nothing in the layout changes, a child moved by other code is not put back.
    column.Find("B")->SetPosition({0, 0});
    RunFrames();
    EXPECT_EQ(column.Find("B")->Position(), Vec2(0, 0));
    // Losing C leaves one grid row, so the column shrinks by 110 to 190.
    column.Find("C")->Destroy();
    RunFrames();
    EXPECT_EQ(column.Size().y, 190);
}

/// Three pages; the first holds a list three screens long with a button at its top.
class ScrollingTest : public UiTest {
protected:
    ScrollingTest() : pager(*Make(R"(<Node name="Pager" size="1000 1000"><Pager/></Node>)").Get<Pager>()) {
        // Pages are added out of order, and nothing is added at index 1.
        pager.AddPage(Make(R"(<Node name="Last"/>)"), 2);
        pager.AddPage(Make(R"(<Node name="List"><ScrollView content="@Content"/>
                                <Node name="Content" anchor="fill-top" pivot="top" size="0 3000">
                                  <Node name="Buy" anchor="top" at="0 -500" size="900 900"><Button/></Node>
                                </Node>
                              </Node>)"),
                      0);
        Part<Button>("Buy").Clicked.Subscribe(world, [this] { ++clicks; });
        RunFrames();
    }
    // 0 is the top of the list and 2000 its end, as 3000 units of content pass through a view of
    // 1000.
    float Scrolled() { return Part<ScrollView>("List").Content().AnchoredPosition().y; }

    Pager& pager;
    int clicks = 0;
};

TEST_F(ScrollingTest, ADragGoesToTheScrollerOfItsAxisAndCancelsThePress) {
    Drag({0, -100}, {60, 100});
    EXPECT_NEAR(Scrolled(), 200, 1);
    EXPECT_EQ(pager.Position(), 0);

    // Mostly sideways, this pull belongs to the pager: 200 of 1000 units is 0.2 of a page, and the
    // 60 units upward do not move the list. The finger stays down until the Touch below.
    Pull({100, 0}, {-100, 60});
    EXPECT_NEAR(Scrolled(), 200, 1);
    EXPECT_FLOAT_EQ(pager.Position(), 0.2f);
    Touch(PointerPhase::Up, {-100, 60});
    // Both gestures began on the button, and neither may count as a click.
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollingTest, AListGlidesOnAndIsPulledBackFromItsEdges) {
    Pull({0, 300}, {0, -300});
    EXPECT_LT(Scrolled(), 0);
    // The finger moves 600 past the top edge, but the list follows by less than half of that.
    EXPECT_GT(Scrolled(), -300);
    Touch(PointerPhase::Up, {0, -300});
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 0);

    Flick({0, -400}, {0, 400});
    RunSeconds(3);
    EXPECT_EQ(Scrolled(), 2000);
    EXPECT_EQ(Part<ScrollView>("List").NormalizedPosition().y, 0);
}

TEST_F(ScrollingTest, APagerSnapsToTheNearerPageUnlessFlickedAndStopsAtItsEnds) {
    const auto restsOn = [this] {
        RunSeconds(1);
        return pager.Position();
    };
    Drag({200, 0}, {-200, 0});
    EXPECT_EQ(restsOn(), 0);
    // 600 of 1000 units is past the middle and goes on to the next page, where the 400 before fell
    // back.
    Drag({300, 0}, {-300, 0});
    EXPECT_EQ(restsOn(), 1);
    // A tenth of a page is enough when flicked.
    Flick({50, 0}, {-50, 0});
    EXPECT_EQ(restsOn(), 2);
    Flick({300, 0}, {-300, 0});
    EXPECT_EQ(restsOn(), 2);
    EXPECT_EQ(world.Root().Find("Last")->Position(), Vec2(0));
}

}  // namespace
}  // namespace engine
