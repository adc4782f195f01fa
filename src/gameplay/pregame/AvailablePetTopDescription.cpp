/*
 * Looks up the shown pet's definition and the player's own data for it once, in Construct, and
 * fills the labels and the progress view from them.
 */
#include "app/localisation/LocalizableText.h"
#include "engine/text/Label.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/views/PetNameInputField.h"
#include "pets/views/PetProgressFacade.h"
#include "pets/views/ShownPet.h"
#include "state/PlayerPets.h"

namespace pawlora {
namespace {

/// An owned pet's name, surname and progress, above the carousel.
class AvailablePetTopDescription : public Component {
public:
    void Describe(Fields& fields) override {
        fields("petName", _petNameText);
        fields("petSurname", _petSurname);
        fields("progress", _petProgressTransform);
    }

    void Construct(ShownPet& pet, PlayerPets& playerPets, PetCollectionUtility& collection) {
        const PetDefinition* definition = collection.GetPetDefinition(pet.Id);
        // Without a definition nothing is filled in, and the labels keep the text they came with.
        if (!definition) return;
        PetProgressFacade::Create(*_petProgressTransform, pet.Id);
        // The pet must be owned, because the lookup's result is dereferenced. The surname below
        // needs only the definition.
        _petNameText->SetText(DisplayedPetName(*playerPets.GetPetById(pet.Id), *definition));
        _petSurname->SetIDS(definition->Surname);
    }

private:
    Ref<Label> _petNameText;
    Ref<LocalizableText> _petSurname;
    Ref<Node> _petProgressTransform;
};

const RegisterComponent<AvailablePetTopDescription> registerTopDescription{"AvailablePetTopDescription"};

}  // namespace
}  // namespace pawlora
