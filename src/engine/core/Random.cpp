/*
 * Draws numbers, points and GUIDs from a 64-bit state that each call to Next advances, with two
 * separate streams kept for the run.
 */
#include "engine/core/Random.h"

#include <fmt/format.h>

#include "engine/core/PerRun.h"

namespace engine {

namespace {

struct Streams {
    Random Game;
    Random Cosmetic;
};

}  // namespace

Random& Random::Game() {
    return PerRun<Streams>().Game;
}

Random& Random::Cosmetic() {
    return PerRun<Streams>().Cosmetic;
}

// SplitMix64.
uint64_t Random::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is
    // 16777215/16777216 and does not round up to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits, as max - min can exceed an int.
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

float Random::Range(float min, float max) {
    return Lerp(min, max, Value());
}

Vec2 Random::InsideUnitCircle() {
    // The root spreads points evenly by area: 0.25 gives radius 0.5, which encloses a quarter of
    // the circle.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Value() * 360);
}

std::string Random::Guid() {
    // The fixed bits mark a random GUID: version 4, variant 1.
    const uint64_t high = (Next() & ~uint64_t{0xF000}) | 0x4000;
    const uint64_t low = Next() >> 2 | uint64_t{1} << 63;
    return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace engine
