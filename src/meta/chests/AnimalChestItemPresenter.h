#pragma once

#include "meta/chests/BaseChestItemPresenter.h"

namespace pawlora {

class PetCollectionUtility;
class PetUnlockPanel;

/// A pet's cards from either chest, filling the pet's progress bar. A new pet cannot be skipped.
class AnimalChestItemPresenter final : public BaseChestItemPresenter {
public:
    void Describe(Fields& fields) override;
    void Construct(PetCollectionUtility& pets) { _pets = &pets; }
    /// Call it, and `OnItemPlaced`, before the pet is given the cards.
    void OnSpawned(const ChestGrant& grant, Node& unlockPanelParent);

    /// Absent unless the pet is new.
    Ref<PetUnlockPanel> GetPetUnlockPanel() const { return _unlockPanel; }

    bool DoesAllowSkip() const override { return !_grant.IsNewPet; }
    Sequence OnItemPlaced() override;
    void SetDataWhenSkip() override;

private:
    Ref<Node> _newPetText;
    Ref<Node> _newPetParticles;
    Ref<Node> _progressParent;

    PetCollectionUtility* _pets = nullptr;
    Ref<PetProgressFacade> _petProgress;
    Ref<PetUnlockPanel> _unlockPanel;
};

}  // namespace pawlora
