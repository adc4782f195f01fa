/*
 * Answers, for one pet, which power-ups are unlocked, which are free and what a use costs, by
 * joining the pet collection's rules with the player's elixir. SetupPropertiesByPetId has to come
 * first, as it stores the pet id that the later lookups rely on. The free flags are a snapshot
 * that the marking methods then edit. Elixir changes made here go through SetElixir, which also
 * signals the counters.
 */
#include "gameplay/powerups/PowerUpsModel.h"

#include <limits>

#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "contracts/TopBarSignals.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/rules/powerups/PowerUp.h"
#include "state/OwnedPetData.h"
#include "state/PlayerProgress.h"
#include "state/PlayerResources.h"

namespace pawlora {

void PowerUpsModel::SetupPropertiesByPetId(int petId) {
    if (!_pets.IsPetUnlocked(petId))
        throw std::invalid_argument(fmt::format("Pet {} is not one of the player's", petId));
    if (!_pets.CanBeShown(petId)) throw std::invalid_argument(fmt::format("Pet {} has no definition", petId));
    // Stored only once both checks have passed, so a rejected id leaves the model on its former
    // pet. The refresh methods below read this field.
    _petId = petId;
    PrepareFreeData();
    SetIncomingPowerUpNumber();
    _lockedPowerUpLabels = _pets.GetLockedPowerUpsLabelTexts(petId);
    UpdatePropertiesFromPetDefinition();
}

// Looked up on each call instead of kept, so a pet that is gone raises an exception rather than
// leaving a stale pointer.
OwnedPetData& PowerUpsModel::Pet() const {
    OwnedPetData* pet = _pets.GetPetDataById(_petId);
    if (!pet) throw std::logic_error(fmt::format("The player no longer owns pet {}", _petId));
    return *pet;
}

void PowerUpsModel::PrepareFreeData() {
    for (int index = 0; index < POWERUPS_COUNT; ++index) _free[index] = IsPowerUpReadyForUse(index);
}

void PowerUpsModel::UpdatePropertiesFromPetDefinition() {
    _availablePowerUps = _pets.GetPetPowerUpsByPetId(_petId);
}

void PowerUpsModel::SetIncomingPowerUpNumber() {
    _incomingPowerUp = _pets.GetPowerUpButtonIndexReadyToUnlock(_petId);
}

const std::vector<PowerUp*>& PowerUpsModel::AllPowerUps() const {
    return _pets.GetPetDefinition(_petId)->PetsStagePowerUPs;
}

// Fills the gap up to the index, not just the index itself: with one power-up available and index
// 2, it appends those at 1 and 2. An index already covered changes nothing.
void PowerUpsModel::MakeAvailable(int index) {
    while (std::ssize(_availablePowerUps) <= index)
        _availablePowerUps.push_back(&GetPowerUpData(_availablePowerUps.size()));
}

const ObservableList<int>& PowerUpsModel::PowerUpIndexesMarkedNew() const {
    return Pet().PowerUpsMarkedNew;
}

void PowerUpsModel::MarkPowerUpAsNotNewByIndex(int index) {
    Pet().RemoveNewMarkByIndex(index);
}

bool PowerUpsModel::IsPowerUpReadyForUse(int index) const {
    return _pets.IsPowerUpReadyForUse(_petId, index);
}

std::vector<PowerUpFreeUsageData> PowerUpsModel::GetPowerUpFreeUsageData() const {
    std::vector<PowerUpFreeUsageData> data;
    // The flag is the stored one, while the time is asked of the collection on each call, so a
    // cooldown that ends after setup does not turn the flag on by itself.
    for (int index = 0; index < std::ssize(_availablePowerUps); ++index) {
        data.push_back({_free.at(index), _pets.GetRemainingTimeForPowerUpToRestore(_petId, index)});
    }
    return data;
}

void PowerUpsModel::UnmarkFreePowerUp(int index) {
    _wasFreePowerUpUsed = true;
    if (index >= 0 && index < POWERUPS_COUNT) _free[index] = false;
}

// The free flag is tested first, so a free power-up passes without a look at its cost. Otherwise
// the index must be an unlocked one, or at() throws.
bool PowerUpsModel::IsPowerUpAffordableByIndex(int index) const {
    return _free.at(index) || _resources.Elixir.Value() >= _availablePowerUps.at(index)->EnergyCost;
}

// Zero or less when the player has enough: a cost of 30 gives 10 with 20 elixir, and -20 with 50.
// The free flag plays no part.
int PowerUpsModel::GetEnergyNeededToUsePowerUp(int index) const {
    return _availablePowerUps.at(index)->EnergyCost - _resources.Elixir.Value();
}

void PowerUpsModel::UseEnergy(int index) {
    if (_free.at(index) || IsElixirInfinite()) return;
    SetElixir(_resources.Elixir.Value() - _availablePowerUps.at(index)->EnergyCost);
}

void PowerUpsModel::UsePowerUp(int index) {
    // As after a swap, boosters that the last match made are no longer too young to be hit.
    ++SessionInfo::current()->rule->matchDate;
    // A paid use ends here, so it does not restart the cooldown.
    if (!_free.at(index)) return;
    Pet().MarkPowerUpUsage(index);
    UnmarkFreePowerUp(index);
}

std::vector<TimeSpan> PowerUpsModel::GetCooldownData() const {
    return _pets.GetPowerUpCooldownTimes(_petId, POWERUPS_COUNT);
}

TimeSpan PowerUpsModel::GetNextCooldownForPowerup(int index) const {
    return _pets.GetNextCooldownTimeForPowerup(_petId, index);
}

// The evolution stage serves as the index of the newest power-up. A cooldown of 60 minutes that
// would become 50 gives 10.
TimeSpan PowerUpsModel::GetStageUpCooldownDifference() const {
    const int newest = GetCurrentPetEvolutionStage();
    return _pets.GetPowerUpCooldownTime(_petId, newest) - GetNextCooldownForPowerup(newest);
}

int PowerUpsModel::GetCurrentPetEvolutionStage() const {
    return _pets.GetPetEvolutionStage(_petId);
}

bool PowerUpsModel::CanStageUpWithoutEvolution() const {
    return _pets.IsAnyStageUpAvailableFor(_petId) && !_pets.IsNextStepAnEvolution(_petId);
}

bool PowerUpsModel::IsElixirInfinite() const {
    return _progress.NextLevelNumber.Value() == _settings.InfiniteElixirLevel;
}

// Starts at the same level as the infinite elixir but does not end with it: with a setting of 10,
// level 9 has neither, level 10 has both, and level 11 has only the counter.
bool PowerUpsModel::IsEnergyCounterEnabled() const {
    return _progress.NextLevelNumber.Value() >= _settings.InfiniteElixirLevel;
}

void PowerUpsModel::SetTutorialIslandElixirConditions() {
    if (!IsElixirInfinite()) return;
    SetElixir(std::numeric_limits<int>::max());
    // With no flag set, UsePowerUp stops before it marks a usage, so uses in this level start no
    // cooldown.
    SetAllPowerupsFreeStatus(false);
}

// Has to run while the next level number is still the infinite one; after that it does nothing,
// and the huge amount would stay.
void PowerUpsModel::SetPostTutorialIslandElixirConditions() {
    if (IsElixirInfinite()) SetElixir(0);
}

bool PowerUpsModel::IsTutorialActive() const {
    return SessionInfo::current() && SessionInfo::current()->TutorialActive.Value();
}

void PowerUpsModel::SetElixir(int amount) {
    _resources.Elixir.Set(amount);
    _signals.Fire<UpdateCountersSignal>();
}

}  // namespace pawlora
