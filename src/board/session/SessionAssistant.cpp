/*
 * Decides which level is played and turns it into a running session. PlayCurrentLevel tries the
 * saved session first, while PlayNextLevel and a missing save go through PlayLevelRoutine, which
 * selects a design once the panels are still and hands it to StartSession. Both ways end in Run,
 * which makes the session current and starts its rule. The previous board is cleared before a new
 * session is built, and a LevelDesignError on the way is logged and sent out as a signal.
 */
#include "board/session/SessionAssistant.h"

#include "app/widgets/UiPanel.h"
#include "app/widgets/debug/DebugPanel.h"
#include "board/Project.h"
#include "board/content/Capabilities.h"
#include "board/content/blocks/IBlock.h"
#include "board/content/chips/IChip.h"
#include "board/content/modifiers/ISlotModifier.h"
#include "board/field/FieldAssistant.h"
#include "board/kit/Utils.h"
#include "board/rule/LevelRule.h"
#include "board/session/LevelAssistant.h"
#include "board/session/SessionInfo.h"
#include "contracts/GameplaySignals.h"
#include "state/PlayerProgress.h"

namespace pawlora {
namespace {

const RegisterComponent<SessionAssistant> registerSessionAssistant{"SessionAssistant"};

// The current session outlasts its level, so isPlaying is what tells a running one from a finished
// one.
SessionInfo* PlayingSession() {
    SessionInfo* session = SessionInfo::current();
    return session && session->isPlaying ? session : nullptr;
}

void CompleteTheLevel() {
    SessionInfo* session = PlayingSession();
    if (!session || session->rule->GetMode() != PlayingMode::Wait) return;
    // The score is raised first, so that it already stands at the third star when the rule
    // completes the level.
    session->ReachTheThirdStar();
    session->rule->Complete();
}

void FailTheLevel() {
    if (SessionInfo* session = PlayingSession()) session->rule->Fail();
}

void AddABomb() {
    if (!PlayingSession()) return;
    const auto bombs =
        Content::GetTemplateList<IChip>([](IChip& chip) { return dynamic_cast<IBomb*>(&chip) != nullptr; });
    FieldAssistant::main()->Add(Utils::GetRandom(bombs));
}

}  // namespace

void SessionAssistant::Describe(Fields& fields) {
    fields("save_sessions", save_sessions);
}

void SessionAssistant::Construct(PlayerProgress& playerProgress, LevelSource& levels, SignalBus& signals) {
    _playerProgress = &playerProgress;
    _levels = &levels;
    _signals = &signals;
}

void SessionAssistant::Start() {
    DebugPanel::AddDelegate("Complete the level", CompleteTheLevel);
    DebugPanel::AddDelegate("Fail the level", FailTheLevel);
    DebugPanel::AddDelegate("Add a bomb", AddABomb);
}

void SessionAssistant::OnDestroy() {
    if (SessionInfo* session = PlayingSession()) session->isPlaying = false;
    ILiveContent::KillEverything();
}

void SessionAssistant::Initialize() {
    chipTemplates = Content::GetTemplateList<IChip>();
    blockTemplates = Content::GetTemplateList<IBlock>();
    modifierTemplates = Content::GetTemplateList<ISlotModifier>();
    rules = Content::GetTemplateList<LevelRule>();
}

void SessionAssistant::PlayCurrentLevel() {
    const int levelNumber = _playerProgress->NextLevelNumber.Value();
    // Has to precede Load, which makes the rule and the goals of the resumed session; clearing
    // afterwards would remove them.
    ClearBoard();
    if (auto saved = SessionInfo::Load(levelNumber)) {
        Run(std::move(saved));
    } else {
        StartRoutine(PlayLevelRoutine(levelNumber));
    }
}

void SessionAssistant::PlayNextLevel() {
    if (SessionInfo* session = SessionInfo::current()) session->NumberOfBurnedMoves = 0;
    int levelNumber = _playerProgress->NextLevelNumber.Value();
    std::shared_ptr<LevelDesign> design;
    try {
        design = _levels->GetDesign(levelNumber);
    } catch (const LevelDesignError& error) {
        return Refuse(error);
    }
    const auto& reached = _playerProgress->LevelDataList;
    if (design && design->LevelData && !reached.empty()) {
        LevelData progress = reached[0];
        for (const LevelData& entry : reached) {
            // The last entry of the design's chapter wins, and the first entry of the list stands
            // in when none matches: chapters 1, 2, 2 with a design of chapter 2 give the third
            // entry.
            if (entry.Chapter == design->LevelData->Chapter) progress = entry;
        }
        levelNumber = _levels->GetGlobalLevelNumber(progress);
    }
    StartRoutine(PlayLevelRoutine(levelNumber));
}

Routine SessionAssistant::PlayLevelRoutine(int levelNumber) {
    while (UiPanel::UiAnimation() > 0) co_yield NextFrame;
    // SelectDesign does nothing during a panel animation, so without the wait above the previously
    // selected design would be played.
    try {
        // The level's file is read the first time that it is wanted.
        LevelAssistant::SelectDesign(levelNumber);
    } catch (const LevelDesignError& error) {
        Refuse(error);
        co_return;
    }
    if (!LevelDesign::selected()) throw std::runtime_error(fmt::format("There is no level {}", levelNumber));
    // Leads to ClearBoard, which stops all routines, this one included, so it stays the last step.
    StartSession(*LevelDesign::selected());
}

void SessionAssistant::StartSession() {
    auto& selected = LevelDesign::selected();
    // The design of a resumed session holds its saved board, not the level's first one.
    if (const SessionInfo* session = SessionInfo::current();
        session && session->IsResumed() && selected == session->design) {
        selected = _levels->GetDesign(session->level());
    }
    if (!selected) throw std::logic_error("No level is selected");
    StartSession(selected->GetPreparedLevelDesign());
}

void SessionAssistant::StartSession(const LevelDesign& design) {
    // The old board is gone even if the design is then refused, and the old session stays current
    // with isPlaying off.
    ClearBoard();
    std::shared_ptr<SessionInfo> session;
    try {
        session = std::make_shared<SessionInfo>(design);
    } catch (const LevelDesignError& error) {
        return Refuse(error);
    }
    Run(std::move(session));
}

void SessionAssistant::Quit() {
    StopAllRoutines();
    // The close and end events are sent while the board still stands; ClearBoard follows them.
    Project::events().onLevelClose.Invoke();
    Project::events().onLevelEnd.Invoke();
    ClearBoard();
    SessionInfo::RemoveSavedSession();
}

void SessionAssistant::ClearBoard() {
    StopAllRoutines();
    if (SessionInfo* session = PlayingSession()) session->isPlaying = false;
    FieldAssistant::main()->RemoveField();
}

void SessionAssistant::Refuse(const LevelDesignError& error) {
    Log::Error("The level cannot be played: {}", error.what());
    _signals->Fire(LevelRefusedSignal{error.what()});
}

void SessionAssistant::Run(std::shared_ptr<SessionInfo> session) {
    // Passes a copy of the pointer, as the next line still uses it. The session is current before
    // its rule runs.
    SessionInfo::SetCurrent(session);
    session->rule->Run();
}

}  // namespace pawlora
