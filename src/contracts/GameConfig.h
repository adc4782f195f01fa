#pragma once

#include <vector>

#include "contracts/ShopProductsData.h"
#include "engine/core/DateTime.h"

namespace pawlora {

/// When local notifications may be sent, in hours.
struct OSNotificationConfig {
    int PeakHour = 0;                 ///< Of the daily notification.
    int HourBetweenNotification = 0;  ///< At the least, between two about power-ups.
    int DoNotSendAfter = 0;           ///< This hour of the day is too late already.
    int DoNotSendBefore = 0;          ///< This hour of the day is still too early.

    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);
    bool operator==(const OSNotificationConfig&) const = default;
};

/// One level of a pet.
struct LevelUpInfo {
    int LevelNumber = 0;
    int CardsRequired = 0;  ///< To reach this level from the one before.
    int CoinsRequired = 0;  ///< Likewise.
    int EnergyIncrease = 0;
    int EnergyMax = 0;
    bool IsEvolution = false;  ///< Reaching this level takes the pet to its next stage.
    engine::TimeSpan LastUnlockedPowerUpRenewTime{};

    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);
    bool operator==(const LevelUpInfo&) const = default;
};

struct PetData {
    int PetId = 0;
    std::vector<LevelUpInfo> LevelUpInfos{};  ///< Entry k describes level k + 1.
    std::vector<int> EvolutionStageInfos{};   ///< The levels that are evolutions, worked out on reading.

    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);
    bool operator==(const PetData&) const = default;
};

struct Pets {
    std::vector<PetData> PetsData{};  ///< A pet's row is found by position, not by its `PetId`.

    bool operator==(const Pets&) const = default;
};

struct OutOfMovesData {
    int AmountOfMovesBought = 0;
    std::vector<int> Costs{};  ///< In gems, of the first, second and later purchases within a level.

    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);
    bool operator==(const OutOfMovesData&) const = default;
};

/// The tuning that the game server can change without a new build. A missing block reads as an empty one, and an empty
/// one is written as null.
struct GameConfig {
    int Version = 0;
    OSNotificationConfig OSNotificationsConfig{};
    pawlora::Pets Pets{};
    ShopProductsData ShopProductsDatas{};
    pawlora::OutOfMovesData OutOfMovesData{};

    engine::Json ToJson() const;
    /// Fills in what the document has and keeps the rest. Throws JsonError for a value of the wrong kind.
    void ReadJson(const engine::Json& json);
    bool operator==(const GameConfig&) const = default;
};

}  // namespace pawlora
