/*
 * Touches small screens of buttons and colliders and checks which of them answers. The screens
 * come from one helper that makes their buttons append their names to a shared string, so the
 * string tells who was clicked and how often. Points are world positions with the origin in the
 * middle of the screen, where button A reaches from -100 to 100 both ways.
 */
#include "engine/input/Collider.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

using enum PointerPhase;

class RoutingTest : public UiTest {
protected:
    /// Every button of the screen writes its name into `clicks`.
    Node& Screen(std::string_view nodes) {
        Node& screen = Make(fmt::format(R"(<Node name="Screen" anchor="fill">{}</Node>)", nodes));
        for (const Ref<Button>& button : screen.GetAllInChildren<Button>()) {
            button->Clicked.Subscribe(screen, [this, name = button->GetNode().Name()] { clicks += name; });
        }
        return screen;
    }

    std::string clicks;
};

constexpr std::string_view ButtonA = R"(<Node name="A" size="200 200"><Button/></Node>)";

TEST_F(RoutingTest, ATapReachesOnlyWhatIsOnTop) {
    // Each cover is laid over A and tapped at the origin; an empty name means that the tap is
    // swallowed and reaches neither. Icon lands there because its -300 undoes its parent's 300,
    // and the tap goes to the button above it in the tree. M shows only x from 60 to 100, so B is
    // masked at the origin though its own rectangle covers it.
    const std::pair<std::string_view, std::string_view> overA[] = {
        {R"(<Node name="B" size="100 100"><Button/></Node>)", "B"},
        {R"(<Node name="B" size="100 100" order="-1"><Button/></Node>)", "A"},
        {R"(<Node name="B" size="100 100" scale="0"><Button/></Node>)", "A"},
        {R"(<Node name="B" size="100 100" active="false"><Button/></Node>)", "A"},
        {R"(<Node name="B" size="100 100"><Button interactable="false"/></Node>)", ""},
        {R"(<Node name="Picture" size="100 100"><Image/></Node>)", "A"},
        {R"(<Node name="Wall" size="100 100"><Image raycast="true"/></Node>)", ""},
        {R"(<Node name="B" at="300 0"><Button/><Node name="Icon" at="-300 0" size="50 50"><TouchBlocker/></Node></Node>)",
         "B"},
        {R"(<Node name="G"><CanvasGroup blocksRaycasts="false"/><Node name="B" size="100 100"><Button/></Node></Node>)",
         "A"},
        {R"(<Node name="G"><CanvasGroup interactable="false"/><Node name="B" size="100 100"><Button/></Node></Node>)",
         ""},
        {R"(<Node name="M" at="80 0" size="40 40"><Mask/><Node name="B" size="400 400"><Button/></Node></Node>)", "A"},
    };
    for (const auto& [cover, reached] : overA) {
        Node& screen = Screen(fmt::format("{}{}", ButtonA, cover));
        Tap({0, 0});
        // The exchange also empties the string, so a row doesn't inherit the clicks of the one
        // before.
        EXPECT_EQ(std::exchange(clicks, ""), reached) << cover;
        const auto isA = [](const Ref<Control>& control) { return control->GetNode().Name() == "A"; };
        EXPECT_EQ(std::ranges::any_of(InputSystem::Get().ReachableControls(), isA), reached == "A") << cover;
        screen.Destroy();
    }
}

TEST_F(RoutingTest, APressThatEndsElsewhereOrIsInterruptedIsNoClickAndLeavesTheButtonItsSize) {
    Node& button = *Screen(ButtonA).Find("A");
    Pull({0, 0}, {50, 0});
    EXPECT_LT(button.Scale().x, 1);
    Touch(Up, {400, 0});

    Touch(Down, {0, 0});
    Touch(Cancel, {0, 0});

    // The press is cut short by switching the UI off, and the tap made meanwhile must not count
    // either. The checks below cover all three ways of ending a press.
    Pull({0, 0}, {5, 0});
    InputSystem::Get().SetUiEnabled(false);
    Tap({0, 0});
    InputSystem::Get().SetUiEnabled(true);

    EXPECT_EQ(clicks, "");
    EXPECT_EQ(button.Scale(), Vec2(1));
}

TEST_F(RoutingTest, AButtonWearsItsPressedFaceUntilReleasedOrGivenAnother) {
    Screen(R"(<Node name="A" size="200 200"><Image sprite="ui/button_green"/><Button/></Node>)");
    Image& face = Part<Image>("A");
    Touch(Down, {0, 0});
    EXPECT_EQ(face.GetSprite().Name(), "ui/button_green_pressed");
    Touch(Up, {0, 0});
    EXPECT_EQ(face.GetSprite().Name(), "ui/button_green");

    Touch(Down, {0, 0});
    // A sprite set during the press must survive the release, which otherwise puts the earlier
    // face back.
    face.SetSprite(Sprite::Named("ui/button_grey"));
    Touch(Up, {0, 0});
    EXPECT_EQ(face.GetSprite().Name(), "ui/button_grey");
}

