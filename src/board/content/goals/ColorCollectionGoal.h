#pragma once

#include "board/content/goals/ILevelGoal.h"

namespace pawlora {

/// Asks for chips of the level's first "count" colours: "count_0" of the first, and so on.
class ColorCollectionGoal : public ILevelGoal {
public:
    void SetInfo(const LevelGoalInfo& entry, SessionInfo& session) override;
    void CheckEntry(const LevelGoalInfo& entry, const LevelDesign& design) const override;
    CounterList GetCurrentCounters() override;
    CounterList GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo* entry, PreviewType type) override;
    void ShowValue(TargetCounter& counter) const override;
    int GetAssess(const Slot& slot) const override;
    GoalsStatus GetGoalsStatus() const override;
    void Serialize(XmlElement element) const override;
    void Deserialize(XmlElement element, LevelGoalInfo& entry) override;

protected:
    bool IsReached() const override;

private:
    void OnContentDestroyed(const ISlotContent& content);
    Ref<TargetCounter> CreateCounterOf(ItemColor color);

    /// What is left, by the colour shown.
    OrderedMap<ItemColor, int> _colorTarget;
    OrderedMap<ItemColor, Ref<TargetCounter>> _colorCounters;
};

}  // namespace pawlora
