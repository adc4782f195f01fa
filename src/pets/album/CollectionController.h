#pragma once

#include "contracts/Engine.h"
#include "contracts/PetSignals.h"

namespace pawlora {

class CollectionElement;
class PetCollectionUtility;
class PlayerPets;

/// The album: a card for every pet of the game, the player's own first, from the highest level down.
class CollectionController : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(PlayerPets& playerPets, PetCollectionUtility& petCollection, SignalBus& signalBus);

    void PopulatePetCollection();
    void UpdateCollectionElementByPetId(const UpdateViewsByPetIdSignal& signal);

private:
    std::vector<int> AlbumOrder() const;
    Ref<CollectionElement> FindElement(int petId) const;
    /// Marks the card that a tutorial points at.
    void ChangeCollectionElementUIGroup();

    Ref<Node> _collectionRoot;
    TemplateRef _elementTemplate;
    const PlayerPets* _playerPets = nullptr;
    const PetCollectionUtility* _petCollection = nullptr;
    std::vector<Ref<CollectionElement>> _currentCollectionElements;
};

}  // namespace pawlora
