#include <gmock/gmock.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "board/session/SessionInfo.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/storage/StoredSettings.h"
#include "levels/play/BareBoard.h"
#include "levels/play/Bot.h"
#include "state/PlayerPets.h"
#include "state/PlayerProgress.h"
#include "support/Folders.h"
#include "window/Desktop.h"

namespace pawlora {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

/// Not the size that the window opens with.
constexpr engine::PixelSize WindowSize{400, 600};

Vec2 InPixels(Vec2 point) {
    return engine::Viewport(WindowSize).ToWindow(point);
}

/// The test cannot see into the program. It learns where things are from a headless game on a copy of the files.
class Twin {
public:
    explicit Twin(const fs::path& data) : _driver(OnCopyOf(data, _folder.Path())) { _driver.Step(3); }

    bool HasPet() { return Service<PlayerPets>().GetCurrentPet() != nullptr; }
    int NextLevel() { return Service<PlayerProgress>().NextLevelNumber.Value(); }
    bool HasSavedBoard(int level) {
        const std::string saved = Service<engine::StoredSettings>().GetString(SessionInfo::sessionSaveKey);
        return saved.find(fmt::format("level_number=\"{}\"", level)) != std::string::npos;
    }

    /// Taps the control, and answers where it was.
    Vec2 Tap(std::string_view control) {
        Do(fmt::format("await {}", control));
        const Vec2 point = drive::FindControl(control)->Area.Center();
        _driver.Tap(point);
        return InPixels(point);
    }

    /// The next move in the saved first lesson: the one that it teaches, and then the bot's. None once its goals are
    /// reached.
    std::optional<std::pair<Vec2, Vec2>> NextMove() {
        Do(fmt::format("level {}", (SourceFolder() / "resources/Levels/001.level").string()));
        if (IsLevelOver()) return std::nullopt;
        const BotMove move = SessionInfo::current()->GetScore() == 0 ? BotMove{{3, 4}, {3, 3}} : ChooseMove().value();
        return std::pair(InPixels(CellCenter(move.From)), InPixels(CellCenter(move.To)));
    }

private:
    static drive::DriverOptions OnCopyOf(const fs::path& data, const fs::path& copy) {
        std::error_code goneMeanwhile;
        for (const fs::directory_entry& file : fs::directory_iterator(data)) fs::copy(file, copy, goneMeanwhile);
        return {.Platform = {.Size = WindowSize, .DataDirectory = copy}};
    }

    void Do(std::string_view command) {
        const Json answer = _driver.Execute(command);
        if (!answer["ok"].AsBool()) throw std::runtime_error(answer.Dump());
    }

