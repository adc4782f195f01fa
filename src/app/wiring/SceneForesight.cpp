#include "app/wiring/SceneForesight.h"

#include <algorithm>
#include <array>

#include "app/scenes/ProjectScene.h"
#include "gameplay/petselection/PetSelectionPanelPresenter.h"
#include "gameplay/powerups/PowerUpsPanel.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "meta/topbar/TopBarPanelController.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/views/AnimatedPetManager.h"
#include "pets/views/PetSkeleton.h"

namespace pawlora {

namespace {

/// The panel where a player without a pet picks one, as the board's scene opens with it.
const TemplateRef FirstPetPanel{"PetSelection/Panel"};

constexpr std::array HomePages{ProjectScene::SOCIAL, ProjectScene::SHOP, ProjectScene::LOBBY, ProjectScene::COLLECTION,
                               ProjectScene::MAP};

std::vector<int> PetsOnShow(const PetCollectionUtility& pets) {
    if (pets.GetCurrentPetData()) return {pets.GetCurrentPetId()};
    const Ref<PetSelectionPanelPresenter> panel = FirstPetPanel.Prototype().Get<PetSelectionPanelPresenter>();
    return panel ? panel->PetsOnOffer() : std::vector<int>();
}

}  // namespace

std::optional<std::vector<std::string>> ForeseenDrawing(Scope& scope, const std::string& scene) {
    // Which page the home opens on is the player's to choose: the others are read when the player turns to them.
    const auto page = std::ranges::find(HomePages, scene, &SceneData::Name);
    if (page != HomePages.end() && page->Index != scope.Resolve<RequestedScene>().HomePage()) return std::nullopt;

    // The bar of coins and gems is one for all screens, put up by its own code a moment after the home opens, so the
    // home's file does not hold it.
    if (scene == ProjectScene::METAHOME.Name) return std::vector<std::string>{TopBarPanelController::Template.Name()};
    const bool isBoard = scene == ProjectScene::GAMEPLAY.Name;
    if (!isBoard && scene != ProjectScene::LOBBY.Name) return std::vector<std::string>();

    std::vector<std::string> names;
    if (isBoard) names.push_back(scope.Resolve<PawloraLevelDataUtility>().BoardBackground());
    const PetCollectionUtility& pets = scope.Resolve<PetCollectionUtility>();
    // Whether the board puts up the pet's power-ups as the level begins depends on the player having a pet; one
    // without chooses it first, and sees them only after the board has let go of what it did not draw as it opened.
    if (isBoard && pets.GetCurrentPetData()) names.push_back(scope.Resolve<PowerUpsPanel::Factory>().Template().Name());
    // The pets on show are the player's, or those on offer to a player without one. The board's file names the view
    // that its pet stands in; the lobby's code makes its own.
    const TemplateRef view = isBoard ? TemplateRef() : UIPetManager::Template;
    for (const int id : PetsOnShow(pets)) std::ranges::move(PetFigure(pets, id, view), std::back_inserter(names));
    return names;
}

}  // namespace pawlora
