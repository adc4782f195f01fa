#include "app/wiring/Project.h"

#include "app/config/BuildTypeHelper.h"

namespace pawlora {

void StartGame(engine::World& world, const AppSettings& settings, std::optional<std::string> /*language*/) {
    BuildTypeHelper::SetBuildType(settings.BuildType);
    world.ProjectScope().BindValue(settings);
    world.ProjectScope().Start();
}

}  // namespace pawlora
