#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "pets/rules/PetDefinition.h"

namespace pawlora {

class GameConfigModel;
class OwnedPetData;
class PlayerPets;
class PlayerResources;
struct PetData;

/// Answers every question about pets from the player's state and the configuration as they are at that moment.
///
/// A pet has a level, which cards and coins raise, and a stage, which is the number of evolution levels that it has
/// reached. A pet that is not owned counts as level 1; operations marked "owned" throw for it.
class PetCollectionUtility {
public:
    static constexpr const char* SKIN = "skin_";
    /// The cards and the cost of the level after the last.
    static constexpr int NoNextLevel = -1;

    PetCollectionUtility(PlayerPets& pets, PetDefinitionGroup& definitions, GameConfigModel& config,
                         PlayerResources& resources, Scenes& scenes);
    ~PetCollectionUtility();
    PetCollectionUtility(const PetCollectionUtility&) = delete;
    PetCollectionUtility& operator=(const PetCollectionUtility&) = delete;

    const PetDefinitionGroup& GetPetDefinitionGroup() const { return _definitions; }
    const PetDefinition* GetPetDefinition(int petId) const;
    /// Whether the game defines the pet, so that a screen can show it. A pet that a later configuration drops stays
    /// the player's and is shown nowhere, nor can it be selected; the first question about it says so in a warning,
    /// once a run. No pet (a negative id) is never shown, without a word.
    bool CanBeShown(int petId) const;
    int GetCurrentPetId() const;
    const PetDefinition* GetCurrentPetDefinition() const { return GetPetDefinition(GetCurrentPetId()); }
    OwnedPetData* GetPetDataById(int petId) const;
    /// None when no owned pet is selected.
    OwnedPetData* GetCurrentPetData() const;
    /// Owned.
    int GetCurrentPetXp() const;
    bool IsPetUnlocked(int petId) const { return GetPetDataById(petId) != nullptr; }

    int GetPetLevel(int petId) const;
    int GetCurrentPetLevel() const { return GetPetLevel(GetCurrentPetId()); }
    int GetPetEvolutionStage(int petId) const;
    int GetSelectedPetEvolutionStage() const { return GetPetEvolutionStage(GetCurrentPetId()); }
    /// Owned. The stage as counted from the level table itself.
    int GetPetCurrentEvolutionStage(int petId) const;
    /// The levels at which the pet evolves.
    const std::vector<int>& GetEvolutionStageUpInfo(int petId) const;
    std::vector<int> GetLockedPowerUpsLabelTexts(int petId) const { return GetEvolutionStageUpInfo(petId); }
    bool IsStageUpLevel(int level, int petId) const;
    /// Owned.
    bool IsNextStepAnEvolution(int petId) const;
    bool IsPetAfterEvolution(const OwnedPetData& pet) const;
    bool IsAnyPetAfterStageUp() const;
    /// Still false right after the very first evolution, so that its window can tell that it is the first.
    bool HasFirstEvolutionHappened() const;
    std::string GetPetSkinName(int petId) const;

    std::vector<int> GetPetLevelProgression(int petId) const;
    int GetCardsToReachNextLevel(int petId, int petLevel) const;
    int GetCardsToReachNextLevel(int petId) const { return GetCardsToReachNextLevel(petId, GetPetLevel(petId)); }
    /// Owned.
    int GetStageUpOrEvolveCost(int petId) const;
    /// Owned. True at the last level.
    bool CanAffordStageUpByPetId(int petId) const;
    /// Owned. Asks about the cards only.
    bool IsAnyStageUpAvailableFor(int petId, int pendingCardsCount = 0) const;
    std::vector<OwnedPetData*> GetPetsAvailableForStageUp(int pendingCardsCount = 0) const;
    /// Owned. Follows the pet's cards for as long as it is held. Set at the last level.
    std::shared_ptr<const Observable<bool>> IsLevelUpAvailableProperty(int petId) const;
    /// Owned. The power-up that the next stage-up unlocks once the cards for it are there, or -1.
    int GetPowerUpButtonIndexReadyToUnlock(int petId) const;

    /// None while one of the first lessons is being played.
    std::vector<PowerUp*> GetPetPowerUpsByPetId(int petId, int petStage) const;
    std::vector<PowerUp*> GetPetPowerUpsByPetId(int petId) const;
    /// Only the newest power-up's cooldown follows the level. An older one keeps the last that it had, and a locked one
    /// shows the first that it will have.
    TimeSpan GetPowerUpCooldownTimeByPetStage(int petId, int powerUpId, int level) const;
    TimeSpan GetPowerUpCooldownTime(int petId, int powerUpId) const;
    TimeSpan GetNextCooldownTimeForPowerup(int petId, int powerUpId) const;
    std::vector<TimeSpan> GetPowerUpCooldownTimes(int petId, int powerUpsCount) const;
    /// Owned. Negative while the power-up renews, and never below minus its cooldown: a use dated after the clock's
    /// time is moved back to it.
    TimeSpan GetRemainingTimeForPowerUpToRestore(int petId, int powerUpId) const;
    bool IsPowerUpReadyForUse(int petId, int powerUpId) const;
    /// Owned. Of the unlocked power-ups that are not ready.
    std::vector<TimeSpan> GetAllRemainingTimeForPowerUpToRestore(int petId) const;

    /// Leaves a pet that is owned already as it is.
    void AddPetToCollection(int petId, std::string name);
    void ChangePetName(int petId, std::string name);

    // For the debug options.
    void UnlockAllPets();
    void SetMaxLvlToAllPets();
    void UseAllPowerUpsFromAllPets();

private:
    const PetData& RowOf(int petId) const;
    OwnedPetData& Owned(int petId) const;
    bool IsPlayingALessonWithoutPowerUps() const;

    PlayerPets& _pets;
    const PetDefinitionGroup& _definitions;
    GameConfigModel& _config;
    PlayerResources& _resources;
    Scenes& _scenes;
    mutable bool _hasReportedMissingLevels = false;
    mutable std::vector<int> _reportedUndefinedPets;
};

void InstallPetRules(Scope& scope);

}  // namespace pawlora
