#pragma once

#include <functional>

#include "board/content/effects/IEffect.h"

namespace pawlora {

/// Flies to a target and does something there. Children named "OnAwake" and "OnDeath" are left behind, active, at its
/// start and at its end. It outlives whatever sent it, so its actions should carry values and not their sender.
class StrikeEffect : public IEffect {
public:
    void Describe(Fields& fields) override;

    void SetTarget(Node& target) { _target = target; }
    bool HasArrived() const { return _hasArrived; }
    bool IsComplete() const override { return _isComplete; }
    std::vector<std::string> GetAnimationNames() const override { return {"OnAwake", "OnDeath"}; }
    std::vector<std::string> GetSoundNames() const override { return GetAnimationNames(); }

    Event<> onReach;
    /// Runs after `onReach`, with gravity still held.
    std::optional<Routine> onReachRoutine;

protected:
    void Launch() override { StartRoutine(Strike()); }
    virtual Routine MoveTowardsTarget() = 0;
    bool LocksGravity() const { return _gravityLocker; }

    Ref<Node> _target;

private:
    Routine Strike();
    void LeaveBehind(std::string_view childName);
    Routine WaitForTrailToFinish();

    bool _gravityLocker = true;
    bool _hasArrived = false;
    bool _isComplete = false;
};

/// A rocket's flight: up in a spinning curve, then straight down on the target.
class HomingMissileFlightEffect : public StrikeEffect {
public:
    void Describe(Fields& fields) override;

protected:
    Routine MoveTowardsTarget() override;

private:
    /// The missile arrives after 0.65 of this.
    float _flightDuration = 1;
    /// Switched on for the dive.
    Ref<Component> _trail;
};

}  // namespace pawlora
