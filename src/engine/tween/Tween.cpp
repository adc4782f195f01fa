/*
 * Creates tweens, hands out handles to them and advances them. A Tween is a handle on a shared
 * TweenState, so its const methods can change the state and return a copy of the handle for
 * chaining; on a dead state the setters do nothing. The Tweener lists the states and steps them at
 * the Tweens stage. A tween inserted into a Sequence is marked as adopted: the Tweener drops it,
 * and the sequence's state holds it as a child. Killing only sets a flag; dead states leave the
 * list at the end of a step.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenState.h"

namespace engine {

namespace {

/// Steps the outermost tweens, oldest first, so that the later of two on one property wins.
class Tweener : public Object {
public:
    Tweener() { World::Current().On(Stage::Tweens).Subscribe(*this, &Tweener::Step); }

    std::shared_ptr<TweenState> Create(const Object& target) {
        const auto& tween = All.emplace_back(std::make_shared<TweenState>());
        tween->Target = target;
        return tween;
    }

    std::vector<std::shared_ptr<TweenState>> All;

private:
    void Step() {
        // Callbacks may add tweens while this runs, so it goes by index and stops at the old
        // count; new ones wait for the next step. Nothing is erased until the loop is over, which
        // keeps the indices valid.
        for (size_t i = 0, count = All.size(); i < count; ++i) {
            TweenState& tween = *All[i];
            if (!tween.IsAlive() || tween.IsAdopted || tween.IsPaused || tween.IsComplete) continue;
            tween.Step(tween.IgnoresTimeScale ? Time::UnscaledDelta() : Time::Delta());
        }
        std::erase_if(All, [](const auto& tween) { return !tween->IsAlive() || tween->IsAdopted; });
    }
};

// A sequence's children are left out, so KillTweens reaches a sequence only through its owner.
bool BelongsTo(const TweenState& tween, const Object& target) {
    return tween.Target == &target && tween.IsAlive() && !tween.IsAdopted;
}

}  // namespace

Tween::Tween(const Object& target, float seconds, std::unique_ptr<Motion> motion)
    : _state(PerRun<Tweener>().Create(target)) {
    _state->Motion = std::move(motion);
    _state->RoundLength = std::max(seconds, 0.0f);
}

Tween Tween::Ease(engine::Ease ease, float overshoot) const {
    if (IsActive()) {
        _state->Ease = ease;
        _state->Overshoot = overshoot;
    }
    return *this;
}

Tween Tween::Ease(Curve curve) const {
    if (IsActive()) _state->EaseCurve = std::move(curve);
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
    if (IsActive()) {
        _state->Rounds = count == 0 ? 1 : count;
        _state->Looping = type;
    }
    return *this;
}

Tween Tween::Relative() const {
    if (IsActive()) _state->IsRelative = true;
    return *this;
}

Tween Tween::From() const {
    if (IsActive()) {
        _state->Begin(true);
        // Puts the start of the motion on the target at once, without waiting for the next step.
        if (_state->Motion) _state->Motion->Apply(0);
    }
    return *this;
}

Tween Tween::IgnoreTimeScale() const {
    if (IsActive()) _state->IgnoresTimeScale = true;
    return *this;
}

Tween Tween::KeepAlive() const {
    if (IsActive()) _state->IsKeptAlive = true;
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (IsActive() && callback) _state->OnStart.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (IsActive() && callback) _state->OnComplete.push_back(std::move(callback));
    return *this;
}

Tween Tween::Play() const {
    if (IsActive()) _state->IsPaused = false;
    return *this;
}

Tween Tween::Pause() const {
    if (IsActive()) _state->IsPaused = true;
    return *this;
}

void Tween::Restart() const {
    // Rewind pauses the tween, so Play has to follow it.
    Rewind();
    Play();
}

void Tween::Rewind() const {
    if (!IsActive()) return;
    ++_state->Seeks;
    _state->Rewind();
    Pause();
}

// These work on a copy of the pointer, since a callback on the way may assign to this very handle.
void Tween::Goto(float seconds) const {
    if (IsActive()) std::shared_ptr(_state)->Seek(seconds);
}

void Tween::Complete() const {
    if (IsActive()) std::shared_ptr(_state)->Complete();
}

void Tween::Kill(bool complete) const {
    if (!IsActive()) return;
    // Completing may run callbacks that reassign this handle; with the copy, the flag still lands
    // on the state that was meant.
    const auto state = _state;
    if (complete) state->Complete();
    state->IsKilled = true;
}

bool Tween::IsActive() const {
    return _state && _state->IsAlive();
}

bool Tween::IsPlaying() const {
    return !IsDone() && !_state->IsPaused;
}

bool Tween::IsDone() const {
    return !IsActive() || _state->IsComplete;
}

float Tween::Duration() const {
    // Asks only for a state, not for a live one, so a killed tween still answers.
    return _state ? _state->Duration() : 0;
}

float Tween::Elapsed() const {
    return _state ? _state->Position : 0;
}

Sequence::Sequence(const Object& owner) : Tween(PerRun<Tweener>().Create(owner)) {
    _state->Ease = Ease::Linear;
}

// Moves the mark that Join uses to the present end, then joins there. Later calls of Join start
// together with this tween.
Sequence Sequence::Append(const Tween& tween) const {
    if (!IsActive()) return *this;
    _state->LastAppendTime = _state->RoundLength;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return IsActive() ? Insert(_state->LastAppendTime, tween) : *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    if (!IsActive() || !tween.IsActive() || tween._state->IsAdopted || tween._state == _state) return *this;
    TweenState& child = *tween._state;
    child.IsAdopted = true;
    // A child needs an end, so a negative round count becomes 1 before Duration() is read.
    child.Rounds = std::max(child.Rounds, 1);
    const float start = std::max(at, 0.0f);
    _state->Add({.Start = start, .End = start + child.Duration(), .Child = tween._state});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (!IsActive()) return *this;
    // If the round is 2 seconds long, an interval of 0.5 leaves the mark at 2 and makes the round
    // 2.5: Join then starts with the pause, Append after it.
    _state->LastAppendTime = _state->RoundLength;
    _state->RoundLength += std::max(seconds, 0.0f);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (!IsActive()) return *this;
    _state->LastAppendTime = _state->RoundLength;
    return InsertCallback(_state->RoundLength, std::move(callback));
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
    if (IsActive() && callback) _state->Add({.Start = at, .End = at, .Action = std::move(callback)});
    return *this;
}

void KillTweens(const Object& target, bool complete) {
    const auto& all = PerRun<Tweener>().All;
    // Goes by index up to the old count, since completing a tween may run callbacks that add
    // others; those are spared.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& tween = *all[i];
        if (!BelongsTo(tween, target)) continue;
        if (complete) tween.Complete();
        tween.IsKilled = true;
    }
}

}  // namespace engine
