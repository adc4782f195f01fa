/*
 * Tries the app's widgets one at a time in a world that has the shell but no game. A test builds a
 * small node tree from XML with Make, takes the component from it, drives it by calls or pointer
 * events, and reads the outcome from what a player would see: label text, sprite, position, scale
 * or alpha. Time moves just when a test runs frames or seconds, so layout, start-up work and
 * animations are checked after such a run. A few widgets keep static state, such as the count of
 * playing panel animations, and for these the tests also check that it is given back.
 */
#include <gmock/gmock.h>

#include <climits>

#include "app/ShellTest.h"
#include "app/config/BuildTypeHelper.h"
#include "app/scenes/LoadSceneAsync.h"
#include "app/widgets/UiPanel.h"
#include "app/widgets/animation/AnimationCounter.h"
#include "app/widgets/animation/CommonTweenAnimations.h"
#include "app/widgets/animation/CurveSequence.h"
#include "app/widgets/controls/ButtonSound.h"
#include "app/widgets/controls/ProgressBar.h"
#include "app/widgets/controls/ReactiveButton.h"
#include "app/widgets/controls/Switcher.h"
#include "app/widgets/controls/TimeDisplayPresenter.h"
#include "app/widgets/debug/DebugPanel.h"
#include "app/widgets/scrolling/ColorList.h"
#include "app/widgets/scrolling/PageScrollSnap.h"
#include "app/widgets/scrolling/ScrollRectEx.h"
#include "app/widgets/utility/ConversionUtils.h"
#include "app/widgets/utility/Preview.h"
#include "app/widgets/utility/SceneObjectPool.h"
#include "app/widgets/utility/TemplateInstantiator.h"
#include "engine/platform/Device.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace pawlora {
namespace {

using testing::ElementsAre;

class WidgetsTest : public ShellTest {
protected:
    // Presses at the origin, moves in four quarters and lifts, with frames run after every step so
    // that the widget sees a drag and not a jump. The last wait lets whatever the release set
    // going come to rest.
    void Swipe(Vec2 by) {
        Send({PointerEvent{PointerPhase::Down, 0, {0, 0}}});
        for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) Send({PointerEvent{PointerPhase::Move, 0, by * share}});
        Send({PointerEvent{PointerPhase::Up, 0, by}});
        RunSeconds(0.5f);
    }
};

TEST(ConversionUtilsTest, SetsThousandsApart) {
    // -450 guards against a gap right after the minus sign, and INT_MIN against negating the
    // number first, which an int cannot hold.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {-450, "-450"}, {-4500, "-4 500"}, {1234567, "1 234 567"}, {INT_MIN, "-2 147 483 648"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(ConversionUtils::ConvertIntToCorrectStringFormat(number), text);
}

TEST_F(WidgetsTest, TimeShowsItsTwoLargestUnits) {
    Node& node = Make(R"(<Node><Label/><TimeDisplayPresenter text="@."/></Node>)");
    // The sign is dropped, and the second unit is shown even when it is zero. 3909 seconds are 1 h
    // 5 min 9 s and lose the seconds; a day and three minutes reads "1d 00h ", not "1d 03m ". The
    // space at the end belongs to the format.
    const std::pair<int, const char*> cases[] = {{0, "00m 00s "},
                                                 {-309, "05m 09s "},
                                                 {3909, "1h 05m "},
                                                 {86400 + 180, "1d 00h "},
                                                 {-(3 * 86400 + 5 * 3600 + 9), "3d 05h "}};
    for (const auto& [seconds, text] : cases) {
        node.Get<TimeDisplayPresenter>()->SetTime(TimeSpan::FromSeconds(seconds));
        EXPECT_EQ(node.Get<Label>()->PlainText(), text);
    }
}

