/*
 * Writes a finished level's outcome and rewards as JSON text and rebuilds them from it, with the
 * rewards in the same order.
 */
#include "contracts/Reward.h"

#include "engine/json/Json.h"

namespace pawlora {

using engine::Json;

std::string ResultWindowData::ToJson() const {
    // Starts as an array, so that a level without rewards still gives a list.
    Json rewards = Json::Array();
    for (const Reward& reward : Rewards) {
        rewards.Push(
            Json::Object({{"Item", reward.Item}, {"Amount", reward.Amount}, {"Description", reward.Description}}));
    }
    return Json::Object({{"LevelWon", LevelWon}, {"Rewards", rewards}}).Dump();
}

ResultWindowData ResultWindowData::FromJson(std::string_view text) {
    const Json json = Json::Parse(text);
    ResultWindowData data{.LevelWon = json.Get<bool>("LevelWon")};
    for (const Json& reward : json["Rewards"].Items()) {
        // Filled by position, in Reward's order of declaration.
        data.Rewards.push_back(
            {reward.Get<ChestItemType>("Item"), reward.Get<int>("Amount"), reward.Get<std::string>("Description")});
    }
    return data;
}

}  // namespace pawlora
