#include "app/debug/DebugController.h"

#include <limits>

#include "analytics/notifications/NotificationOSController.h"
#include "app/audio/AudioAssistant.h"
#include "app/config/BuildTypeHelper.h"
#include "app/config/GameConfigModel.h"
#include "app/debug/DebugChipSpawner.h"
#include "app/localisation/LocalizationManager.h"
#include "app/scenes/ObjectDisposer.h"
#include "app/scenes/ProjectScene.h"
#include "app/windows/CommonWindowManager.h"
#include "board/Project.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "contracts/FadeSignals.h"
#include "contracts/GameplaySignals.h"
#include "contracts/PetSignals.h"
#include "contracts/SceneSignals.h"
#include "contracts/SpeechBubbleSignals.h"
#include "contracts/TopBarSignals.h"
#include "contracts/TutorialSignals.h"
#include "contracts/WindowSignals.h"
#include "meta/rules/levels/MapData.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "net/social/FacebookManager.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/sync/GamestateManager.h"

namespace pawlora {

namespace {

/// What a lesson gives the player in place of real elixir.
constexpr int InfiniteElixir = std::numeric_limits<int>::max();
// GoToEvolutionStage stops this many cards below the amount that the stage's level asks for.
constexpr int CardsShortOfEvolving = 5;

// Null without a session and also for a session without a rule, so callers can use the rule
// unchecked.
SessionInfo* RunningLevel() {
    SessionInfo* session = SessionInfo::current();
    return session && session->rule ? session : nullptr;
}

/// A running level whose board waits for a move. Only then does its rule take another mode: while pieces move, an
/// ending would be refused after the goals, the score or the moves had already been changed.
SessionInfo* WaitingLevel() {
    SessionInfo* session = RunningLevel();
    return session && session->rule->GetMode() == PlayingMode::Wait ? session : nullptr;
}

// Sums in 64 bits and clamps before narrowing: 2147483600 plus 100 gives 2147483647 instead of
// overflowing. A negative amount takes away, and the count may fall below zero.
void Add(ReactiveInt& count, int amount) {
    constexpr int64_t Most = std::numeric_limits<int>::max();
    count.Set(static_cast<int>(std::clamp(int64_t{count.Value()} + amount, -Most, Most)));
}

}  // namespace

// Stores references only, so all these services must outlive the controller.
DebugController::DebugController(PlayerResources& playerResources, PlayerProgress& playerProgress, MapData& mapData,
                                 SignalBus& signalBus, PlayerPets& playerPets,
                                 PetCollectionUtility& petCollectionUtility, GamestateManager& gamestateManager,
                                 FacebookManager& facebookManager, AudioAssistant& audioAssistant,
                                 GameConfigModel& gameConfigModel, PawloraLevelDataUtility& pawloraLevelDataUtility,
                                 ObjectDisposer& objectDisposer, NotificationOSController& notificationOsController,
                                 DebugChipSpawner& chipSpawner, Scenes& scenes)
    : _playerResources(playerResources),
      _playerProgress(playerProgress),
      _mapData(mapData),
      _signalBus(signalBus),
      _playerPets(playerPets),
      _petCollectionUtility(petCollectionUtility),
      _gamestateManager(gamestateManager),
      _facebookManager(facebookManager),
      _audioAssistant(audioAssistant),
      _gameConfigModel(gameConfigModel),
      _pawloraLevelDataUtility(pawloraLevelDataUtility),
      _objectDisposer(objectDisposer),
      _notificationOsController(notificationOsController),
      _chipSpawner(chipSpawner),
      _scenes(scenes) {}

DebugController& DebugController::GetInstance() {
    return Service<DebugController>();
}

void DebugController::AddStars(int amount) {
    Add(_playerResources.Stars, amount);
}

void DebugController::AddKeys(int amount) {
    Add(_playerResources.Keys, amount);
}

// During a lesson the count already stands at the int maximum, so adding more leaves it there and
// ResetInfiniteElixir still recognises it.
void DebugController::AddElixir(int amount) {
    Add(_playerResources.Elixir, amount);
    _signalBus.Fire(UpdateCountersSignal{});
}

void DebugController::AddCoins(int amount) {
    Add(_playerResources.Coins, amount);
    _signalBus.Fire(UpdateCountersSignal{});
}

void DebugController::AddGems(int amount) {
    Add(_playerResources.Gems, amount);
    _signalBus.Fire(UpdateCountersSignal{});
}

// Goals and the third star are settled before the mode changes to YouWin, and the event is raised
// last, when the session is already in its final state.
void DebugController::CompleteLevel() {
    SessionInfo* session = WaitingLevel();
    if (!session) return;
    CleanUp();
    ResetInfiniteElixir();
    session->CompleteAllGoals();
    session->ReachTheThirdStar();
    session->rule->SetMode(PlayingMode::YouWin);
    Project::events().onAllTargetsIsReached.Invoke();
}

// Goes into the Bonus mode, where CompleteLevel goes straight to YouWin. Here the third star is
// given after the mode has changed.
void DebugController::StartAftermatch() {
    SessionInfo* session = WaitingLevel();
    if (!session) return;
    CleanUp();
    ResetInfiniteElixir();
    session->CompleteAllGoals();
    session->rule->SetMode(PlayingMode::Bonus);
    session->ReachTheThirdStar();
    Project::events().onAllTargetsIsReached.Invoke();
}

void DebugController::FailLevel() {
    // Done before the check, so a lesson's elixir goes even when the level cannot be failed at
    // this moment.
    ResetInfiniteElixir();
    SessionInfo* session = WaitingLevel();
    if (!session) return;
    CleanUp();
    session->rule->SetMode(PlayingMode::YouLose);
}

void DebugController::BurnAllMoves() {
    SessionInfo* session = WaitingLevel();
    // A level with an active tutorial keeps its moves.
    if (!session || session->TutorialActive.Value()) return;
    while (session->BurnMove()) continue;
    // Set only after BurnMove has answered false, so the rule checks the targets with the moves
    // used up.
    session->rule->SetMode(PlayingMode::TargetChecking);
}

// RunningLevel is enough here, even while pieces move, because the scene is loaded anew and the
// rule's mode is not touched. A level below the first, or one without a design, is turned down
// before the progress changes.
void DebugController::GoToLevel(int level) {
    ResetInfiniteElixir();
    SessionInfo* session = RunningLevel();
    if (!session || level < PlayerProgress::STARTING_LEVEL_NUMBER || !_pawloraLevelDataUtility.GetLevelDesign(level))
        return;
    CleanUp();
    _playerProgress.NextLevelNumber.Set(level);
    // Outside play only the number of the next level changes, and no scene is loaded.
    if (!session->isPlaying) return;
    // With its save still there, a restarted level would go on where it stood.
    session->settings.allowsToSave = false;
    // Saving has been switched off first, so that the level being left does not put a new save in
    // place of the removed one.
    SessionInfo::RemoveSavedSession();
    _scenes.Load(ProjectScene::GAMEPLAY.Name);
}

void DebugController::RestartLevel() {
    GoToLevel(_playerProgress.NextLevelNumber.Value());
}

void DebugController::UnlockAllChapters() {
    ResetInfiniteElixir();
    ObservableList<LevelData>& reached = _playerProgress.LevelDataList;
    for (size_t index = 0; index < _mapData.Chapters.size(); ++index) {
        // The list grows by one entry per pass, so the access below stays in range. Index 2 gets
        // number 3, since the numbers start at 1.
        if (index == reached.size()) reached.Add({static_cast<int>(index) + 1, 1, 1});
        LevelData& chapter = reached.At(index);
        // A zero in either field resets both to 1, while a chapter that has been begun keeps its
        // place.
        if (chapter.LevelNumber == 0 || chapter.DifficultyGroup == 0) chapter.LevelNumber = chapter.DifficultyGroup = 1;
    }
    _playerProgress.React();
}

void DebugController::CompleteTutorialsAndGoToMap() {
    _pawloraLevelDataUtility.IsDifficultyGroupComplete = true;
    _playerResources.AnimalChests.Set(0);
    _playerResources.Keys.Set(0);
    ResetInfiniteElixir();
    CompletedLevelAndGoToMap(_pawloraLevelDataUtility.LastTutorialLevel());
}

void DebugController::CompleteDifficultyGroupAndGoToMap() {
    // The group is looked up by local data, so the global number is converted first. If the next
    // level is 7 and its group ends at 10, level 10 is booked as just completed.
    const LevelData next = _pawloraLevelDataUtility.ConvertGlobalToLocal(_playerProgress.NextLevelNumber.Value());
    _pawloraLevelDataUtility.IsDifficultyGroupComplete = true;
    CompletedLevelAndGoToMap(_pawloraLevelDataUtility.GetDifficultyGroupDataFor(next).LastLevelNumber);
}

// A player without pets first gets pet 0 with one card, marked as new, and has it selected. If the
// tutorial ends at level 10, the next level becomes 11.
void DebugController::GoToMap() {
    if (!_playerPets.HasAnyPet()) {
        EnsureOwned(0, "", 1, true);
        _playerPets.Select(0);
    }
    CleanUp();
    _playerProgress.NextLevelNumber.Set(_pawloraLevelDataUtility.LastTutorialLevel() + 1);
    _signalBus.Fire(OpenMapSceneSignal{});
}

// The reset has to wait for a scene to load, so it runs as a routine and this call returns before
// it is finished.
void DebugController::ResetGamestate() {
    CleanUp();
    StartRoutine(ResetGamestateAwayFromTheBoard());
}

// Stage 1 or less means no cards. Stage 2 reads the first threshold: if that is level 5 and the
// fifth entry of the progression is 40, the pet gets 35 cards. A stage or level outside the tables
// changes nothing.
void DebugController::GoToEvolutionStage(int stage) {
    OwnedPetData* pet = _playerPets.GetCurrentPet();
    const PetDefinition* definition = _petCollectionUtility.GetCurrentPetDefinition();
    if (!pet || !definition) return;
    if (stage <= 1) return pet->Cards.Set(0);

    // A stage that the pets' data does not have is not reached.
    const PetDefinitionGroup& group = _petCollectionUtility.GetPetDefinitionGroup();
    if (stage - 2 >= std::ssize(group.LevelToStageThreshold)) return;
    const int level = group.LevelToStageThreshold[stage - 2];
    const auto& progression = group.GetLevelProgression(definition->ProgressionType);
    if (level < 1 || level > std::ssize(progression)) return;
    pet->Cards.Set(progression[level - 1] - CardsShortOfEvolving);
}

// An id without a definition is ignored. Unlike SetCurrentPetIdTo, this adds a missing pet with no
// cards and not marked as new, and fires no signal to update the views.
void DebugController::SetPetId(int petId) {
    if (!_petCollectionUtility.GetPetDefinition(petId)) return;
    EnsureOwned(petId, "zwirz", 0, false);
    _playerPets.Select(petId);
}

void DebugController::SetCurrentPetIdTo(std::string_view text) {
    const std::optional<int> petId = ParseInt(text);
    if (!petId) return Log::Info("Provide integer as pet id");
    if (!_petCollectionUtility.GetPetDefinition(*petId)) return;
    // Has an effect only if the pet is not owned yet, and must come before Select, so that there
    // is a pet to select.
    EnsureOwned(*petId, "Pet", 1, true);
    _playerPets.Select(*petId);
    _signalBus.Fire(UpdateViewsByPetIdSignal{*petId});
}

// Text that is not an integer sets level 1 instead of leaving the level alone. The signal carries
// the pet's id, so that its views can follow.
void DebugController::SetPetLevel(std::string_view text) {
    OwnedPetData* pet = _playerPets.GetCurrentPet();
    if (!pet) return;
    pet->Level.Set(ParseInt(text).value_or(1));
    _signalBus.Fire(UpdateViewsByPetIdSignal{pet->PetId});
}

// Here unreadable text sets the cards to 0.
void DebugController::SetPetCards(std::string_view text) {
    OwnedPetData* pet = _playerPets.GetCurrentPet();
    if (!pet) return;
    pet->Cards.Set(ParseInt(text).value_or(0));
    _signalBus.Fire(UpdateViewsByPetIdSignal{pet->PetId});
}

void DebugController::SetIsPetNew(bool isNew) {
    if (OwnedPetData* pet = _playerPets.GetCurrentPet()) pet->IsNewPet.Set(isNew);
}

void DebugController::UnlockAllPets() {
    _petCollectionUtility.UnlockAllPets();
    _signalBus.Fire(OpenMapSceneSignal{});
}

void DebugController::SetMaxLvlToAllPets() {
    _petCollectionUtility.SetMaxLvlToAllPets();
}

void DebugController::UseAllPowerUpsFromAllPets() {
    _petCollectionUtility.UseAllPowerUpsFromAllPets();
}

void DebugController::OpenEvolveWindow() {
    if (const OwnedPetData* pet = _playerPets.GetCurrentPet()) {
        _signalBus.Fire(ShowTemporaryWindowSignal{WindowType::EVOLVE_WINDOW, std::to_string(pet->PetId)});
    }
}

// Changes the configuration in memory and does not store it. A cooldown of 2 hours 30 minutes
// becomes 2 minutes 30 seconds, and a second call shrinks that to 2 seconds.
void DebugController::ConvertCoolDownTimesFromHoursToMinutes() {
    std::vector<PetData>& rows = _gameConfigModel.GameConfig().Pets.PetsData;
    for (const PetDefinition& pet : _petCollectionUtility.GetPetDefinitionGroup().Pets) {
        // The pet's id serves as the row's index, so a pet without a row is skipped.
        if (pet.PetId < 0 || pet.PetId >= std::ssize(rows)) continue;
        for (LevelUpInfo& level : rows[pet.PetId].LevelUpInfos) {
            TimeSpan& cooldown = level.LastUnlockedPowerUpRenewTime;
            cooldown = TimeSpan::FromMinutes(cooldown.Hours()) + TimeSpan::FromSeconds(cooldown.Minutes());
        }
    }
}

void DebugController::ArmChipSpawner(BoosterSpawner::Mode mode) {
    _chipSpawner.Arm(mode);
}

void DebugController::OpenAnimalChest() {
    _signalBus.Fire(ShowTemporaryWindowSignal{WindowType::ANIMAL_CHEST_WINDOW, ""});
}

void DebugController::OpenStarChest() {
    _signalBus.Fire(ShowTemporaryWindowSignal{WindowType::CHEST_WINDOW, ""});
}

void DebugController::OpenRateUs() {
    _signalBus.Fire(ShowWindowSignal{WindowType::RATE_US_WINDOW, ""});
}

void DebugController::ShowConnectionErrorWindow() {
    CommonWindowManager::Show<NoConnectionWindow>();
}

void DebugController::ForceReshuffleNotification() {
    _signalBus.Fire(ShowAutoReshuffleSignal{});
}

void DebugController::FadeEverything() {
    _signalBus.Fire(FadeGroupSignal{UIGroup::Everything, ImageFadeType::FadeOut});
}

void DebugController::FadeInEverything() {
    _signalBus.Fire(FadeGroupSignal{UIGroup::Everything, ImageFadeType::FadeIn});
}

// The console sees the new type at its next key check and destroys the tools' node. The spawner is
// disarmed here, or a later touch could still place a booster.
void DebugController::SimulateProduction() {
    BuildTypeHelper::SetBuildType(BuildTypeHelper::BUILD_TYPE_PRODUCTION);
    _chipSpawner.Disarm();
}

void DebugController::ChangeLanguageByCode(std::string_view code) {
    LocalizationManager::SetCurrentLanguage(code);
}

void DebugController::PlayGameplayMusic(std::string_view track) {
    _audioAssistant.PlayMusic(track);
}

void DebugController::LoginToFacebook() {
    _facebookManager.Login(SourceScreen::Pregame);
}

void DebugController::LogoutFromFacebook() {
    _facebookManager.Logout();
}

void DebugController::CreateNotifications() {
    // Cancelled first, so that repeated calls do not pile up notifications.
    _notificationOsController.CancelAllOSNotification();
    _notificationOsController.SendOSNotification();
}

void DebugController::SendAllNotificationAfterSecond() {
    _notificationOsController.CancelAllOSNotification();
    _notificationOsController.SendAllNotificationAfterSecond();
}

// Text that is not an integer is ignored, where SetPetLevel would fall back to a default.
void DebugController::SetNotificationPeakHour(std::string_view text) {
    if (const std::optional<int> hour = ParseInt(text)) _notificationOsController.SetPeakHour(*hour);
}

void DebugController::SetNotificationHourBetweenNotification(std::string_view text) {
    if (const std::optional<int> hours = ParseInt(text)) _notificationOsController.SetHourBetweenNotification(*hours);
}

void DebugController::CleanUp() {
    _objectDisposer.DisposeAll();
    _signalBus.Fire(HideSpeechBubbleSignal{});
    _signalBus.Fire(EndTutorialSignal{});
}

void DebugController::ResetInfiniteElixir() {
    if (_playerResources.Elixir.Value() == InfiniteElixir) _playerResources.Elixir.Set(0);
}

// The finished level is first set as the next one, because the update below counts on from there:
// level 10 leaves 11 as next. Callers set IsDifficultyGroupComplete beforehand.
void DebugController::CompletedLevelAndGoToMap(int level) {
    _playerProgress.NextLevelNumber.Set(level);
    _pawloraLevelDataUtility.RecentlyPlayedLevel = level;
    _pawloraLevelDataUtility.UpdatePlayerProgressAndIncrementNextLevelNumber();
    _signalBus.Fire(OpenMapSceneSignal{});
    CleanUp();
}

// Loads the home scene and waits for it before the reset, so that no board is in play while the
// state changes under it. Gameplay is then loaded from the new state.
Routine DebugController::ResetGamestateAwayFromTheBoard() {
    const SceneLoad home = _scenes.Load(ProjectScene::METAHOME.Name);
    co_yield home;
    _gamestateManager.ResetGamestate();
    _scenes.Load(ProjectScene::GAMEPLAY.Name);
}

// A pet that is already owned keeps its name, cards and new mark. The arguments count only when it
// is added.
void DebugController::EnsureOwned(int petId, std::string name, int cards, bool isNew) {
    if (!_playerPets.HasPet(petId))
        _playerPets.AddOwnedPet(std::make_unique<OwnedPetData>(petId, std::move(name), cards, isNew, 1));
}

}  // namespace pawlora
