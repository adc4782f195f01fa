#include "app/scenes/ProjectScene.h"
#include "app/wiring/SceneForesight.h"
#include "journeys/HomeTest.h"

namespace pawlora {
namespace {

using HomePagesTest = HomeTest;

// What the home makes ready while the loading screen shows is the page that it opens on: those beside it are seen only
// once the player turns to them, and are read then.
TEST_F(HomePagesTest, OnlyThePageThatTheHomeOpensOnIsMadeReady) {
    const auto madeReady = [this] {
        std::vector<std::string> scenes;
        for (const std::string& scene : SceneConfigurations::METAHOME) {
            if (ForeseenDrawing(Game().GetWorld().ProjectScope(), scene)) scenes.push_back(scene);
        }
        return scenes;
    };
    EXPECT_THAT(madeReady(), testing::ElementsAre("MetaHome", "Lobby"));
    OpenMap();
    EXPECT_THAT(madeReady(), testing::ElementsAre("MetaHome", "Map"));
    EXPECT_TRUE(ForeseenDrawing(Game().GetWorld().ProjectScope(), "Gameplay"));
}

}  // namespace
}  // namespace pawlora
