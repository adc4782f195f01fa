#pragma once

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

struct TweenState;

/// A handle to an animation. It starts by itself in the next tween stage unless it is paused or a sequence adopts it,
/// reads its start value then, and ends with its target. Dropping the handle does not stop it. On an empty or finished
/// handle every call does nothing. `co_yield tween` waits for it.
class Tween {
public:
    /// What a tween does to its target. `Begin` runs once, to read the start value.
    struct Motion {
        virtual ~Motion() = default;
        virtual void Begin(bool relative, bool reversed) = 0;
        virtual void Apply(float progress) = 0;
    };

    Tween() = default;
    Tween(const Object& target, float seconds, std::unique_ptr<Motion> motion);

    /// OutQuad by default, and Linear for a sequence.
    Tween Ease(engine::Ease ease, float overshoot = DefaultOvershoot) const;
    Tween Ease(Curve curve) const;
    /// -1 repeats for ever.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// The given value is added to the start value.
    Tween Relative() const;
    /// Jumps to the given value at once and goes from there to the present one.
    Tween From() const;
    Tween IgnoreTimeScale() const;
    /// Stays usable after its end, for `Restart` or `Rewind`.
    Tween KeepAlive() const;

    /// Callbacks add up, and run only while the target lives.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    Tween Play() const;
    Tween Pause() const;
    void Restart() const;
    /// Back to the start values, and paused.
    void Rewind() const;
    /// Seeks, leaving it playing or paused as it was. Callbacks passed on the way forward run, once.
    void Goto(float seconds) const;
    /// Jumps to the end, running the callbacks on the way. An endless tween finishes its round.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// Neither finished nor killed; a tween that is kept alive stays active at its end.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Finished or killed.
    bool IsDone() const;
    /// With all loops (one, if endless).
    float Duration() const;
    float Elapsed() const;

protected:
    friend class Sequence;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    std::shared_ptr<TweenState> _state;
};

/// Tweens, pauses and callbacks on one timeline. It dies with its owner, and goes on without a tween whose target died.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Beside what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float at, std::function<void()> callback) const;
};

/// Stops the tweens and sequences of that target or owner, except those that a sequence has adopted.
void KillTweens(const Object& target, bool complete = false);

/// Tweens anything that can be read and written: a float, an int, a Vec2, a Color.
template <class T, class Getter, class Setter>
Tween TweenProperty(const Object& target, Getter get, Setter set, T to, float seconds) {
    struct Property final : Tween::Motion {
        Property(Getter get, Setter set, T to) : get(std::move(get)), set(std::move(set)), to(to) {}
        void Begin(bool relative, bool reversed) override {
            from = get();
            if (relative) to = from + to;
            if (reversed) std::swap(from, to);
        }
        void Apply(float progress) override {
            if constexpr (std::is_integral_v<T>) {
                set(static_cast<T>(std::llround(Lerp<double>(from, to, progress))));
            } else {
                set(progress == 1 ? to : Lerp(from, to, progress));
            }
        }
        Getter get;
        Setter set;
        T from{};
        T to;
    };
    return Tween(target, seconds, std::unique_ptr<Tween::Motion>(new Property(std::move(get), std::move(set), to)));
}

template <class T, class Setter>
Tween TweenValue(const Object& owner, T from, T to, float seconds, Setter set) {
    return TweenProperty(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

}  // namespace engine
