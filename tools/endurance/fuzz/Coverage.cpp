// Debian 12's clang cannot compile its standard library's ranges, so g++ builds the game and only the fuzzer is
// clang's. g++ reports coverage by calling a function that libFuzzer no longer serves; this one counts the edges in a
// table that libFuzzer does read.

#include <cstdint>

namespace {

[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] uint8_t edges[1 << 16];
uintptr_t previousBlock = 0;

}  // namespace

extern "C" {

[[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    uint8_t& count = edges[(block ^ previousBlock) % sizeof edges];
    if (count < UINT8_MAX) ++count;
    previousBlock = block >> 1;
}

// libFuzzer learns nothing from comparisons of floating-point numbers.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
