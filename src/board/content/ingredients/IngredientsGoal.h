#pragma once

#include "board/content/goals/ILevelGoal.h"

namespace pawlora {

/// Asks for "target" ingredients, of which "active" may be on the board at once.
class IngredientsGoal : public ILevelGoal {
public:
    void SetInfo(const LevelGoalInfo& entry, SessionInfo& session) override;
    void CheckEntry(const LevelGoalInfo& entry, const LevelDesign& design) const override;
    CounterList GetCurrentCounters() override;
    CounterList GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo* entry, PreviewType type) override;
    void ShowValue(TargetCounter& counter) const override;
    /// Weighs a slot by the ingredients that would come down if it were emptied.
    int GetAssess(const Slot& slot) const override;
    void Serialize(XmlElement element) const override;
    void Deserialize(XmlElement element, LevelGoalInfo& entry) override;
    GoalsStatus GetGoalsStatus() const override;
    void Complete() override;

    int activeCount() const { return _activeCount; }

protected:
    bool IsReached() const override { return _targetCount <= 0; }

private:
    void OnContentDestroyed(const ISlotContent& content);

    int _targetCount = 0;
    int _activeCount = 0;
    Ref<TargetCounter> _runningCounter;
};

}  // namespace pawlora
