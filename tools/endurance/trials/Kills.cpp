#include "endurance/trials/Kills.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <limits>

#include "endurance/trials/Player.h"
#include "endurance/trials/Scratch.h"
#include "engine/core/Strings.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/HeldDisk.h"
#include "engine/storage/StoredSettings.h"
#include "meta/rules/levels/ChapterData.h"
#include "state/GamestateModel.h"
#include "state/sync/GamestateManager.h"

namespace pawlora::endurance {
namespace {

namespace fs = std::filesystem;

constexpr int StarsPerLevel = 3;
/// A win that a video has doubled.
constexpr int CardsPerLevel = 2;
/// A lesson on elixir gives this much to a player who has none.
constexpr int ElixirLessonGift = 5;
/// The tutorial island's endless elixir.
constexpr int EndlessElixir = std::numeric_limits<int>::max();

/// What a doomed game tells its parent, a line at a time. `Stood`: a state has stood unsaved for the frames allowed.
enum News : char { Started = 'B', Changed = 'C', Saved = 'S', Stood = 'W', Failed = 'F' };

using WallClock = std::chrono::steady_clock;

/// The frames that a changed state may stand unsaved: the game's delay before it stores one, and half as long again.
constexpr int64_t UnsavedFrames =
    static_cast<int64_t>(GamestateManager::LocalSaveQuiet * 1.5f / HeadlessPlatform::FrameSeconds + 0.5f);
/// By then the game must have handed the state to the writer, and after those frames the writer has this long to put
/// the state on the disk. Frames can run much faster than the clock, so a lag of the writer shows in wall time. On a
/// busy machine a file and its copy, each synced, have taken most of a second.
constexpr WallClock::duration WriterAllowance = std::chrono::seconds(3);

void KillAfter(long microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer;
    const itimerspec delay{.it_value = {microseconds / 1'000'000, microseconds % 1'000'000 * 1000 + 1}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) abort();
}

/// The kernel sends the signal from within the very call that creates, writes or renames a file.
void KillAtNextChange(const fs::path& folder, int change) {
    const int watch = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fcntl(watch, F_SETSIG, SIGKILL) != 0 || fcntl(watch, F_NOTIFY, change) != 0) KillAfter(0);
}

drive::DriverOptions OptionsFor(const fs::path& folder, uint64_t seed, std::shared_ptr<Storage> disk = nullptr) {
    drive::DriverOptions options;
    options.Platform.DataDirectory = folder;
    options.Platform.Disk = std::move(disk);
    options.Game.Seed = seed;
    options.Game.Settings.Set("BuildType", "production");
    return options;
}

/// The child's side: plays until it is killed.
class Victim : public Object {
public:
    Victim(const fs::path& folder, uint64_t seed, int pipe, int64_t unsavedFrames)
        : _folder(folder), _dice(seed), _pipe(pipe), _unsavedFrames(unsavedFrames) {}

