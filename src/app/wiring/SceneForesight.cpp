#include "app/wiring/SceneForesight.h"

#include <algorithm>
#include <array>

#include "app/scenes/ProjectScene.h"
#include "engine/animation/Skeleton.h"
#include "gameplay/petselection/PetSelectionPanelPresenter.h"
#include "gameplay/powerups/PowerUpInstaller.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerProgress.h"

namespace pawlora {

namespace {

/// The panel where a player without a pet picks one, as the board's scene opens with it.
const TemplateRef FirstPetPanel{"PetSelection/Panel"};
const TemplateRef TopBar{"TopBar/TopBar"};

constexpr std::array HomePages{ProjectScene::SOCIAL, ProjectScene::SHOP, ProjectScene::LOBBY, ProjectScene::COLLECTION,
                               ProjectScene::MAP};

std::vector<int> PetsOnShow(const PetCollectionUtility& pets) {
    if (pets.GetCurrentPetData()) return {pets.GetCurrentPetId()};
    const Ref<PetSelectionPanelPresenter> panel = FirstPetPanel.Prototype().Get<PetSelectionPanelPresenter>();
    return panel ? panel->PetsOnOffer() : std::vector<int>();
}

}  // namespace

std::optional<std::vector<std::string>> ForeseenDrawing(Scope& scope, const std::string& scene) {
    // The home shows one of its pages as it opens; the others are read when the player turns to them.
    const auto page = std::ranges::find(HomePages, scene, &SceneData::Name);
    if (page != HomePages.end() && page->Index != scope.Resolve<RequestedScene>().HomePage()) return std::nullopt;

    // Its code puts up the bar of the player's coins and gems a moment after it opens.
    if (scene == ProjectScene::METAHOME.Name) return std::vector<std::string>{TopBar.Name()};
    const bool isBoard = scene == ProjectScene::GAMEPLAY.Name;
    if (!isBoard && scene != ProjectScene::LOBBY.Name) return std::vector<std::string>();

    std::vector<std::string> names;
    if (isBoard) {
        const int level = scope.Resolve<PlayerProgress>().NextLevelNumber.Value();
        names.push_back(scope.Resolve<PawloraLevelDataUtility>().GetLevelBackground(level));
    }
    const PetCollectionUtility& pets = scope.Resolve<PetCollectionUtility>();
    // Its code puts up the pet's power-ups as the level begins. A player without a pet chooses one first, and sees
    // them only after the board has let go of what it did not draw as it opened.
    if (isBoard && pets.GetCurrentPetData())
        names.push_back(scope.Resolve<PowerUpInstaller::Settings>().PowerUpsPanelTemplate.Name());
    for (const int id : PetsOnShow(pets)) {
        const PetDefinition* definition = pets.GetPetDefinition(id);
        if (definition && !definition->Skeleton.empty())
            names.push_back(SkeletonData{definition->Skeleton}.Bones().Name());
    }
    return names;
}

}  // namespace pawlora
