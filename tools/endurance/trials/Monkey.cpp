#include "endurance/trials/Monkey.h"

#include "backend/Backend.h"
#include "drive/Screen.h"
#include "endurance/trials/Player.h"
#include "endurance/trials/Scratch.h"
#include "engine/scene/Scenes.h"
#include "gameplay/tutorials/TutorialController.h"
#include "levels/play/BareBoard.h"
#include "state/PlayerPets.h"

namespace pawlora::endurance {
namespace {

constexpr int FramesBetweenLockChecks = 4000;
constexpr int LastLevel = 80;
/// Under TSan every game keeps its files in a folder, where the saves have a thread of their own; otherwise every
/// third.
#if defined(__SANITIZE_THREAD__)
constexpr int GamesPerGameOnDisk = 1;
#else
constexpr int GamesPerGameOnDisk = 3;
#endif

constexpr PixelSize Windows[] = {{540, 960}, {540, 960}, {540, 1200}, {768, 1024}, {1280, 720}};
constexpr const char* Languages[] = {"en", "en", "de", "ru", "fr"};
constexpr const char* Keys[] = {"Enter", "Backspace", "Delete", "Left", "Right", "Home", "End", "Tab"};
constexpr const char* Texts[] = {
    "a",    "Пушок", "<size=900%>", "{0}{1}{",  "%s%n",
    "\"\\", "🐾",     "\xff\xc3",    "IDS_PLAY", "a name that is far too long for any pet to answer to"};
constexpr int ClockJumps[] = {60, 3600, 5 * 3600, 86'400, 400 * 86'400, -60, -86'400, -400 * 86'400};

/// The local backend, which can be switched off, and on again at the same address.
class Network {
public:
    explicit Network(drive::DriverOptions& game) : _backend(std::in_place, _options) {
        _options.Port = _backend->Api.Port();
        game.SetApiUrl(_backend->ApiUrl());
        game.SetAnalyticsUrl(_backend->AnalyticsUrl());
    }

    void Switch() { _backend ? _backend.reset() : void(_backend.emplace(_options)); }

private:
    ScratchFolder _folder;
    backend::BackendOptions _options{_folder.Path()};
    std::optional<backend::Backend> _backend;
};

class Monkey : public Object {
public:
    explicit Monkey(uint64_t seed) : _dice(seed), _driver(SetUp(seed)), _player(_driver, _dice) {
        _player.InventPast(_dice.Range(0, 2) == 0 ? _dice.Range(0, 9) : _dice.Range(5, LastLevel));
    }

    MonkeyReport Run(int64_t frames) {
        for (int64_t nextCheck = FramesBetweenLockChecks; !_report.Finding && _driver.Frames() < frames;) {
            NotePlace();
            Act();
            if (_driver.App().HasQuit()) Do("restart");
            if (_driver.Frames() >= std::min(nextCheck, frames)) {
                CheckThatInputIsFree();
                nextCheck = _driver.Frames() + FramesBetweenLockChecks;
            }
            CheckErrors();
        }
        _report.Frames = _driver.Frames();
        return _report;
    }

private:
    drive::DriverOptions SetUp(uint64_t seed) {
        drive::DriverOptions options;
        options.Game.Seed = seed;
        options.Game.Settings.Set("BuildType", "production");
        options.Game.Language = Pick(_dice, Languages);
        options.Platform.Size = Pick(_dice, Windows);
        if (seed % 4 == 0) _network.emplace(options);
        if (seed % GamesPerGameOnDisk == 0) options.Platform.DataDirectory = _disk.emplace().Path();
        return options;
    }

    void Act() {
        static constexpr std::pair<int, void (Monkey::*)()> habits[] = {
            {90, &Monkey::TapControl},   {16, &Monkey::TapTwoControls}, {26, &Monkey::TapAnywhere},
            {24, &Monkey::Drag},         {14, &Monkey::Fumble},         {14, &Monkey::GoBack},
            {8, &Monkey::Type},          {5, &Monkey::Pause},           {3, &Monkey::MoveClock},
            {2, &Monkey::SwitchNetwork}, {50, &Monkey::Idle},           {46, &Monkey::PlayProperly},
            {1, &Monkey::PlayOnAndOn},   {1, &Monkey::Restart},         {2, &Monkey::LeaveOneMove},
            {4, &Monkey::VisitPet}};
        int total = 0;
        for (const auto& habit : habits) total += habit.first;
        int roll = _dice.Range(0, total);
        for (const auto& [weight, habit] : habits) {
            if ((roll -= weight) < 0) return (this->*habit)();
        }
    }

    void TapControl() {
        const auto controls = drive::ReachableControls();
        if (!controls.empty()) Do("tap " + Pick(_dice, controls).Name);
    }

    /// The second tap comes before the first has had its effect, and is often on the same control.
    void TapTwoControls() {
        const Vec2 first = SomePoint();
        for (const Vec2 point : {first, _dice.Range(0, 2) == 0 ? first : SomePoint()}) {
            Touch(PointerPhase::Down, 0, point);
            Touch(PointerPhase::Up, 0, point);
        }
        Do("wait 0.016");
    }

