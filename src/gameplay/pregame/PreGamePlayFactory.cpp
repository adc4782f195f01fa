/*
 * Builds the nodes that show a pet's figure, its top description and its bottom description. The
 * shared Create asks whether the player owns the pet and hands over to one of two variants, which
 * each subclass fills in from the templates in the settings.
 */
#include "gameplay/pregame/PreGamePlayFactory.h"

#include "gameplay/powerups/DescribingPowerUpsControllers.h"
#include "pets/views/PetSkeleton.h"
#include "pets/views/ShownPet.h"
#include "state/PlayerPets.h"

namespace pawlora {

constexpr float PowerUpsPanelScale = 1.5f;

void PreGameplaySettings::Describe(Fields& fields) {
    fields("ownedTopDescription", AvailableTopDescriptionTemplate);
    fields("topSpawnPoint", TopBarSpawnPoint);
    fields("lockedBottomDescription", UnavailableBottomDescriptionTemplate);
    fields("bottomSpawnPoint", BottomBarSpawnPoint);
    fields("ownedPet", AvailablePetTemplate);
}

Node& PreGamePlayFactory::Create(int petId, Node& parent) const {
    // Ownership is looked at once, when the node is made. A node made for a locked pet stays as it
    // is if the pet is gained later, until Create is called again.
    return _playerPets.HasPet(petId) ? CreateAvailableVariant(petId, parent) : CreateUnavailableVariant(petId, parent);
}

Node& PetTransformFactory::CreateAvailableVariant(int petId, Node& parent) const {
    return PetSkeletonFactory{_settings.AvailablePetTemplate}.Create(parent, petId)->GetNode();
}

Node& PetTransformFactory::CreateUnavailableVariant(int petId, Node& parent) const {
    return UnavailablePet::Create(parent, petId)->GetNode();
}

Node& TopDescriptionFactory::CreateAvailableVariant(int petId, Node& parent) const {
    return _settings.AvailableTopDescriptionTemplate.Instantiate(parent, About(petId));
}

Node& TopDescriptionFactory::CreateUnavailableVariant(int, Node& parent) const {
    // An empty node stands for "nothing", so the caller gets a node to keep and destroy in both
    // cases.
    return parent.CreateChild("UnavailablePetTopDescription");
}

Node& BottomDescriptionFactory::CreateAvailableVariant(int petId, Node& parent) const {
    PowerUpsPanel& panel = *_panels.Create(PowerUpsPanel::Type::PreGameplay, petId, parent);
    panel.GetNode().SetScale(PowerUpsPanelScale);
    // The handler belongs to this window, so it is handed to the panel's controller after the
    // panel has been created.
    panel.ControllerAs<PreGameplayPowerUpsController>().SetClickEventHandler(_clicks);
    return panel.GetNode();
}

Node& BottomDescriptionFactory::CreateUnavailableVariant(int, Node& parent) const {
    return _settings.UnavailableBottomDescriptionTemplate.Instantiate(parent);
}

}  // namespace pawlora
