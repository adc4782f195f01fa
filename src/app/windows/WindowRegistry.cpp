/*
 * Maps a window type to its template and asks the run's atlas to prepare that template ahead.
 */
#include "app/windows/WindowRegistry.h"

#include "engine/render/Atlas.h"

namespace pawlora {

std::shared_ptr<void> WindowRegistry::ReadAhead(WindowType type) const {
    const auto found = _templates.find(type);
    if (found == _templates.end()) return nullptr;
    return PerRun<Atlas>().Prepare(found->second);
}

}  // namespace pawlora
