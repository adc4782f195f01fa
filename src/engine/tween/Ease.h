#pragma once

#include <string_view>
#include <vector>

namespace engine {

// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr float DefaultOvershoot = 1.70158f;

/// Progress at time t, both from 0 to 1. The overshoot is the Back eases' reach and the Elastic ones' amplitude.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

/// A number over time. In templates: "0: 0; 0.4: 1.2 OutQuad; 1: 1", each key with the ease that leads up to it.
struct Curve {
    struct Key {
        float Time = 0;
        float Value = 0;
        engine::Ease Ease = engine::Ease::InOutSine;
    };
    std::vector<Key> Keys;

    /// Holds the end values outside the keys; without keys it answers the time itself.
    float Evaluate(float time) const;
};

void ParseField(std::string_view text, Curve& curve);

/// One key of a curve or a clip, with its value still as text.
struct KeyText {
    float Time = 0;
    std::string_view Value;
    engine::Ease Ease = engine::Ease::InOutSine;
};
std::vector<KeyText> SplitKeys(std::string_view text, Ease defaultEase);

}  // namespace engine