    /// Several fingers that land, slide and leave in any order, with the back key in between.
    void Fumble() {
        std::vector<Vec2> fingers(_dice.Range(1, 4));
        for (int id = 0; id < std::ssize(fingers); ++id) Touch(PointerPhase::Down, id, fingers[id] = SomePoint());
        if (_dice.Range(0, 3) == 0) GoBack();
        if (_dice.Range(0, 3) == 0) Idle();
        const int first = _dice.Range(0, 3);
        for (int lifted = 0; lifted < std::ssize(fingers); ++lifted) {
            const int id = (first + lifted) % std::ssize(fingers);
            if (_dice.Range(0, 3) == 0) Touch(PointerPhase::Move, id, fingers[id] += _dice.InsideUnitCircle() * 300.0f);
            Touch(_dice.Range(0, 6) == 0 ? PointerPhase::Cancel : PointerPhase::Up, id, fingers[id]);
        }
    }

    void TapAnywhere() { Do("tap " + SomePixel()); }

    void Drag() {
        const int2 cell{_dice.Range(0, 9), _dice.Range(0, 9)};
        const int2 next = cell + (_dice.Range(0, 2) == 0 ? int2{1, 0} : int2{0, 1});
        if (_dice.Range(0, 2) == 0 && Do(fmt::format("swap {} {} {} {}", cell.x, cell.y, next.x, next.y))) return;
        const std::string from = SomePixel();
        Do(fmt::format("drag {} {}", from, SomePixel()));
    }

    void GoBack() { Do("back"); }

    void Type() {
        Do("tap PetName");
        Do(fmt::format("type {}", Pick(_dice, Texts)));
        Do(fmt::format("key {}", Pick(_dice, Keys)));
    }

    void Pause() {
        Do("background");
        if (_dice.Range(0, 2) == 0) MoveClock();
        Do("foreground");
    }

    void MoveClock() { Do(fmt::format("clock {}", Pick(_dice, ClockJumps))); }

    void SwitchNetwork() {
        if (_network) _network->Switch();
    }

    void Idle() { Do(fmt::format("wait {}", Pick(_dice, std::array{0.05, 0.1, 0.2, 0.4, 0.7, 1.5}))); }
    void PlayProperly() { _player.Advance(); }

    /// Left to itself a monkey gives up nearly every level, and never sees what a win leads to.
    void PlayOnAndOn() {
        for (int step = 0; step < 150 && !IsLevelOver() && !drive::TopWindowName(); ++step) _player.Advance();
    }

    /// Nor would it ever stay long enough to run out of moves.
    void LeaveOneMove() {
        if (!IsBoardWaiting() || drive::TopWindowName() || Service<TutorialController>().IsTutorialActive()) return;
        // Before the first move a lesson may be about to begin, and it needs the moves that it was designed with.
        if (SessionInfo::current()->swapEvent == 0) return;
        SessionInfo::current()->design->SetMovesCountValue(1);
        PlayOnAndOn();
    }

    /// A level-up is three right taps deep.
    void VisitPet() {
        if (Do("tap CollectionTab")) Do("wait 0.8");
        if (Do(fmt::format("tap PetCard{}", Service<PlayerPets>().SelectedPetId().Value()))) Do("wait 1");
        if (Do("tap StageUp")) Do("wait 0.6");
    }

    void Restart() { Do("restart"); }

    bool Do(const std::string& command) { return _player.Do(command)["ok"].AsBool(); }

    void Touch(PointerPhase phase, int finger, Vec2 point) {
        Do(fmt::format("finger {} {} {} {}", finger, EnumName(phase), Viewport().ToWindow(point).x,
                       Viewport().ToWindow(point).y));
        if (_dice.Range(0, 3) > 0) Do("wait 0.016");
    }

    engine::Viewport Viewport() { return _driver.Platform().Screen.GetViewport(); }

    /// More often than not, the middle of a control.
    Vec2 SomePoint() {
        const auto controls = drive::ReachableControls();
        if (controls.empty() || _dice.Range(0, 4) == 0) return _dice.InsideUnitCircle() * 600.0f;
        return Pick(_dice, controls).Area.Center();
    }

    std::string SomePixel() {
        const PixelSize size = _driver.Platform().Screen.Size();
        const int x = _dice.Range(0, size.Width);
        return fmt::format("{} {}", x, _dice.Range(0, size.Height));
    }

    /// That some control can be tapped proves little. Wherever the monkey has left the game, a player must be able to
    /// get back to a board and move on it.
    void CheckThatInputIsFree() {
        const std::string before = _player.Whereabouts();
        if (!_player.FindWayToMove())
            Report("Input stays locked. The monkey left the game at\n" + before + "\nand now");
    }

    void CheckErrors() {
        for (const std::string& line : _errors.Take()) {
            // A backend that was switched off has forgotten its sessions.
            if (!_network || !line.ends_with("Response code: 401")) return Report(line);
        }
    }

    void NotePlace() {
        for (const std::string& scene : _driver.GetWorld().GetScenes().OpenNames()) ++_report.Places[scene];
        if (const auto window = drive::TopWindowName()) ++_report.Places[*window];
    }

    void Report(const std::string& finding) { _report.Finding = finding + "\n" + _player.Whereabouts(); }

    Random _dice;
    ErrorLines _errors;
    std::optional<Network> _network;
    std::optional<ScratchFolder> _disk;
    drive::Driver _driver;
    Player _player;
    MonkeyReport _report;
};

}  // namespace

MonkeyReport RunMonkey(uint64_t seed, int64_t frames) {
    return Monkey(seed).Run(frames);
}

}  // namespace pawlora::endurance
