/*
 * Runs the first-pet selection as a state machine between the view's button events and the
 * player's owned pets. Showing the panel prepares the candidates, and after a delay the player can
 * pick, choose, go back and confirm. Each click handler checks the state before it acts, then has
 * the view show the result. Confirming plays the exit, and only when that completes does the
 * player receive the pet and the panel hide.
 */
#include "gameplay/petselection/PetSelectionPanelPresenter.h"

#include "app/audio/AudioAssistant.h"
#include "app/localisation/LocalizationManager.h"
#include "contracts/FadeSignals.h"
#include "gameplay/petselection/PetSelectionView.h"
#include "gameplay/scene/GameplayPanelsController.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/PlayerPets.h"

namespace pawlora {

static const RegisterComponent<PetSelectionPanelPresenter> registerPetSelectionPanel{"PetSelectionPanelPresenter"};

void PetSelectionPanelPresenter::Describe(Fields& fields) {
    UiPanel::Describe(fields);
    fields("view", _petSelectionView);
    fields("animationDelay", _animationDelay);
    fields("pets", _petsToSpawn);
    fields("tapSound", _tapPetSound);
}

void PetSelectionPanelPresenter::Construct(GameplayPanelsController& panels, SignalBus& signals, PlayerPets& playerPets,
                                           PetCollectionUtility& petCollection) {
    _panels = &panels;
    _signals = &signals;
    _playerPets = &playerPets;
    _petCollection = &petCollection;

    PetSelectionView& view = *_petSelectionView;
    view.SetTransforms(panels.PetsParent(), panels.BackgroundTransform(), panels.SelectedPetParent());
    view.PetClickedAction.Subscribe(*this, &PetSelectionPanelPresenter::OnPetClicked);
    view.ChooseClickedAction.Subscribe(*this, &PetSelectionPanelPresenter::OnChooseClicked);
    view.BackClickedAction.Subscribe(*this, &PetSelectionPanelPresenter::OnBackClicked);
    view.ConfirmClickedAction.Subscribe(*this, &PetSelectionPanelPresenter::OnConfirmClicked);
}

void PetSelectionPanelPresenter::SetVisible(bool visible, bool immediate) {
    UiPanel::SetVisible(visible, immediate);
    if (!visible) {
        _petSelectionView->StopListeningToButtonClicks();
    } else if (_state == State::Hidden) {
        // The first show leaves Hidden for good, so a later call with visible set does not spawn
        // the candidates again.
        Prepare();
    }
}

void PetSelectionPanelPresenter::Prepare() {
    Enter(State::Preparing);
    _petSelectionView->StartListeningToButtonClicks();
    _petSelectionView->Prepare(_petsToSpawn);
    // The buttons are already subscribed during this delay, but no click handler accepts the
    // Preparing state, so early taps have no effect.
    After(_animationDelay, [this] {
        Enter(State::Picking);
        _signals->Fire(FadeGroupSignal{UIGroup::Background, ImageFadeType::FadeOut});
        _animation = _petSelectionView->AnimateIn();
    });
}

void PetSelectionPanelPresenter::OnPetClicked(int index) {
    if ((_state != State::Picking && _state != State::Picked) || index == _selectedPetIndex) return;
    // The state is set directly and not through Enter, so a pet tapped during the entrance does
    // not cut short the caption and button that are still growing. Tapping the picked pet again
    // returns above, without a second sound.
    _state = State::Picked;
    _selectedPetIndex = index;
    AudioAssistant::Shot(_tapPetSound);
    _petSelectionView->SelectPet(index);
}

void PetSelectionPanelPresenter::OnChooseClicked() {
    if (_state != State::Picked) return;
    Enter(State::Naming);
    // The view knows the chosen pet only by id. Its definition supplies the localised name that
    // fills the input field, which the player may change, and the surname shown with it.
    const PetDefinition& pet = *_petCollection->GetPetDefinition(_petSelectionView->SelectedPetId());
    _animation = _petSelectionView->AnimateChoose(LocalizationManager::GetText(pet.Name),
                                                  LocalizationManager::GetText(pet.Surname));
}

void PetSelectionPanelPresenter::OnBackClicked() {
    if (_state != State::Naming) return;
    // Going back returns to Picked and not to Picking: the pet stays selected, so it can be chosen
    // again without another tap on it.
    Enter(State::Picked);
    _animation = _petSelectionView->AnimateBack();
}

void PetSelectionPanelPresenter::OnConfirmClicked() {
    if (_state != State::Naming) return;
    Enter(State::Leaving);
    // The level begins once the panel has left, with the power-ups of a pet that only this choice gave the player.
    _panels->ReadPowerUpsAhead();
    // The name is copied into the callback now, so the pet gets the name as it stood at the
    // confirming tap, whatever happens to the field during the exit.
    _petSelectionView->AnimateOut().OnComplete(
        [this, name = _petSelectionView->PetName()] { OnFinishedAnimatingOut(name); });
}

void PetSelectionPanelPresenter::OnFinishedAnimatingOut(const std::string& name) {
    const int petId = _petSelectionView->SelectedPetId();
    // Progress read in while the candidates were up may own this pet already: it is kept as it is, never owned twice.
    if (!_playerPets->HasPet(petId))
        _playerPets->AddOwnedPet(
            std::make_unique<OwnedPetData>(petId, name, /*cards=*/0, /*isNewPet=*/false, /*level=*/1));
    _playerPets->Select(petId);
    _signals->Fire(FadeGroupSignal{UIGroup::Background, ImageFadeType::FadeIn});
    _signals->Fire(HidePanelSignal{PanelType::PetSelection, true});
    _petSelectionView->RestoreSurnameColor();
}

void PetSelectionPanelPresenter::Enter(State state) {
    // This must run before a new tween is stored in _animation, while the old one can still be
    // reached. Otherwise two sequences could scale the same controls at once, as when Back is
    // tapped while the naming controls are still growing.
    _animation.Complete();
    _state = state;
}

}  // namespace pawlora
