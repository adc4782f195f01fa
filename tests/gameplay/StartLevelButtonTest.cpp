/*
 * Checks that a start button set into a running level begins a new attempt only when no panel is
 * moving. The template goes into a temporary resource folder before the game launches, and the
 * test places it in the Gameplay scene once a move has been spent.
 */
#include "app/widgets/UiPanel.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "gameplay/LevelTest.h"

namespace pawlora {
namespace {

/// A button that starts the selected level afresh, beside a panel that can hold it back.
class StartLevelButtonTest : public LevelTest {
protected:
    StartLevelButtonTest() {
        _extra.Write("Templates/Restart.xml", R"(<Node><StartLevelButton/>
            <Node name="Panel"><UiPanel showAnimation="Show"/><ClipPlayer><Clip name="Show"><Track alpha="0: 0; 0.5: 1"/></Clip></ClipPlayer></Node>
            </Node>)");
        Options.Game.ResourceFolder = _extra.Path();
    }

private:
    TempFolder _extra;
};

TEST_F(StartLevelButtonTest, TheButtonStartsTheLevelAgainOnceNoPanelIsMoving) {
    Open("moves 9; goal colors 99");
    MatchReds();
    Do("settle");
    ASSERT_EQ(Session().GetMovesCount(), 8);
    const std::string attempt = Session().GameNumber();

    Node& restart = TemplateRef("Restart").Instantiate(*Service<Scenes>().RootOf("Gameplay"));
    // The panel's fade lasts half a second, so the click right after it falls into the movement
    // and must be ignored.
    restart.Find("Panel")->Get<UiPanel>()->SetVisible(true);
    restart.Get<Button>()->Clicked.Invoke();
    Wait(0.2);
    EXPECT_EQ(Session().GameNumber(), attempt);

    // With the 0.2 already waited this makes 0.7, past the end of the fade. The same click now
    // counts, and 9 moves instead of 8 show a fresh start.
    Wait(0.5);
    restart.Get<Button>()->Clicked.Invoke();
    AwaitNewSession(attempt);
    EXPECT_EQ(Session().GetMovesCount(), 9);
}

}  // namespace
}  // namespace pawlora
