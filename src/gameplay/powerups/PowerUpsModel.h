#pragma once

#include <array>
#include <vector>

#include "gameplay/powerups/PowerUpInstaller.h"

namespace pawlora {

class OwnedPetData;
class PetCollectionUtility;
class PlayerProgress;
class PlayerResources;
class PowerUp;

struct PowerUpFreeUsageData {
    bool IsReadyForUse = false;
    /// Negative while the cooldown runs.
    TimeSpan TimeRemaining;
};

/// The data behind one pet's three buttons. A use costs elixir, unless the power-up's cooldown has run out: then it is
/// free, and starts the cooldown again.
class PowerUpsModel {
public:
    static constexpr int POWERUPS_COUNT = 3;
    using FreeFlags = std::array<bool, POWERUPS_COUNT>;

    PowerUpsModel(PlayerResources& resources, PetCollectionUtility& pets, PowerUpInstaller::Settings& settings,
                  PlayerProgress& progress, SignalBus& signals)
        : _resources(resources), _pets(pets), _settings(settings), _progress(progress), _signals(signals) {}

    /// The pet must be owned.
    void SetupPropertiesByPetId(int petId);
    /// The only time that the free flags are read from the clock.
    void PrepareFreeData();
    void UpdatePropertiesFromPetDefinition();
    void SetIncomingPowerUpNumber();

    /// The unlocked ones.
    const std::vector<PowerUp*>& AvailablePowerUps() const { return _availablePowerUps; }
    const std::vector<PowerUp*>& AllPowerUps() const;
    PowerUp& GetPowerUpData(int index) const { return *AllPowerUps().at(index); }
    /// For a power-up that the pet is just being shown to gain.
    void MakeAvailable(int index);
    /// The locked button that the pet has the cards to unlock, or -1.
    int IncomingPowerUp() const { return _incomingPowerUp; }
    /// The pet levels that unlock the second and the third button.
    const std::vector<int>& LockedPowerUpLabels() const { return _lockedPowerUpLabels; }
    const ObservableList<int>& PowerUpIndexesMarkedNew() const;
    void MarkPowerUpAsNotNewByIndex(int index);

    const FreeFlags& GetPowerUpIndexesMarkedFree() const { return _free; }
    bool IsPowerUpReadyForUse(int index) const;
    /// One for each unlocked power-up.
    std::vector<PowerUpFreeUsageData> GetPowerUpFreeUsageData() const;
    void MarkFreePowerUp(int index) { _free.at(index) = true; }
    void UnmarkFreePowerUp(int index);
    void SetAllPowerupsFreeStatus(bool isFree) { _free.fill(isFree); }
    /// Whether the use in progress is a free one.
    bool GetFreePowerUpUsageInfo() const { return _wasFreePowerUpUsed; }
    void ResetFreePowerUpAnalyticsParameter() { _wasFreePowerUpUsed = false; }

    bool IsPowerUpAffordableByIndex(int index) const;
    /// What the player lacks.
    int GetEnergyNeededToUsePowerUp(int index) const;
    /// The two halves of paying for a use, in this order: the second clears the flag that the first looks at.
    void UseEnergy(int index);
    void UsePowerUp(int index);

    std::vector<TimeSpan> GetCooldownData() const;
    TimeSpan GetNextCooldownForPowerup(int index) const;
    /// How much the next level takes off the newest power-up's cooldown.
    TimeSpan GetStageUpCooldownDifference() const;
    int GetCurrentPetEvolutionStage() const;
    bool CanStageUpWithoutEvolution() const;

    bool IsElixirInfinite() const;
    bool IsEnergyCounterEnabled() const;
    bool IsPlusButtonActive() const { return !IsElixirInfinite(); }
    void SetTutorialIslandElixirConditions();
    void SetPostTutorialIslandElixirConditions();
    bool IsTutorialActive() const;

private:
    OwnedPetData& Pet() const;
    void SetElixir(int amount);

    PlayerResources& _resources;
    PetCollectionUtility& _pets;
    const PowerUpInstaller::Settings& _settings;
    PlayerProgress& _progress;
    SignalBus& _signals;

    int _petId = 0;
    std::vector<PowerUp*> _availablePowerUps;
    std::vector<int> _lockedPowerUpLabels;
    FreeFlags _free{};
    int _incomingPowerUp = -1;
    bool _wasFreePowerUpUsed = false;
};

}  // namespace pawlora
