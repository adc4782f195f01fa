#include "gameplay/tutorials/TutorialController.h"

#include "app/windows/UiManager.h"
#include "board/session/SessionInfo.h"
#include "engine/scene/World.h"
#include "gameplay/tutorials/StepHandler.h"
#include "gameplay/tutorials/TutorialModel.h"
#include "gameplay/tutorials/views/TutorialPresenter.h"

namespace pawlora {

static const RegisterComponent<TutorialController> registerTutorialController{"TutorialController"};

void TutorialController::Construct(TutorialModel& model, StepHandler& stepHandler, TutorialPresenter& presenter,
                                   SignalBus& signals) {
    _tutorialModel = &model;
    _stepHandler = &stepHandler;
    _tutorialPresenter = &presenter;

    stepHandler.TutorialActiveAction.Subscribe(*this, [this] { _isTutorialActive = true; });
    stepHandler.TutorialInactiveAction.Subscribe(*this, [this] { _isTutorialActive = false; });
    signals.Subscribe<ShowLevelTutorialSignal>(*this, &TutorialController::ShowLevelTutorial);
    signals.Subscribe<ShowContextualTutorialSignal>(*this, &TutorialController::ShowContextualTutorial);
    signals.Subscribe<EndTutorialSignal>(*this, &TutorialController::HideTutorial);
    signals.Subscribe<EnableClickInterceptorSignal>(*this, &TutorialController::EnableClickInterceptor);
    signals.Subscribe<DisableClickInterceptorSignal>(*this, &TutorialController::DisableClickInterceptor);
}

void TutorialController::Start() {
    _tutorialModel->LoadDefaultTutorialsFromResources();
    _tutorialPresenter->HidePointer();
    _tutorialPresenter->HideInformationText();
    _tutorialPresenter->StopInterceptingClicks();
}

void TutorialController::ShowLevelTutorial() {
    _levelTutorial.End();
    _levelTutorial.StartRoutine(ShowLevelTutorialOnceUncovered());
}

/// A window opened while the goals were shown, help or the pause, covers the board that the steps point at.
Routine TutorialController::ShowLevelTutorialOnceUncovered() {
    const SessionInfo* asked = SessionInfo::current();
    const std::string game = asked ? asked->GameNumber() : std::string();
    while (Service<UiManager>().IsWindowActive()) co_yield NextFrame;
    // The pause may have left the level meanwhile, or a dialog sent the game back to its first screen: the session
    // outlives its level, but not the rule.
    const SessionInfo* session = SessionInfo::current();
    if (session != asked || (session && session->GameNumber() != game)) co_return;
    if (session && !session->rule) co_return;
    // The steps name cells of the board as it was dealt. They no longer fit one that may have been played on.
    if (session && (session->IsResumed() || session->swapEvent > 0)) co_return;
    RunStepHandler(_tutorialModel->GetLevelTutorialDataForCurrentLevel());
}

void TutorialController::ShowContextualTutorial(const ShowContextualTutorialSignal& signal) {
    TutorialData* tutorial = _tutorialModel->GetContextualTutorialDataById(signal.TutorialId);
    if (tutorial) tutorial->ManualTarget = signal.ManualTarget;
    RunStepHandler(tutorial);
}

void TutorialController::RunStepHandler(const TutorialData* tutorial) {
    if (tutorial && tutorial->IsEnabled) _stepHandler->StartTutorial(*tutorial);
}

void TutorialController::HideTutorial() {
    _stepHandler->EndTutorial();
}

void TutorialController::EnableClickInterceptor() {
    _tutorialPresenter->SwallowClicksFor(*this);
}

void TutorialController::DisableClickInterceptor() {
    _tutorialPresenter->StopSwallowingClicksFor(*this);
}

}  // namespace pawlora
