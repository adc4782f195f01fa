#pragma once

#include <string>
#include <string_view>

#include "board/content/boosters/BoosterSpawner.h"
#include "contracts/Engine.h"
#include "engine/scene/Scenes.h"

namespace pawlora {

class AudioAssistant;
class DebugChipSpawner;
class FacebookManager;
class GameConfigModel;
class GamestateManager;
class NotificationOSController;
class ObjectDisposer;
class OwnedPetData;
class PawloraLevelDataUtility;
class PetCollectionUtility;
class PlayerPets;
class PlayerProgress;
class PlayerResources;
struct MapData;

/// The cheats behind the debug options. One that needs a level, a pet or a design does nothing without it; one that
/// ends a level or burns its moves does nothing while pieces are still moving.
class DebugController : public Object {
public:
    DebugController(PlayerResources& playerResources, PlayerProgress& playerProgress, MapData& mapData,
                    SignalBus& signalBus, PlayerPets& playerPets, PetCollectionUtility& petCollectionUtility,
                    GamestateManager& gamestateManager, FacebookManager& facebookManager,
                    AudioAssistant& audioAssistant, GameConfigModel& gameConfigModel,
                    PawloraLevelDataUtility& pawloraLevelDataUtility, ObjectDisposer& objectDisposer,
                    NotificationOSController& notificationOsController, DebugChipSpawner& chipSpawner, Scenes& scenes);

    /// The one of this run; a production build has none, and asking for it there throws.
    static DebugController& GetInstance();

    void AddStars(int amount);
    void AddKeys(int amount);
    void AddElixir(int amount);
    void AddCoins(int amount);
    void AddGems(int amount);

    void CompleteLevel();
    void StartAftermatch();
    void FailLevel();
    void BurnAllMoves();
    void GoToLevel(int level);
    void RestartLevel();
    void PlayGameplayMusic(std::string_view track);

    void UnlockAllChapters();
    void CompleteTutorialsAndGoToMap();
    void CompleteDifficultyGroupAndGoToMap();
    void GoToMap();
    void ResetGamestate();

    /// Gives the current pet nearly the cards for that stage, counted from 1.
    void GoToEvolutionStage(int stage);
    void SetPetId(int petId);
    void SetCurrentPetIdTo(std::string_view text);
    void SetPetLevel(std::string_view text);
    void SetPetCards(std::string_view text);
    void SetIsPetNew(bool isNew);
    void UnlockAllPets();
    void SetMaxLvlToAllPets();
    void UseAllPowerUpsFromAllPets();
    void OpenEvolveWindow();
    /// Hours become minutes and minutes seconds, until the game is started again.
    void ConvertCoolDownTimesFromHoursToMinutes();

    /// The next touch on the board puts this booster there.
    void ArmChipSpawner(BoosterSpawner::Mode mode);

    void OpenAnimalChest();
    void OpenStarChest();
    void OpenRateUs();
    void ShowConnectionErrorWindow();
    void ForceReshuffleNotification();
    void FadeEverything();
    void FadeInEverything();
    /// From here on the game runs as a production build does, and so without its debug tools.
    void SimulateProduction();
    void ChangeLanguageByCode(std::string_view code);
    void LoginToFacebook();
    void LogoutFromFacebook();

    void CreateNotifications();
    void SendAllNotificationAfterSecond();
    /// A text that is not a whole number is ignored.
    void SetNotificationPeakHour(std::string_view text);
    void SetNotificationHourBetweenNotification(std::string_view text);

private:
    void CleanUp();
    void ResetInfiniteElixir();
    void CompletedLevelAndGoToMap(int level);
    Routine ResetGamestateAwayFromTheBoard();
    void EnsureOwned(int petId, std::string name, int cards, bool isNew);

    PlayerResources& _playerResources;
    PlayerProgress& _playerProgress;
    MapData& _mapData;
    SignalBus& _signalBus;
    PlayerPets& _playerPets;
    PetCollectionUtility& _petCollectionUtility;
    GamestateManager& _gamestateManager;
    FacebookManager& _facebookManager;
    AudioAssistant& _audioAssistant;
    GameConfigModel& _gameConfigModel;
    PawloraLevelDataUtility& _pawloraLevelDataUtility;
    ObjectDisposer& _objectDisposer;
    NotificationOSController& _notificationOsController;
    DebugChipSpawner& _chipSpawner;
    Scenes& _scenes;
};

}  // namespace pawlora
