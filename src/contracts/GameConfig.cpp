/*
 * Converts the tuning to and from JSON. Each block writes and reads its own keys, so a key must be
 * spelled alike in both directions, and it is not always the member's name: LevelNumber travels as
 * "Stage". Durations travel as text, through a formatter and a parser that throws on malformed
 * input. The evolution levels are written, but on reading they are worked out from the level list.
 */
#include "contracts/GameConfig.h"

#include "engine/core/Strings.h"
#include "engine/json/Json.h"

namespace pawlora {

using engine::Json;
using engine::TimeSpan;

namespace {

constexpr size_t FractionDigits = 7;
// Keeps the tick count within 64 bits: a million days of 86,400 seconds, at ten million ticks
// each, come to 8.64e17, below the limit of about 9.2e18.
constexpr int MostDays = 1'000'000;

/// "[-][d.]hh:mm:ss[.fffffff]"
std::string DurationText(TimeSpan span) {
    // The sign is written once, in front, and the parts are formatted from the positive span, so
    // that none of them carries its own minus.
    if (span.Ticks < 0) return "-" + DurationText(-span);
    std::string text = span.Days() > 0 ? fmt::format("{}.", span.Days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    if (const int64_t fraction = span.Ticks % TimeSpan::TicksPerSecond) text += fmt::format(".{:07}", fraction);
    return text;
}

TimeSpan ParseDuration(std::string_view text) {
    const auto malformed = [text] { return engine::JsonError(fmt::format("\"{}\" is not a duration", text)); };
    const auto number = [&](std::string_view digits, int limit) -> int64_t {
        const std::optional<int> value = engine::ParseInt(digits);
        // The limit is exclusive: 59 minutes pass, 60 throw.
        if (!value || *value < 0 || *value >= limit) throw malformed();
        return *value;
    };

    const bool isNegative = text.starts_with('-');
    // The bool serves as an offset: 1 skips the minus, 0 skips nothing.
    const auto clock = engine::Split(text.substr(isNegative), ':');
    if (clock.size() != 3) throw malformed();
    const auto daysAndHours = engine::Split(clock[0], '.');
    const auto secondsAndFraction = engine::Split(clock[2], '.');
    if (daysAndHours.size() > 2 || secondsAndFraction.size() > 2) throw malformed();

    const int64_t days = daysAndHours.size() == 2 ? number(daysAndHours[0], MostDays) : 0;
    // Hours are the last part whether or not days precede them. "1.02:03:04" gives (24 + 2) * 60 +
    // 3 = 1563 minutes, and with the 4 seconds 93,784 seconds.
    const int64_t minutes = (days * 24 + number(daysAndHours.back(), 24)) * 60 + number(clock[1], 60);
    std::string fraction(secondsAndFraction.size() == 2 ? secondsAndFraction[1] : "");
    // Pads on the right, since ".5" means 5000000 ticks and not 5. Digits past the seventh are cut
    // off.
    fraction.resize(FractionDigits, '0');
    const int64_t ticks = (minutes * 60 + number(secondsAndFraction[0], 60)) * TimeSpan::TicksPerSecond +
                          number(fraction, TimeSpan::TicksPerSecond);
    return {isNegative ? -ticks : ticks};
}

// A block counts as empty when it equals a default-constructed one, so notification hours that are
// all 0 are written as null too.
template <class Block>
Json NullIfEmpty(const Block& block) {
    return block == Block{} ? Json() : Json(block);
}

}  // namespace

Json OSNotificationConfig::ToJson() const {
    return Json::Object({{"PeakHour", PeakHour},
                         {"HourBetweenNotification", HourBetweenNotification},
                         {"DoNotSendAfter", DoNotSendAfter},
                         {"DoNotSendBefore", DoNotSendBefore}});
}

void OSNotificationConfig::ReadJson(const Json& json) {
    json.Read("PeakHour", PeakHour);
    json.Read("HourBetweenNotification", HourBetweenNotification);
    json.Read("DoNotSendAfter", DoNotSendAfter);
    json.Read("DoNotSendBefore", DoNotSendBefore);
}

Json LevelUpInfo::ToJson() const {
    return Json::Object({{"Stage", LevelNumber},
                         {"CardsCountToReachNextStage", CardsRequired},
                         {"StageUpCost", CoinsRequired},
                         {"EnergyIncrease", EnergyIncrease},
                         {"MaxEnergy", EnergyMax},
                         {"IsEvolution", IsEvolution ? "1" : "0"},
                         {"LastUnlockedPowerUpRenewTime", DurationText(LastUnlockedPowerUpRenewTime)}});
}

void LevelUpInfo::ReadJson(const Json& json) {
    json.Read("Stage", LevelNumber);
    json.Read("CardsCountToReachNextStage", CardsRequired);
    json.Read("StageUpCost", CoinsRequired);
    json.Read("EnergyIncrease", EnergyIncrease);
    json.Read("MaxEnergy", EnergyMax);
    // Only the exact text "1" marks an evolution.
    IsEvolution = json.Get<std::string>("IsEvolution") == "1";
    if (std::string text; json.Read("LastUnlockedPowerUpRenewTime", text))
        LastUnlockedPowerUpRenewTime = ParseDuration(text);
}

Json PetData::ToJson() const {
    return Json::Object(
        {{"PetId", PetId}, {"LevelUpInfo", LevelUpInfos}, {"EvolutionStageInfos", EvolutionStageInfos}});
}

void PetData::ReadJson(const Json& json) {
    json.Read("PetId", PetId);
    json.Read("LevelUpInfo", LevelUpInfos);
    // The document's own list is ignored, so it cannot disagree with the levels. Clearing first
    // keeps a repeated read from appending duplicates.
    EvolutionStageInfos.clear();
    for (const LevelUpInfo& level : LevelUpInfos) {
        if (level.IsEvolution) EvolutionStageInfos.push_back(level.LevelNumber);
    }
}

Json OutOfMovesData::ToJson() const {
    return Json::Object({{"AmountOfMovesBought", AmountOfMovesBought}, {"Costs", Costs}});
}

void OutOfMovesData::ReadJson(const Json& json) {
    json.Read("AmountOfMovesBought", AmountOfMovesBought);
    json.Read("Costs", Costs);
}

Json GameConfig::ToJson() const {
    return Json::Object({{"Version", Version},
                         {"OSNotificationsConfig", NullIfEmpty(OSNotificationsConfig)},
                         {"PetsData", NullIfEmpty(Pets.PetsData)},
                         {"ShopProductsData", NullIfEmpty(ShopProductsDatas)},
                         {"OutOfMovesData", NullIfEmpty(OutOfMovesData)}});
}

void GameConfig::ReadJson(const Json& json) {
    json.Read("Version", Version);
    json.Read("OSNotificationsConfig", OSNotificationsConfig);
    json.Read("PetsData", Pets.PetsData);
    json.Read("ShopProductsData", ShopProductsDatas);
    json.Read("OutOfMovesData", OutOfMovesData);
}

}  // namespace pawlora
