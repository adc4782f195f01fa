/*
 * Runs the evolution of one pet from check to close. Create refuses unfit pets, Setup spawns the
 * pet and fixes the target stage, and Start plays the bar and the pet side by side. When the pet's
 * animation ends, its callback lets the presenter show the power-up and the confirm button.
 * Confirming finishes the bar, reports the unlocked power-up and closes the window.
 */
#include "pets/evolve/EvolveWindow.h"

#include "contracts/AnalyticsEventName.h"
#include "contracts/AnalyticsSignal.h"
#include "contracts/TutorialSignals.h"
#include "contracts/WindowSignals.h"
#include "pets/evolve/EvolveWindowViewPresenter.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/views/AnimatedPetManager.h"
#include "pets/views/ShownPet.h"
#include "state/OwnedPetData.h"

namespace pawlora {

namespace {

bool CanStillEvolve(const PetCollectionUtility& petCollection, int petId) {
    // Ownership is asked first because a pet that isn't owned counts as level 1 and would seem to
    // have evolutions left. With evolutions at levels 5 and 10, a pet at level 10 has stage 2,
    // which equals the list's size, so it is refused.
    return petCollection.IsPetUnlocked(petId) && petCollection.CanBeShown(petId) &&
           petCollection.GetPetEvolutionStage(petId) < std::ssize(petCollection.GetEvolutionStageUpInfo(petId));
}

}  // namespace

static const RegisterComponent<EvolveWindow> registerEvolveWindow{"EvolveWindow"};

Ref<WindowView> EvolveWindow::Create(Node& parent, const std::string& data) {
    const std::optional<int> petId = ParseInt(data);
    if (!petId || !CanStillEvolve(parent.GetScope().Resolve<PetCollectionUtility>(), *petId)) {
        throw std::invalid_argument(fmt::format("pet {} has no evolution left", data));
    }
    const auto window = TemplateRef("Windows/EvolveWindow").Instantiate<EvolveWindow>(parent, About(*petId));
    // Start plays the pet that is spawned here, so Setup has to come before it.
    window->Setup();
    return window;
}

void EvolveWindow::Describe(Fields& fields) {
    WindowView::Describe(fields);
    fields("presenter", _presenter);
    fields("petTemplate", _petTemplate);
    fields("petSpawnPoint", _petSpawnPoint);
}

void EvolveWindow::Construct(ShownPet& pet, PetCollectionUtility& petCollection, SignalBus& signalBus) {
    _petId = pet.Id;
    _petCollection = &petCollection;
    _signalBus = &signalBus;
}

void EvolveWindow::Setup() {
    _currentlySpawnedPet = _petTemplate.Instantiate<AnimatedPetManager>(*_petSpawnPoint);
    // Taken before the bar commits the new level. At level 4 with an evolution at 5 the stage is 0
    // and the target 1; read after the commit, it would be one too high.
    _targetEvolutionStage = _petCollection->GetPetEvolutionStage(_petId) + 1;
    _presenter->CreatePowerUpsPanel(_petId);
    _presenter->ConfirmButton().Clicked.Subscribe(*this, &EvolveWindow::OnConfirmButtonClicked);
}

void EvolveWindow::Start() {
    WindowView::Start();
    _presenter->BeginShow();
    _currentlySpawnedPet->PlayEvolveAnimation(
        _targetEvolutionStage, [this] { _presenter->AnimateAfterEvolutionHasCompleted(_targetEvolutionStage); });
}

void EvolveWindow::OnConfirmButtonClicked() {
    // Unsubscribing first makes a second tap harmless; otherwise the power-up would be reported
    // twice.
    _presenter->ConfirmButton().Clicked.Unsubscribe(*this);
    // Jumps the bar to its end, where the stage-up is committed, so the view update and the
    // tutorial check below see the new level.
    _presenter->FinishLevelUpProgress();
    _presenter->ResetPowerUpsController();
    ConsumeEvolution();
    _signalBus->Fire(UpdateViewsByPetIdSignal{_petId});
    if (!_petCollection->HasFirstEvolutionHappened())
        _signalBus->Fire(ShowContextualTutorialSignal{"COLLECTION_Evolve"});
    _signalBus->Fire(CloseTemporaryWindowSignal{});
}

void EvolveWindow::ConsumeEvolution() {
    _signalBus->Fire(AnalyticsSignal{AnalyticsEventName::POWER_UP_UNLOCKED,
                                     AnalyticsEventCategory::Game,
                                     {{"Type", fmt::format("{}_{}", _petId, _targetEvolutionStage)}}});
    // Stage and index match because power-up 0 belongs to stage 0, before any evolution.
    if (OwnedPetData* pet = _petCollection->GetPetDataById(_petId)) pet->MarkPowerUpAsNewByIndex(_targetEvolutionStage);
}

}  // namespace pawlora
