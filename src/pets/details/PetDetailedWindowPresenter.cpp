/*
 * Draws the pet's name and its stage-up offer, plays the window's small animations and turns
 * button clicks into events for whoever subscribes. It takes no decision about the pet: ShowOffer
 * paints the StageUpOffer it is given. HideActionButton and ShowOffer form a pair, the first
 * shrinking and disabling the button, the second bringing it back.
 */
#include "pets/details/PetDetailedWindowPresenter.h"

#include "app/audio/AudioAssistant.h"
#include "app/localisation/LocalizableText.h"
#include "contracts/SpeechBubbleSignals.h"
#include "engine/tween/Tweens.h"
#include "gameplay/tutorials/TutorialController.h"

namespace pawlora {

static const RegisterComponent<PetDetailedWindowPresenter> registerPetDetailedWindowPresenter{
    "PetDetailedWindowPresenter"};

void PetDetailedWindowPresenter::Describe(Fields& fields) {
    WindowView::Describe(fields);
    fields("petName", _petName);
    fields("petSurname", _petSurname);
    fields("closeButton", _closeButton);
    fields("evolveStageUpButton", _evolveStageUpButton);
    fields("placeholderButton", _placeholderButton);
    fields("evolutionStageUpCost", _evolutionStageUpCost);
    fields("evolutionStageUpLabel", _evolutionStageUpLabel);
    fields("companionLevelUp", _companionLevelUp);
    fields("freeUseEveryText", _freeUseEveryText);
    fields("evolveIds", _evolveIds);
    fields("stageUpIds", _stageUpIds);
    fields("availablePriceMaterial", _availablePriceMaterial);
    fields("unavailablePriceMaterial", _unavailablePriceMaterial);
    fields("levelUpSound", _levelUpSound);
    fields("stageUpButtonShowDuration", _stageUpButtonShowDuration);
}

void PetDetailedWindowPresenter::Construct(SignalBus& signalBus, TutorialController& tutorials) {
    _signalBus = &signalBus;
    _tutorials = &tutorials;
    // The colour is kept before a highlight can tween it, because HighlightFreeUseText(false) has
    // to find its way back to it.
    _freeUseEveryColor = _freeUseEveryText->GetColor();
    _closeButton->Clicked.Subscribe(*this, [this] { CloseButtonClickedAction.Invoke(); });
    _evolveStageUpButton->Clicked.Subscribe(*this, [this] { AnyStageUpButtonClickedAction.Invoke(); });
    _placeholderButton->Clicked.Subscribe(*this, [this] { PlaceholderButtonClickedAction.Invoke(); });
}

BackButtonHandlingType PetDetailedWindowPresenter::GetBackButtonActionType() {
    // A tutorial that points into this window could not go on without it.
    if (BlockBackButton || _tutorials->IsTutorialActive()) return BackButtonHandlingType::Block;
    // Reached only when the press goes through, so a blocked press leaves the speech bubble where
    // it is.
    _signalBus->Fire(HideSpeechBubbleSignal{});
    return BackButtonHandlingType::Default;
}

void PetDetailedWindowPresenter::ShowPetName(std::string_view name, std::string_view surnameKey) {
    _petName->SetText(name);
    _petName->ConfirmButton().GetNode().SetActive(false);
    _petSurname->SetIDS(surnameKey);
}

void PetDetailedWindowPresenter::ShowOffer(const StageUpOffer& offer) {
    Node& button = _evolveStageUpButton->GetNode();
    button.SetActive(offer.IsAvailable);
    // A shrink still running from HideActionButton would pull the scale towards 0 against the new
    // tween, so it is stopped first.
    KillTweens(button);
    // The tween starts from the present scale: after HideActionButton the button springs up from
    // 0, while one already at 1 stays as it is.
    if (offer.IsAvailable) ScaleTo(button, 1, _stageUpButtonShowDuration).Ease(Ease::OutElastic);
    _evolutionStageUpCost->SetText(std::to_string(offer.Cost));
    _evolutionStageUpCost->SetStyle(offer.IsAffordable ? _availablePriceMaterial : _unavailablePriceMaterial);
    _evolutionStageUpLabel->SetIDS(offer.IsEvolving ? _evolveIds : _stageUpIds);
    _evolveStageUpButton->SetInteractable(offer.IsAffordable);
    _placeholderButton->GetNode().SetActive(!offer.IsAffordable);
}

Tween PetDetailedWindowPresenter::HideActionButton() {
    // Input goes off before the shrinking starts, so a second tap within those 0.3 seconds can't
    // ask for another stage-up.
    _evolveStageUpButton->SetInteractable(false);
    KillTweens(_evolveStageUpButton->GetNode());
    return ScaleTo(_evolveStageUpButton, 0, 0.3f).Ease(Ease::InBack);
}

void PetDetailedWindowPresenter::ShowLevelUpText() {
    // The text climbs 50 units in 3 seconds. The fade is inserted at 1.5 seconds and lasts 1.5, so
    // both end together.
    constexpr float Rise = 50, Duration = 3;
    Node& text = *_companionLevelUp;
    const Vec2 home = text.AnchoredPosition();
    text.SetActive(true);
    AudioAssistant::Shot(_levelUpSound);
    Sequence(text)
        .Append(AnchoredMoveYTo(text, home.y + Rise, Duration))
        .Insert(Duration / 2, FadeTo(text, 0, Duration / 2))
        .AppendCallback([&text, home] {
            // The text is hidden before it is moved back, so the jump isn't seen. Without the
            // alpha reset the next show would start fully transparent.
            text.SetActive(false);
            text.SetAnchoredPosition(home);
            text.SetAlpha(1);
        });
}

void PetDetailedWindowPresenter::HighlightFreeUseText(bool highlighted) {
    ColorTo(*_freeUseEveryText, highlighted ? Color::White() : _freeUseEveryColor, 0.4f);
}

}  // namespace pawlora
