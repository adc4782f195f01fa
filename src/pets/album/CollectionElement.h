#pragma once

#include "contracts/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace pawlora {

class PetCollectionUtility;
class PetPhoto;
class PetProgressFacade;
class TextData;
struct ShownPet;

/// One card of the album: a pet's photo, its progress and its news, or the locked photo of a pet still to find.
class CollectionElement : public Component {
public:
    static constexpr const char* LOCKED_PET_INTERACTION_IDS = "IDS_FIND_PETS_IN_CHESTS";

    void Describe(Fields& fields) override;
    void Construct(ShownPet& pet, PetCollectionUtility& petCollection, SignalBus& signalBus);

    int GetPetId() const { return _petId; }
    void Initialize(float photoAngle);
    void UpdateElementData();

private:
    void ShowPhoto();
    void ShowInfoText(bool isNewPet);
    void OnClick();

    Ref<Button> _button;
    Ref<Node> _petPhotoTransform;
    Ref<PetProgressFacade> _petProgress;
    Ref<TextData> _textData;

    const PetCollectionUtility* _petCollection = nullptr;
    SignalBus* _signalBus = nullptr;
    int _petId = -1;
    float _photoAngle = 0;
    bool _isLockedPhoto = true;
    /// As it was when the card was last refreshed.
    bool _isNewPowerUpAvailable = false;
    Ref<PetPhoto> _currentPetPhoto;
    Subscription _newPetMark;
    Tween _punchTween;
};

}  // namespace pawlora
