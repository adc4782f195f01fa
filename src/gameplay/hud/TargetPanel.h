#pragma once

#include "board/content/goals/ILevelGoal.h"

namespace pawlora {

/// Fills itself with a counter for each of the level's goals whenever it is enabled.
class TargetPanel : public Component {
public:
    void OnEnable() override { SetupCounters(); }
    CounterList SetupCounters();

protected:
    virtual void DeleteCounters() { GetNode().DestroyChildren(); }
    /// Counters that their goals keep up to date.
    virtual CounterList EmitCounters();
};

/// On the screen during play.
class GameplayTargetPanel final : public TargetPanel {
public:
    void Describe(Fields& fields) override { fields("persistentCounter", PersistentTargetCounter); }

    /// A child that stays from level to level, and stands in for the star goal, which has no counter of its own.
    Ref<Node> PersistentTargetCounter;

private:
    void DeleteCounters() override;
    CounterList EmitCounters() override;
};

/// A still picture of the goals: before the level, or when its moves have run out.
class GoalsTargetPanel final : public TargetPanel {
public:
    void Describe(Fields& fields) override { fields("type", type); }

    PreviewType type = PreviewType::Target;

private:
    CounterList EmitCounters() override;
};

}  // namespace pawlora
