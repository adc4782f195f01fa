#pragma once

#include <algorithm>
#include <compare>
#include <string>
#include <string_view>

#include "board/kit/Side.h"

namespace Morvik::GameCore {

/// A board coordinate: x grows to the right, y upwards.
struct int2 {
    int x = 0;
    int y = 0;

    static const int2 zero, right, up, left, down, one;

    /// Reads the first "(x, y)" in the text. Throws when there is none or a number does not fit.
    static int2 Parse(std::string_view text);
    std::string ToString() const;

    int FourSideDistanceTo(int2 other) const { return std::abs(x - other.x) + std::abs(y - other.y); }
    int EightSideDistanceTo(int2 other) const { return std::max(std::abs(x - other.x), std::abs(y - other.y)); }

    friend constexpr auto operator<=>(int2, int2) = default;
    friend constexpr int2 operator+(int2 a, int2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr int2 operator-(int2 a, int2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr int2 operator*(int2 a, int k) { return {a.x * k, a.y * k}; }
    friend constexpr int2 operator*(int k, int2 a) { return a * k; }
    friend constexpr int2 operator+(int2 a, Side side) { return {a.x + X(side), a.y + Y(side)}; }
};

inline constexpr int2 int2::zero{0, 0}, int2::right{1, 0}, int2::up{0, 1}, int2::left{-1, 0}, int2::down{0, -1},
    int2::one{1, 1};

constexpr int2 ToInt2(Side side) {
    return {X(side), Y(side)};
}

}  // namespace Morvik::GameCore
