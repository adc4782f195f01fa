/*
 * Builds both helpers on the virtual methods alone, so they work with any storage.
 */
#include "engine/platform/storage/Storage.h"

#include <fmt/format.h>

namespace engine {

std::string Storage::SetAside(const std::string& name) {
    std::string aside = name + ".damaged";
    // With "a.damaged" taken, "a.damaged-2" is tried next.
    for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", name, copy);
    Rename(name, aside);
    return aside;
}

void Storage::AppendToJournal(const std::string& name, std::string_view line, std::size_t sizeLimit) {
    if (Append(name, fmt::format("{}\n", line)) > sizeLimit) Rename(name, name + ".old");
}

}  // namespace engine
