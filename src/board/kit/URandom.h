#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Morvik::GameCore {

/// A linear congruential generator, for sequences that must repeat from their seed.
class URandom {
public:
    /// With a key, a draw depends on the seed and the key alone and does not advance the sequence.
    using Key = std::optional<std::u16string_view>;

    explicit URandom(int64_t seed) : _seed(seed), _last(seed) {}

    /// In [0, 1).
    float Value(Key key = {});
    /// Between the two bounds, both included, whichever comes first.
    int Range(int min, int max, Key key = {});

private:
    int64_t _seed;
    int64_t _last;
};

}  // namespace Morvik::GameCore
