/*
 * Plays the evolution's show around the pet in two parts. BeginShow starts the blinking label, the
 * music and the level bar together; AnimateAfterEvolutionHasCompleted then hides the label,
 * unlocks the power-up and brings in the confirm button, one after the other. CreatePowerUpsPanel
 * has to run before the second part, which uses the panel unchecked.
 */
#include "pets/evolve/EvolveWindowViewPresenter.h"

#include "app/audio/AudioAssistant.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "pets/views/PetProgressFacade.h"

namespace pawlora {

static const RegisterComponent<EvolveWindowViewPresenter> registerEvolveWindowViewPresenter{
    "EvolveWindowViewPresenter"};

void EvolveAnimationSettings::Describe(Fields& fields) {
    fields("drain", LevelUpFirstPartDuration);
    fields("refill", LevelUpSecondPartDuration);
    fields("showLabel", ShowLabelDuration);
    fields("blink", EvolutionLabelBlinkDuration);
    fields("intervalAfterLevelUp", IntervalAfterLevelUp);
    fields("music", EvolutionMusic);
}

void EvolveWindowViewPresenter::Describe(Fields& fields) {
    fields("petProgress", _petProgress);
    fields("evolutionLabel", _evolutionLabel);
    fields("confirmButton", _confirmButton);
    fields("petPowerUpsSpawnPoint", _petPowerUpsSpawnPoint);
    fields("evolutionRays", _evolutionRays);
    fields("settings", _settings);
}

void EvolveWindowViewPresenter::Construct(PowerUpsPanel::Factory& powerUpsFactory) {
    _powerUpsFactory = &powerUpsFactory;
}

void EvolveWindowViewPresenter::CreatePowerUpsPanel(int petId) {
    _powerUps = _powerUpsFactory->Create(PowerUpsPanel::Type::Evolution, petId, *_petPowerUpsSpawnPoint);
    ResetPowerUpsController();
    _powerUps->Controller().SquashPresenter();
}

void EvolveWindowViewPresenter::BeginShow() {
    BlinkEvolutionLabel();
    AudioAssistant::Shot(_settings.EvolutionMusic);
    ShowLevelUpProgressAnimation();
}

void EvolveWindowViewPresenter::AnimateAfterEvolutionHasCompleted(int stage) {
    // The three helpers run now, while the sequence is being built, and only their tweens wait
    // their turn. So the blinking stops, the power-ups are disabled and the button is scaled to 0
    // at once.
    Sequence(*this)
        .Append(HideEvolutionLabel())
        .Append(AnimatePowerUps(stage))
        .Append(AnimateConfirmButton())
        .AppendCallback([this] { _powerUps->Controller().StartBlinkEffectOnButtons(); });
}

void EvolveWindowViewPresenter::BlinkEvolutionLabel() {
    const float duration = _settings.EvolutionLabelBlinkDuration;
    _evolutionLabel->SetAlpha(0.6f);
    // Loops without end, so the handle is kept for HideEvolutionLabel to kill.
    _evolutionLabelBlinkSeq = Sequence(*this)
                                  .AppendInterval(duration / 2)
                                  .Append(FadeTo(_evolutionLabel, 1, duration))
                                  .Join(ScaleTo(_evolutionLabel, 1.1f, duration).Ease(Ease::OutBack))
                                  .Loops(-1, LoopType::Yoyo);
}

void EvolveWindowViewPresenter::ShowLevelUpProgressAnimation() {
    // Bound to the world and not to this component, so that the bar can reach its end, and commit
    // the stage-up, even after the window is gone.
    _levelUpProgress =
        Sequence(World::Current())
            .Append(
                _petProgress->GetLevelUpSequence(_settings.LevelUpFirstPartDuration, _settings.IntervalAfterLevelUp))
            .AppendCallback([rays = _evolutionRays] {
                // The sequence can outlive the window, so the rays may no longer exist by now.
                if (rays) rays->SetActive(true);
            })
            .Append(_petProgress->GetRefillProgressAfterLevelUpSequence(_settings.LevelUpSecondPartDuration));
}

Tween EvolveWindowViewPresenter::HideEvolutionLabel() {
    // The endless blink would fight the tweens below over the same label. It can stop at any
    // alpha, which is why the label is first faded to full and only then shrunk.
    _evolutionLabelBlinkSeq.Kill();
    return Sequence(*this)
        .Append(FadeTo(_evolutionLabel, 1, _settings.ShowLabelDuration))
        .Append(ScaleTo(_evolutionLabel, 0, _settings.ShowLabelDuration).Ease(Ease::InBack));
}

Tween EvolveWindowViewPresenter::AnimatePowerUps(int stage) {
    PowerUpsController& powerUps = _powerUps->Controller();
    // Stays in force while the label hides and the unlock plays; the callback lifts it one second
    // after the unlock.
    powerUps.DisablePowerUps();
    return Sequence(*this)
        .Append(powerUps.AnimateIn())
        .Append(powerUps.AnimateUnlockPowerUp(stage))
        .AppendInterval(1)
        .AppendCallback([this] { _powerUps->Controller().EnablePowerUps(); });
}

Tween EvolveWindowViewPresenter::AnimateConfirmButton() {
    Node& button = _confirmButton->GetNode();
    // Set while the sequence is built, so the button can't flash at full size. OnStart holds back
    // its activation until its own tween begins.
    button.SetScale(0);
    return ScaleTo(button, 1, _settings.ShowLabelDuration).Ease(Ease::OutCirc).OnStart([&button] {
        button.SetActive(true);
    });
}

}  // namespace pawlora