    TempFolder _folder;
    drive::Driver _driver;
};

/// `pawlora` itself, as a player runs it.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        fs::create_directory(data);
        // A backend that happens to run on this machine must not hear of the test.
        folder.Write("settings.json", R"({"Rest": {"ApiUrl": "", "AnalyticsUrl": ""}})");
    }

    Process Start(std::vector<std::string> variables, const fs::path& program = BuildFolder() / "pawlora") {
        // The graphics driver never frees all that it takes; the headless tests look for the game's own leaks.
        std::vector<std::string> command{"-C",
                                         "/",
                                         "-u",
                                         "DISPLAY",
                                         "-u",
                                         "WAYLAND_DISPLAY",
                                         "-u",
                                         "XDG_RUNTIME_DIR",
                                         "-u",
                                         "SDL_VIDEODRIVER",
                                         "SDL_AUDIODRIVER=dummy",
                                         "ASAN_OPTIONS=detect_leaks=0"};
        command.insert(command.end(), variables.begin(), variables.end());
        command.insert(command.end(), {program, "--data-dir", data, "--settings", folder.Path() / "settings.json"});
        return {command, folder.Path() / fmt::format("log{}", ++_starts)};
    }

    static void AwaitWhileRunning(Process& game, std::string_view what, const std::function<bool()>& condition) {
        Await(what, [&] {
            if (game.HasEnded()) throw std::runtime_error("the game has ended:\n" + game.Output());
            return condition();
        });
    }

    static void ExpectCleanEnd(Process& game) {
        EXPECT_EQ(game.AwaitEnd(), 0) << game.Output();
        EXPECT_THAT(game.Output(), Not(HasSubstr(" error: ")));
    }

    /// A gesture that comes before the game is ready for it does nothing, so each round is made until the files show
    /// that it took.
    void ChooseFirstPet(Desktop& desktop, Process& game) {
        std::vector<Vec2> taps;
        for (Twin rehearsal(data); const char* control : {"Play", "Pet#2", "Choose", "ConfirmName"}) {
            taps.push_back(rehearsal.Tap(control));
        }
        AwaitWhileRunning(game, "the first pet", [&] {
            for (const Vec2 tap : taps) desktop.Click(tap);
            return Twin(data).HasPet();
        });
    }

    void WinFirstLesson(Desktop& desktop, Process& game) {
        AwaitWhileRunning(game, "the first win", [&] {
            Twin twin(data);
            if (twin.NextLevel() > 1) return true;
            const Vec2 besideTheBoard(10, WindowSize.Height / 2);
            desktop.Click(besideTheBoard);
            if (const auto move = twin.NextMove()) {
                desktop.Drag(move->first, move->second);
                if (move->first == move->second) desktop.Click(move->first);
            }
            std::this_thread::sleep_for(1s);
            return false;
        });
    }

    void ForgetSavedBoard() {
        const drive::Driver driver({.Platform = {.DataDirectory = data}});
        SessionInfo::RemoveSavedSession();
    }

    TempFolder folder;
    const fs::path data = folder.Path() / "data";

private:
    int _starts = 0;
};

TEST_F(WindowTest, TheFirstLessonIsWonByMouseAndStaysWonAfterTheWindowIsClosed) {
    Desktop desktop;
    Process game = Start({desktop.DisplayVariable()});
    AwaitWhileRunning(game, "the window", [&] { return desktop.ShowsGame(); });
    desktop.Resize(WindowSize);
    ChooseFirstPet(desktop, game);
    desktop.MinimiseAndRestore();
    WinFirstLesson(desktop, game);
    desktop.CloseWindow();
    ExpectCleanEnd(game);

    // Only a game that finds the progress leads from Play to the second lesson, and saves that board.
    ForgetSavedBoard();
    const Vec2 play = Twin(data).Tap("Play");
    Process again = Start({desktop.DisplayVariable()});
    AwaitWhileRunning(again, "the window", [&] { return desktop.ShowsGame(); });
    desktop.Resize(WindowSize);
    AwaitWhileRunning(again, "the second lesson", [&] {
        desktop.Click(play);
        return Twin(data).HasSavedBoard(2);
    });
    again.Send(SIGTERM);
    ExpectCleanEnd(again);
}

TEST_F(WindowTest, AnInstalledGameRunsFromAnyDirectoryAndKeepsASecondOneOffItsFiles) {
    const fs::path prefix = folder.Path() / "prefix";
    Process install({"cmake", "--install", BuildFolder(), "--prefix", prefix}, folder.Path() / "install");
    ASSERT_EQ(install.AwaitEnd(), 0) << install.Output();

    Desktop desktop;
    Process game = Start({desktop.DisplayVariable()}, prefix / "bin/pawlora");
    AwaitWhileRunning(game, "the window", [&] { return desktop.ShowsGame(); });

    Process second = Start({"SDL_VIDEODRIVER=dummy"});
    EXPECT_EQ(second.AwaitEnd(), 1);
    EXPECT_THAT(second.Output(), HasSubstr("already running"));

    game.Send(SIGINT);
    ExpectCleanEnd(game);
}

TEST_F(WindowTest, WithoutADisplayTheGameSaysSo) {
    Process game = Start({"DISPLAY=nowhere", "SDL_VIDEODRIVER=x11"});
    EXPECT_EQ(game.AwaitEnd(), 1);
    EXPECT_THAT(game.Output(), HasSubstr("no display"));
}

}  // namespace
}  // namespace pawlora
