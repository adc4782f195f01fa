#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Observable.h"

namespace pawlora {

/// Adds to one of the player's counts. Unlimited elixir is the largest number there is, and must not wrap round.
inline void Earn(engine::Observable<int>& count, int amount) {
    using Limits = std::numeric_limits<int>;
    count.Set(static_cast<int>(std::clamp<int64_t>(int64_t{count.Value()} + amount, Limits::min(), Limits::max())));
}

}  // namespace pawlora
