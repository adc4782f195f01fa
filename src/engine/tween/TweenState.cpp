/*
 * Moves one tween, or a timeline with its children, to a given time. `Step` and `Seek` both go
 * through `Drive`, which starts the recursion: `MoveTo` finds the round, `ShowRound` eases the
 * time within it, and `ShowItems` and `AdvanceChildren` call `MoveTo` on the children. Callbacks
 * run in the middle of this and may pause, seek, kill or lengthen the same timeline, so the `Move`
 * of the outermost tween is passed down and checked along the way.
 */
#include "engine/tween/TweenState.h"

namespace engine {

namespace {

// A time that is a sum of frames may fall short of an end by a rounding error, and would cost a frame.
constexpr float Tolerance = 1e-5f;

}  // namespace

void TweenState::Add(Item item) {
    RoundLength = std::max(RoundLength, item.End);
    Items.insert(std::ranges::upper_bound(Items, item.Start, {}, &Item::Start), std::move(item));
}

void TweenState::Begin(bool reversed) {
    // `Rewind` leaves `HasBegun` set, so a tween that runs again keeps the start value it first
    // read.
    if (Motion && !std::exchange(HasBegun, true)) Motion->Begin(IsRelative, reversed);
}

void TweenState::Step(float seconds) {
    Drive(Position + seconds, true);
}

void TweenState::Seek(float time) {
    // A new count tells a move still under way further up the stack that it is overtaken.
    ++Seeks;
    Drive(time, false);
}

void TweenState::Complete() {
    // A yoyo ends on an odd round, back at its start: in round 0 it gets 2 rounds, in round 1 also
    // 2.
    if (IsEndless()) Rounds = Round + 1 + (Looping == LoopType::Yoyo && Round % 2 == 0);
    // Callbacks on the way may append more.
    for (float end = -1; IsAlive() && !IsComplete && end < Duration();) Seek(end = Duration());
}

void TweenState::Rewind() {
    // Backwards, so that where several children move one property, the earliest has the last word.
    for (auto item = Items.rbegin(); item != Items.rend(); ++item) {
        item->HasRun = false;
        if (item->Child && item->Child->HasStarted) item->Child->Rewind();
    }
    if (HasBegun && IsAlive()) Motion->Apply(0);
    Position = 0;
    Round = 0;
    HasStarted = IsComplete = false;
}

void TweenState::Drive(float time, bool stopsAtPause) {
    try {
        MoveTo(time, {*this, Seeks, stopsAtPause});
    } catch (...) {
        IsKilled = true;
        ReportException(Target.Get());
    }
    if (IsComplete && !IsKeptAlive) IsKilled = true;
    // Pairs also keep `Round` odd or even, which gives a yoyo its direction.
    if (IsEndless() && Round >= 2) {
        // Taking whole pairs of rounds off keeps the time precise for ever.
        Round -= 2;
        Position -= 2 * RoundLength;
    }
}

void TweenState::MoveTo(float time, const Move& move) {
    if (!std::exchange(HasStarted, true)) {
        Run(OnStart);
        if (!IsAlive() || move.IsOvertaken()) return;
        Begin(false);
    }
    const bool atEnd = !IsEndless() && time + Tolerance >= Duration();
    time = atEnd ? Duration() : std::max(time, 0.0f);
    // With rounds of 2 s, 4.5 s lies in round 2, at 0.5 s. The exact end belongs to the last
    // round, not to one after it.
    const int round = atEnd || RoundLength <= 0 ? std::max(Rounds, 1) - 1 : static_cast<int>(time / RoundLength);

    while (Round != round) {
        const bool forward = round > Round;
        // Every round passed is shown up to its edge, so that its callbacks are not skipped.
        ShowRound(forward ? RoundLength : 0, move);
        if (move.IsInterrupted()) return;
        Round += forward ? 1 : -1;
        if (!forward || Looping == LoopType::Yoyo) continue;
        const int nextRound = Round;
        // Clears `HasRun` for the next round, but also `Round` and `HasStarted`, which are put
        // back so that `OnStart` does not run again.
        Rewind();
        Round = nextRound;
        HasStarted = true;
    }
    ShowRound(atEnd ? RoundLength : time - static_cast<float>(round) * RoundLength, move);
    if (move.IsInterrupted()) return;

    Position = time;
    // `Duration` is asked anew, since a callback may have appended more.
    const bool wasComplete = std::exchange(IsComplete, atEnd && time >= Duration());
    if (IsComplete && !wasComplete) Run(OnComplete);
}

void TweenState::ShowRound(float time, const Move& move) {
    if (Looping == LoopType::Yoyo && Round % 2 == 1) time = RoundLength - time;
    const float share = RoundLength > 0 ? time / RoundLength : 1;
    const float progress = EaseCurve ? EaseCurve->Evaluate(share) : Evaluate(Ease, share, Overshoot);
    if (Motion) return Motion->Apply(progress);
    // Items cannot be shown outside the round, so an overshooting ease is clamped here, though not
    // for a motion.
    ShowItems(Ease == Ease::Linear && !EaseCurve ? time : Clamp01(progress) * RoundLength, move);
}

void TweenState::ShowItems(float time, const Move& move) {
    for (size_t i = Items.size(); i-- > 0;) {
        TweenState* child = Items[i].Child.get();
        if (!child || !child->HasStarted || !child->IsAlive() || time + Tolerance >= Items[i].Start) continue;
        if (child->Position > 0) child->MoveTo(0, move);
    }

    // A callback sees all that was added before it as it is at its own time, and nothing that comes after it.
    size_t next = 0;
    for (; next < Items.size() && Items[next].Start <= time + Tolerance; ++next) {
        if (!Items[next].Action || Items[next].HasRun) continue;
        AdvanceChildren(next, Items[next].Start, move);
        if (move.IsInterrupted()) return;
        // Marked before the call, so that a seek from inside the callback does not run it again.
        Items[next].HasRun = true;
        Position = static_cast<float>(Round) * RoundLength + Items[next].Start;
        // Runs a copy, because the callback may add items and so move the storage of `Items`.
        Guarded(Target.Get(), Callback(Items[next].Action));
        if (move.IsInterrupted()) return;
    }
    AdvanceChildren(next, time, move);
}

void TweenState::AdvanceChildren(size_t count, float time, const Move& move) {
    for (size_t i = 0; i < count; ++i) {
        TweenState* child = Items[i].Child.get();
        if (!child || !child->IsAlive()) continue;
        const float start = Items[i].Start;
        const bool isOver = time + Tolerance >= Items[i].End;
        if (isOver && child->IsComplete) continue;
        child->MoveTo(isOver ? child->Duration() : time - start, move);
        if (move.IsOvertaken()) return;
        if (move.IsInterrupted()) {
            // A pause inside a child leaves the timeline at the moment where that child stopped.
            // After a newer seek, `Position` is left as that seek set it.
            Position = static_cast<float>(Round) * RoundLength + start + child->Position;
            return;
        }
    }
}

void TweenState::Run(const std::vector<Callback>& callbacks) const {
    for (size_t i = 0; i < callbacks.size() && Target; ++i) Guarded(Target.Get(), Callback(callbacks[i]));
}

}  // namespace engine
