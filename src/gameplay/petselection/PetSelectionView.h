/*
 * Declares the view that shows the first-pet selection, reports its clicks through events and
 * returns its movements as tweens. The owner supplies the scene nodes, subscribes to the events
 * and decides which step follows.
 */
#pragma once

#include <vector>

#include "contracts/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace pawlora {

class PetNameInputField;
class PetSelectionAnimatedPetManager;
class ReactiveButton;

/// The candidates, captions and buttons of the first-pet selection, and how they move. The pets stand in the level's
/// background, which it zooms.
class PetSelectionView : public Component {
public:
    void Describe(Fields& fields) override;
    // Must be called before Prepare, which places the pets and the background through these nodes.
    void SetTransforms(Node& petsParent, Node& background, Node& selectedPetParent);

    void StartListeningToButtonClicks();
    void StopListeningToButtonClicks() { _listening.End(); }
    void SetPetsInteractable(bool interactable);

    /// Hides all captions and buttons, and lines the candidates up.
    void Prepare(const std::vector<int>& petIds);
    Tween AnimateIn();
    void SelectPet(int index);
    Tween AnimateChoose(std::string_view name, std::string surname);
    Tween AnimateBack();
    Tween AnimateOut();
    void RestoreSurnameColor();

    int SelectedPetId() const;
    // The reference leads to the input field's own text, so copy it to keep a name past later
    // edits.
    const std::string& PetName() const;

    // Carries the candidate's index, the same number that SelectPet takes.
    Event<int> PetClickedAction;
    Event<> ChooseClickedAction;
    Event<> ConfirmClickedAction;
    Event<> BackClickedAction;

private:
    enum class Direction { Forward, Backward };

    // Needs an earlier SelectPet: the initial index of -1 makes at() throw.
    PetSelectionAnimatedPetManager& SelectedPet() const { return *_petManagers.at(_selectedPetIndex); }
    std::vector<Node*> NamingControls() const;
    Tween ScaleTogether(const std::vector<Node*>& nodes, float scale, Ease ease = Ease::OutQuad) const;
    Tween ChoosingMotion(Direction direction) const;

    std::vector<Ref<PetSelectionAnimatedPetManager>> _petManagers;
    Ref<Node> _chooseCompanionText;
    Ref<ReactiveButton> _choosePetButton;
    Ref<Node> _selection;
    Ref<Node> _nameCompanionText;
    Ref<PetNameInputField> _petNameInputField;
    Ref<Label> _petSurname;
    Ref<Button> _backButton;

    // The length of one step. A sequence takes several, so changing this stretches them all in
    // proportion, apart from the fixed pause before the choose button.
    float _animationStepDuration = 0.3f;
    float _petsParentInitialYPos = 0;
    float _backgroundInitialYPos = 0;
    float _backgroundInitialScale = 1;
    float _backgroundPetChosenYPos = 0;
    float _backgroundPetChosenScale = 1;
    // Worn by the surname from Prepare until RestoreSurnameColor.
    Color _temporarySurnameColor;
    Color _defaultSurnameColor;

    Ref<Node> _petsParentTransform;
    Ref<Node> _backgroundTransform;
    Ref<Node> _selectedPetParentTransform;
    // Local positions in the order of _petManagers, filled by AnimateIn. Only their x is used.
    std::vector<Vec2> _initialPetPositions;
    int _selectedPetIndex = -1;
    Lifetime _listening;
};

}  // namespace pawlora