    [[noreturn]] void Live(int longestLife, KillDisk disk) {
        const Log::Tap errors([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) Tell(Failed, line);
        });
        if (_dice.Range(0, 10) == 0) KillAfter(_dice.Range(0, 100'000));

        // The disk of a writer that lags: it holds every write until the game pauses or quits.
        std::shared_ptr<HeldDisk> lagging;
        if (disk == KillDisk::Lagging) lagging = std::make_shared<HeldDisk>(_folder);
        drive::Driver driver(OptionsFor(_folder, _dice.Next(), lagging));
        _driver = &driver;
        if (lagging) {
            driver.GetWorld().Paused.Subscribe(*this, [lagging](bool paused) { lagging->Hold(!paused); });
            driver.GetWorld().Quitting.Subscribe(*this, [lagging] { lagging->Hold(false); });
        }
        // The start is what the game found on the disk. What it mends as it loads that, as the dates of power-ups used
        // on a clock that has gone back since, follows as a change.
        Tell(Started, _saved = Service<SecureSettings>().GetSavedString(GamestateManager::KEY_NAME_GAMESTATE));
        Service<GamestateManager>();
        TellChanges();
        // Each publication, whether or not it changes what is stored, starts the game's delay afresh.
        Service<Gamestate>().Subscribe(*this, [this] {
            _changedAt = _driver->Frames();
            TellChanges();
        });
        const int lastFrame = _dice.Range(1, longestLife);
        driver.Stepped.Subscribe(*this, [&] {
            TellChanges();
            if (driver.Frames() == lastFrame) Doom();
            if (driver.Frames() == lastFrame + longestLife / 4 || driver.App().HasQuit()) raise(SIGKILL);
        });
        for (Player player(driver, _dice);;) player.Advance();
    }

private:
    void Doom() {
        if (_dice.Range(0, 2) == 0) return KillAfter(_dice.Range(0, 1000));
        KillAtNextChange(_folder, Pick(_dice, std::array{DN_CREATE, DN_MODIFY, DN_RENAME}));
    }

    void TellChanges() {
        // What the writer has put on the disk, not what it has been handed: a kill may come before that is written.
        const std::string saved = Service<SecureSettings>().GetSavedString(GamestateManager::KEY_NAME_GAMESTATE);
        if (std::exchange(_saved, saved) != saved) {
            Tell(Saved, saved);
            if (_overdue && std::ranges::find(_overdue->States, saved) != _overdue->States.end()) _overdue.reset();
        }
        const std::string live = Service<GamestateModel>().SerializedGamestate();
        if (std::exchange(_live, live) != live) {
            Tell(Changed, live);
            _changedAt = _driver->Frames();
            if (_overdue) _overdue->States.push_back(live);
        }
        CheckTheDisk();
    }

    /// The game stores a state once it has stood for a while, and the writer puts it on the disk at once; later
    /// changes do not hold that up. Both happen in frames of the game; only the writer's part takes wall time.
    void CheckTheDisk() {
        const int64_t frames = _driver->Frames();
        if (!_overdue) {
            if (_live == _saved || frames - _changedAt < _unsavedFrames) return;
            // What the game has handed to its writer, whether that is on the disk yet or not.
            if (Service<SecureSettings>().GetString(GamestateManager::KEY_NAME_GAMESTATE) != _live) {
                Tell(Failed, fmt::format("the game had not stored a state that stood unchanged for {} frames: {}",
                                         _unsavedFrames, _live));
                raise(SIGKILL);
            }
            _overdue = {{_live}, frames, WallClock::now()};
            return Tell(Stood, _live);
        }
        const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(WallClock::now() - _overdue->Since);
        if (late < WriterAllowance) return;
        Tell(Failed, fmt::format("the disk still held an older state {} frames and {} ms after this one had stood "
                                 "unsaved for {} frames: {}",
                                 frames - _overdue->Frame, late.count(), _unsavedFrames, _overdue->States.front()));
        raise(SIGKILL);
    }

    void Tell(News news, std::string_view text) const {
        const std::string line = fmt::format("{}{}\n", static_cast<char>(news), text);
        if (write(_pipe, line.data(), line.size()) < 0) abort();
    }

    fs::path _folder;
    Random _dice;
    int _pipe;
    int64_t _unsavedFrames;
    drive::Driver* _driver = nullptr;
    std::string _live;
    std::string _saved;
    /// The frame of the last publication or change of the state.
    int64_t _changedAt = 0;
    /// A state that stood unsaved for too many frames, and every state since: one of them must reach the disk soon.
    struct Overdue {
        std::vector<std::string> States;
        int64_t Frame;
        WallClock::time_point Since;
    };
    std::optional<Overdue> _overdue;
};

/// All that a child said before it was killed. Throws if it ended in any other way.
std::string LiveAndDie(const fs::path& folder, uint64_t seed, int longestLife, KillDisk disk, int64_t unsavedFrames) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) [&]() noexcept { Victim(folder, seed, ends[1], unsavedFrames).Live(longestLife, disk); }();

    close(ends[1]);
    std::string news;
    char block[4096];
    for (ssize_t count; (count = read(ends[0], block, sizeof block)) > 0;) news.append(block, count);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw std::runtime_error("the game ended by itself");
    return news.substr(0, news.rfind('\n') + 1);
}

/// The levels won in a chapter, from its entry of the progress: the next level to play there, by group and number.
/// A finished chapter's entry names the group after its last.
int WinsIn(const ChapterData& chapter, const Json& entry) {
    const int group = entry["DifficultyGroup"].AsInt(), number = entry["LevelNumber"].AsInt();
    int wins = 0;
    for (const DifficultyGroup& earlier : chapter.DifficultyGroups) {
        if (earlier.Index < group) wins += earlier.LevelCount();
        if (earlier.Index == group) wins += std::clamp(number - 1, 0, earlier.LevelCount());
    }
    return wins;
}

/// What a gamestate has achieved, and what it holds.
struct Ledger {
    Ledger(const std::vector<ChapterData>& chapters, const std::string& gamestate) {
        const Json state = Json::Parse(gamestate);
        Wallet = state["PlayerResources"];
        Wins.assign(chapters.size(), 0);
        for (const Json& entry : state["PlayerProgress"]["LevelDataList"].Items()) {
            const int chapter = entry["Chapter"].AsInt();
            if (chapter > 0 && chapter < std::ssize(chapters)) Wins[chapter] = WinsIn(chapters[chapter], entry);
        }
        for (const Json& pet : state["PlayerPets"]["OwnedPets"].Items()) Cards += pet["Cards"].AsInt();
    }

    Json Wallet;
    /// By chapter index.
    std::vector<int> Wins;
    int Cards = 0;
};

/// The parent's side: holds each start against what the games before it have told.
class Auditor {
public:
    Auditor(KillReport& report, std::vector<ChapterData> chapters, const std::string& gamestate)
        : _report(report), _chapters(std::move(chapters)), _lastStart(gamestate), _since({gamestate}) {}

