#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Observable.h"

namespace pawlora {

/// A sum of amounts that stops at the largest and the smallest number there is instead of wrapping round.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

/// Adds to one of the player's counts. Unlimited elixir is the largest number there is, and must not wrap round.
inline void Earn(engine::Observable<int>& count, int amount) {
    count.Set(SaturatingAdd(count.Value(), amount));
}

}  // namespace pawlora
