#pragma once

#include "app/windows/WindowView.h"

namespace pawlora {

class AnimatedPetManager;
class EvolveWindowViewPresenter;
class PetCollectionUtility;
struct ShownPet;

/// Plays a pet's evolution above its detail window. The confirm button is the only way out.
class EvolveWindow : public WindowView {
public:
    /// The data text is the pet's id. Throws, and makes nothing, unless that pet is owned and has an evolution left.
    static Ref<WindowView> Create(Node& parent, const std::string& data);

    void Describe(Fields& fields) override;
    void Construct(ShownPet& pet, PetCollectionUtility& petCollection, SignalBus& signalBus);
    void Start() override;
    BackButtonHandlingType GetBackButtonActionType() override { return BackButtonHandlingType::Block; }

private:
    void Setup();
    void OnConfirmButtonClicked();
    void ConsumeEvolution();

    Ref<EvolveWindowViewPresenter> _presenter;
    TemplateRef _petTemplate;
    Ref<Node> _petSpawnPoint;

    PetCollectionUtility* _petCollection = nullptr;
    SignalBus* _signalBus = nullptr;
    int _petId = -1;
    /// Also the index of the power-up that the evolution unlocks.
    int _targetEvolutionStage = 0;
    Ref<AnimatedPetManager> _currentlySpawnedPet;
};

}  // namespace pawlora
