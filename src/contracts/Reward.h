#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/ChestType.h"

namespace pawlora {

/// One thing that a level pays.
struct Reward {
    ChestItemType Item{};
    int Amount = 0;
    std::string Description{};  ///< The localisation key of its caption, if it has one.

    bool operator==(const Reward&) const = default;
};

/// The data text of `WindowType::RESULT_WINDOW`.
struct ResultWindowData {
    bool LevelWon = false;
    std::vector<Reward> Rewards{};

    std::string ToJson() const;
    /// The data text of a level that ends, won or not, with these rewards.
    static std::string SerializeData(bool levelWon, std::vector<Reward> rewards) {
        return ResultWindowData{levelWon, std::move(rewards)}.ToJson();
    }

    /// Throws if the text is not the JSON of such a record.
    static ResultWindowData FromJson(std::string_view text);
};

}  // namespace pawlora
