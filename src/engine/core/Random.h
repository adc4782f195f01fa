#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// A small seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 0) : _state(seed) {}

    /// The stream for all that decides how the game goes.
    static Random& Game();
    /// The stream for looks and sounds, so that changing an effect never changes a level.
    static Random& Cosmetic();

    uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    /// `max` is left out, unless it equals `min`.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    /// 32 lower-case hexadecimal digits.
    std::string Guid();

private:
    uint64_t _state;
};

}  // namespace engine
