#include <fstream>

#include "app/widgets/UiPanel.h"
#include "app/windows/ClickInterceptor.h"
#include "app/windows/UiManager.h"
#include "board/BoardController.h"
#include "board/ControlAssistant.h"
#include "board/content/blocks/IBlock.h"
#include "board/content/chips/IChip.h"
#include "board/content/modifiers/ISlotModifier.h"
#include "board/field/Slot.h"
#include "contracts/GameplaySignals.h"
#include "contracts/SceneSignals.h"
#include "drive/Command.h"
#include "drive/Screen.h"
#include "drive/Tutorial.h"
#include "engine/input/Picking.h"
#include "gameplay/tutorials/TutorialController.h"
#include "gameplay/tutorials/TutorialModel.h"
#include "gameplay/tutorials/views/TutorialPresenter.h"
#include "levels/play/BareBoard.h"
#include "levels/play/Bot.h"
#include "levels/sketch/LevelSketch.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerPets.h"
#include "state/PlayerProgress.h"

namespace pawlora::drive {
namespace {

constexpr double Patience = 120;
constexpr double SettledSeconds = 0.5;
constexpr double FreeSeconds = 0.1;
constexpr int SwipeFrames = 3;

int2 TakeCell(Arguments& arguments) {
    return {arguments.Integer(), arguments.Integer()};
}

/// A press on the board would reach the level rule.
bool TakesInput() {
    if (!IsBoardWaiting() || !ControlAssistant::main()->IsListening() || BoardController::main()->IsSliding() ||
        UiPanel::UiAnimation() > 0)
        return false;
    return !PickTouchTarget(World::Current().Root(), BoardController::main()->GetNode().Position());
}

bool IsOutOfMoves() {
    return IsBoardWaiting() && SessionInfo::current()->OutOfLimit();
}

/// Runs frames until the condition has held for that long.
void WaitUntilSteady(Driver& driver, const std::function<bool()>& condition, double seconds, std::string_view what) {
    const int needed = static_cast<int>(std::lround(seconds / HeadlessPlatform::FrameSeconds));
    int held = 0;
    const auto isSteady = [&] {
        held = condition() ? held + 1 : 0;
        return held > needed || IsLevelOver();
    };
    if (!driver.WaitUntil(isSteady, Patience)) throw std::runtime_error(fmt::format("the board did not {}", what));
}

/// Throws when the file cannot be read, or its design cannot be played.
std::shared_ptr<LevelDesign> ReadDesign(const std::string& file) {
    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file)) throw std::runtime_error(file + ": cannot read the file");
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    return LevelDesign::Read(file.ends_with(".level") ? BakeLevel(text) : text, file);
}

void GiveFirstPet() {
    auto& pets = Service<PlayerPets>();
    if (pets.GetCurrentPet()) return;
    auto& collection = Service<PetCollectionUtility>();
    if (!pets.HasPet(0)) collection.AddPetToCollection(0, collection.GetPetDefinition(0)->Name);
    pets.Select(0);
}

/// Makes the level the one that its chapter goes on with, with the chapters before it as a player who has won every
/// level before it has them, and answers its place.
LevelData Reach(int number) {
    auto& levels = Service<PawloraLevelDataUtility>();
    LevelData level = levels.ConvertGlobalToLocal(number);
    // A number past the last level reads as the last one, so that the chapter goes on to it.
    level.LevelNumber += number - levels.GetGlobalLevelNumber(level);
    levels.ReachLevel(level);
    return level;
}

bool IsTeaching() {
    return Service<TutorialController>().IsTutorialActive();
}

/// Nothing holds back a player who would leave the screen: no window is on its way in or out, and no show or lesson
/// swallows taps, unless a lesson asks for one anywhere.
bool IsScreenFree() {
    const TutorialController& tutorial = Service<TutorialController>();
    const bool asksForAnyTap = tutorial.GetNode().GetInChildren<TutorialPresenter>()->IsInformationTextShown();
    return !Service<UiManager>().BlockImputImage().IsActive() &&
           (!Service<ClickInterceptor>().GetNode().IsActive() || asksForAnyTap) && UiPanel::UiAnimation() == 0;
}

/// A finished level's result can be left only once it has shown, and what its show ends with has begun: the next
/// lesson, or the lesson on its star chest. A level opened before would meet that end behind the loading screen, with
/// the window already on its way out. A lesson cannot be put away while it waits to begin a step.
void AwaitLeaving(Driver& driver) {
    const int needed = static_cast<int>(std::lround(FreeSeconds / HeadlessPlatform::FrameSeconds));
    int held = 0;
    if (!driver.WaitUntil([&] { return (held = IsScreenFree() ? held + 1 : 0) > needed; }, Patience))
        throw std::runtime_error("the screen did not let the player go");
    Service<TutorialController>().HideTutorial();
    if (!driver.WaitUntil([] { return !IsTeaching(); }, Patience)) throw std::runtime_error("the tutorial did not end");
}

