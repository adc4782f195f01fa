#pragma once

#include <vector>

#include "board/kit/int2.h"

namespace Morvik::GameCore {

/// A rectangle of cells. All four edges are inside it.
struct area {
    /// The lower-left cell.
    int2 position;
    int2 size;

    int left() const { return position.x; }
    int down() const { return position.y; }
    int right() const { return position.x + size.x - 1; }
    int up() const { return position.y + size.y - 1; }
    int width() const { return size.x; }
    int height() const { return size.y; }

    bool IsItInclude(int2 point) const {
        return left() <= point.x && point.x <= right() && down() <= point.y && point.y <= up();
    }

    /// Column by column from the left, bottom to top.
    std::vector<int2> GetPoints() const {
        std::vector<int2> points;
        for (int x = left(); x <= right(); ++x) {
            for (int y = down(); y <= up(); ++y) points.push_back({x, y});
        }
        return points;
    }

    std::string ToString() const { return "position:" + position.ToString() + " size:" + size.ToString(); }

    bool operator==(const area&) const = default;
};

}  // namespace Morvik::GameCore
