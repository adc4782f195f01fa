/*
 * Computes eased progress, evaluates curves of keys and reads such keys from text. Each family is
 * written only in its "in" form; Evaluate mirrors that for "out" and joins two half-size copies
 * for "both". A Curve finds the two keys around a time and lets the later one's ease shape the way
 * between them. It relies on keys sorted by time, which SplitKeys enforces for those read from
 * text.
 */
#include "engine/tween/Ease.h"

#include "engine/scene/Fields.h"

namespace engine {

namespace {

// After Linear and Step the eases come in families of three: in, out and both.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four parabolas that meet at 1: Stiffness is Span squared, so at t = 1 / Span the first gives 1
// and the second 0.25 + 0.75.
float BounceOut(float t) {
    constexpr float Stiffness = 7.5625f, Span = 2.75f;
    const auto arc = [t](float middle, float floor) {
        return Stiffness * (t - middle / Span) * (t - middle / Span) + floor;
    };
    if (t < 1 / Span) return arc(0, 0);
    if (t < 2 / Span) return arc(1.5f, 0.75f);
    return t < 2.5f / Span ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float ElasticIn(float t, float amplitude) {
    constexpr float Period = 0.3f;
    // Below 1 the arcsine would be undefined. The phase taken from it makes the wave end at 1.
    amplitude = std::max(amplitude, 1.0f);
    const float phase = std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * Pi / Period - phase);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return ElasticIn(t, overshoot);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // Makes the ends exact: the formula of InExpo would give 1/1024 at 0.
    if (t <= 0 || t >= 1) return Clamp01(t);
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;

    // OutCubic has index 7: 7 / 3 = 2 is Cubic and 7 % 3 = 1 is out. The order of both enums must
    // therefore agree.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, t, overshoot);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, overshoot);
    // Each half covers half the way, so it needs a longer reach to overshoot as far.
    if (family == Family::Back) overshoot *= 1.525f;
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return time;
    // The first key after `time`. Of several keys at one time the last counts, and the span to
    // interpolate over is never zero.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return next->Value;
    const Key& last = next[-1];
    if (next == Keys.end()) return last.Value;
    return Lerp(last.Value, next->Value, engine::Evaluate(next->Ease, InverseLerp(last.Time, next->Time, time)));
}

// The values are views into `text`, which must outlive them. Keys at equal times are allowed and
// make a jump.
std::vector<KeyText> SplitKeys(std::string_view text, Ease defaultEase) {
    std::vector<KeyText> keys;
    for (std::string_view piece : Split(text, ';')) {
        KeyText key{.Value = Trim(piece), .Ease = defaultEase};
        if (key.Value.empty()) continue;
        if (const size_t colon = key.Value.find(':'); colon != piece.npos) {
            ParseField(key.Value.substr(0, colon), key.Time);
            key.Value = Trim(key.Value.substr(colon + 1));
        }
        const size_t space = key.Value.rfind(' ');
        // A capital after the last space marks an ease, as in "1.2 OutQuad"; a number does not
        // start with one.
        const bool mayEndInEase = space != piece.npos && std::isupper(static_cast<unsigned char>(key.Value[space + 1]));
        if (mayEndInEase) {
            ParseField(key.Value.substr(space + 1), key.Ease);
            key.Value = Trim(key.Value.substr(0, space));
        }
        if (!keys.empty() && key.Time < keys.back().Time) throw std::invalid_argument("the keys are out of order");
        keys.push_back(key);
    }
    return keys;
}

void ParseField(std::string_view text, Curve& curve) {
    curve.Keys.clear();
    for (const KeyText& key : SplitKeys(text, Ease::InOutSine)) {
        ParseField(key.Value, curve.Keys.emplace_back(Curve::Key{key.Time, 0, key.Ease}).Value);
    }
}

}  // namespace engine
