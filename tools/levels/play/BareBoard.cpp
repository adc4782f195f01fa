/*
 * Runs the board in a headless application and plays it through pointer events. Launch builds the
 * world, SetLevel hands it one parsed design through OneLevel, and Start begins the session. Time
 * passes only in Step: each touch runs one frame, and Settle runs more until the board waits or
 * the level is over. PlayOut repeats touch and settle with the bot's moves. The current session is
 * global state, which the free functions here read as well.
 */
#include "levels/play/BareBoard.h"

#include "app/audio/AudioAssistant.h"
#include "app/widgets/fading/FadeManager.h"
#include "app/widgets/fading/UIGroupManager.h"
#include "app/widgets/fading/UIGroupMember.h"
#include "app/windows/ClickInterceptor.h"
#include "board/BoardController.h"
#include "board/ControlAssistant.h"
#include "board/InstallBoard.h"
#include "board/field/Slot.h"
#include "board/session/LevelPorts.h"
#include "board/session/SessionAssistant.h"
#include "engine/storage/StoredSettings.h"
#include "levels/play/Bot.h"
#include "state/GamestateModel.h"
#include "state/PlayerProgress.h"

namespace pawlora {
namespace {

// 120 seconds of game time, counted in frames.
constexpr int LongestSettling = 120 / HeadlessPlatform::FrameSeconds;
/// A waiting board may still find a chip to drop in its first frames.
constexpr int FramesAtRest = 3;

struct OneLevel : LevelSource, LevelRewards {
    std::shared_ptr<LevelDesign> GetDesign(int levelNumber) override {
        // Loaded is filled by SetLevel, and at(0) throws before that. Any number but the loaded
        // design's own finds nothing.
        if (Loaded.at(0)->number != levelNumber) return nullptr;
        Loaded[0]->GetPreparedLevelDesign();
        return Loaded[0];
    }
    const std::vector<std::shared_ptr<LevelDesign>>& Designs() override { return Loaded; }
    int GetGlobalLevelNumber(const LevelData&) override { return Loaded.at(0)->number; }

    std::vector<Reward> GrantRewardsForCompletingLevel(int) override { return {}; }
    std::vector<Reward> GrantRewardsForLosingLevel(int) override { return {}; }

    std::vector<std::shared_ptr<LevelDesign>> Loaded;
};

}  // namespace

bool IsBoardWaiting() {
    const SessionInfo* session = SessionInfo::current();
    // Without a session, or with one that is not playing, the rule stays null and the answer is
    // no.
    const auto rule = session && session->isPlaying ? session->rule.As<MatchThreeSwapRule>() : nullptr;
    return rule && rule->GetMode() == PlayingMode::Wait && !rule->IsSwaping();
}

bool IsLevelOver() {
    return SessionInfo::current() && !SessionInfo::current()->rule;
}

Vec2 CellCenter(int2 cell) {
    const Slot* slot = Slot::HasSlot(cell);
    if (!slot) throw std::invalid_argument("there is no slot at " + cell.ToString());
    return slot->GetNode().Position();
}

BareBoard::BareBoard(uint64_t seed) : _seed(seed) {
    Launch();
}

BareBoard::~BareBoard() = default;

void BareBoard::Launch() {
    // The old application has to go first: a plain assignment would build the new one while the
    // old still lives. The platform stays, and Reopen relies on it for the stored settings.
    _application.reset();
    _application = std::make_unique<Application>(
        _platform, WorldSetup{{PAWLORA_SOURCE_RESOURCES, PAWLORA_BAKED_RESOURCES}, _seed});
    _application->OpenStores("bare", "board");
    Node& root = _application->GetWorld().Root();
    Scope& scope = _application->GetWorld().ProjectScope();
    scope.Bind<AudioAssistant>().NonLazy();
    scope.Bind<UIGroupManager>();
    scope.Bind<FadeManager>();
    scope.BindGetter<ClickInterceptor>([&root]() -> ClickInterceptor& {
        return *TemplateRef("Shell/ClickInterceptor").Instantiate<ClickInterceptor>(root);
    });
    scope.Bind<OneLevel>().As<LevelSource>().As<LevelRewards>();
    InstallPlayerState(scope);
    InstallBoard(scope);
    scope.Start();

    TemplateRef("Board/Board").Instantiate(root);
    // The completion bonus sends its trails from here.
    root.CreateChild("MovesCounter").Add<UIGroupMember>().ChangeGroup(UIGroup::GAMEPLAY_MovesCounter);
    LevelRule::IsBoardVisible() = true;
}

void BareBoard::Open(std::string_view designXml) {
    Start(designXml);
    Settle();
}

void BareBoard::Start(std::string_view designXml) {
    SetLevel(designXml);
    SessionAssistant::main()->PlayCurrentLevel();
}

void BareBoard::SetLevel(std::string_view designXml) {
    // Reopen passes a view of _designXml itself, so the text is copied before it is assigned.
    _designXml = std::string(designXml);
    const auto design = LevelDesign::Parse(_designXml, "the level");
    Service<OneLevel>().Loaded = {design};
    // This has to be the loaded design's own number, since OneLevel gives out no design for
    // another.
    Service<PlayerProgress>().NextLevelNumber.Set(design->number);
}

void BareBoard::Reopen() {
    Launch();
    Open(_designXml);
}

void BareBoard::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _application->Step();
}

