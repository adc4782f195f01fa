#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace pawlora {

/// Draws keys, each as often as its share of the weights. It needs at least one key, and no negative weight.
template <class Key>
class WeightedRandomizer {
public:
    using Weights = std::vector<std::pair<Key, int>>;

    static WeightedRandomizer From(Weights weights) { return WeightedRandomizer(std::move(weights)); }

    Key TakeOne() const {
        int total = 0;
        for (const auto& [key, weight] : _weights) total += weight;

        int draw = engine::Random::Game().Range(0, total);
        for (const auto& [key, weight] : _weights) {
            if (draw < weight) return key;
            draw -= weight;
        }
        return _weights.back().first;
    }

private:
    explicit WeightedRandomizer(Weights weights) : _weights(std::move(weights)) {
        std::ranges::stable_sort(_weights, {}, &Weights::value_type::second);
    }

    Weights _weights;
};

}  // namespace pawlora
