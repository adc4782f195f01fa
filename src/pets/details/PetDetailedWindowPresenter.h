/*
 * Declares the view side of the pet detail window and the StageUpOffer it paints. Data comes in
 * through the Show methods, and taps go out through the public events, so this class needs no
 * knowledge of the pet's rules. Construct has to run before the back button is handled, since that
 * uses the signal bus and the tutorials.
 */
#pragma once

#include "app/audio/SoundCatalogue.h"
#include "app/windows/WindowView.h"
#include "engine/text/Label.h"
#include "pets/views/PetNameInputField.h"

namespace pawlora {

class LocalizableText;
class TutorialController;

/// What the pet's next level asks and whether the player has it.
struct StageUpOffer {
    // Speaks of cards and of a next level only. Coins are judged apart in IsAffordable, so an
    // offer can be available and still out of reach.
    bool IsAvailable = false;
    bool IsAffordable = false;
    bool IsEvolving = false;
    int Cost = 0;
};

class PetDetailedWindowPresenter : public WindowView {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signalBus, TutorialController& tutorials);
    void RefreshUi() override { RefreshUiAction.Invoke(); }
    BackButtonHandlingType GetBackButtonActionType() override;

    PetNameInputField& NameField() const { return *_petName; }
    void ShowPetName(std::string_view name, std::string_view surnameKey);
    void ShowOffer(const StageUpOffer& offer);
    float StageUpButtonShowDuration() const { return _stageUpButtonShowDuration; }
    Tween HideActionButton();
    void ShowLevelUpText();
    /// The caption over the cooldowns lights up while they change.
    void HighlightFreeUseText(bool highlighted);

    // While true, the back button is blocked even when no tutorial is active.
    bool BlockBackButton = false;
    Event<> CloseButtonClickedAction;
    Event<> PlaceholderButtonClickedAction;
    Event<> AnyStageUpButtonClickedAction;
    Event<> RefreshUiAction;

private:
    Ref<PetNameInputField> _petName;
    Ref<LocalizableText> _petSurname;
    Ref<Button> _closeButton;
    Ref<Button> _evolveStageUpButton;
    /// Invisible, over the action button: it takes the tap when coins are short.
    Ref<Button> _placeholderButton;
    Ref<Label> _evolutionStageUpCost;
    Ref<LocalizableText> _evolutionStageUpLabel;
    Ref<Node> _companionLevelUp;
    Ref<Label> _freeUseEveryText;
    TextKey _evolveIds;
    TextKey _stageUpIds;
    std::string _availablePriceMaterial;
    std::string _unavailablePriceMaterial;
    SoundName _levelUpSound;
    float _stageUpButtonShowDuration = 1;

    SignalBus* _signalBus = nullptr;
    TutorialController* _tutorials = nullptr;
    // Filled in Construct with the caption's own colour, to which it returns when the highlight
    // ends.
    Color _freeUseEveryColor;
};

}  // namespace pawlora