TEST_F(WidgetsTest, AProgressBarCountsAndSurvivesAMaximumOfZero) {
    Node& node = Make(R"(<Node use="Widgets/ProgressBar"/>)");
    const auto bar = node.Get<ProgressBar>();
    bar->SetMaxValue(10);
    bar->SetCurrentProgress(3);
    EXPECT_EQ(node.GetInChildren<Label>()->Text(), "3/10");
    EXPECT_FLOAT_EQ(node.Find("Fill")->Get<Image>()->Fill(), 0.3f);
    // Dividing 0 by 0 would give NaN, which is not equal to 0, so the check below would catch it.
    bar->SetMaxValue(0);
    bar->SetCurrentProgress(0);
    EXPECT_EQ(node.Find("Fill")->Get<Image>()->Fill(), 0);
}

TEST_F(WidgetsTest, ASliderBarIgnoresTheFingerAndASliderTakesItsStoredValueWhenEnabled) {
    Node& node = Make(R"(<Node size="400 40"><Image/><Slider fill="@Fill"/>
        <ProgressBarSliderWithCounter slider="@." counter="@Counter" showTargetStatus="true" decimals="0"/>
        <Node name="Area" anchor="fill"><Node name="Fill" anchor="fill"/></Node><Node name="Counter"><Label/></Node></Node>)");
    RunFrames();
    const auto bar = node.Get<ProgressBar>();
    bar->SetMaxValue(20);
    bar->SetCurrentProgress(5);
    EXPECT_EQ(node.Find("Counter")->Get<Label>()->Text(), "5/20");
    // This bar shows its share by moving the right anchor of the fill: 5 of 20 is 0.25.
    EXPECT_FLOAT_EQ(node.Find("Fill")->AnchorMax().x, 0.25f);
    // The bar is 400 wide, so the tap would move an ordinary slider; this one must stay at 5.
    Tap({150, 0});
    EXPECT_FLOAT_EQ(node.Get<Slider>()->Value(), 5);

    Node& volume = Make(R"(<Node><Slider value="0.7"/><SliderValueFromMemory key="Ringer"/></Node>)");
    // Nothing is stored under the key yet, and that gives 0 rather than the 0.7 of the markup.
    EXPECT_EQ(volume.Get<Slider>()->Value(), 0);
    settings.SetFloat("Ringer", 0.4f);
    // The stored value is taken when the component is enabled, so the node goes off and on again
    // after the key is written.
    volume.SetActive(false);
    volume.SetActive(true);
    EXPECT_FLOAT_EQ(volume.Get<Slider>()->Value(), 0.4f);
}

TEST_F(WidgetsTest, AButtonThatIsNotClickableLooksItAndOnlyComplains) {
    const auto button = Make(R"(<Node use="Buttons/Reactive"/>)").Get<ReactiveButton>();
    std::string heard;
    // Both handlers and the sprite name write into one string, so the final comparison checks
    // their order as well: the tap is answered first and the sprite read after it.
    button->Clicked.Subscribe(*button, [&heard] { heard += "click "; });
    button->OnClickWhenNotClickable.Subscribe(*button, [&heard] { heard += "refusal "; });
    for (const bool clickable : {false, true}) {
        button->IsClickableProperty.Set(clickable);
        Tap({0, 0});
        heard += button->GetNode().Get<Image>()->GetSprite().Name() + " ";
    }
    EXPECT_EQ(heard, "refusal ui/button_grey click ui/button_green ");
}

TEST_F(WidgetsTest, ASwitcherGroupReportsTheOneThatCameOn) {
    Node& row = Make(R"(<Node>
        <Node name="A"><Switcher group="@Row" on="true"/></Node><Node name="B"><Switcher group="@Row"/></Node>
        <Node name="Row"><SwitcherGroup/></Node></Node>)");
    const auto group = row.Find("Row")->Get<SwitcherGroup>();
    std::vector<int> reported;
    group->OnActiveSwitcherChanged.Subscribe(row, [&reported](int index) { reported.push_back(index); });
    // A starts on, at index 0. Going to 1 is reported, the second 1 changes nothing, and 2 and -1
    // lie outside a group of two and are ignored.
    for (const int index : {1, 1, 2, -1}) group->ActiveSwitcher(index);
    EXPECT_FALSE(row.Find("A")->Get<Switcher>()->isOn());

    // After A has gone off and on the active index is 0, yet the list of reports has not grown.
    row.Find("A")->SetActive(false);
    row.Find("A")->SetActive(true);
    EXPECT_EQ(group->ActiveSwitcherIndex(), 0);
    EXPECT_THAT(reported, ElementsAre(1));
}

