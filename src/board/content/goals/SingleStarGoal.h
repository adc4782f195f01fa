#pragma once

#include "board/content/goals/ILevelGoal.h"

namespace pawlora {

/// Asks for the score of the first star. The score bar is its counter.
class SingleStarGoal : public ILevelGoal {
public:
    void CheckEntry(const LevelGoalInfo& entry, const LevelDesign& design) const override;
    CounterList GetCurrentCounters() override { return {}; }
    CounterList GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo* entry, PreviewType type) override;
    void ShowValue(TargetCounter&) const override {}
    int GetAssess(const Slot& slot) const override;
    GoalsStatus GetGoalsStatus() const override { return {{"Star", IsComplete() ? 0 : 1}}; }

protected:
    bool IsReached() const override;
    Event<>* GetControlEvent() const override;
};

}  // namespace pawlora
