#pragma once

#include <string>
#include <utility>
#include <vector>

#include "contracts/ChestType.h"
#include "state/ReactiveContainer.h"

namespace pawlora {

/// The player's currencies and counters. None has a bound: whoever spends checks first.
class PlayerResources final : public ReactiveContainer {
public:
    PlayerResources();

    /// Coins, gems or elixir; null for any other kind.
    ReactiveInt* GetResource(ChestItemType type);
    int GetItemAmount(ChestItemType type) const;
    void AddItemAmount(ChestItemType type, int amount);

    /// The amounts under the names that analytics reports.
    std::vector<std::pair<std::string, int>> GetPlayerResourceStatus() const;

    void ClearProperties();
    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);

    ReactiveInt Prestige;
    ReactiveInt Coins;
    ReactiveInt Gems;
    ReactiveInt Stars;
    ReactiveInt Chests;        ///< Star chests opened so far.
    ReactiveInt AnimalChests;  ///< Animal chests opened so far.
    ReactiveInt Elixir;
    ReactiveInt Keys;

    /// A reset or a document, rather than play, has changed the stars, the keys or the number of opened chests.
    engine::Event<> ChestProgressReplaced;
};

}  // namespace pawlora
