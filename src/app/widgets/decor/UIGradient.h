#pragma once

#include "contracts/Engine.h"

namespace pawlora {

/// Lays a gradient over the graphic on its node, from the top or from the left, while it is enabled.
class UIGradient : public Component {
public:
    enum class Type { Vertical, Horizontal };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Type GradientType = Type::Vertical;
    float Offset = 0;  ///< Shifts the blend upwards or to the right, as a share of the graphic.
    Color StartColor = Color::White();
    Color EndColor = Color::Black();
};

}  // namespace pawlora