TEST_F(WidgetsTest, APooledListMovesItsFewViewsAlong) {
    // Has to be written before the list below is enabled and makes its elements from the template.
    resources.Write("Templates/Swatch.xml", R"(<Node size="100"><Image/><ColorListElement/></Node>)");
    Node& node = Make(R"(<Node size="100 400"><ScrollView content="@Content"/>
        <ColorList template="Swatch" elementSize="100" enabled="false"/>
        <Node name="Content" anchor="top" pivot="top"/></Node>)");
    const auto list = node.Get<ColorList>();
    // The red channel carries the item's index, so that a view tells which item it is showing.
    for (int i = 0; i < 10; ++i) list->ScrollListData.push_back({static_cast<float>(i), 0, 0, 1});
    list->SetEnabled(true);
    const auto views = list->ActiveElements();

    // Ten rows of 100 in a window of 400 leave 600 to scroll, and position 1 is the top. At 0.8
    // the list has moved 120, so row 1 comes first; at 0.3 it has moved 420, so row 4 does. At the
    // very end row 6 is the first in sight, but five views must cover rows up to 9, so they begin
    // at 5.
    const std::pair<float, int> stops[] = {{1, 0}, {0.8f, 1}, {0, 5}, {0.3f, 4}};
    for (const auto& [position, first] : stops) {
        list->ScrollRect().SetNormalizedPosition({0, position});
        RunFrames();
        float index = static_cast<float>(first);
        for (const auto& view : list->ActiveElements()) {
            EXPECT_EQ(view->GetNode().Get<Image>()->GetColor().r, index);
            // A row's middle is half a height below its top: row 0 sits at -50 and row 5 at -550.
            // The index moves on here, after the colour check has used it.
            EXPECT_EQ(view->GetNode().AnchoredPosition().y, -50 - 100 * index++);
        }
        // The same views must serve at every stop. Which of them shows which row may change, so
        // the order is left open.
        EXPECT_THAT(list->ActiveElements(), testing::UnorderedElementsAreArray(views));
    }
    // Four rows fill the window, and a fifth is needed while the first is partly scrolled out.
    EXPECT_EQ(views.size(), 5U);
}

TEST_F(WidgetsTest, ASwipeAcrossAnInnerListTurnsThePage) {
    Node& node = Make(R"(<Node size="1000"><PageScrollSnap content="@Pages" horizontal="true" vertical="false"/>
        <Node name="Pages" anchor="left" pivot="left" size="0 1000"><HorizontalLayout fit="true"/></Node></Node>)");
    const auto pager = node.Get<PageScrollSnap>();
    for (int i = 0; i < 3; ++i)
        pager->AddItem(
            Make(R"(<Node size="1000"><ScrollRectEx content="@List"/><Node name="List" size="1000 3000"/></Node>)"));
    std::vector<int> pages;
    pager->OnPageChanged.Subscribe(node, [&pages](glm::ivec2 page) { pages.push_back(page.x); });

    Swipe({-120, 10});
    // Mostly vertical, so it belongs to the inner list and adds no page to the record.
    Swipe({10, 300});
    // The pages are 0 to 2, so asking for 9 ends on 2. The swipe after it has nowhere further to
    // go and stays on 2, and the last one goes back to 1.
    pager->GoToPage(9, 0, true);
    Swipe({-120, 0});
    Swipe({120, 0});
    EXPECT_THAT(pages, ElementsAre(1, 2, 2, 1));
}

