#pragma once

#include "app/audio/SoundCatalogue.h"
#include "app/widgets/UiPanel.h"
#include "engine/tween/Tween.h"

namespace pawlora {

class GameplayPanelsController;
class PetCollectionUtility;
class PetSelectionView;
class PlayerPets;

/// Where a new player picks and names a first pet. Each button counts only in its own state, so a second tap on one
/// that is still shrinking away does nothing.
class PetSelectionPanelPresenter : public UiPanel {
public:
    void Describe(Fields& fields) override;
    void Construct(GameplayPanelsController& panels, SignalBus& signals, PlayerPets& playerPets,
                   PetCollectionUtility& petCollection);
    void SetVisible(bool visible, bool immediate = false) override;

    /// The pets that a new player picks from.
    const std::vector<int>& PetsOnOffer() const { return _petsToSpawn; }

private:
    enum class State { Hidden, Preparing, Picking, Picked, Naming, Leaving };

    void Prepare();
    void OnPetClicked(int index);
    void OnChooseClicked();
    void OnBackClicked();
    void OnConfirmClicked();
    void OnFinishedAnimatingOut(const std::string& name);
    /// A button can be tapped while it still grows: its animation is then cut short.
    void Enter(State state);

    Ref<PetSelectionView> _petSelectionView;
    float _animationDelay = 0;
    std::vector<int> _petsToSpawn;
    SoundName _tapPetSound;

    GameplayPanelsController* _panels = nullptr;
    SignalBus* _signals = nullptr;
    PlayerPets* _playerPets = nullptr;
    PetCollectionUtility* _petCollection = nullptr;
    State _state = State::Hidden;
    int _selectedPetIndex = -1;
    Tween _animation;
};

}  // namespace pawlora
