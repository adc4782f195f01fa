#pragma once

#include <string>
#include <vector>

#include "board/ItemColor.h"
#include "contracts/Engine.h"

namespace engine {
class Label;
}

namespace pawlora {

class FlowerGenerator;
class ILevelGoal;

/// Shows how much of a goal is left.
class TargetCounter : public Component {
public:
    void Describe(Fields& fields) override;

    void SetGoal(ILevelGoal& goal);
    /// Any text is shown; a whole number also counts towards the progress.
    void ShowValue(const std::string& text);
    /// Shows the number, and completes the counter when nothing is left.
    void ShowRemaining(int amount);
    void Complete();

    /// From 0 to 1, between the first number shown and zero.
    float GetPercentCompleted() const;
    std::vector<std::string> GetAnimationNames() const { return {"Complete"}; }
    std::vector<std::string> GetSoundNames() const { return {"Complete"}; }

    /// Where collected things fly to.
    Ref<Node> nodeTarget;
    Ref<ILevelGoal> mode;
    bool complete = false;

private:
    Ref<Label> _label;
    int _currentValue = 0;
    int _startValue = 0;
};

class TargetCounterColor : public TargetCounter {
public:
    ItemColor color() const { return _color; }
    void SetColor(ItemColor color);

private:
    ItemColor _color = ItemColor::Unknown;
};

class TargetCounterColoredLayer : public TargetCounter {
public:
    void Describe(Fields& fields) override;

    const std::vector<ItemColor>& ColorLayers() const { return _colorLayers; }
    void SetColorLayers(std::vector<ItemColor> colors);

private:
    Ref<FlowerGenerator> _flowerPresenter;
    std::vector<ItemColor> _colorLayers;
};

}  // namespace pawlora
