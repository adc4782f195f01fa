#include "app/scenes/ProjectScene.h"
#include "app/wiring/SceneForesight.h"
#include "engine/render/Atlas.h"
#include "engine/render/Image.h"
#include "gameplay/scene/Background.h"
#include "journeys/HomeTest.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/views/PetSkeleton.h"
#include "pets/views/ShownPet.h"

namespace pawlora {
namespace {

using HomePagesTest = HomeTest;

std::vector<std::string> Files(const std::vector<TexturePage*>& pages) {
    std::vector<std::string> files;
    for (const TexturePage* page : pages) files.push_back(page->File);
    return files;
}

std::vector<std::string> Foreseen(const std::string& scene) {
    return ForeseenDrawing(Service<World>().ProjectScope(), scene).value_or(std::vector<std::string>());
}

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

// The board chooses its scenery by the level that it opens on; what is read ahead for it is the same, in every chapter.
TEST_F(HomePagesTest, TheBoardShowsTheSceneryReadAheadForItsLevel) {
    for (const LevelData level : {LevelData{2, 1, 1}, LevelData{3, 2, 3}, LevelData{6, 3, 5}}) {
        Levels().ReachLevel(level);
        Fire(OpenGamplaySceneSignal{level.Chapter});
        const std::vector<std::string> foreseen = Foreseen("Gameplay");
        WaitUntil("the board has opened", [this] { return IsOpen("Gameplay"); });
        const std::string shown = Find<BackgroundPanel>()->GetNode().Get<Image>()->GetSprite().Name();
        EXPECT_EQ(shown, fmt::format("backdrops/island_{}", level.Chapter));
        EXPECT_THAT(foreseen, testing::Contains(shown)) << level.ToString();
        Fire(OpenLobbySceneSignal{});
        WaitUntil("the home has opened", [this] { return !IsOpen("Gameplay") && IsOpen("MetaHome"); });
    }
}

// Every page that a pet's figure draws, in any view, is among those that its names read, and a pet without a figure
// names no more than its view.
TEST_F(HomePagesTest, APetsFigureNamesThePagesThatItDraws) {
    const auto& pets = Service<PetCollectionUtility>();
    Atlas& atlas = PerRun<Atlas>();
    for (const TemplateRef& view : {TemplateRef("Pets/WindowPet"), TemplateRef("Pets/LobbyPet")}) {
        for (const int id : {0, 1, 2, 3, 4, 5, 99}) {
            Node& figure = view.Instantiate(Game().GetWorld().Root(), About(id));
            std::vector<TexturePage*> everyPage;
            for (const Ref<Graphic>& graphic : figure.GetAllInChildren<Graphic>()) graphic->AddPages(everyPage);
            const std::vector<std::string> drawn = Files(everyPage);
            const std::vector<std::string> names = PetFigure(pets, id, view);
            const std::vector<std::string> named = Files(atlas.PagesNamedIn({}, names));
            for (const std::string& page : drawn)
                EXPECT_THAT(named, testing::Contains(page)) << view.Name() << " " << id;
            if (id == 99) {
                EXPECT_THAT(names, testing::ElementsAre(view.Name()));
            } else {
                EXPECT_FALSE(drawn.empty()) << id;
            }
            figure.Destroy();
        }
    }
}

}  // namespace
}  // namespace pawlora
