#pragma once

#include "app/audio/SoundCatalogue.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "pets/views/PetNameInputField.h"

namespace engine {
class PageHolding;
}

namespace pawlora {

class AnimatedPetManager;
class LocalizableText;
class OrbAnimationPetUnlock;
class PowerUpsPanel;
struct PetDefinition;

/// The show in which a new pet is received, named and has its first power-up unlocked.
class PetUnlockPanelViewPresenter : public Component {
public:
    void Describe(Fields& fields) override;

    Node& PetSpawnPoint() const { return *_petSpawnPoint; }
    Node& PowerUpsSpawnPoint() const { return *_powerUpsSpawnPoint; }
    PetNameInputField& NameField() const { return *_nameField; }
    Button& ClaimButton() const { return *_confirmPetClaim; }

    /// Hides the panel, with all that the show will bring in.
    void PrepareForAnimation(const PetDefinition& definition, AnimatedPetManager& pet, PowerUpsPanel& powerUps);
    void PlayReception();
    void PlayPowerUpUnlock();

    /// The power-ups stay squashed until their unlock is played; the window reads their pages from then on.
    bool MayBringIn(const Node& part) const override;

private:
    void StartOrb();
    void ReadTheRevealAhead();
    void RevealPet();

    Ref<Image> _background;
    Sprite _beforeUnlock;
    Sprite _afterUnlock;
    Ref<OrbAnimationPetUnlock> _orb;
    Ref<Node> _celebration;
    Ref<Node> _petSpawnPoint;
    Ref<Node> _powerUpsSpawnPoint;
    Ref<Node> _newCompanionLabel;
    Ref<Node> _nameYourPetLabel;
    Ref<LocalizableText> _surname;
    Ref<PetNameInputField> _nameField;
    Ref<Button> _confirmPetClaim;
    float _scaleOrbDuration = 1;
    float _orbExplosionDuration = 0.5f;
    float _petLevelUpEndAnimationDuration = 1;
    SoundName _petReceiveSound;

    Ref<AnimatedPetManager> _pet;
    Ref<PowerUpsPanel> _powerUps;
    bool _arePowerUpsComing = false;
    /// What the reveal brings in, from when the orb begins to grow; then what the panel shows, while it lasts.
    std::shared_ptr<engine::PageHolding> _revealPages;
};

}  // namespace pawlora
