#pragma once

#include "board/content/goals/ILevelGoal.h"

namespace pawlora {

/// Asks for "count" contents of one template, or for all of them that there are.
class CollectionGoal : public ILevelGoal, public IDeepLevelGoal {
public:
    void Describe(Fields& fields) override;

    void SetInfo(const LevelGoalInfo& entry, SessionInfo& session) override;
    void CheckEntry(const LevelGoalInfo& entry, const LevelDesign& design) const override;
    CounterList GetCurrentCounters() override;
    CounterList GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo* entry, PreviewType type) override;
    void ShowValue(TargetCounter& counter) const override;
    int GetAssess(const Slot& slot) const override;
    GoalsStatus GetGoalsStatus() const override;
    void Serialize(XmlElement element) const override;
    void Deserialize(XmlElement element, LevelGoalInfo& entry) override;
    DeepLevelDirection GetDirection() const override { return DeepLevelDirection::Down; }

    ContentTemplate<ISlotContent> target;

protected:
    bool IsReached() const override;

private:
    void OnContentDestroyed(const ISlotContent& content);
    int CountSlotsWithTarget() const;
    /// The slots of the design that start with a target.
    int TargetsIn(const LevelDesign& design) const;
    /// What the counter shows.
    int Left() const;

    bool _toDestroyAllTargets = false;
    int _count = 0;
    Ref<TargetCounter> _runningCounter;
};

}  // namespace pawlora
