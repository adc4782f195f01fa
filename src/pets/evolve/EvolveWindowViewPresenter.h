#pragma once

#include "app/audio/SoundCatalogue.h"
#include "engine/ui/Button.h"
#include "gameplay/powerups/PowerUpsController.h"
#include "gameplay/powerups/PowerUpsPanel.h"

namespace pawlora {

class PetProgressFacade;

struct EvolveAnimationSettings {
    float LevelUpFirstPartDuration = 1;
    float LevelUpSecondPartDuration = 1;
    float ShowLabelDuration = 0.5f;
    float EvolutionLabelBlinkDuration = 1;
    float IntervalAfterLevelUp = 2;
    SoundName EvolutionMusic;

    void Describe(Fields& fields);
};

/// All of the evolution's show but the pet: the label, the bar and the new power-up.
class EvolveWindowViewPresenter : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(PowerUpsPanel::Factory& powerUpsFactory);

    Button& ConfirmButton() const { return *_confirmButton; }
    void CreatePowerUpsPanel(int petId);
    void ResetPowerUpsController() { _powerUps->Controller().Reset(); }

    /// The bar commits the stage-up at its end, whatever has become of the window by then.
    void BeginShow();
    void AnimateAfterEvolutionHasCompleted(int stage);
    void FinishLevelUpProgress() { _levelUpProgress.Complete(); }

private:
    void BlinkEvolutionLabel();
    void ShowLevelUpProgressAnimation();
    Tween HideEvolutionLabel();
    Tween AnimatePowerUps(int stage);
    Tween AnimateConfirmButton();

    Ref<PetProgressFacade> _petProgress;
    Ref<Node> _evolutionLabel;
    Ref<Button> _confirmButton;
    Ref<Node> _petPowerUpsSpawnPoint;
    Ref<Node> _evolutionRays;
    EvolveAnimationSettings _settings;

    const PowerUpsPanel::Factory* _powerUpsFactory = nullptr;
    Ref<PowerUpsPanel> _powerUps;
    Tween _evolutionLabelBlinkSeq;
    Tween _levelUpProgress;
};

}  // namespace pawlora
