#pragma once

#include <string>
#include <string_view>

#include "contracts/Engine.h"
#include "engine/scene/Scenes.h"

namespace pawlora {

class GameConfigModel;
class GamestateManager;
class ObjectDisposer;
class OwnedPetData;
class PawloraLevelDataUtility;
class PetCollectionUtility;
class PlayerPets;
class PlayerProgress;
class PlayerResources;

/// The cheats behind the debug options. One that needs a level or a pet does nothing without it.
class DebugController : public Object {
public:
    DebugController(PlayerResources& resources, PlayerProgress& progress, PlayerPets& pets,
                    PetCollectionUtility& petCollection, PawloraLevelDataUtility& levels, GamestateManager& gamestate,
                    GameConfigModel& config, ObjectDisposer& disposer, SignalBus& signalBus, Scenes& scenes);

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
    void OpenEvolveWindow();
    /// Hours become minutes and minutes seconds, until the game is started again.
    void ConvertCoolDownTimesFromHoursToMinutes();

private:
    void CleanUp();
    void ResetInfiniteElixir();
    void CompletedLevelAndGoToMap(int level);
    Routine ResetGamestateAwayFromTheBoard();
    void EnsureOwned(int petId, std::string name, int cards, bool isNew);

    PlayerResources& _resources;
    PlayerProgress& _progress;
    PlayerPets& _pets;
    PetCollectionUtility& _petCollection;
    PawloraLevelDataUtility& _levels;
    GamestateManager& _gamestate;
    GameConfigModel& _config;
    ObjectDisposer& _disposer;
    SignalBus& _signalBus;
    Scenes& _scenes;
};

}  // namespace pawlora
