/*
 * Does arithmetic on directions through their numbers: one step is an eighth of a turn, so even
 * numbers are straight sides and odd ones slanted. Turning wraps around at eight, and the
 * horizontal and vertical parts of a side give the offset of the neighbouring cell. The order of
 * the enumerators therefore carries meaning and cannot change alone.
 */
#pragma once

#include <array>

namespace Morvik::GameCore {

/// The eight directions around a cell, counter-clockwise in steps of 45 degrees.
enum class Side { Null = -1, Right, TopRight, Top, TopLeft, Left, BottomLeft, Bottom, BottomRight };

inline constexpr std::array allSides{Side::Right, Side::TopRight,   Side::Top,    Side::TopLeft,
                                     Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
inline constexpr std::array straightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
inline constexpr std::array slantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight};

/// Turns counter-clockwise by `steps` eighths of a turn; negative steps turn clockwise.
constexpr Side RotateSide(Side side, int steps) {
    constexpr int count = allSides.size();
    // The inner sum can be negative, hence the added count: Right turned by -1 gives -1, then 7,
    // which is BottomRight.
    return static_cast<Side>(((static_cast<int>(side) + steps % count) % count + count) % count);
}

constexpr Side MirrorSide(Side side) {
    // Unchecked, Null would become TopLeft, as -1 + 4 is 3.
    return side == Side::Null ? side : RotateSide(side, 4);
}

constexpr bool IsStraight(Side side) {
    // False for Null, since -1 % 2 is -1.
    return static_cast<int>(side) % 2 == 0;
}

constexpr Side Horizontal(Side side) {
    using enum Side;
    if (side == Right || side == TopRight || side == BottomRight) return Right;
    return side == Left || side == TopLeft || side == BottomLeft ? Left : Null;
}

constexpr Side Vertical(Side side) {
    using enum Side;
    if (side == Top || side == TopRight || side == TopLeft) return Top;
    return side == Bottom || side == BottomRight || side == BottomLeft ? Bottom : Null;
}

constexpr int X(Side side) {
    return (Horizontal(side) == Side::Right) - (Horizontal(side) == Side::Left);
}

constexpr int Y(Side side) {
    return (Vertical(side) == Side::Top) - (Vertical(side) == Side::Bottom);
}

/// In degrees.
constexpr float ToAngle(Side side) {
    return side == Side::Null ? 0 : static_cast<int>(side) * 45.0f;
}

}  // namespace Morvik::GameCore
