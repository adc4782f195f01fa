#include "app/scenes/ProjectScene.h"
#include "contracts/Engine.h"
#include "engine/core/Resources.h"
#include "game/GameTest.h"

namespace pawlora {
namespace {

using ResourcesTest = GameTest;

/// Any unknown field, dangling reference or missing sprite or sound is an error line, and a missing text key a warning
/// that tests take for one, and so fails the test.
TEST_F(ResourcesTest, EveryTemplateSceneAndSkeletonLoads) {
    Game();
    std::vector<TemplateRef> all = TemplateRef::All();
    for (const char* folder : {"Scenes", "Skeletons"}) {
        for (const std::string& file : Resources::List(folder, ".xml"))
            all.emplace_back("/" + file.substr(0, file.rfind('.')));
    }
    for (const TemplateRef& each : all) EXPECT_NO_THROW(each.Prototype()) << each.Name();

    using namespace ProjectScene;
    for (const SceneData& scene :
         {METAHOME, SOCIAL, SHOP, LOBBY, COLLECTION, MAP, GAMEPLAY, LOADING, BACKEND, FIRST_LOADING}) {
        EXPECT_TRUE(Resources::Find(fmt::format("Scenes/{}.xml", scene.Name))) << scene.Name;
    }
}

}  // namespace
}  // namespace pawlora
