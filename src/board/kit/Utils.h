#pragma once

#include <iterator>
#include <limits>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "board/kit/URandom.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace engine {
class Fields;
}

namespace Morvik::GameCore {

/// Two values whose order does not matter.
template <class T>
struct Pair {
    T a;
    T b;

    bool operator==(const Pair& other) const {
        return (a == other.a && b == other.b) || (a == other.b && b == other.a);
    }
};

/// Written "min max"; either end may be the larger.
struct FloatRange {
    float min = 0;
    float max = 0;

    float interval() const { return std::abs(max - min); }
};
void ParseField(std::string_view text, FloatRange& range);

/// Written `<sorting layer="Chips" order="2"/>`.
struct SortingLayerAndOrder {
    engine::SortingLayer layerID;
    int order = 0;

    void Describe(engine::Fields& fields);
    void ApplyTo(engine::Node& node) const;
};

namespace EasingFunctions {

constexpr float easeInOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1;
}

}  // namespace EasingFunctions

namespace Utils {

/// A shuffle in which every element leaves its place. Without a generator it draws from the game's.
template <std::ranges::range Range>
auto Unsort(const Range& elements, URandom* random = nullptr) {
    std::vector<std::ranges::range_value_t<Range>> result(std::ranges::begin(elements), std::ranges::end(elements));
    for (int i = static_cast<int>(result.size()) - 1; i > 0; --i) {
        std::swap(result[i], result[random ? random->Range(0, i - 1) : engine::Random::Game().Range(0, i)]);
    }
    return result;
}

/// The empty value, and no draw, when there are no elements.
template <std::ranges::sized_range Range>
std::ranges::range_value_t<Range> GetRandom(const Range& elements) {
    const int count = static_cast<int>(std::ranges::size(elements));
    if (count == 0) return {};
    return *std::next(std::ranges::begin(elements), engine::Random::Game().Range(0, count));
}

/// The earliest element with the greatest key; the empty value when there is none.
template <std::ranges::range Range, class KeyOf>
std::ranges::range_value_t<Range> GetMax(const Range& elements, KeyOf keyOf) {
    std::ranges::range_value_t<Range> best{};
    int greatest = std::numeric_limits<int>::min();
    for (const auto& element : elements) {
        if (const int key = std::invoke(keyOf, element); key > greatest) {
            greatest = key;
            best = element;
        }
    }
    return best;
}

/// Fills in {0}, {1} and so on. Throws when the format asks for an argument that is not there.
std::string FormatText(std::string_view format, const std::vector<std::string>& arguments);
/// The name without its prefix and suffix and, when `spaced`, with a blank before each inner capital.
std::string NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix, bool spaced);

/// Puts the node on its parent, unturned and unscaled.
void Reset(engine::Node& node);
/// The children and, with `all`, their descendants, parents first.
std::vector<engine::Node*> AllChild(const engine::Node& node, bool all = true);
std::vector<engine::Node*> AndAllChild(engine::Node& node, bool all = true);

}  // namespace Utils

}  // namespace Morvik::GameCore