TEST_F(WidgetsTest, AMirroredListFollowsTheOtherAfterTheFramesUpdates) {
    Node& node = Make(R"(<Node>
        <Node name="Leader" size="100 400"><ScrollView content="@Content"/>
          <Node name="Content" anchor="top" pivot="top" size="100 1000"/></Node>
        <Node name="Follower" size="100 400"><ScrollView content="@Content"/><MirrorRect other="@Leader"/>
          <Node name="Content" anchor="top" pivot="top" size="100 2000"/></Node></Node>)");
    RunFrames();
    // The contents differ in height on purpose. At 0.25 the leader is 450 of its 600 from the top
    // and the follower must be 1200 of its 1600, so copying the distance instead of the share
    // would fail.
    node.Find("Leader")->Get<ScrollView>()->SetNormalizedPosition({0, 0.25f});
    RunFrames();
    EXPECT_NEAR(node.Find("Follower")->Get<ScrollView>()->NormalizedPosition().y, 0.25f, 0.001f);
}

TEST_F(WidgetsTest, ALowerCornerTweenLeavesTheUpperCornerWhereItWas) {
    // A node's position is that of its pivot, so resizing from one corner moves it by a different
    // amount for each of these.
    for (const char* pivot : {"0.5 0.5", "0 0", "1 1"}) {
        SCOPED_TRACE(pivot);
        Node& parent = Make(fmt::format(
            R"(<Node size="400 200"><Node name="Panel" anchor="fill" margin="10" pivot="{}"/></Node>)", pivot));
        Node& panel = *parent.Find("Panel");
        CommonTweenAnimations::DOAnchorOffsetMin(panel, {50, 20}, 0.3f);
        RunSeconds(0.5f);
        // The parent reaches from (-200, -100) to (200, 100). An offset of (50, 20) puts the lower
        // corner at (-150, -80), while the margin of 10 keeps the upper one at (190, 90), so the
        // size becomes 340 by 170.
        const Rect rect = panel.LocalRect();
        EXPECT_NEAR(rect.Size().x, 340, 0.01f);
        EXPECT_NEAR(rect.Size().y, 170, 0.01f);
        // Adding the position to the local corner gives a point in the parent's space, which does
        // not depend on the pivot.
        EXPECT_NEAR(panel.LocalPosition().x + rect.Max.x, 190, 0.01f);
        EXPECT_NEAR(panel.LocalPosition().y + rect.Max.y, 90, 0.01f);
    }
}

TEST_F(WidgetsTest, ACurvedFlightLeansAsideOnTheWayAndShrinksOverItsSecondHalf) {
    // The lean differs from call to call and may go to either side, so several tries check its
    // bounds of 10 and 40.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::vector<Vec2> points = CurveSequence::PrepareCurveSequenceWaypoints({0, 0}, {0, 100}, 40, 10);
        ASSERT_EQ(points.size(), 3U);
        EXPECT_EQ(points[1].y, 50);
        EXPECT_GE(std::abs(points[1].x), 10);
        EXPECT_LE(std::abs(points[1].x), 40);
    }
    Node& node = Make(R"(<Node/>)");
    CurveSequence::GetCurveSequenceDecreaseScale(node, {{0, 0}, {30, 50}, {0, 100}}, 1, false);
    // The flight takes one second. At 0.45 it is off to the side and still at full size, at 0.75
    // it is shrinking, and by 1.25 it has landed with nothing left of it.
    RunSeconds(0.45f);
    EXPECT_GT(node.LocalPosition().x, 10);
    EXPECT_EQ(node.Scale(), Vec2(1));
    RunSeconds(0.3f);
    EXPECT_LT(node.Scale().x, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(node.LocalPosition().y, 100, 0.01f);
    EXPECT_EQ(node.Scale(), Vec2(0));

    Node& hidden = Make(R"(<Node/>)");
    // This recipe has no shrinking of its own; with true as the last argument the node still ends
    // at scale zero.
    CurveSequence::GetCurveSequence(hidden, {{0, 0}, {0, 100}}, 0.5f, true);
    RunSeconds(0.7f);
    EXPECT_EQ(hidden.Scale(), Vec2(0));
}