TEST_F(RoutingTest, APressGivesWayToWhoeverElseScalesTheButton) {
    Node& button = *Screen(ButtonA).Find("A");
    Touch(Down, {0, 0});
    button.SetScale(0.5f);
    // Frames pass with the finger down so that a press still animating the scale would overwrite
    // the 0.5.
    RunFrames(10);
    Touch(Up, {0, 0});
    EXPECT_EQ(button.Scale(), Vec2(0.5f));
}

TEST_F(RoutingTest, AButtonMayBeDestroyedUnderTheFingerOrByItsOwnClick) {
    Node& first = Screen(ButtonA);
    Touch(Down, {0, 0});
    first.Destroy();
    Node& second = Screen(ButtonA);
    // The finger lifts over a new A in the same place, but its press began on the destroyed one,
    // so neither is clicked.
    Touch(Up, {0, 0});
    EXPECT_EQ(clicks, "");

    // The screen's own handler has already noted the first click; the second tap finds no button,
    // hence "A" and not "AA".
    Part<Button>("A").Clicked.Subscribe(world, [&] { second.Destroy(); });
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(clicks, "A");
}

TEST_F(RoutingTest, ASecondFingerCountsOnlyWithMultiTouchAndNeverAsThePointer) {
    Screen(ButtonA);
    for (const bool multiTouch : {false, true}) {
        InputSystem::Get().SetMultiTouch(multiTouch);
        // The first finger rests outside A and stays the pointer, so the second one lifting on A
        // neither ends the pointer nor puts it over the UI.
        Touch(Down, {400, 0});
        Touch(Down, {0, 0}, 1);
        Touch(Up, {0, 0}, 1);
        EXPECT_FALSE(InputSystem::Get().Pointer().Ended);
        EXPECT_FALSE(InputSystem::Get().IsPointerOverUi());
        Touch(Up, {400, 0});
        EXPECT_EQ(clicks, multiTouch ? "A" : "");
    }
}

TEST_F(RoutingTest, ATapWithinOneFrameIsStillSeenAsAPress) {
    Screen(ButtonA);
    // Posted without starting a frame, so the press and the release sent next arrive in the same
    // one.
    input.Post(PointerEvent{Down, 0, {10, 20}});
    Touch(Up, {10, 20});
    const PointerState& pointer = InputSystem::Get().Pointer();
    EXPECT_TRUE(pointer.Began && pointer.Held && pointer.Ended);
    EXPECT_TRUE(InputSystem::Get().IsPointerOverUi());
    RunFrames();
    EXPECT_FALSE(pointer.Began || pointer.Held || pointer.Ended);
}

TEST_F(RoutingTest, AFrameThatHoldsAWholeSwipeGivesItStepByStep) {
    Screen(ButtonA);
    input.Post(PointerEvent{Down, 0, {10, 20}});
    input.Post(PointerEvent{Move, 0, {400, 20}});
    // A second finger adds no step: four events give three steps.
    input.Post(PointerEvent{Down, 1, {0, 0}});
    Touch(Up, {400, 20});
    const auto describe = [](const PointerState& step) {
        return fmt::format("{}{}{} {}", step.Began ? "B" : "", step.Held ? "H" : "", step.Ended ? "E" : "",
                           InputSystem::Get().IsOverUi(step) ? "over" : "off");
    };
    std::string steps;
    for (const PointerState& step : InputSystem::Get().PointerSteps()) steps += describe(step) + ";";
    // Held is already off in the step that ends the touch, unlike in the state of the whole frame,
    // where a press and release leave all three flags set.
    EXPECT_EQ(steps, "BH over;H off;E off;");
    RunFrames();
    ASSERT_EQ(InputSystem::Get().PointerSteps().size(), 1u);
    EXPECT_EQ(describe(InputSystem::Get().PointerSteps()[0]), " off");
}

TEST_F(RoutingTest, TheTopmostRunningColliderIsFoundUnderAPoint) {
    // Scaled to 100 wide, High spans x from -10 to 90 and Low from -50 to 50. Both hold 0, where
    // the higher order wins; only Low holds -20, and only High holds 80.
    Node& screen = Screen(R"(<Node name="High" order="1" at="40 0" scale="2"><Collider size="50 50"/></Node>
                             <Node name="Low"><Collider size="100 100"/></Node>)");
    EXPECT_EQ(Collider::At({0, 0})->Name(), "High");
    EXPECT_EQ(Collider::At({-20, 0})->Name(), "Low");
    screen.Find("High")->SetActive(false);
    EXPECT_EQ(Collider::At({80, 0}), nullptr);
}

}  // namespace
}  // namespace engine
