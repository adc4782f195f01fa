/*
 * Lets debug panels overwrite numbers of the board in play with what is typed into their fields.
 * Each panel pairs its fields with members of Project in OnCreate, so the references named in
 * Describe must be filled by then. Both forms of Tune end in the same click handler, which does
 * the parsing and the writing.
 */
#include "app/debug/TuningPanels.h"

#include "board/Project.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace pawlora {

static const RegisterComponent<SwapSensitivityDebug> registerSwapSensitivityDebug{"SwapSensitivityDebug"};
static const RegisterComponent<AnimationVelocityDebug> registerAnimationVelocityDebug{"AnimationVelocityDebug"};

void TuningPanel::Tune(const Ref<InputField>& field, const Ref<Button>& button, float Project::*number) {
    // The member pointer selects the number, while the board is looked up at each click, so the
    // value goes to whichever one is current then.
    button->Clicked.Subscribe(*this, [field, number] {
        const std::optional<float> value = ParseFloat(field->Text());
        if (value && Project::main()) *Project::main().*number = *value;
    });
}

void TuningPanel::Tune(const Ref<Node>& row, float Project::*number) {
    Tune(row->GetInChildren<InputField>(), row->GetInChildren<Button>(), number);
}

void SwapSensitivityDebug::Describe(Fields& fields) {
    fields("inputField", _inputField);
    fields("button", _button);
}

void SwapSensitivityDebug::OnCreate() {
    Tune(_inputField, _button, &Project::swap_sensivity);
}

void AnimationVelocityDebug::Describe(Fields& fields) {
    fields("acceleration", _acceleration);
    fields("maxVelocity", _maxVelocity);
    fields("startVelocity", _startVelocity);
    fields("swapDuration", _swapDuration);
    fields("gravityDelay", _gravityDelay);
}

void AnimationVelocityDebug::OnCreate() {
    Tune(_acceleration, &Project::chip_acceleration);
    Tune(_maxVelocity, &Project::chip_max_velocity);
    Tune(_startVelocity, &Project::chip_start_velosity);
    Tune(_swapDuration, &Project::swap_duration);
    // The names differ here: the gravityDelay row writes after_match_delay.
    Tune(_gravityDelay, &Project::after_match_delay);
}

}  // namespace pawlora
