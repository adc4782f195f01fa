#include "engine/core/PerRun.h"

#include <vector>

namespace engine {

namespace {

struct Kept {
    std::shared_ptr<void> Value;
    void** Slot;
};

std::vector<Kept> kept;

}  // namespace

void detail::KeepForThisRun(std::shared_ptr<void> value, void** slot) {
    *slot = value.get();
    kept.push_back({std::move(value), slot});
}

void EndRun() {
    while (!kept.empty()) {
        // Out of the list before it is freed: a destructor may ask for per-run state again.
        const Kept last = std::move(kept.back());
        kept.pop_back();
        *last.Slot = nullptr;
    }
}

}  // namespace engine
