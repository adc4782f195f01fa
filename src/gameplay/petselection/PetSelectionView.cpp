/*
 * Moves the pets, captions, buttons and background of the first-pet selection, and passes button
 * clicks on as events. Prepare puts everything in its starting place, AnimateIn records where the
 * pets stand, and SelectPet marks one of them. AnimateChoose and AnimateBack then lead to the
 * naming step and back, and AnimateOut ends the selection. These calls share the selected index
 * and the recorded positions, so they depend on that order. The view does not check it: the caller
 * decides when each step is allowed.
 */
#include "gameplay/petselection/PetSelectionView.h"

#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "gameplay/petselection/PetSelectionAnimatedPetManager.h"
#include "pets/views/PetNameInputField.h"

namespace pawlora {

static const RegisterComponent<PetSelectionView> registerPetSelectionView{"PetSelectionView"};
static const RegisterComponent<PetSelectionAnimatedPetManager> registerCandidate{"PetSelectionAnimatedPetManager"};

constexpr Color PassedOverTint{0.5f, 0.5f, 0.5f, 1};
constexpr float PauseBeforeButton = 0.1f;

void PetSelectionView::Describe(Fields& fields) {
    fields("candidates", _petManagers);
    fields("chooseCaption", _chooseCompanionText);
    fields("chooseButton", _choosePetButton);
    fields("marker", _selection);
    fields("nameCaption", _nameCompanionText);
    fields("nameField", _petNameInputField);
    fields("surname", _petSurname);
    fields("backButton", _backButton);
    fields("stepDuration", _animationStepDuration);
    fields("rowY", _petsParentInitialYPos);
    fields("backgroundY", _backgroundInitialYPos);
    fields("backgroundScale", _backgroundInitialScale);
    fields("chosenBackgroundY", _backgroundPetChosenYPos);
    fields("chosenBackgroundScale", _backgroundPetChosenScale);
    fields("temporarySurnameColor", _temporarySurnameColor);
    fields("defaultSurnameColor", _defaultSurnameColor);
}

void PetSelectionView::SetTransforms(Node& petsParent, Node& background, Node& selectedPetParent) {
    _petsParentTransform = petsParent;
    _backgroundTransform = background;
    _selectedPetParentTransform = selectedPetParent;
}

void PetSelectionView::StartListeningToButtonClicks() {
    // Ending the earlier subscriptions first means that a repeated call does not make one click
    // raise its event twice.
    StopListeningToButtonClicks();
    // Each handler captures its own copy of the index, which is the pet's place in _petManagers
    // and not its pet id.
    for (int index = 0; index < std::ssize(_petManagers); ++index) {
        _petManagers[index]->PetTouchButton().Clicked.Subscribe(_listening,
                                                                [this, index] { PetClickedAction.Invoke(index); });
    }
    _choosePetButton->Clicked.Subscribe(_listening, [this] { ChooseClickedAction.Invoke(); });
    _petNameInputField->ConfirmButton().Clicked.Subscribe(_listening, [this] { ConfirmClickedAction.Invoke(); });
    _backButton->Clicked.Subscribe(_listening, [this] { BackClickedAction.Invoke(); });
}

void PetSelectionView::SetPetsInteractable(bool interactable) {
    for (const auto& pet : _petManagers) {
        if (pet) pet->PetTouchButton().SetInteractable(interactable);
    }
}

void PetSelectionView::Prepare(const std::vector<int>& petIds) {
    // The controls are shrunk to nothing and not deactivated, because the later animations bring
    // them in by scaling them up to 1.
    for (Node* control : NamingControls()) control->SetScale(0);
    _petSurname->SetColor(_temporarySurnameColor);
    _selection->SetActive(false);
    _chooseCompanionText->SetScale(0);
    _choosePetButton->GetNode().SetScale(0);
    // The choose button stays unclickable, even once it has grown in, until SelectPet has a pet
    // for it.
    _choosePetButton->IsClickableProperty.Set(false);

    for (size_t index = 0; index < _petManagers.size(); ++index) {
        // Candidates and ids are paired by position. There must be at least as many ids as
        // candidates, since at() throws otherwise, and surplus ids are ignored.
        _petManagers[index]->SpawnAnimatedPet(petIds.at(index));
        _petManagers[index]->GetNode().SetParent(*_petsParentTransform);
    }
    SetPetsInteractable(false);
    // Only the height is set, here and for the background below. The horizontal position stays as
    // the scene has it.
    _petsParentTransform->SetLocalPosition({_petsParentTransform->LocalPosition().x, _petsParentInitialYPos});
    _backgroundTransform->SetScale(_backgroundInitialScale);
    _backgroundTransform->SetLocalPosition({_backgroundTransform->LocalPosition().x, _backgroundInitialYPos});
}

Tween PetSelectionView::AnimateIn() {
    // The home positions are taken while all candidates still share one parent and none has been
    // moved by a choice. ChoosingMotion needs one for each candidate, and AnimateBack returns the
    // pets to them. With the default step the sequence lasts 0.3 + 0.1 + 0.3 = 0.7.
    _initialPetPositions.clear();
    for (const auto& pet : _petManagers) _initialPetPositions.push_back(pet->GetNode().LocalPosition());
    SetPetsInteractable(true);
    return Sequence(*this)
        .Append(ScaleTo(_chooseCompanionText, 1, _animationStepDuration).Ease(Ease::OutBack))
        .AppendInterval(PauseBeforeButton)
        .Append(ScaleTo(_choosePetButton, 1, _animationStepDuration).Ease(Ease::OutBack));
}

// This may be called again for another pet: every tint is set anew, so the pet picked before is
// dimmed and the new one returns to full colour.
void PetSelectionView::SelectPet(int index) {
    _selectedPetIndex = index;
    _choosePetButton->IsClickableProperty.Set(true);
    for (const auto& pet : _petManagers) {
        pet->CurrentPet()->GetSkeleton().SetTint(pet == &SelectedPet() ? Color::White() : PassedOverTint);
    }
    // This changes the order of the nodes only. _petManagers keeps its order, so the indices stay
    // valid.
    SelectedPet().GetNode().SetAsLastSibling();

    _selection->SetActive(true);
    _selection->SetParent(SelectedPet().PetSelectionParent());
    // The marker has just moved to another parent, so its offset and scale are reset to sit
    // squarely on the new one.
    _selection->SetLocalPosition(Vec2(0));
    _selection->SetScale(1);
}

Tween PetSelectionView::AnimateChoose(std::string_view name, std::string surname) {
    // Keeping the world placement stops the pet from jumping when its parent changes, so the slide
    // starts from where it is seen. The target of that slide, x = 0, is then the middle of the new
    // parent.
    SelectedPet().GetNode().SetParent(*_selectedPetParentTransform, Keep::World);
    _petNameInputField->SetText(name);
    _petSurname->SetText(std::move(surname));
    // Five steps run one after another, 5 * 0.3 = 1.5 with the default duration. The old controls
    // are gone before the pets move, and the back and confirm buttons come last.
    return Sequence(*this)
        .Append(ScaleTogether({_chooseCompanionText.Get(), &_choosePetButton->GetNode()}, 0, Ease::OutBack))
        .Append(ChoosingMotion(Direction::Forward))
        .Append(ScaleTo(_nameCompanionText, 1, _animationStepDuration))
        .Append(ScaleTogether({&_petNameInputField->InputFieldTransform(), &_petSurname->GetNode()}, 1))
        .Append(
            ScaleTogether({&_backButton->GetNode(), &_petNameInputField->ConfirmButton().GetNode()}, 1, Ease::OutBack));
}

Tween PetSelectionView::AnimateBack() {
    // The pet returns to the shared parent before the motion is built, because its recorded home
    // position is relative to that parent.
    SelectedPet().GetNode().SetParent(*_petsParentTransform, Keep::World);
    return Sequence(*this)
        .Append(ScaleTogether(NamingControls(), 0))
        .Append(ChoosingMotion(Direction::Backward))
        .Append(ScaleTo(_chooseCompanionText, 1, _animationStepDuration))
        .AppendInterval(PauseBeforeButton)
        .Append(ScaleTo(_choosePetButton, 1, _animationStepDuration));
}

Tween PetSelectionView::AnimateOut() {
    // There is no way back from here: the candidates that were not chosen are destroyed before the
    // sequence starts. The chosen one remains, and SelectedPetId still reads from it after the
    // exit.
    for (const auto& pet : _petManagers) {
        if (pet != &SelectedPet()) pet->GetNode().Destroy();
    }
    SelectedPet().PetSelectionParent().Destroy();
    return Sequence(*this)
        .Append(ScaleTogether(NamingControls(), 0))
        .Append(ScaleTo(_backgroundTransform, 1, _animationStepDuration))
        .Join(LocalMoveYTo(_backgroundTransform, 0, _animationStepDuration))
        .Join(LocalMoveYTo(SelectedPet(), 0, _animationStepDuration));
}

void PetSelectionView::RestoreSurnameColor() {
    _petSurname->SetColor(_defaultSurnameColor);
}

int PetSelectionView::SelectedPetId() const {
    return SelectedPet().CurrentPetId();
}

const std::string& PetSelectionView::PetName() const {
    return _petNameInputField->Text();
}

// Prepare, AnimateBack and AnimateOut all hide this same set. A new naming control belongs here,
// and also in AnimateChoose, which brings the controls in by groups.
std::vector<Node*> PetSelectionView::NamingControls() const {
    return {_nameCompanionText.Get(), &_petNameInputField->InputFieldTransform(), &_petSurname->GetNode(),
            &_backButton->GetNode(), &_petNameInputField->ConfirmButton().GetNode()};
}

// The tweens are joined and not appended, so the whole group takes a single step however many
// nodes it has.
Tween PetSelectionView::ScaleTogether(const std::vector<Node*>& nodes, float scale, Ease ease) const {
    const Sequence together(*this);
    for (Node* node : nodes) together.Join(ScaleTo(*node, scale, _animationStepDuration).Ease(ease));
    return together;
}

/// The chosen pet comes to the middle and close up, and the others leave to their sides.
Tween PetSelectionView::ChoosingMotion(Direction direction) const {
    const bool forward = direction == Direction::Forward;
    const float stride = World::Current().ScreenSize().x / 2;
    const Sequence motion(*this);
    for (int index = 0; index < std::ssize(_petManagers); ++index) {
        const float home = _initialPetPositions[index].x;
        // Each other pet moves away by half a screen for every place between it and the chosen
        // one, and the sign gives the side. With a width of 1000, homes at -300, 0 and 300 and
        // index 1 chosen, the targets are -300 - 500 = -800, 0 and 300 + 500 = 800.
        const float away = index == _selectedPetIndex ? 0 : home + (index - _selectedPetIndex) * stride;
        motion.Join(LocalMoveXTo(_petManagers[index], forward ? away : home, _animationStepDuration));
    }
    return motion
        .Join(ScaleTo(_backgroundTransform, forward ? _backgroundPetChosenScale : _backgroundInitialScale,
                      _animationStepDuration))
        .Join(LocalMoveYTo(_backgroundTransform, forward ? _backgroundPetChosenYPos : _backgroundInitialYPos,
                           _animationStepDuration));
}

}  // namespace pawlora
