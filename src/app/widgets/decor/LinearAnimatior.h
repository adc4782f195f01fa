#pragma once

#include <optional>

#include "contracts/Engine.h"

namespace pawlora {

/// Sways, pulses, moves and fades its node with sine waves round the pose that it starts in:
/// `<LinearAnimatior><posY ampl="10" freq="2"/><rotZ velocity="30"/></LinearAnimatior>`
class LinearAnimatior : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { Recalculate(); }
    void Update() override;

    /// Takes the present pose for the middle of the waves.
    void Recalculate();

private:
    struct Wave {
        float Ampl = 0;
        float Freq = 0;   ///< Radians a second.
        float Phase = 0;  ///< Radians for a position, seconds for the rest.
        float Velocity = 0;
        float Offset = 0;

        void Describe(Fields& fields);
        float At(double time, double phase) const;
    };

    bool _localTime = false;
    bool _realTime = true;
    double _time = 0;
    std::optional<Wave> _rotZ;
    std::optional<Wave> _sizeX;
    std::optional<Wave> _sizeY;
    std::optional<Wave> _posX;
    std::optional<Wave> _posY;
    std::optional<Wave> _alpha;
};

}  // namespace pawlora
