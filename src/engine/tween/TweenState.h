#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// What a Tween or Sequence handle points at: one motion, or a timeline of other tweens and callbacks.
struct TweenState {
    using Callback = std::function<void()>;

    struct Item {
        float Start = 0;
        float End = 0;
        std::shared_ptr<TweenState> Child;
        Callback Action;
        bool HasRun = false;
    };

    /// One move of an outermost tween along its timeline, which any callback on the way may cut short.
    struct Move {
        const TweenState& Root;
        unsigned Seeks;
        bool StopsAtPause;

        bool IsOvertaken() const { return !Root.IsAlive() || Root.Seeks != Seeks; }
        bool IsInterrupted() const { return IsOvertaken() || (StopsAtPause && Root.IsPaused); }
    };

    Ref<const Object> Target;
    std::unique_ptr<Tween::Motion> Motion;
    /// In order of their start, then of their adding.
    std::vector<Item> Items;
    float LastAppendTime = 0;

    float RoundLength = 0;
    int Rounds = 1;
    LoopType Looping = LoopType::Restart;
    engine::Ease Ease = engine::Ease::OutQuad;
    float Overshoot = DefaultOvershoot;
    std::optional<Curve> EaseCurve;
    bool IsRelative = false;
    bool IgnoresTimeScale = false;
    bool IsKeptAlive = false;
    std::vector<Callback> OnStart, OnComplete;

    float Position = 0;
    int Round = 0;
    unsigned Seeks = 0;
    bool HasBegun = false;
    bool HasStarted = false;
    bool IsComplete = false;
    bool IsPaused = false;
    bool IsAdopted = false;
    bool IsKilled = false;

    bool IsAlive() const { return !IsKilled && Target; }
    bool IsEndless() const { return Rounds < 0; }
    float Duration() const { return RoundLength * static_cast<float>(std::max(Rounds, 1)); }

    void Add(Item item);
    void Begin(bool reversed);
    void Step(float seconds);
    void Seek(float time);
    void Complete();
    void Rewind();

private:
    void Drive(float time, bool stopsAtPause);
    void MoveTo(float time, const Move& move);
    void ShowRound(float time, const Move& move);
    void ShowItems(float time, const Move& move);
    void AdvanceChildren(size_t count, float time, const Move& move);
    void Run(const std::vector<Callback>& callbacks) const;
};

}  // namespace engine
