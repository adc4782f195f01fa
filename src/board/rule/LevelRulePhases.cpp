// What every level rule does before and after its own work in each playing mode. Yielding a mode ends the phase.

#include "app/audio/AudioAssistant.h"
#include "app/widgets/UiPanel.h"
#include "board/BoardController.h"
#include "board/Project.h"
#include "board/content/bonus/CompleteBonus.h"
#include "board/content/ingredients/IngredientChip.h"
#include "board/content/ingredients/IngredientHolder.h"
#include "board/content/physics/IChipPhysic.h"
#include "board/content/reactions/Reaction.h"
#include "board/field/Slot.h"
#include "board/kit/Waits.h"
#include "board/rule/LevelRule.h"
#include "board/session/LevelPorts.h"
#include "board/session/SessionInfo.h"
#include "contracts/GameplaySignals.h"
#include "contracts/PanelSignals.h"
#include "contracts/PowerUpSignals.h"
#include "contracts/WindowSignals.h"

namespace pawlora {
namespace {

/// Long enough for what has just been set going to show itself.
constexpr float Moment = 0.012f;
// In seconds, and without a break: AfterMatching starts counting again whenever something locks
// the board.
constexpr float UnlockedBeforeJudging = 0.01f;
constexpr float PauseBeforeOffer = 1;

SessionInfo& Current() {
    return *SessionInfo::current();
}

bool CanAnyChipFall() {
    return std::ranges::any_of(Slot::all(), [](Slot* slot) {
        if (!slot->chip() || slot->block()) return false;
        // A chip at rest may get its own slot back as the target, so that answer does not count as
        // a fall.
        const Slot* target = Current().chipPhysic->GetFallingSlot(*slot);
        return target && target != slot;
    });
}

}  // namespace

Routine LevelRule::PreSessionModes(PlayingMode mode) {
    switch (mode) {
        case PlayingMode::Wait: return BeforeWait();
        case PlayingMode::Matching: return BeforeMatching();
        case PlayingMode::Reaction: return RunNextReaction();
        case PlayingMode::TargetChecking: return CheckTargets();
        case PlayingMode::Shuffle: return ShuffleIfStuck();
        case PlayingMode::ResourceChecking: return CheckMoves();
        case PlayingMode::Bonus: return PlayBonus();
        case PlayingMode::YouWin: return Win();
        case PlayingMode::YouLose: return Lose();
        default: return {};
    }
}

// CelebrateTargets is reached only when CheckTargets ends without yielding a mode, which means
// that the goals are complete.
Routine LevelRule::PostSessionModes(PlayingMode mode) {
    switch (mode) {
        case PlayingMode::Wait: return AfterWait();
        case PlayingMode::Matching: return AfterMatching();
        case PlayingMode::Gravity: return AfterGravity();
        case PlayingMode::TargetChecking: return CelebrateTargets();
        default: return {};
    }
}

Routine LevelRule::BeforeWait() {
    // Yielding a mode abandons this routine, so the queue is refilled and the event raised only
    // for a board at rest.
    if (CanAnyChipFall()) co_yield PlayingMode::Gravity;
    // Clearing must come before queueing, or the new reactions would be lost. They stay in the
    // queue until the Reaction mode that follows the player's move.
    _reactors.clear();
    QueueReactions(ReactionType::Match);
    Project::events().onStartWaitingNextMove.Invoke();
}

Routine LevelRule::AfterWait() {
    while (_mode == PlayingMode::Wait) co_yield NextFrame;
    // Whatever ended the wait has already set `_mode`: SetMode, Complete, Fail, or the driver when
    // it saw the board move. Yielding it makes the driver start the matching pipeline.
    co_yield _mode;
}

Routine LevelRule::BeforeMatching() {
    const auto ingredients = ILiveContent::GetAll<IngredientChip>();
    for (const auto& ingredient : ingredients) {
        // Tested when its turn comes, not up front, because the loop suspends for each animation
        // and the board can change meanwhile.
        if (ingredient && ingredient->slot && ingredient->slot->GetModifier<IngredientHolder>())
            co_yield ingredient->StartRoutine(ingredient->AnimateChip());
    }
    // Noted after the animations and right before the rule's own matching, so that AfterMatching
    // can tell whether a pass took place.
    _startMatchingDate = matchDate;
}

/// A swap may begin while the board is still settling. Until it is over its two chips cannot fall and may yet go back,
/// so the board must be neither judged nor saved.
static bool IsSwapUnderWay() {
    return std::ranges::any_of(Slot::all(), &Slot::IsLockedForFalling);
}

Routine LevelRule::AfterMatching() {
    bool wasBlocked = false;
    for (float unlockedFor = 0; unlockedFor <= UnlockedBeforeJudging;) {
        const bool isBlocked = !ISlotContent::gravityLockers().empty() || IsSwapUnderWay();
        wasBlocked |= isBlocked;
        // A single blocked frame sets the time back to zero. With frames of 0.004 s the loop needs
        // three free ones in a row (0.004, 0.008, 0.012); with frames of 0.016 s one is enough.
        unlockedFor = isBlocked ? 0 : unlockedFor + Time::Delta();
        co_yield NextFrame;
    }
    // A lock, a swap or a new match date means that the board may have changed, so it has to
    // settle and be matched again. Only a quiet pass goes on to the reactions, which is what ends
    // the cycle of Gravity and Matching. The swap is tested once more because a frame has passed
    // since the loop last looked.
    co_yield wasBlocked || IsSwapUnderWay() || _startMatchingDate != matchDate ? PlayingMode::Gravity
                                                                               : PlayingMode::Reaction;
}

Routine LevelRule::AfterGravity() {
    co_yield NextFrame;
    Routine settled = WaitWithDelay([] { return !IsBoardMoving() && !IsSwapUnderWay(); }, Moment);
    co_yield std::move(settled);
    // Goes to Matching and never straight to Wait, since chips that fell may have formed new
    // matches.
    co_yield PlayingMode::Matching;
}

void LevelRule::QueueReactions(ReactionType type) {
    for (const auto& reaction : _reactions) {
        // The types are bits, so one reaction can be queued both for a match and for a move. The
        // queued function keeps a bare pointer, so `_reactions` must stay unchanged while reactors
        // wait.
        if (SharesBit(reaction->GetReactionType(), type))
            _reactors.emplace_back([source = reaction.get()] { return source->React(); });
    }
    if (type != ReactionType::Move) return;
    for (const auto& provider : Current().GetReactions())
        _reactors.emplace_back([source = provider.get()] { return source->GetReactorLogic(); });
}

Routine LevelRule::RunNextReaction() {
    // Queues one round for each move made since the last look: a baseline of 10 with 8 moves left
    // gives two rounds and leaves the baseline at 8. If moves were added, the loop does nothing.
    for (; _eachMoveReaction > Current().GetMovesCount(); --_eachMoveReaction) QueueReactions(ReactionType::Move);
    // A playable board before the first move goes straight to Wait. Otherwise the empty queue
    // leads on through Shuffle, TargetChecking and ResourceChecking.
    if (_reactors.empty())
        co_yield Current().IsBeforeFirstMove() && !IsBoardDead() ? PlayingMode::Wait : PlayingMode::Shuffle;

    // The reference is held while the routine is suspended. Adding to the end of a deque keeps it
    // valid; clearing the queue or removing the front would not.
    Reactor& reactor = _reactors.front();
    ReactionResult result = ReactionResult::Complete;
    while (reactor.logic.MoveNext()) {
        // Read before TakeCurrent moves the value out. The last result yielded counts, and a
        // reaction that yields none is complete.
        if (const auto* yielded = reactor.logic.Current().As<ReactionResult>()) result = *yielded;
        co_yield reactor.logic.TakeCurrent();
    }
    // A repeating reaction stays at the front with a fresh routine, and runs again once the board
    // has gone through Gravity and Matching. Any other result lets the next reactor move up.
    if (result == ReactionResult::GravityAndRepeate) {
        reactor.Reset();
    } else {
        _reactors.pop_front();
    }
    co_yield result == ReactionResult::Complete ? PlayingMode::Reaction : PlayingMode::Gravity;
}

Routine LevelRule::ShuffleIfStuck() {
    // With the goals reached a dead board no longer matters, and it must neither be shuffled nor
    // cost the player the win.
    if (IsBoardDead() && !Current().IsCompleteTarget()) {
        if (!Shuffle()) co_yield PlayingMode::YouLose;
        _signals->Fire<ShowAutoReshuffleSignal>();
        ++Current().ReshuffleCount;
        co_yield Seconds(Moment);
    }
    Current().Save();
    co_yield PlayingMode::TargetChecking;
}

Routine LevelRule::CheckTargets() {
    // Failure is tested first, so a session that has both failed and completed its goals is lost.
    if (Current().IsFailedTarget()) {
        _signals->Fire(ActivateAntiGravitationEffectSignal{.IsActive = false});
        co_yield PlayingMode::YouLose;
    }
    if (!Current().IsCompleteTarget()) co_yield PlayingMode::ResourceChecking;
    Project::events().onAllTargetsIsReached.Invoke();
    Current().Save(true);
}

Routine LevelRule::CelebrateTargets() {
    // The bonus rounds lead back to this mode, so the flag keeps the celebration to the first
    // visit. Later visits go directly to the signal and the next bonus round.
    if (!std::exchange(_targetIsReached, true)) {
        _blockMatchingInput = true;
        _signals->Fire(ActivateAntiGravitationEffectSignal{.IsActive = false});
        co_yield Seconds(Moment);
        _signals->Fire(ShowPanelSignal{.Type = PanelType::TargetReached, .ScaleMode = ScreenMatchMode::Expand});
        AudioAssistant::Shot("TargetIsReached");
        _audio->StopCurrentMusic();
        Routine panelsAtRest = WaitWithDelay([] { return UiPanel::UiAnimation() == 0; }, Moment);
        co_yield std::move(panelsAtRest);
    }
    _signals->Fire<AftermatchSignal>();
    co_yield PlayingMode::Bonus;
}

Routine LevelRule::CheckMoves() {
    while (Current().OutOfLimit() && movesOnTheirWay > 0) co_yield NextFrame;
    if (!Current().OutOfLimit()) {
        // The offer is closed, so running out again can open a new one. Until this or OnMovesAdded
        // clears the flag, further visits return to Wait without a second window.
        _isOutOfMoves = false;
    } else if (!std::exchange(_isOutOfMoves, true)) {
        ++Current().OutOfMovesDisplayedCount;
        co_yield Seconds(PauseBeforeOffer);
        // Started but not awaited, so the window opens while the board is still hiding. Win and
        // Lose wait for the board instead.
        StartRoutine(_boardController->HideBoardRoutine());
        _signals->Fire(ShowWindowSignal{.Type = WindowType::OUT_OF_MOVES_WINDOW});
        _signals->Fire(HidePanelSignal{.Type = PanelType::GameplayUi});
        _signals->Fire<OutOfMovesSignal>();
    }
    co_yield PlayingMode::Wait;
}

Routine LevelRule::PlayBonus() {
    SessionInfo& session = Current();
    // A negative value means not yet recorded. This mode is entered once per bonus round, and
    // later rounds must not overwrite the first count.
    if (session.MovesLeftBeforeAftermatch < 0) session.MovesLeftBeforeAftermatch = session.GetMovesCount();
    session.Save();
    _signals->Fire<CloseWindowSignal>();
    if (!std::exchange(_colorMaskUpdated, true)) AddOneAbsentColorMask();
    if (!_bonus) {
        session.ScoreBeforeAutoMatch = session.GetScore();
        if (session.design->bonus) _bonus = Content::Emit(session.design->bonus);
    }
    // Each unfinished round goes through Gravity and comes back here by way of TargetChecking. A
    // complete, skipped or absent bonus leads to the win.
    if (_bonus && !_bonus->IsComplete()) {
        co_yield _bonus->Logic();
        if (!_bonus->HasBeenSkipped()) co_yield PlayingMode::Gravity;
    }
    co_yield PlayingMode::YouWin;
}

Routine LevelRule::Win() {
    SessionInfo& session = Current();
    _colorMaskUpdated = false;
    _audio->SilenceMusic(true);
    session.ScoreAfterAutoMatch = session.GetScore();
    Time::SetScale(1);
    AudioAssistant::Shot("YouWin");
    // The rewards are granted before the window is shown, because their result is part of the data
    // handed to it.
    const std::string result =
        ResultWindowData::SerializeData(true, _rewards->GrantRewardsForCompletingLevel(session.level()));
    HidePanels();
    _signals->Fire<CloseWindowSignal>();
    co_yield _boardController->HideBoardRoutine();

    _signals->Fire(ShowWindowSignal{WindowType::RESULT_WINDOW, result});
    Project::events().onLevelComplete.Invoke();
    Project::events().onLevelEnd.Invoke();
    _signals->Fire<IncrementLevelSignal>();
    // No mode is yielded after this, so the driver's loop can end and Session takes down the
    // field.
    SessionInfo::RemoveSavedSession();
}

Routine LevelRule::Lose() {
    SessionInfo& session = Current();
    _audio->SilenceMusic(true);
    // No bonus is played after a loss, so the scores before and after it are the same.
    session.ScoreBeforeAutoMatch = session.ScoreAfterAutoMatch = session.GetScore();
    Time::SetScale(1);
    Project::events().onLevelFailed.Invoke();
    Project::events().onLevelEnd.Invoke();
    AudioAssistant::Shot("YouLose");
    HidePanels();
    const std::string result =
        ResultWindowData::SerializeData(false, _rewards->GrantRewardsForLosingLevel(session.level()));
    _signals->Fire<CloseWindowSignal>();
    co_yield _boardController->HideBoardRoutine();

    _signals->Fire(ShowWindowSignal{WindowType::RESULT_WINDOW, result});
    SessionInfo::RemoveSavedSession();
}

void LevelRule::HidePanels() {
    _signals->Fire(HidePanelSignal{.Type = PanelType::GameplayUi});
    _signals->Fire<HidePowerUpsPanelSignal>();
}

}  // namespace pawlora
