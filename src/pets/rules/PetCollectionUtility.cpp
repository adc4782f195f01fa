/*
 * Holds the rules for pets: it reads levels, costs, evolutions and cooldowns from the game
 * configuration and applies them to the pets the player owns. Table lookups go through RowOf,
 * which gives a row even for an unknown id. Lookups that need an owned pet go through Owned, which
 * throws without one, whereas GetPetLevel counts a missing pet as level 1. Stages and costs are
 * worked out at each call, so a change of level or configuration shows at once.
 */
#include "pets/rules/PetCollectionUtility.h"

#include <algorithm>

#include "app/config/GameConfigModel.h"
#include "board/session/SessionInfo.h"
#include "state/PlayerPets.h"
#include "state/PlayerResources.h"

namespace pawlora {

namespace {

constexpr int LastLessonWithoutPowerUps = 4;
constexpr int PowerUpsPerPet = 3;

template <class T>
const T& AtClamped(const std::vector<T>& items, int index) {
    // The list must not be empty, as the upper bound would then be -1. With 3 items, index 7 gives
    // the last and index -2 the first.
    return items[std::clamp<int>(index, 0, std::ssize(items) - 1)];
}

// Keeps the flag and the object its subscription hangs on in one allocation, so that neither
// outlives the other.
struct FollowedFlag final : Object {
    Observable<bool> Flag;
};

}  // namespace

PetCollectionUtility::PetCollectionUtility(PlayerPets& pets, PetDefinitionGroup& definitions, GameConfigModel& config,
                                           PlayerResources& resources, Scenes& scenes)
    : _pets(pets), _definitions(definitions), _config(config), _resources(resources), _scenes(scenes) {
    _pets.SetSelectionRule([this](int petId) { return CanBeShown(petId); });
}

PetCollectionUtility::~PetCollectionUtility() {
    // The rule captures this, and the pets are only borrowed here, so leaving it in place would
    // let them call into a destroyed object.
    _pets.SetSelectionRule(nullptr);
}

// Rows go by position. A pet without one borrows the first; with no levels at all it can never grow.
const PetData& PetCollectionUtility::RowOf(int petId) const {
    // Static because a reference to it is returned.
    static const PetData noLevels;
    const std::vector<PetData>& rows = _config.GameConfig().Pets.PetsData;
    // With 3 rows, ids 0 to 2 get their own, while 5 and -1 get row 0.
    const PetData& row = rows.empty() ? noLevels : rows[petId >= 0 && petId < std::ssize(rows) ? petId : 0];
    // The flag is set only once an empty table is met. After that the error stays silent for every
    // pet, not just for this one.
    if (row.LevelUpInfos.empty() && !std::exchange(_hasReportedMissingLevels, true)) {
        Log::Error("The game configuration has no level table for pet {}", petId);
    }
    return row;
}

OwnedPetData& PetCollectionUtility::Owned(int petId) const {
    OwnedPetData* pet = GetPetDataById(petId);
    if (!pet) throw std::logic_error(fmt::format("The player does not own pet {}", petId));
    return *pet;
}

const PetDefinition* PetCollectionUtility::GetPetDefinition(int petId) const {
    const auto found = std::ranges::find(_definitions.Pets, petId, &PetDefinition::PetId);
    return found == _definitions.Pets.end() ? nullptr : &*found;
}

bool PetCollectionUtility::CanBeShown(int petId) const {
    if (petId < 0) return false;
    if (GetPetDefinition(petId)) return true;
    // This is asked again and again, also as the selection rule, so each undefined id is
    // remembered and warned about once.
    if (std::ranges::find(_reportedUndefinedPets, petId) == _reportedUndefinedPets.end()) {
        _reportedUndefinedPets.push_back(petId);
        Log::Warning("Pet {} has no definition and is shown nowhere", petId);
    }
    return false;
}

int PetCollectionUtility::GetCurrentPetId() const {
    return _pets.SelectedPetId().Value();
}

OwnedPetData* PetCollectionUtility::GetPetDataById(int petId) const {
    return _pets.GetPetById(petId);
}

OwnedPetData* PetCollectionUtility::GetCurrentPetData() const {
    return _pets.GetCurrentPet();
}

int PetCollectionUtility::GetCurrentPetXp() const {
    return Owned(GetCurrentPetId()).Cards.Value();
}

int PetCollectionUtility::GetPetLevel(int petId) const {
    const OwnedPetData* pet = GetPetDataById(petId);
    return pet ? pet->Level.Value() : 1;
}

int PetCollectionUtility::GetPetEvolutionStage(int petId) const {
    const std::vector<int>& evolutions = GetEvolutionStageUpInfo(petId);
    const int level = GetPetLevel(petId);
    // The index of the first evolution level above the pet's level is the number already reached,
    // provided the list is ascending. With evolutions at 5 and 10, level 4 gives 0, level 7 gives
    // 1 and level 10 gives 2.
    return std::ranges::find_if(evolutions, [level](int at) { return at > level; }) - evolutions.begin();
}

int PetCollectionUtility::GetPetCurrentEvolutionStage(int petId) const {
    const int level = Owned(petId).Level.Value();
    // Counts the flagged rows of the level table, whereas GetPetEvolutionStage reads the separate
    // list of evolution levels.
    return std::ranges::count_if(RowOf(petId).LevelUpInfos, [level](const LevelUpInfo& info) {
        return info.IsEvolution && info.LevelNumber <= level;
    });
}

const std::vector<int>& PetCollectionUtility::GetEvolutionStageUpInfo(int petId) const {
    return RowOf(petId).EvolutionStageInfos;
}

bool PetCollectionUtility::IsStageUpLevel(int level, int petId) const {
    return std::ranges::count(GetEvolutionStageUpInfo(petId), level) > 0;
}

bool PetCollectionUtility::IsNextStepAnEvolution(int petId) const {
    return IsStageUpLevel(Owned(petId).Level.Value() + 1, petId);
}

bool PetCollectionUtility::IsPetAfterEvolution(const OwnedPetData& pet) const {
    return std::ranges::any_of(GetEvolutionStageUpInfo(pet.PetId), [&](int at) { return pet.Level.Value() >= at; });
}

bool PetCollectionUtility::IsAnyPetAfterStageUp() const {
    return std::ranges::any_of(_pets.OwnedPets, [](OwnedPetData* pet) { return pet->Level.Value() > 1; });
}

bool PetCollectionUtility::HasFirstEvolutionHappened() const {
    int evolutions = 0;
    for (OwnedPetData* pet : _pets.OwnedPets) evolutions += GetPetEvolutionStage(pet->PetId);
    // Stages are summed over all owned pets. A single pet at stage 1 gives 1 and so false; two
    // such pets, or one at stage 2, give true.
    return evolutions > 1;
}

std::string PetCollectionUtility::GetPetSkinName(int petId) const {
    // Skins are numbered from 1, so a pet at stage 0 gets the suffix 1.
    return SKIN + std::to_string(GetPetEvolutionStage(petId) + 1);
}

std::vector<int> PetCollectionUtility::GetPetLevelProgression(int petId) const {
    std::vector<int> cards;
    for (const LevelUpInfo& info : RowOf(petId).LevelUpInfos) cards.push_back(info.CardsRequired);
    return cards;
}

int PetCollectionUtility::GetCardsToReachNextLevel(int petId, int petLevel) const {
    const std::vector<LevelUpInfo>& levels = RowOf(petId).LevelUpInfos;
    // The level serves as the index of the next level's row, since level 1 sits at index 0. With
    // 10 rows, level 9 reads index 9 and level 10 has nothing left to reach.
    if (levels.empty() || petLevel >= std::ssize(levels)) return NoNextLevel;
    return AtClamped(levels, petLevel).CardsRequired;
}

int PetCollectionUtility::GetStageUpOrEvolveCost(int petId) const {
    const std::vector<LevelUpInfo>& levels = RowOf(petId).LevelUpInfos;
    // Keeps a negative level from becoming a negative index below.
    const int level = std::max(Owned(petId).Level.Value(), 0);
    if (level >= std::ssize(levels)) return NoNextLevel;
    const auto next = std::ranges::find(levels, level + 1, &LevelUpInfo::LevelNumber);
    // The row is sought by its number first. At level 3 that is LevelNumber 4; if no row carries
    // it, the row at index 3 stands in, which the check above keeps within the table.
    return (next == levels.end() ? levels[level] : *next).CoinsRequired;
}

bool PetCollectionUtility::CanAffordStageUpByPetId(int petId) const {
    return _resources.Coins.Value() >= GetStageUpOrEvolveCost(petId);
}

bool PetCollectionUtility::IsAnyStageUpAvailableFor(int petId, int pendingCardsCount) const {
    // Widened before adding, so that a large pending count can't overflow an int.
    const int64_t cards = int64_t{Owned(petId).Cards.Value()} + pendingCardsCount;
    const int needed = GetCardsToReachNextLevel(petId);
    // NoNextLevel is a marker and not a number of cards, so it is ruled out before the comparison.
    return needed != NoNextLevel && cards >= needed;
}

std::vector<OwnedPetData*> PetCollectionUtility::GetPetsAvailableForStageUp(int pendingCardsCount) const {
    std::vector<OwnedPetData*> ready;
    for (OwnedPetData* pet : _pets.OwnedPets) {
        if (!CanBeShown(pet->PetId)) continue;
        // Both are needed: the first looks at coins alone, the second at cards alone.
        if (CanAffordStageUpByPetId(pet->PetId) && IsAnyStageUpAvailableFor(pet->PetId, pendingCardsCount)) {
            ready.push_back(pet);
        }
    }
    return ready;
}

std::shared_ptr<const Observable<bool>> PetCollectionUtility::IsLevelUpAvailableProperty(int petId) const {
    const auto follower = std::make_shared<FollowedFlag>();
    // The callback captures this and runs whenever the subscription fires, so the returned pointer
    // must not be kept beyond this object's life.
    Owned(petId).Cards.Subscribe(*follower, [this, petId, &flag = follower->Flag](int cards) {
        flag.Set(cards >= GetCardsToReachNextLevel(petId));
    });
    // Points at the flag but shares ownership of the whole follower, so the subscription's owner
    // lives as long as the caller holds the result.
    return {follower, &follower->Flag};
}

int PetCollectionUtility::GetPowerUpButtonIndexReadyToUnlock(int petId) const {
    if (!IsAnyStageUpAvailableFor(petId)) return -1;
    const std::vector<int>& evolutions = GetEvolutionStageUpInfo(petId);
    const auto next = std::ranges::find(evolutions, GetPetLevel(petId) + 1);
    // Button 0 needs no evolution, hence the 1 added. With evolutions at 5 and 10, a pet at level
    // 9 with enough cards gives 2, while one at level 7 gives -1 because level 8 unlocks nothing.
    return next == evolutions.end() ? -1 : next - evolutions.begin() + 1;
}

// The last session lingers after its scene has closed, and must not hide the power-ups on the home screens.
bool PetCollectionUtility::IsPlayingALessonWithoutPowerUps() const {
    // The session is tested before its level is read, as there may be none. Level 4 still plays
    // without power-ups and level 5 has them.
    return SessionInfo::current() && _scenes.IsOpen("Gameplay") &&
           SessionInfo::current()->level() <= LastLessonWithoutPowerUps;
}

std::vector<PowerUp*> PetCollectionUtility::GetPetPowerUpsByPetId(int petId, int petStage) const {
    const PetDefinition* definition = GetPetDefinition(petId);
    if (!definition || IsPlayingALessonWithoutPowerUps()) return {};
    return definition->GetPowerUpsByStage(petStage);
}

std::vector<PowerUp*> PetCollectionUtility::GetPetPowerUpsByPetId(int petId) const {
    return GetPetPowerUpsByPetId(petId, GetPetEvolutionStage(petId));
}

TimeSpan PetCollectionUtility::GetPowerUpCooldownTimeByPetStage(int petId, int powerUpId, int level) const {
    const PetData& row = RowOf(petId);
    if (row.LevelUpInfos.empty()) return {};

    const int newest = GetPetEvolutionStage(petId);
    // Only the newest power-up follows the given level. An older one stays at the last level
    // before the next evolution, and a locked one shows the level that unlocks it. With evolutions
    // at 5 and 10 and a pet at level 7, power-up 0 uses level 4, power-up 1 level 7 and power-up 2
    // level 10. Without evolution levels there is nothing to look up, and the given level stands.
    if (powerUpId != newest && !row.EvolutionStageInfos.empty()) {
        level = powerUpId < newest ? AtClamped(row.EvolutionStageInfos, powerUpId) - 1
                                   : AtClamped(row.EvolutionStageInfos, powerUpId - 1);
    }
    // Levels start at 1 and rows at 0, so level 4 reads index 3.
    return AtClamped(row.LevelUpInfos, std::max(level, 1) - 1).LastUnlockedPowerUpRenewTime;
}

TimeSpan PetCollectionUtility::GetPowerUpCooldownTime(int petId, int powerUpId) const {
    return GetPowerUpCooldownTimeByPetStage(petId, powerUpId, GetPetLevel(petId));
}

TimeSpan PetCollectionUtility::GetNextCooldownTimeForPowerup(int petId, int powerUpId) const {
    return GetPowerUpCooldownTimeByPetStage(petId, powerUpId, GetPetLevel(petId) + 1);
}

std::vector<TimeSpan> PetCollectionUtility::GetPowerUpCooldownTimes(int petId, int powerUpsCount) const {
    std::vector<TimeSpan> cooldowns;
    for (int id = 0; id < powerUpsCount; ++id) cooldowns.push_back(GetPowerUpCooldownTime(petId, id));
    return cooldowns;
}

TimeSpan PetCollectionUtility::GetRemainingTimeForPowerUpToRestore(int petId, int powerUpId) const {
    const DateTime lastUse = Owned(petId).PowerUpsUsageDates.at(powerUpId);
    // Negative while the power-up renews and positive once it is ready. With a cooldown of 30
    // minutes, a use 10 minutes ago gives -20 and one 45 minutes ago gives 15.
    return Time::UtcNow() - lastUse - GetPowerUpCooldownTime(petId, powerUpId);
}

bool PetCollectionUtility::IsPowerUpReadyForUse(int petId, int powerUpId) const {
    return GetRemainingTimeForPowerUpToRestore(petId, powerUpId) > TimeSpan{};
}

std::vector<TimeSpan> PetCollectionUtility::GetAllRemainingTimeForPowerUpToRestore(int petId) const {
    std::vector<TimeSpan> renewing;
    // Stage 0 already has one power-up, hence the 1 added. The cap matters from stage 3 on, which
    // would otherwise ask for a fourth.
    const int unlocked = std::min(GetPetEvolutionStage(petId) + 1, PowerUpsPerPet);
    for (int id = 0; id < unlocked; ++id) {
        const TimeSpan remaining = GetRemainingTimeForPowerUpToRestore(petId, id);
        // Zero counts as still renewing, in step with IsPowerUpReadyForUse. Ready power-ups are
        // left out, so a position in the result is not a power-up's id.
        if (remaining <= TimeSpan{}) renewing.push_back(remaining);
    }
    return renewing;
}

void PetCollectionUtility::AddPetToCollection(int petId, std::string name) {
    // A pet already owned is left alone, which keeps its name, cards and level.
    if (!_pets.HasPet(petId)) _pets.AddOwnedPet(std::make_unique<OwnedPetData>(petId, std::move(name), 0, true, 1));
}

void PetCollectionUtility::ChangePetName(int petId, std::string name) {
    if (OwnedPetData* pet = GetPetDataById(petId)) pet->Name.Set(std::move(name));
}

void PetCollectionUtility::UnlockAllPets() {
    Guarded(nullptr, [this] {
        for (const PetDefinition& pet : _definitions.Pets) {
            if (pet.Skeleton && !IsPetUnlocked(pet.PetId)) AddPetToCollection(pet.PetId, "newName");
        }
    });
}

void PetCollectionUtility::SetMaxLvlToAllPets() {
    for (OwnedPetData* pet : _pets.OwnedPets) {
        const std::vector<LevelUpInfo>& levels = RowOf(pet->PetId).LevelUpInfos;
        // Takes the highest LevelNumber and not the number of rows, as the two can differ. A pet
        // with an empty table keeps its level, since an empty range has no maximum.
        if (!levels.empty()) pet->Level.Set(std::ranges::max(levels, {}, &LevelUpInfo::LevelNumber).LevelNumber);
    }
}

void PetCollectionUtility::UseAllPowerUpsFromAllPets() {
    for (OwnedPetData* pet : _pets.OwnedPets) {
        // Marks all three, including those the pet hasn't unlocked yet.
        for (int id = 0; id < PowerUpsPerPet; ++id) pet->MarkPowerUpUsage(id);
    }
}

// NonLazy matters because the constructor sets the selection rule; if the utility were made at its
// first use, selections would go unchecked until then.
void InstallPetRules(Scope& scope) {
    scope.BindFactory<PetDefinitionGroup>(
        [] { return std::make_unique<PetDefinitionGroup>(LoadData<PetDefinitionGroup>("Config/Pets.xml")); });
    // Started after the gamestate has been loaded, so that a selection that its rule replaces is saved and sent.
    scope.Bind<PetCollectionUtility>().NonLazy();
}

}  // namespace pawlora
