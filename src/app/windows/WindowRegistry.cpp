#include "app/windows/WindowRegistry.h"

#include "engine/animation/Skeleton.h"
#include "engine/render/Atlas.h"
#include "engine/scene/TemplateLibrary.h"

namespace pawlora {

std::shared_ptr<void> WindowRegistry::ReadAhead(WindowType type) const {
    const auto found = _templates.find(type);
    if (found == _templates.end()) return nullptr;
    const Element& window = PerRun<TemplateLibrary>().Get(found->second.Name());
    // A skeleton names its bones by the name of its data alone, which is neither a sprite nor a template.
    std::vector<std::string> bones;
    const std::function<void(const Element&)> walk = [&](const Element& element) {
        if (element.Tag == "Skeleton" && !element.Get("data").empty())
            bones.push_back(SkeletonData{std::string(element.Get("data"))}.Bones().Name());
        for (const Element& child : element.Children) walk(child);
    };
    walk(window);
    return PerRun<Atlas>().Prepare(window, bones);
}

}  // namespace pawlora
