/*
 * Runs a level session as nested coroutines: it builds the field, announces the level, then steps
 * the pipeline of one playing mode after another. A pipeline yields either something to wait for,
 * which is passed upwards, or the next mode, which drops the rest of that pipeline and starts a
 * new one. `_mode` is shared with callers outside the routine: they can change it while the board
 * waits, and the waiting pipeline then hands over to their choice. A pipeline that runs out
 * without naming a mode ends the session, and the field is removed.
 */
#include "board/rule/LevelRule.h"

#include "app/audio/AudioAssistant.h"
#include "app/widgets/UiPanel.h"
#include "app/widgets/debug/DebugPanel.h"
#include "board/BoardController.h"
#include "board/ControlAssistant.h"
#include "board/Project.h"
#include "board/content/Capabilities.h"
#include "board/content/chips/IChip.h"
#include "board/content/hooks/ContentSound.h"
#include "board/content/modifiers/Teleport.h"
#include "board/content/reactions/Reaction.h"
#include "board/field/FieldAssistant.h"
#include "board/field/Slot.h"
#include "board/field/SlotRenderer.h"
#include "board/kit/Utils.h"
#include "board/session/SessionInfo.h"
#include "contracts/PanelSignals.h"
#include "contracts/PowerUpSignals.h"

namespace pawlora {
namespace {

constexpr int ShuffleTries = 100;

struct BoardVisibility {
    bool IsVisible = false;
};

/// No arrangement has a move unless three chips share a colour.
void EnsureThreeOfAColor(const std::vector<IChip*>& chips) {
    const ItemColor common = FieldAssistant::GetMostAbundantColor();
    // With four or more chips, fewer than three of which have the common colour, there is always
    // another one to repaint, so the search below cannot come back empty. Two reds among five
    // chips take one repaint.
    if (chips.size() < 4 || !IsPhysicalColor(common)) return;
    const auto isCommon = [common](const IChip* chip) { return chip->colored()->color == common; };
    while (std::ranges::count_if(chips, isCommon) < 3)
        ISlotContent::Repaint(**std::ranges::find_if_not(chips, isCommon), common);
}

}  // namespace

bool& LevelRule::IsBoardVisible() {
    return PerRun<BoardVisibility>().IsVisible;
}

LevelRule::LevelRule() = default;
LevelRule::~LevelRule() = default;

void LevelRule::Describe(Fields& fields) {
    fields("slotRenderer", slotRenderer);
    fields("swapOnlyInWaitMode", swapOnlyInWaitMode);
}

void LevelRule::Construct(AudioAssistant& audio, SignalBus& signals, BoardController& boardController,
                          LevelRewards& rewards) {
    _audio = &audio;
    _signals = &signals;
    _boardController = &boardController;
    _rewards = &rewards;
}

void LevelRule::Initialize() {
    sound = GetNode().Get<ContentSound>();
}

void LevelRule::Update() {
    // The exchange stores the mode while comparing it, so each change is logged once. The stored
    // value starts empty, so the first frame logs too.
    if (std::exchange(_modeInDebugPanel, _mode) != _mode) DebugPanel::Log("Session", "Mode", EnumName(_mode));
}

void LevelRule::Run() {
    StartRoutine(Session());
    StartRoutine(ControlAssistant::main()->ControlRoutine(this));
}

Routine LevelRule::Session() {
    _reactions = Reaction::GetReactions();
    // Sets the baseline for counting moves before the first pipeline runs, so that only moves made
    // from here on queue reactions.
    SetEachMoveReactionToCurrentGetMovesCount();

    while (UiPanel::UiAnimation() > 0) co_yield NextFrame;
    co_yield FieldAssistant::main()->CreateField();
    if (IsBoardDead()) {
        Log::Info("There is no any moves");
        // The result is not used here: a board that is still dead reaches ShuffleIfStuck later,
        // which tries again or ends the level.
        Shuffle(true);
    }
    while (UiPanel::UiAnimation() > 0 || !IsBoardVisible()) co_yield NextFrame;
    co_yield AnnounceLevel();
    co_yield DrivePipelines();

    SessionInfo::current()->isPlaying = false;
    _mode = PlayingMode::NA;
    FieldAssistant::main()->RemoveField();
}

Routine LevelRule::AnnounceLevel() {
    Project::events().onLevelCreate.Invoke();
    // Picks the first pipeline that DrivePipelines starts, so that the board settles and is
    // matched before the player gets a turn.
    _mode = PlayingMode::Gravity;
    _signals->Fire(ShowPanelSignal{.Type = PanelType::GameplayUi});
    _signals->Fire<ShowPowerUpsPanelSignal>();
    co_yield NextFrame;

    Project::events().OnLevelStart.Invoke();
    co_yield NextFrame;

    _audio->SilenceMusic(false);
    ShowBoard();
    _signals->Fire(ShowPanelSignal{.Type = PanelType::Goals});
    SessionInfo::current()->isPlaying = true;
    SessionInfo::current()->Save(true);
}

Routine LevelRule::DrivePipelines() {
    Routine pipeline = SessionPipeline(_mode);
    while (pipeline.MoveNext()) {
        // Points into the pipeline's current value. The mode is copied out before `pipeline` is
        // replaced, because the replacement destroys that value.
        const PlayingMode* next = pipeline.Current().As<PlayingMode>();
        if (!next) {
            // The running phase goes on; a waiting board notices and hands over.
            if (!ISlotContent::gravityLockers().empty() || IsBoardMoving()) _mode = PlayingMode::Gravity;
            co_yield pipeline.TakeCurrent();
        } else if (const PlayingMode mode = *next; mode != PlayingMode::NA) {
            ChangeMode(mode);
            pipeline = SessionPipeline(mode);
        }
    }
}

// The phases are stepped by hand, so that the driver sees all that they yield.
Routine LevelRule::SessionPipeline(PlayingMode mode) {
    for (Routine phase = PreSessionModes(mode); phase.MoveNext();) co_yield phase.TakeCurrent();
    for (Routine phase = SessionModes(mode); phase.MoveNext();) co_yield phase.TakeCurrent();
    for (Routine phase = PostSessionModes(mode); phase.MoveNext();) co_yield phase.TakeCurrent();
}

Routine LevelRule::SessionModes(PlayingMode) {
    return {};
}

void LevelRule::ChangeMode(PlayingMode mode) {
    _mode = mode;
    Project::events().onPlayingModeChanged.Invoke(mode);
}

void LevelRule::SetMode(PlayingMode mode) {
    if (_mode == PlayingMode::Wait) {
        ChangeMode(mode);
    } else {
        Log::Error("You can change playing mode only when current mode is Wait");
    }
}

// Sets only the field. AfterWait then yields the mode, and the driver raises the change event
// through ChangeMode.
void LevelRule::Complete() {
    if (_mode == PlayingMode::Wait) _mode = PlayingMode::YouWin;
}

void LevelRule::Fail() {
    if (_mode == PlayingMode::Wait) _mode = PlayingMode::YouLose;
}

void LevelRule::ShowBoard() {
    _boardController->ShowBoard();
}

void LevelRule::PunchBoard() {
    _boardController->PunchBoard();
}

bool LevelRule::HasUsableBooster() {
    // The cast gives null for an empty slot as well as for a chip that is no bomb.
    return std::ranges::any_of(Slot::allActive(),
                               [](const Slot* slot) { return !slot->block() && dynamic_cast<IBomb*>(slot->chip()); });
}

bool LevelRule::IsBoardDead() {
    return !IsThereAnyMoves() && !HasUsableBooster();
}

bool LevelRule::IsBoardMoving() {
    return std::ranges::any_of(Slot::all(), [](const Slot* slot) {
        // An empty slot counts as moving only if a generator can still fill it. Counting other
        // gaps would keep AfterGravity waiting for a chip that never comes.
        if (!slot->chip()) return !slot->block() && slot->HasGenerator();
        const Teleport* teleport = slot->GetModifier<Teleport>();
        return slot->chip()->isFalling || (teleport && teleport->HasChipWaiting());
    });
}

bool LevelRule::Shuffle(bool immediate) {
    std::vector<Slot*> slots;
    std::vector<IChip*> chips;
    for (Slot* slot : Slot::allActive()) {
        // Chips that are left out here keep their slots. The two lists stay parallel, so there is
        // one slot for each chip in every arrangement.
        if (slot->block() || !dynamic_cast<IShuffled*>(slot->chip()) || !IsPhysicalColor(slot->color())) continue;
        slots.push_back(slot);
        chips.push_back(slot->chip());
    }
    EnsureThreeOfAColor(chips);

    for (int attempt = 0; attempt < ShuffleTries; ++attempt) {
        // All chips leave their slots before the first is placed, so that no slot still holds its
        // old chip when the new one arrives.
        for (IChip* chip : chips) chip->ParentRemove();
        chips = Utils::Unsort(chips);
        for (size_t i = 0; i < chips.size(); ++i) slots[i]->SetChip(chips[i]);
        if (IsThereAnySolutions() || !IsThereAnyMoves()) continue;
        if (immediate) {
            for (IChip* chip : chips) chip->GetNode().SetLocalPosition({0, 0});
        }
        return true;
    }
    // The chips stay in the last arrangement tried, not in the one they started from.
    return false;
}

void LevelRule::AddOneAbsentColorMask() {
    using ItemColorUtils::physiscalColors;
    ColorMask& mask = SessionInfo::current()->colorMask;
    // A mask smaller than the list of colours must miss at least one as key and at least one as
    // value, so both searches below find something. With 4 entries and 6 colours, two or more are
    // free on each side.
    if (mask.size() >= physiscalColors.size()) return;
    const ItemColor key =
        *std::ranges::find_if(physiscalColors, [&](ItemColor color) { return !mask.ContainsKey(color); });
    const ItemColor shown =
        *std::ranges::find_if(physiscalColors, [&](ItemColor color) { return !mask.ContainsValue(color); });
    mask.Set(key, shown);
}

void LevelRule::SetEachMoveReactionToCurrentGetMovesCount() {
    _eachMoveReaction = SessionInfo::current()->GetMovesCount();
}

void LevelRule::OnMovesAdded() {
    // Without a new baseline the next moves would go unnoticed. If it stayed at 0 while the count
    // rose to 5, the drop to 4 would queue nothing; with it at 5, that drop queues one round.
    SetEachMoveReactionToCurrentGetMovesCount();
    _isOutOfMoves = false;
}

}  // namespace pawlora