TEST_F(WidgetsTest, AScenePickerReadsItsDropdownAndTheMetaOneAsksForSixtyFrames) {
    // Starts from another rate, so that 60 can only have come from the picker.
    Service<Device>().SetTargetFrameRate(30);
    Node& node =
        Make(R"(<Node><Label/><Dropdown label="@." list="@List" item="Buttons/Plain" options="Map Gameplay" value="1"/>
        <MetaScenePicker/><Node name="List"/></Node>)");
    RunFrames();
    // The dropdown counts from zero, so value 1 is the second option.
    EXPECT_EQ(node.Get<MetaScenePicker>()->SelectedOption(), "Gameplay");
    EXPECT_EQ(Service<Device>().TargetFrameRate(), 60);
}

TEST_F(WidgetsTest, InstantiatorsAddTheirTemplatesInOrderOneAtOnceAndOneOnceStarted) {
    resources.Write("Templates/Spot.xml", R"(<Node name="Spot" at="30 40"/>)");
    resources.Write("Templates/Mark.xml", R"(<Node name="Mark"/>)");
    Node& plain = Make(R"(<Node at="100 0"><TemplateInstantiator>
        <entry template="Spot"/><entry/><entry template="Spot" worldPositionStays="true"/><entry template="Mark"/>
        </TemplateInstantiator></Node>)");
    // Four entries make three children, because the one that names no template is skipped.
    ASSERT_EQ(plain.Children().size(), 3U);
    // Spot lies at (30, 40) and its parent at (100, 0). Placed as a child it lands at (130, 40),
    // while the entry that keeps its world position stays at (30, 40).
    EXPECT_EQ(plain.Children()[0]->Position(), Vec2(130, 40));
    EXPECT_EQ(plain.Children()[1]->Position(), Vec2(30, 40));
    EXPECT_EQ(plain.Children()[2]->Name(), "Mark");

    Node& later = Make(R"(<Node><ContextTemplateInstantiator templates="Mark Spot"/></Node>)");
    // This one waits for the world to start it, so its children appear with the next frame and not
    // while the node is being made.
    EXPECT_TRUE(later.Children().empty());
    RunFrames();
    ASSERT_EQ(later.Children().size(), 2U);
    EXPECT_EQ(later.Children()[0]->Name(), "Mark");
    EXPECT_EQ(later.Children()[1]->Name(), "Spot");
}

