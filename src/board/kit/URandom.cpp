#include "board/kit/URandom.h"

#include <algorithm>
#include <cmath>

namespace Morvik::GameCore {
namespace {

constexpr uint64_t a = 1664525;
constexpr uint64_t c = 1013904223;
constexpr int64_t m = int64_t{1} << 32;

/// The product wraps in 64 bits, and the remainder keeps its sign.
int64_t Step(int64_t state, int64_t factor = 1) {
    return static_cast<int64_t>(static_cast<uint64_t>(state) * static_cast<uint64_t>(factor) * a + c) % m;
}

int64_t KeyCode(std::u16string_view key) {
    int64_t code = c;
    for (const char16_t unit : key) code = Step(code, unit == 0 ? -1 : unit);
    return code;
}

}  // namespace

float URandom::Value(Key key) {
    const int64_t state = key ? Step(_seed, KeyCode(*key)) : (_last = Step(_last));
    // The states just below the modulus round up to 1 in single precision.
    return std::min(std::abs(static_cast<float>(state) * 0x1p-32f), std::nextafter(1.0f, 0.0f));
}

int URandom::Range(int min, int max, Key key) {
    if (max < min) std::swap(min, max);
    const float low = static_cast<float>(min);
    const float high = static_cast<float>(max) + 1;
    return static_cast<int>(std::clamp<double>(std::floor(low + (high - low) * Value(key)), min, max));
}

}  // namespace Morvik::GameCore
