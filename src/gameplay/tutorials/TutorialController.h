#pragma once

#include "contracts/Engine.h"
#include "contracts/TutorialSignals.h"

namespace pawlora {

class StepHandler;
class TutorialModel;
class TutorialPresenter;
struct TutorialData;

/// Starts and ends tutorials on the signals that ask for them. Nothing records that a tutorial was done: whoever asks
/// for one decides whether it is due.
class TutorialController : public Component {
public:
    void Construct(TutorialModel& model, StepHandler& stepHandler, TutorialPresenter& presenter, SignalBus& signals);
    void Start() override;

    bool IsTutorialActive() const { return _isTutorialActive; }
    TutorialModel& Model() const { return *_tutorialModel; }

    void ShowLevelTutorial();
    void ShowContextualTutorial(const ShowContextualTutorialSignal& signal);
    /// Does nothing for a null or disabled tutorial, or while another runs. The tutorial must outlive its run.
    void RunStepHandler(const TutorialData* tutorial);
    void HideTutorial();

    /// Swallows all taps for a screen that is busy, whatever the steps do meanwhile.
    void EnableClickInterceptor();
    void DisableClickInterceptor();

private:
    Routine ShowLevelTutorialOnceUncovered();

    TutorialModel* _tutorialModel = nullptr;
    StepHandler* _stepHandler = nullptr;
    TutorialPresenter* _tutorialPresenter = nullptr;
    bool _isTutorialActive = false;
    Lifetime _levelTutorial;
};

}  // namespace pawlora