void BareBoard::Settle() {
    // atRest counts the waiting frames in a row: waiting, waiting, busy puts it back to 0, and
    // three in a row end the loop. The level's end is tested before the error message reads the
    // rule's mode, because the rule is gone by then.
    for (int frame = 0, atRest = 0; atRest < FramesAtRest && !IsLevelOver(); ++frame) {
        if (frame == LongestSettling)
            throw std::runtime_error(fmt::format("The board never came to rest: its mode is {}",
                                                 EnumName(SessionInfo::current()->rule->GetMode())));
        Step();
        atRest = IsBoardWaiting() && ControlAssistant::main()->IsListening() && !BoardController::main()->IsSliding()
                     ? atRest + 1
                     : 0;
    }
}

void BareBoard::Swipe(int2 from, int2 to) {
    // Each event gets a frame of its own, so press, drag and release reach the board one after
    // another.
    Touch(PointerPhase::Down, CellCenter(from));
    Touch(PointerPhase::Move, CellCenter(to));
    Touch(PointerPhase::Up, CellCenter(to));
}

void BareBoard::Tap(int2 cell) {
    Touch(PointerPhase::Down, CellCenter(cell));
    Touch(PointerPhase::Up, CellCenter(cell));
}

void BareBoard::Touch(PointerPhase phase, Vec2 point) {
    _platform.Controls.Post(PointerEvent{phase, 0, point});
    Step();
}

bool BareBoard::PlayOut() {
    SessionInfo& session = *SessionInfo::current();
    while (!IsLevelOver() && !session.OutOfLimit()) {
        const int movesMade = session.swapEvent;
        // When the bot finds no move, value() throws.
        const BotMove move = ChooseMove().value();
        if (move.IsTap()) {
            Tap(move.From);
            Tap(move.From);
        } else {
            Swipe(move.From, move.To);
        }
        Settle();
        // Every move must change swapEvent. If the board ignored one, the bot could choose it
        // again and again, and the loop would not end.
        if (session.swapEvent == movesMade)
            throw std::runtime_error(
                fmt::format("The board refused the move from {} to {}", move.From.ToString(), move.To.ToString()));
    }
    if (!IsLevelOver() && session.IsCompleteTarget())
        throw std::runtime_error("The goals are reached, and yet the board waits");
    // True only for a level that is over with its goals reached; running out of moves short of
    // them gives false.
    return session.IsCompleteTarget();
}

}  // namespace pawlora