void OpenLevel(Driver& driver, Arguments& arguments) {
    // Whether the design can be played is for the level's start to find, as it does for the game's own levels: one
    // that cannot be read stands in for the next level as a level file that cannot be read, and that start refuses it.
    std::shared_ptr<LevelDesign> design;
    std::optional<std::string> unreadable;
    try {
        design = ReadDesign(std::string(arguments.Rest()));
    } catch (const std::exception& error) {
        unreadable = error.what();
    }
    // A game that has just been launched loads the player's state and the tutorials in its first frames.
    driver.Step(3);
    AwaitLeaving(driver);
    const int number = design ? design->number : Service<PlayerProgress>().NextLevelNumber.Value();
    Service<TutorialController>().Model().LevelTutorials.erase(number);
    const LevelData place = Reach(number);
    auto& levels = Service<PawloraLevelDataUtility>();
    if (design) {
        // Whatever chapter the file names, the design takes the level's place, where a retry looks for it.
        design->LevelData = LevelData{place.Chapter, place.DifficultyGroup, number};
        levels.ReplaceDesign(design);
    } else {
        levels.ReplaceWithUnreadable(number, *unreadable);
    }
    GiveFirstPet();

    const auto attempt = [] { return SessionInfo::current() ? SessionInfo::current()->GameNumber() : ""; };
    const std::string attemptBefore = attempt();
    Lifetime listener;
    std::optional<std::string> refusal;
    Service<SignalBus>().Subscribe<LevelRefusedSignal>(
        listener, [&](const LevelRefusedSignal& signal) { refusal = signal.Reason; });
    Service<SignalBus>().Fire(OpenGamplaySceneSignal{place.Chapter});
    if (!driver.WaitUntil([&] { return attempt() != attemptBefore || refusal; }, Patience))
        throw std::runtime_error("the level did not start");
    if (refusal) {
        // The answer comes once the dialog that says so is on the screen.
        driver.WaitUntil([] { return TopWindowName() && IsScreenFree(); }, Patience);
        throw std::runtime_error(*refusal);
    }
    WaitUntilSteady(
        driver, [] { return TakesInput() || IsOutOfMoves(); }, 0.1, "come to take input");
}

Json NameOf(const ISlotContent* content) {
    return content ? Json(content->name()) : Json();
}

Json Describe(const Slot& slot) {
    std::vector<std::string> modifiers;
    for (const auto& modifier : slot.modifiers()) {
        if (modifier) modifiers.push_back(modifier->name());
    }
    const IColored* colored = slot.chip() ? slot.chip()->colored() : nullptr;
    return Json::Object({{"x", slot.x()},
                         {"y", slot.y()},
                         {"chip", NameOf(slot.chip())},
                         {"block", NameOf(slot.block())},
                         {"color", colored ? Json(static_cast<int>(colored->color)) : Json()},
                         {"modifiers", modifiers}});
}

Json DescribeBoard(Driver&, Arguments&) {
    const SessionInfo* session = SessionInfo::current();
    std::vector<Json> slots;
    for (const Slot* slot : Slot::all()) slots.push_back(Describe(*slot));
    return Json::Object({{"mode", EnumName(session && session->rule ? session->rule->GetMode() : PlayingMode::NA)},
                         {"playing", session && session->isPlaying},
                         {"score", session ? session->GetScore() : 0},
                         {"moves", session ? session->GetMovesCount() : 0},
                         {"stars", session ? session->GetStarCount() : 0},
                         {"slots", slots}});
}

void Swap(Driver& driver, Arguments& arguments) {
    const Vec2 from = CellCenter(TakeCell(arguments));
    driver.Drag(from, CellCenter(TakeCell(arguments)), SwipeFrames);
}

void MakeMove(Driver& driver) {
    if (!IsBoardWaiting()) throw std::runtime_error("no board waits for a move");
    const std::optional<BotMove> move = ChooseMove();
    if (!move) throw std::runtime_error("there is no move to make");
    if (!move->IsTap()) return driver.Drag(CellCenter(move->From), CellCenter(move->To), SwipeFrames);
    const Vec2 booster = CellCenter(move->From);
    driver.Tap(booster);
    driver.Tap(booster);
}

Json PlayBot(Driver& driver, Arguments& arguments) {
    constexpr int mostIdleAttempts = 60;
    const int limit = arguments.IsEmpty() ? std::numeric_limits<int>::max() : arguments.Integer();
    // The level may be about to begin, behind a loading screen.
    if (!driver.WaitUntil([] { return SessionInfo::current() && !IsLevelOver(); }, 10) && !SessionInfo::current())
        throw std::runtime_error("no level is being played");

    SessionInfo& session = *SessionInfo::current();
    const int movesBefore = session.swapEvent;
    const auto awaitsPlayer = [] { return TakesInput() || IsOutOfMoves() || (IsBoardWaiting() && IsTeaching()); };
    for (int idle = 0, lastMove = movesBefore;;) {
        WaitUntilSteady(driver, awaitsPlayer, IsTeaching() || session.swapEvent == 0 ? SettledSeconds : 0.1,
                        "come to take input");
        if (IsLevelOver()) return Json::Object({{"result", session.IsCompleteTarget() ? "won" : "lost"}});
        if (IsOutOfMoves()) return Json::Object({{"result", "out_of_moves"}});
        if (session.swapEvent - movesBefore >= limit) return Json::Object({{"result", "playing"}});
        idle = std::exchange(lastMove, session.swapEvent) == session.swapEvent ? idle + 1 : 0;
        if (idle > mostIdleAttempts) throw std::runtime_error("the board does not answer to the bot");
        if (IsTeaching()) {
            FollowTutorial(driver);
        } else {
            MakeMove(driver);
        }
    }
}

const Command commands[] = {
    {"level", OpenLevel},
    {"board", DescribeBoard},
    {"swap", Swap},
    {"touch", [](Driver& driver, Arguments& arguments) { driver.Tap(CellCenter(TakeCell(arguments))); }},
    {"settle",
     [](Driver& driver, Arguments&) { WaitUntilSteady(driver, IsBoardWaiting, SettledSeconds, "come to rest"); }},
    {"bot", PlayBot},
    {"move", [](Driver& driver, Arguments&) { MakeMove(driver); }},
};

}  // namespace
}  // namespace pawlora::drive
