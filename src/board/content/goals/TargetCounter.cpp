/*
 * Shows a goal's remaining amount and plays the completion once nothing is left. The first number
 * other than 0 becomes the start that progress is measured from. The two derived counters also
 * remember a colour or a flower, by which their goal finds the amount to write into them.
 */
#include "board/content/goals/TargetCounter.h"

#include "board/content/drawing/FlowerGenerator.h"
#include "board/content/goals/ILevelGoal.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/content/hooks/ContentSound.h"
#include "board/content/hooks/SetSpriteColor.h"
#include "engine/text/Label.h"

namespace pawlora {

static const RegisterComponent<TargetCounter> registerTargetCounter{"TargetCounter"};
static const RegisterComponent<TargetCounterColor> registerTargetCounterColor{"TargetCounterColor"};
static const RegisterComponent<TargetCounterColoredLayer> registerTargetCounterColoredLayer{
    "TargetCounterColoredLayer"};

void TargetCounter::Describe(Fields& fields) {
    fields("counter", _label);
    fields("nodeTarget", nodeTarget);
}

void TargetCounter::SetGoal(ILevelGoal& goal) {
    mode = goal;
}

void TargetCounter::ShowValue(const std::string& text) {
    _label->SetText(text);
    if (const std::optional<int> value = ParseInt(text)) {
        if (_currentValue == 0 && _startValue == 0) _startValue = *value;
        _currentValue = *value;
    }
}

void TargetCounter::ShowRemaining(int amount) {
    // The 0 is stored before completing because Complete compares it with the start: a counter
    // going from 1 to 0 would otherwise still hold 1 and finish without its sound.
    ShowValue(std::to_string(amount));
    if (amount < 1) Complete();
}

void TargetCounter::Complete() {
    complete = true;
    _label->GetNode().SetActive(false);
    if (const auto animator = GetNode().Get<ContentAnimator>()) animator->Play("Complete");
    // The sound needs progress: a counter that starts at 0, or is completed while still on its
    // first number, stays quiet.
    if (const auto sound = GetNode().Get<ContentSound>(); sound && _currentValue != _startValue)
        sound->Play("Complete");
    _currentValue = 0;
}

float TargetCounter::GetPercentCompleted() const {
    // Start 5 with 2 left gives 0.6. A start of 0 gives 0, which avoids the division, even after
    // completion.
    return _startValue == 0 ? 0 : 1 - static_cast<float>(_currentValue) / _startValue;
}

void TargetCounterColor::SetColor(ItemColor color) {
    _color = color;
    SetSpriteColor::SetColorBelow(GetNode(), color, false);
}

void TargetCounterColoredLayer::Describe(Fields& fields) {
    TargetCounter::Describe(fields);
    fields("flowerPresenter", _flowerPresenter);
}

void TargetCounterColoredLayer::SetColorLayers(std::vector<ItemColor> colors) {
    _colorLayers = std::move(colors);
    // The member is passed because the parameter has been moved from.
    _flowerPresenter->CreateFlower(_colorLayers);
}

}  // namespace pawlora
