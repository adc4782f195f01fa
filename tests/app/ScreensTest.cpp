/*
 * Runs the game over near-empty scene files and checks which scenes are open after taps, key
 * presses and signals. A test reaches the running game through Game(), sets state in its services,
 * sets off a switch with Tap, Do or Fire, and then lets time pass before it compares, since a
 * scene load is spread over frames. Alongside the switches it covers the level label, the quit
 * dialog, the volume settings and the links that leave the game.
 */
#include "app/scenes/LoadingScreenBase.h"
#include "app/scenes/ObjectDisposer.h"
#include "contracts/SceneSignals.h"
#include "contracts/WindowSignals.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/Label.h"
#include "game/GameTest.h"
#include "state/PlayerProgress.h"
#include "support/ExpectedErrors.h"
#include "support/TempFolder.h"

namespace pawlora {
namespace {

using testing::ElementsAre;

/// The whole game with empty scenes in place of the real ones, which have tests of their own.
class ScreensTest : public GameTest {
protected:
    ScreensTest() {
        for (const std::string& name : SceneConfigurations::METAHOME)
            _scenes.Write("Scenes/" + name + ".xml", "<Node/>");
        _scenes.Write("Scenes/Gameplay.xml", "<Node/>");
        // The template that the level label test instantiates by the name NextLevel.
        _scenes.Write("Templates/NextLevel.xml", "<Node><Label/><CurrentLevelReactiveLabel/></Node>");
        Options.Game.ResourceFolder = _scenes.Path();
    }

