#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace pawlora {

/// A cubic curve.
struct Bezier {
    engine::Vec2 At(float t) const {
        using engine::Lerp;
        const engine::Vec2 middle = Lerp(FromHandle, ToHandle, t);
        return Lerp(Lerp(Lerp(From, FromHandle, t), middle, t), Lerp(middle, Lerp(ToHandle, To, t), t), t);
    }

    /// Appends that many points of the curve: its start is not among them, and its end is the last.
    void AppendTo(std::vector<engine::Vec2>& path, int samples = 10) const {
        for (int i = 1; i < samples; ++i) path.push_back(At(static_cast<float>(i) / samples));
        path.push_back(To);
    }

    engine::Vec2 From;
    engine::Vec2 FromHandle;
    engine::Vec2 ToHandle;
    engine::Vec2 To;
};

}  // namespace pawlora
