#include "app/debug/DebugController.h"

#include <limits>

#include "app/config/GameConfigModel.h"
#include "app/scenes/ObjectDisposer.h"
#include "app/scenes/ProjectScene.h"
#include "board/Project.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "contracts/PetSignals.h"
#include "contracts/SceneSignals.h"
#include "contracts/SpeechBubbleSignals.h"
#include "contracts/TopBarSignals.h"
#include "contracts/TutorialSignals.h"
#include "contracts/WindowSignals.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/sync/GamestateManager.h"

namespace pawlora {

namespace {

/// What a lesson gives the player in place of real elixir.
constexpr int InfiniteElixir = std::numeric_limits<int>::max();
constexpr int CardsShortOfEvolving = 5;

SessionInfo* RunningLevel() {
    SessionInfo* session = SessionInfo::current();
    return session && session->rule ? session : nullptr;
}

void Add(ReactiveInt& count, int amount) {
    constexpr int64_t Most = std::numeric_limits<int>::max();
    count.Set(static_cast<int>(std::clamp(int64_t{count.Value()} + amount, -Most, Most)));
}

}  // namespace

DebugController::DebugController(PlayerResources& resources, PlayerProgress& progress, PlayerPets& pets,
                                 PetCollectionUtility& petCollection, PawloraLevelDataUtility& levels,
                                 GamestateManager& gamestate, GameConfigModel& config, ObjectDisposer& disposer,
                                 SignalBus& signalBus, Scenes& scenes)
    : _resources(resources),
      _progress(progress),
      _pets(pets),
      _petCollection(petCollection),
      _levels(levels),
      _gamestate(gamestate),
      _config(config),
      _disposer(disposer),
      _signalBus(signalBus),
      _scenes(scenes) {}

void DebugController::AddStars(int amount) {
    Add(_resources.Stars, amount);
}

void DebugController::AddKeys(int amount) {
    Add(_resources.Keys, amount);
}

void DebugController::AddElixir(int amount) {
    Add(_resources.Elixir, amount);
    _signalBus.Fire(UpdateCountersSignal{});
}

void DebugController::AddCoins(int amount) {
    Add(_resources.Coins, amount);
    _signalBus.Fire(UpdateCountersSignal{});
}

void DebugController::AddGems(int amount) {
    Add(_resources.Gems, amount);
    _signalBus.Fire(UpdateCountersSignal{});
}

void DebugController::CompleteLevel() {
    SessionInfo* session = RunningLevel();
    if (!session) return;
    CleanUp();
    ResetInfiniteElixir();
    session->CompleteAllGoals();
    session->ReachTheThirdStar();
    session->rule->SetMode(PlayingMode::YouWin);
    Project::events().onAllTargetsIsReached.Invoke();
}

void DebugController::StartAftermatch() {
    SessionInfo* session = RunningLevel();
    if (!session) return;
    CleanUp();
    ResetInfiniteElixir();
    session->CompleteAllGoals();
    session->rule->SetMode(PlayingMode::Bonus);
    session->ReachTheThirdStar();
    Project::events().onAllTargetsIsReached.Invoke();
}

void DebugController::FailLevel() {
    ResetInfiniteElixir();
    SessionInfo* session = RunningLevel();
    if (!session) return;
    CleanUp();
    session->rule->SetMode(PlayingMode::YouLose);
}

void DebugController::BurnAllMoves() {
    SessionInfo* session = RunningLevel();
    if (!session || session->TutorialActive.Value()) return;
    while (session->BurnMove()) continue;
    session->rule->SetMode(PlayingMode::TargetChecking);
}

void DebugController::GoToLevel(int level) {
    ResetInfiniteElixir();
    SessionInfo* session = RunningLevel();
    if (!session || level < PlayerProgress::STARTING_LEVEL_NUMBER || !_levels.GetLevelDesign(level)) return;
    CleanUp();
    _progress.NextLevelNumber.Set(level);
    if (!session->isPlaying) return;
    // With its save still there, a restarted level would go on where it stood.
    session->settings.allowsToSave = false;
    SessionInfo::RemoveSavedSession();
    _scenes.Load(ProjectScene::GAMEPLAY.Name);
}

void DebugController::RestartLevel() {
    GoToLevel(_progress.NextLevelNumber.Value());
}

void DebugController::UnlockAllChapters() {
    ResetInfiniteElixir();
    ObservableList<LevelData>& reached = _progress.LevelDataList;
    for (size_t index = 0; index < _levels.MapData.Chapters.size(); ++index) {
        if (index == reached.size()) reached.Add({static_cast<int>(index) + 1, 1, 1});
        LevelData& chapter = reached.At(index);
        if (chapter.LevelNumber == 0 || chapter.DifficultyGroup == 0) chapter.LevelNumber = chapter.DifficultyGroup = 1;
    }
    _progress.React();
}

void DebugController::CompleteTutorialsAndGoToMap() {
    _levels.IsDifficultyGroupComplete = true;
    _resources.AnimalChests.Set(0);
    _resources.Keys.Set(0);
    ResetInfiniteElixir();
    CompletedLevelAndGoToMap(_levels.LastTutorialLevel());
}

void DebugController::CompleteDifficultyGroupAndGoToMap() {
    const LevelData next = _levels.ConvertGlobalToLocal(_progress.NextLevelNumber.Value());
    _levels.IsDifficultyGroupComplete = true;
    CompletedLevelAndGoToMap(_levels.GetDifficultyGroupDataFor(next).LastLevelNumber);
}

void DebugController::GoToMap() {
    if (!_pets.HasAnyPet()) {
        EnsureOwned(0, "", 1, true);
        _pets.SelectedPetId.Set(0);
    }
    CleanUp();
    _progress.NextLevelNumber.Set(_levels.LastTutorialLevel() + 1);
    _signalBus.Fire(OpenMapSceneSignal{});
}

void DebugController::ResetGamestate() {
    CleanUp();
    StartRoutine(ResetGamestateAwayFromTheBoard());
}

void DebugController::GoToEvolutionStage(int stage) {
    OwnedPetData* pet = _pets.GetCurrentPet();
    const PetDefinition* definition = _petCollection.GetCurrentPetDefinition();
    if (!pet || !definition) return;
    if (stage <= 1) return pet->Cards.Set(0);

    const PetDefinitionGroup& group = _petCollection.GetPetDefinitionGroup();
    const int level = group.LevelToStageThreshold.at(stage - 2);
    pet->Cards.Set(group.GetLevelProgression(definition->ProgressionType).at(level - 1) - CardsShortOfEvolving);
}

void DebugController::SetPetId(int petId) {
    EnsureOwned(petId, "zwirz", 0, false);
    _pets.SelectedPetId.Set(petId);
}

void DebugController::SetCurrentPetIdTo(std::string_view text) {
    const std::optional<int> petId = ParseInt(text);
    if (!petId) return Log::Info("Provide integer as pet id");
    if (!_petCollection.GetPetDefinition(*petId)) return;
    EnsureOwned(*petId, "Pet", 1, true);
    _pets.SelectedPetId.Set(*petId);
    _signalBus.Fire(UpdateViewsByPetIdSignal{*petId});
}

void DebugController::SetPetLevel(std::string_view text) {
    OwnedPetData* pet = _pets.GetCurrentPet();
    if (!pet) return;
    pet->Level.Set(ParseInt(text).value_or(1));
    _signalBus.Fire(UpdateViewsByPetIdSignal{pet->PetId});
}

void DebugController::SetPetCards(std::string_view text) {
    OwnedPetData* pet = _pets.GetCurrentPet();
    if (!pet) return;
    pet->Cards.Set(ParseInt(text).value_or(0));
    _signalBus.Fire(UpdateViewsByPetIdSignal{pet->PetId});
}

void DebugController::SetIsPetNew(bool isNew) {
    if (OwnedPetData* pet = _pets.GetCurrentPet()) pet->IsNewPet.Set(isNew);
}

void DebugController::UnlockAllPets() {
    _petCollection.UnlockAllPets();
    _signalBus.Fire(OpenMapSceneSignal{});
}

void DebugController::OpenEvolveWindow() {
    if (const OwnedPetData* pet = _pets.GetCurrentPet()) {
        _signalBus.Fire(ShowTemporaryWindowSignal{WindowType::EVOLVE_WINDOW, std::to_string(pet->PetId)});
    }
}

void DebugController::ConvertCoolDownTimesFromHoursToMinutes() {
    std::vector<PetData>& rows = _config.GameConfig().Pets.PetsData;
    for (const PetDefinition& pet : _petCollection.GetPetDefinitionGroup().Pets) {
        if (pet.PetId < 0 || pet.PetId >= std::ssize(rows)) continue;
        for (LevelUpInfo& level : rows[pet.PetId].LevelUpInfos) {
            TimeSpan& cooldown = level.LastUnlockedPowerUpRenewTime;
            cooldown = TimeSpan::FromMinutes(cooldown.Hours()) + TimeSpan::FromSeconds(cooldown.Minutes());
        }
    }
}

void DebugController::CleanUp() {
    _disposer.DisposeAll();
    _signalBus.Fire(HideSpeechBubbleSignal{});
    _signalBus.Fire(EndTutorialSignal{});
}

void DebugController::ResetInfiniteElixir() {
    if (_resources.Elixir.Value() == InfiniteElixir) _resources.Elixir.Set(0);
}

void DebugController::CompletedLevelAndGoToMap(int level) {
    _progress.NextLevelNumber.Set(level);
    _levels.RecentlyPlayedLevel = level;
    _levels.UpdatePlayerProgressAndIncrementNextLevelNumber();
    _signalBus.Fire(OpenMapSceneSignal{});
    CleanUp();
}

Routine DebugController::ResetGamestateAwayFromTheBoard() {
    const SceneLoad home = _scenes.Load(ProjectScene::METAHOME.Name);
    co_yield home;
    _gamestate.ResetGamestate();
    _scenes.Load(ProjectScene::GAMEPLAY.Name);
}

void DebugController::EnsureOwned(int petId, std::string name, int cards, bool isNew) {
    if (!_pets.HasPet(petId))
        _pets.AddOwnedPet(std::make_unique<OwnedPetData>(petId, std::move(name), cards, isNew, 1));
}

}  // namespace pawlora