    // Lets the game run on before it reads the names, so the answer is the settled state and the
    // call itself moves time.
    std::vector<std::string> OpenScenes() {
        Wait(2);
        return Service<Scenes>().OpenNames();
    }

private:
    TempFolder _scenes;
};

TEST_F(ScreensTest, PlayOpensTheLessonsUpToLevelFiveAndThenHome) {
    // Level 5 is the last that Play opens directly, and 6 the first that goes home. The number is
    // set in a running game and the restart then begins again from the first screen with it.
    for (const int level : {5, 6}) {
        Game();
        Service<PlayerProgress>().NextLevelNumber.Set(level);
        Game().Restart();
        EXPECT_THAT(OpenScenes(), ElementsAre("FirstLoadingScreen"));
        Tap("Play");
        EXPECT_EQ(OpenScenes(), level == 5 ? std::vector<std::string>{"Gameplay"} : SceneConfigurations::METAHOME);
    }
}

TEST_F(ScreensTest, PlayBringsTheHomeInOneSceneAFrameAndTheFirstScreenCoversItUntilAllAreIn) {
    Game();
    Service<PlayerProgress>().NextLevelNumber.Set(6);
    Game().Restart();
    Do("await Play");
    struct Watcher : Object {
    } watcher;
    std::vector<std::vector<std::string>> frames;
    // Takes a copy of the open names at each step, so that the order of arrival can be checked
    // afterwards frame by frame.
    Game().Stepped.Subscribe(watcher, [&] { frames.push_back(Service<Scenes>().OpenNames()); });
    Tap("Play");
    Wait(1);

    const std::vector<std::string>& home = SceneConfigurations::METAHOME;
    size_t inBefore = 0;
    // Taken by value, because the erase below changes it.
    for (std::vector<std::string> open : frames) {
        // Erasing answers how many names went, so this both tells whether the first screen was
        // still open and leaves just the home's scenes to count.
        const bool covered = std::erase(open, std::string(ProjectScene::FIRST_LOADING.Name)) > 0;
        ASSERT_LE(open.size(), inBefore + 1) << "one scene a frame";
        // Compares with the start of the home's list: with two scenes in, they must be its first
        // two.
        EXPECT_TRUE(std::equal(open.begin(), open.end(), home.begin())) << "in the order asked for";
        // The cover may go no sooner than the frame in which the count is full.
        EXPECT_TRUE(covered || open.size() == home.size()) << open.size() << " of the home's scenes are in";
        inBefore = open.size();
    }
    EXPECT_EQ(frames.back(), home);
}

TEST_F(ScreensTest, TheBackendSceneSendsItsVisitorOnToTheFirstScreenAfterAMoment) {
    Wait(2);
    Service<Scenes>().Load("Backend");
    // The two waits bracket the delay: after 0.3 the visitor is still on Backend, and after 0.7 in
    // total has moved on.
    Wait(0.3f);
    EXPECT_THAT(Service<Scenes>().OpenNames(), ElementsAre("Backend"));
    Wait(0.4f);
    EXPECT_THAT(Service<Scenes>().OpenNames(), ElementsAre("FirstLoadingScreen"));
}

TEST_F(ScreensTest, ALevelLabelShowsTheNextLevelNumberAsItChanges) {
    Wait(1);
    const Ref<Label> label = TemplateRef("NextLevel").Instantiate<Label>(Service<Scenes>().ActiveRoot());
    Wait(0.1f);
    EXPECT_EQ(label->Text(), "1");
    // No wait follows this one, so the label has to change within the call to Set.
    Service<PlayerProgress>().NextLevelNumber.Set(12);
    EXPECT_EQ(label->Text(), "12");
}

TEST_F(ScreensTest, TheBackKeyOnTheFirstScreenAsksToQuit) {
    Wait(1);
    Do("back");
    // If this press opened a dialog of its own, one Cancel would not leave the window name empty.
    Do("back");
    Tap("Cancel");
    Wait(1);
    EXPECT_EQ(Window(), "") << "a hasty second press opens no second dialog";
    Do("back");
    Tap("Confirm");
    EXPECT_TRUE(Game().GetWorld().IsQuitRequested());
}

TEST_F(ScreensTest, ASecondSwitchAtAnyMomentOfALoadWins) {
    Wait(1);
    // Tries the second signal after 0, 2, 4 and so on up to 74 frames, in both directions, to meet
    // the stages of a load. The last signal must win whatever the first has already brought in.
    for (int frames = 0; frames < 75; frames += 2) {
        Fire<OpenMapSceneSignal>();
        Game().Step(frames);
        Fire(OpenGamplaySceneSignal{.Chapter = 1});
        EXPECT_THAT(OpenScenes(), ElementsAre("Gameplay")) << frames;

        Fire(OpenGamplaySceneSignal{.Chapter = 1});
        Game().Step(frames);
        Fire<OpenMapSceneSignal>();
        EXPECT_EQ(OpenScenes(), SceneConfigurations::METAHOME) << frames;
    }
    EXPECT_EQ(Service<RequestedScene>().PageNumber(), 4);
}

TEST_F(ScreensTest, ASwitchDisposesOnceAndAnUnreachedChapterIsNoSwitch) {
    struct Counter : Object, IDisposable {
        void Dispose() override { ++Count; }
        int Count = 0;
    } disposed;
    Wait(1);
    Service<ObjectDisposer>().AddDisposable(disposed);
    {
        // The block ends right after the signal, so the refusal has to be logged while it is being
        // fired.
        const ExpectedErrors expected{"chapter 4"};
        Fire(OpenGamplaySceneSignal{.Chapter = 4});
    }
    EXPECT_THAT(OpenScenes(), ElementsAre("FirstLoadingScreen"));
    EXPECT_EQ(Service<PlayerProgress>().NextLevelNumber.Value(), 1);
    EXPECT_EQ(disposed.Count, 0);

    // Two equal requests in a row make one switch, hence one disposal.
    Fire<OpenLobbySceneSignal>();
    Fire<OpenLobbySceneSignal>();
    EXPECT_THAT(OpenScenes(), ElementsAre("MetaHome"));
    EXPECT_EQ(disposed.Count, 1);
}

TEST_F(ScreensTest, TheSettingsSwitchTheVolumesAndWriteToSupport) {
    Wait(1);
    Fire(ShowWindowSignal{WindowType::SETTINGS_WINDOW});
    // A button is named after the state it shows. Tapping SoundOn silences the effects and puts
    // SoundOff in its place, while the music goes off and on again and so ends at 0.5.
    for (const char* button : {"MusicOn", "SoundOn", "MusicOff"}) Tap(button);
    EXPECT_EQ(Service<StoredSettings>().GetFloat("Music Volume"), 0.5f);
    EXPECT_EQ(Game().Platform().Speaker.EffectsVolume, 0);
    EXPECT_TRUE(CanTap("SoundOff") && !CanTap("SoundOn"));

    Tap("Support");
    Wait(1);
    EXPECT_EQ(Window(), "");
    // The body must be percent-encoded: four line breaks, then text with neither a raw space nor a
    // plus sign, ending in an encoded comma and en.
    EXPECT_THAT(
        Game().Platform().Machine.OpenedUrls,
        ElementsAre(testing::MatchesRegex(
            R"(mailto:support@pawlora.example\?subject=\[Android\] Pawlora&body=(%0a){4}Pawlora%3a[^ +]*%2cen)")));
}

TEST_F(ScreensTest, ALinkThatNothingOpensSaysSoAndLeavesTheSettings) {
    Wait(1);
    Game().Platform().Machine.OpensUrls = false;
    for (const char* link : {"Terms", "Support", "RateUs"}) {
        Fire(ShowWindowSignal{WindowType::SETTINGS_WINDOW});
        Tap(link);
        Wait(1);
        EXPECT_TRUE(Shows("The page could not be opened.")) << link;
        Tap("Single");
        // The next round must start with no window open. An empty name also shows that the
        // settings did not stay behind the dialog.
        WaitUntil("the dialog has gone", [this] { return Window().empty(); });
    }
    // The headless machine records a link even when it refuses to open it, so three refusals leave
    // three entries.
    EXPECT_EQ(Game().Platform().Machine.OpenedUrls.size(), 3u);
}

}  // namespace
}  // namespace pawlora
