#pragma once

#include "gameplay/powerups/PowerUpsPanel.h"

namespace pawlora {

class PetCollectionUtility;
class PetUnlockPanelViewPresenter;

/// Fills the screen to welcome a pet that a chest has just added, and removes itself once the player claims the pet.
/// It changes nothing but the pet's name.
class PetUnlockPanel : public Component {
public:
    static Ref<PetUnlockPanel> Create(Node& parent);
    /// True once the pet has been claimed, and with that the panel is gone.
    static bool IsAllowedToContinue(const Ref<PetUnlockPanel>& panel) { return !panel; }

    void Describe(Fields& fields) override;
    void Construct(PetCollectionUtility& petCollection, PowerUpsPanel::Factory& powerUpsFactory);

    /// Once, for an owned pet with a definition.
    void InitData(int petId);
    void Show();

private:
    void OnPetNameConfirmed();
    void OnPetClaimConfirmed();
    void StoreTypedName();

    Ref<PetUnlockPanelViewPresenter> _view;
    TemplateRef _petTemplate;
    PetCollectionUtility* _petCollection = nullptr;
    const PowerUpsPanel::Factory* _powerUpsFactory = nullptr;
    int _petId = -1;
};

}  // namespace pawlora
