#pragma once

#include "board/content/goals/ILevelGoal.h"

namespace pawlora {

/// Asks for flowers of given colour combinations. The order of the layers matters.
class ColoredLayerCollectionGoal : public ILevelGoal {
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
    using Layers = std::vector<ItemColor>;

    void OnContentDestroyed(const ISlotContent& content);
    Ref<TargetCounter> CreateCounterOf(const Layers& layers);

    /// What is left, by the colours shown.
    OrderedMap<Layers, int> _colorTarget;
    OrderedMap<Layers, Ref<TargetCounter>> _colorCounters;
};

}  // namespace pawlora
