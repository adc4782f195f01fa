/*
 * Builds the album's cards under one root node and keeps them in a list in the order shown. A
 * rebuild signal destroys them all and sorts afresh, while an update signal refreshes one pet's
 * card in place, so a pet that gains a level keeps its position until the next rebuild. Once the
 * first build is done, Construct picks the card to be marked for tutorials.
 */
#include "pets/album/CollectionController.h"

#include "app/widgets/fading/UIGroupMember.h"
#include "app/widgets/utility/ListUtils.h"
#include "pets/album/CollectionElement.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/views/PetPhoto.h"
#include "pets/views/ShownPet.h"
#include "state/PlayerPets.h"

namespace pawlora {

static const RegisterComponent<CollectionController> registerCollectionController{"CollectionController"};

void CollectionController::Describe(Fields& fields) {
    fields("collectionRoot", _collectionRoot);
    fields("elementTemplate", _elementTemplate);
}

void CollectionController::Construct(PlayerPets& playerPets, PetCollectionUtility& petCollection,
                                     SignalBus& signalBus) {
    _playerPets = &playerPets;
    _petCollection = &petCollection;
    signalBus.Subscribe<UpdateViewsByPetIdSignal>(*this, &CollectionController::UpdateCollectionElementByPetId);
    signalBus.Subscribe<RebuildCollectionViewSignal>(*this, &CollectionController::PopulatePetCollection);
    PopulatePetCollection();
    ChangeCollectionElementUIGroup();
}

void CollectionController::PopulatePetCollection() {
    _collectionRoot->DestroyChildren();
    _currentCollectionElements.clear();
    for (const int petId : AlbumOrder()) {
        const auto card = _elementTemplate.Instantiate<CollectionElement>(*_collectionRoot, About(petId));
        // The list's size before the push is this card's index, 0 for the first, so the photo's
        // angle follows from the position and not from the pet.
        card->Initialize(PetPhoto::Settings::Get().GetPhotoAngle(_currentCollectionElements.size()));
        _currentCollectionElements.push_back(card);
    }
}

void CollectionController::UpdateCollectionElementByPetId(const UpdateViewsByPetIdSignal& signal) {
    if (const auto card = FindElement(signal.PetId)) card->UpdateElementData();
}

std::vector<int> CollectionController::AlbumOrder() const {
    std::vector<OwnedPetData*> owned = _playerPets->GetAllOwnedPets();
    // The sort is stable, so pets of equal level keep the order in which the player's data gives
    // them.
    std::ranges::stable_sort(owned, std::greater{}, [](const OwnedPetData* pet) { return pet->Level.Value(); });

    std::vector<int> petIds;
    for (const OwnedPetData* pet : owned) {
        if (_petCollection->CanBeShown(pet->PetId)) petIds.push_back(pet->PetId);
    }
    for (const PetDefinition& definition : _petCollection->GetPetDefinitionGroup().Pets)
        petIds.push_back(definition.PetId);
    // An owned pet is also among the definitions and so comes in twice. With pet 2 at level 5, pet
    // 7 at level 3 and definitions 1, 2, 7, the list is 2, 7, 1, 2, 7 and the album shows 2, 7, 1.
    return ListUtils::DistinctBy(petIds, std::identity{});
}

Ref<CollectionElement> CollectionController::FindElement(int petId) const {
    const auto found = std::ranges::find(_currentCollectionElements, petId, &CollectionElement::GetPetId);
    return found == _currentCollectionElements.end() ? nullptr : *found;
}

void CollectionController::ChangeCollectionElementUIGroup() {
    Ref<CollectionElement> featured;
    // The first pet that is ready and has a card wins. Failing that it is the album's first card,
    // and an empty album marks nothing.
    for (const OwnedPetData* pet : _petCollection->GetPetsAvailableForStageUp()) {
        if (!featured) featured = FindElement(pet->PetId);
    }
    if (!featured && !_currentCollectionElements.empty()) featured = _currentCollectionElements.front();
    if (featured) featured->GetNode().Get<UIGroupMember>()->ChangeGroup(UIGroup::COLLECTION_CollectionElement);
}

}  // namespace pawlora