    void Hear(News news, const std::string& text) {
        switch (news) {
            case Failed: throw std::runtime_error(text);
            case Changed: _since.push_back(text); break;
            case Stood: ++_stood; break;
            case Saved: {
                ++_saves;
                // The writer may have written later states meanwhile, but none before this one any more. Of two equal
                // states the first is kept, as the second may not be the one written.
                const auto saved = std::ranges::find(_since, text);
                if (saved == _since.end()) throw std::runtime_error("saved a state it never had: " + text);
                _since.erase(_since.begin(), saved);
                break;
            }
            case Started:
                if (std::ranges::find(_since, text) == _since.end()) {
                    throw std::runtime_error("started with a state it never saved: " + text);
                }
                CheckEarnings(_chapters, std::exchange(_lastStart, text), text, _report);
                _since = {text};
        }
    }

    /// A writer that never writes may let every life die before it is found out.
    std::optional<std::string> RunsProblem(int64_t unsavedFrames) const {
        if (_stood == 0 || _saves > 0) return std::nullopt;
        return fmt::format("{} states stood unsaved for {} frames, and no life saved any", _stood, unsavedFrames);
    }

private:
    KillReport& _report;
    std::vector<ChapterData> _chapters;
    std::string _lastStart;
    /// The last state known to be on the disk, and every state since, in order: any of them may be written before the
    /// kill.
    std::vector<std::string> _since;
    int _stood = 0;
    int _saves = 0;
};

struct Installation {
    std::vector<ChapterData> Chapters;
    std::string Gamestate;
};

Installation Install(const fs::path& folder, Random& dice) {
    drive::Driver driver(OptionsFor(folder, dice.Next()));
    Player(driver, dice).InventPast(dice.Range(0, 2) == 0 ? 0 : dice.Range(4, 40));
    return {LoadChapters(), Service<GamestateModel>().SerializedGamestate()};
}

bool HasDraftSince(const fs::path& folder, fs::file_time_type moment) {
    return std::ranges::any_of(fs::directory_iterator(folder), [&](const fs::directory_entry& file) {
        return file.path().extension() == ".draft" && file.last_write_time() > moment;
    });
}

}  // namespace

void CheckEarnings(const std::vector<ChapterData>& chapters, const std::string& earlier, const std::string& later,
                   KillReport& report) {
    const Ledger before(chapters, earlier), after(chapters, later);
    const auto gain = [&](const char* item) { return after.Wallet[item].AsInt() - before.Wallet[item].AsInt(); };
    int levels = 0;
    bool lostLevels = false;
    for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter) {
        levels += after.Wins[chapter] - before.Wins[chapter];
        lostLevels |= after.Wins[chapter] < before.Wins[chapter];
    }
    const int chests = gain("Chests") + gain("AnimalChests");
    // The starter pack comes with the last lesson's level.
    const int lessons = chapters.at(ChapterData::Tutorial).LevelCount();
    const bool gotStarterPack =
        before.Wins[ChapterData::Tutorial] < lessons && after.Wins[ChapterData::Tutorial] == lessons;
    report.LevelsWon += levels;
    report.ChestsOpened += chests;

    const auto require = [&](bool holds, std::string_view what) {
        if (!holds) throw std::runtime_error(fmt::format("{}\n  from {}\n  to {}", what, earlier, later));
    };
    require(!lostLevels && chests >= 0, "progress was lost");
    require(gain("Stars") + gain("Chests") <= StarsPerLevel * levels, "stars were not earned, or not spent");
    require(gain("Keys") + gain("AnimalChests") <= levels, "keys were not earned, or not spent");
    require(chests > 0 || after.Cards - before.Cards <= CardsPerLevel * levels, "cards were not earned");
    require(chests > 0 || gotStarterPack || gain("Gems") <= 0, "gems were not earned");
    // Elixir also comes from the shop for gems, and from the island and its lessons. Coins have no such check: a
    // lost level pays some, and leaves no trace in the gamestate.
    require(chests > 0 || gotStarterPack || gain("Gems") < 0 || after.Wallet["Elixir"].AsInt() == EndlessElixir ||
                gain("Elixir") <= ElixirLessonGift,
            "elixir was not earned");
}

KillReport RunKills(uint64_t seed, int kills, int longestLife, KillDisk disk, std::optional<int> longestUnsaved) {
    const int64_t unsavedFrames = longestUnsaved.value_or(UnsavedFrames);
    const ScratchFolder folder;
    Random dice(seed);
    KillReport report;
    Installation installation = Install(folder.Path(), dice);
    Auditor auditor(report, std::move(installation.Chapters), installation.Gamestate);
    try {
        for (; report.Kills < kills; ++report.Kills) {
            const auto launch = fs::file_time_type::clock::now();
            const std::string news = LiveAndDie(folder.Path(), dice.Next(), longestLife, disk, unsavedFrames);
            report.KillsWhileSaving += HasDraftSince(folder.Path(), launch);
            for (const std::string_view line : Split(news, '\n')) {
                if (!line.empty()) auditor.Hear(static_cast<News>(line[0]), std::string(line.substr(1)));
            }
        }
    } catch (const std::exception& error) {
        report.Finding = fmt::format("Life {}: {}", report.Kills + 1, error.what());
        return report;
    }
    report.Finding = auditor.RunsProblem(unsavedFrames);
    return report;
}

}  // namespace pawlora::endurance
