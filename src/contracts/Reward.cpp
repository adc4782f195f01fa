#include "contracts/Reward.h"

#include <nlohmann/json.hpp>

namespace pawlora {

using Json = nlohmann::ordered_json;

std::string ResultWindowData::ToJson() const {
    Json rewards = Json::array();
    for (const Reward& reward : Rewards) {
        rewards.push_back({{"Item", reward.Item}, {"Amount", reward.Amount}, {"Description", reward.Description}});
    }
    return Json{{"LevelWon", LevelWon}, {"Rewards", rewards}}.dump();
}

ResultWindowData ResultWindowData::FromJson(std::string_view text) {
    const Json json = Json::parse(text);
    ResultWindowData data{.LevelWon = json.value("LevelWon", false)};
    for (const Json& reward : json.value("Rewards", Json())) {
        const Json description = reward.value("Description", Json());
        data.Rewards.push_back({reward.value("Item", ChestItemType::EMPTY), reward.value("Amount", 0),
                                description.is_null() ? "" : description.get<std::string>()});
    }
    return data;
}

}  // namespace pawlora
