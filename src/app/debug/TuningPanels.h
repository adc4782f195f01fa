#pragma once

#include "contracts/Engine.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace pawlora {

class Project;

/// The base of panels whose rows, each a field and a button, change a number of the board while it is played.
class TuningPanel : public Component {
protected:
    /// A text that is no number is ignored, as is the button while there is no board.
    void Tune(const Ref<InputField>& field, const Ref<Button>& button, float Project::*number);
    /// A row holds its field and its button.
    void Tune(const Ref<Node>& row, float Project::*number);
};

class SwapSensitivityDebug : public TuningPanel {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<InputField> _inputField;
    Ref<Button> _button;
};

class AnimationVelocityDebug : public TuningPanel {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Node> _acceleration;
    Ref<Node> _maxVelocity;
    Ref<Node> _startVelocity;
    Ref<Node> _swapDuration;
    Ref<Node> _gravityDelay;
};

}  // namespace pawlora