TEST_F(WidgetsTest, TheSampleScreenWiresItsViewToItsController) {
    std::vector<std::string> lines;
    // The tap must be listening before the nodes are made and run, or the line would pass unheard.
    const Log::Tap tap([&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Make(R"(<Node><PreviewInstaller/><Node><PreviewView/></Node></Node>)");
    RunFrames();
    EXPECT_THAT(lines, testing::Contains("ok"));
}

TEST_F(WidgetsTest, APoolHandsOutWhatItWasGivenBackLast) {
    Node& shelf = world.Root().CreateChild("Shelf");
    SceneObjectPool pool(TemplateRef("Buttons/Plain"), shelf, 1);
    Node& first = pool.SpawnObject();
    // The pool was filled with one object, so this second call has to make another. It is held as
    // a Ref, which turns empty when the node is destroyed.
    const Ref<Node> second = pool.SpawnObject();
    pool.DespawnObject(*second);
    pool.DespawnObject(first);
    // Of the two given back, the first node came last, so it is the one handed out again.
    EXPECT_EQ(&pool.SpawnObject(), &first);
    // Destroys what is waiting in the pool. The node that is out at this moment belongs to its
    // user and stays alive.
    pool.DestroyAllObjects();
    EXPECT_FALSE(second);
    EXPECT_TRUE(first.IsActive());
}

TEST_F(WidgetsTest, APanelCountsAsAnimatingOnlyWhileItsClipPlays) {
    const auto panel = Make(R"(<Node><UiPanel showAnimation="Show" hideAnimation="Hide"/><ClipPlayer>
        <Clip name="Show"><Track alpha="0: 0; 0.5: 1"/></Clip><Clip name="Hide"><Track alpha="0: 1; 0.5: 0"/></Clip>
        </ClipPlayer></Node>)")
                           .Get<UiPanel>();
    // The clips must play on while game time stands still, or a panel opened in a paused game
    // would never finish.
    Time::SetScale(0);
    panel->SetVisible(true);
    // Hiding breaks into the show that has just begun, and the panel must count once, not twice.
    panel->SetVisible(false);
    EXPECT_EQ(UiPanel::UiAnimation(), 1);
    RunSeconds(0.6f);
    EXPECT_EQ(UiPanel::UiAnimation(), 0);
    EXPECT_FALSE(panel->GetNode().IsActive());

    // With true as the second argument the panel is fully shown at once, without waiting for a
    // clip.
    panel->SetVisible(true, true);
    EXPECT_EQ(panel->GetNode().Alpha(), 1);
    panel->SetVisible(false);
    // Destroyed halfway through its hiding. The count is shared by all panels, so one that died
    // without giving its share back would leave it above zero for good.
    panel->GetNode().Destroy();
    EXPECT_EQ(UiPanel::UiAnimation(), 0);
}

TEST_F(WidgetsTest, StoppedRecipesLeaveTheirNodeAsItWas) {
    Node& node = Make(R"(<Node at="5 7"/>)");
    const Sequence hop = CommonTweenAnimations::AnimateStrechingPulse(node);
    // Stops the clock while the node is off its place, so the stop below has something to undo.
    RunSeconds(3.7f);
    EXPECT_GT(node.LocalPosition().y, 10);
    CommonTweenAnimations::StopAnimatingStageUpAvailable(hop);
    const Sequence pulse = CommonTweenAnimations::AnimatePulsing(node, 1, 0.2f, 3);
    EXPECT_FLOAT_EQ(pulse.Duration(), 3.9f);
    // Halfway into a pulse, where killing without rewinding would leave the node at the wrong
    // scale.
    RunSeconds(0.15f);
    CommonTweenAnimations::KillAndRewind(pulse);
    // Gives anything that was not really stopped the time to move the node again.
    RunSeconds(1);
    EXPECT_EQ(node.LocalPosition(), Vec2(5, 7));
    EXPECT_EQ(node.Scale(), Vec2(1));
}

TEST_F(WidgetsTest, ABadgeShownAgainWaitsAfreshBeforeHiding) {
    const auto badge = Make("<Node><AnimationCounter/></Node>").Get<AnimationCounter>();
    badge->AnimateInWithAutoHide();
    RunSeconds(3);
    badge->AnimateInWithAutoHide();
    RunSeconds(3);
    // Six seconds after the first call the badge is still out, although 4.2 are enough to hide it
    // after the second one. The first wait must therefore have been dropped.
    EXPECT_EQ(badge->GetNode().AnchoredPosition().y, 50);
    RunSeconds(1.2f);
    EXPECT_FALSE(badge->GetNode().IsActive());
}

TEST_F(WidgetsTest, TheLogPanelKeepsOneLineAKeyAndTakesItsLinesWithIt) {
    BuildTypeHelper::SetBuildType("debug");
    // The second round starts after the first panel was destroyed, and a line left over from that
    // panel would show up in the count or the text.
    for (int round = 0; round < 2; ++round) {
        // Logged while there is no panel to write to, which must do no harm.
        DebugPanel::Log("Score", "Game", 0);
        Node& panel = Make(R"(<Node use="Debug/LogPanel"/>)");
        DebugPanel::Log("Score", "Game", 1);
        DebugPanel::Log("Score", "Game", 2);
        const auto lines = panel.Find("Log")->GetAllInChildren<Label>();
        // The key is the same each time, so the line is rewritten and holds the newest value.
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0]->Text(), "Score: 2");
        EXPECT_FALSE(lines[0]->GetNode().IsActive());

        // The line stays hidden until the panel is unlocked and the group it was logged under is
        // switched on.
        for (const char* button : {"Unlock", "Game"}) {
            Tap(panel.Find(button)->Position());
        }
        EXPECT_TRUE(lines[0]->GetNode().IsActive());
        panel.Destroy();
    }
}

}  // namespace
}  // namespace pawlora
