#pragma once

#include "contracts/Engine.h"
#include "engine/render/Image.h"

namespace pawlora {

class PetCollectionUtility;
struct ShownPet;

/// A framed picture of a pet, on a background that tells whether it is ready to stage up or at its last level.
class PetPhoto : public Component {
public:
    static constexpr const char* UNLOCKED_PET_PHOTO = "Pets/UnlockedPetPhoto";
    static constexpr const char* LOCKED_PET_PHOTO = "Pets/LockedPetPhoto";

    struct Settings {
        static const Settings& Get() { return PerRun<Settings>(); }
        Settings();

        float GetPhotoAngle(size_t index) const {
            return _collectionElementAngles.at(index % _collectionElementAngles.size());
        }
        float GetRandomPhotoAngle() const;
        Sprite GetRegularBackground() const { return _backgroundGradients.at(0); }
        Sprite GetLevelUpAvailableBackground() const { return _backgroundGradients.at(1); }
        Sprite GetMaxStageBackground() const { return _backgroundGradients.at(2); }

    private:
        std::vector<Sprite> _backgroundGradients;
        std::vector<float> _collectionElementAngles;
    };

    static Ref<PetPhoto> Create(Node& parent, int petId, const char* kind = UNLOCKED_PET_PHOTO);

    void Describe(Fields& fields) override;
    void Construct(ShownPet& pet, PetCollectionUtility& petCollection);

    void RotateFrame(float angle) { GetNode().SetRotation(GetNode().Rotation() + angle); }
    void RotateFrameRandomAngle() { RotateFrame(Settings::Get().GetRandomPhotoAngle()); }
    /// The background follows the pet's cards by itself; the picture changes only with this.
    void UpdatePetPhoto();

private:
    void UpdateBackground(bool isLevelUpAvailable);

    Ref<Image> _background;
    Ref<Image> _petImage;
    int _petId = -1;
    const PetCollectionUtility* _petCollection = nullptr;
    std::shared_ptr<const Observable<bool>> _isLevelUpAvailable;
};

}  // namespace pawlora
