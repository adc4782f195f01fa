/*
 * Adds a sine wave and a steady drift to those properties of the node that have a wave in the
 * markup. Start stores the present pose as offsets and Update writes offset plus wave over it, so
 * a pose set by other code lasts only if Recalculate is called after it.
 */
#include "app/widgets/decor/LinearAnimatior.h"

#include "engine/render/Graphic.h"

namespace pawlora {

static const RegisterComponent<LinearAnimatior> registerLinearAnimatior{"LinearAnimatior"};

void LinearAnimatior::Wave::Describe(Fields& fields) {
    fields("ampl", Ampl);
    fields("freq", Freq);
    fields("phase", Phase);
    fields("velocity", Velocity);
}

// With Ampl 10, Freq 2, Velocity 3 and phase 0, one second gives Offset + 10 * sin(2) + 3, about
// Offset + 12.1.
float LinearAnimatior::Wave::At(double time, double phase) const {
    return static_cast<float>(Offset + std::sin(phase + Freq * time) * Ampl + Velocity * time);
}

void LinearAnimatior::Describe(Fields& fields) {
    fields("localTime", _localTime);
    fields("realTime", _realTime);
    fields("rotZ", _rotZ);
    fields("sizeX", _sizeX);
    fields("sizeY", _sizeY);
    fields("posX", _posX);
    fields("posY", _posY);
    fields("alpha", _alpha);
}

void LinearAnimatior::Recalculate() {
    const Node& node = GetNode();
    if (_rotZ) _rotZ->Offset = node.Rotation();
    if (_sizeX) _sizeX->Offset = node.Scale().x;
    if (_sizeY) _sizeY->Offset = node.Scale().y;
    if (_posX) _posX->Offset = node.AnchoredPosition().x;
    if (_posY) _posY->Offset = node.AnchoredPosition().y;
    if (const auto graphic = node.Get<Graphic>(); graphic && _alpha) _alpha->Offset = graphic->Alpha();
}

void LinearAnimatior::Update() {
    // The local clock starts at 0 and grows only while Update runs; the shared clock keeps equal
    // waves on different nodes in step.
    if (_localTime) {
        _time += _realTime ? Time::UnscaledDelta() : Time::Delta();
    } else {
        _time = _realTime ? Time::UnscaledNow() : Time::Now();
    }
    // Multiplying by Freq turns a phase in seconds into radians: Freq 2 and Phase 0.5 start the
    // wave 1 radian in.
    const auto delayed = [this](const Wave& wave) { return wave.At(_time, wave.Freq * wave.Phase); };
    const auto shifted = [this](const Wave& wave) { return wave.At(_time, wave.Phase); };

    Node& node = GetNode();
    if (_rotZ) node.SetRotation(delayed(*_rotZ));
    if (_sizeX) node.SetScale({delayed(*_sizeX), node.Scale().y});
    if (_sizeY) node.SetScale({node.Scale().x, delayed(*_sizeY)});
    if (_posX) node.SetAnchoredPosition({shifted(*_posX), node.AnchoredPosition().y});
    if (_posY) node.SetAnchoredPosition({node.AnchoredPosition().x, shifted(*_posY)});
    if (!_alpha) return;
    if (const auto graphic = node.Get<Graphic>()) graphic->SetAlpha(Clamp01(delayed(*_alpha)));
}

}  // namespace pawlora
