/*
 * Holds the player's counters and treats them alike through one table of names and member
 * pointers. The constructor, the reset and both JSON directions walk that table, while access by
 * chest item kind goes through a separate switch. A reset or a document that alters the chest
 * progress also raises an event of its own, after all counters have been handled.
 */
#include "state/PlayerResources.h"

#include "engine/json/Json.h"

namespace pawlora {
namespace {

using Counter = ReactiveInt PlayerResources::*;

// A counter missing from this table would not publish, be reset, be saved or be read. The names
// are the keys in the document, so renaming one makes existing saves lose that value.
constexpr std::pair<std::string_view, Counter> Counters[] = {
    {"Prestige", &PlayerResources::Prestige}, {"Coins", &PlayerResources::Coins},
    {"Gems", &PlayerResources::Gems},         {"Stars", &PlayerResources::Stars},
    {"Chests", &PlayerResources::Chests},     {"AnimalChests", &PlayerResources::AnimalChests},
    {"Elixir", &PlayerResources::Elixir},     {"Keys", &PlayerResources::Keys},
};

Counter CounterOf(ChestItemType type) {
    switch (type) {
        case ChestItemType::SOFT_CURRENCY: return &PlayerResources::Coins;
        case ChestItemType::HARD_CURRENCY: return &PlayerResources::Gems;
        case ChestItemType::ELIXIR: return &PlayerResources::Elixir;
        // A null member pointer means that the kind has no counter here. Callers must test it,
        // since applying it to an object is undefined behaviour.
        default: return nullptr;
    }
}

// Coins, gems, elixir and prestige are left out, so a change to those alone does not raise
// ChestProgressReplaced.
std::array<int, 4> ChestProgressOf(const PlayerResources& resources) {
    return {resources.Stars.Value(), resources.Keys.Value(), resources.Chests.Value(), resources.AnimalChests.Value()};
}

}  // namespace

PlayerResources::PlayerResources() {
    for (const auto& [name, counter] : Counters) SubscribeToObject(this->*counter);
}

ReactiveInt* PlayerResources::GetResource(ChestItemType type) {
    const Counter counter = CounterOf(type);
    return counter ? &(this->*counter) : nullptr;
}

int PlayerResources::GetItemAmount(ChestItemType type) const {
    const Counter counter = CounterOf(type);
    return counter ? (this->*counter).Value() : 0;
}

void PlayerResources::AddItemAmount(ChestItemType type, int amount) {
    // A kind without a counter is ignored. A negative amount subtracts, with no floor: 40 coins
    // and -50 give -10.
    if (ReactiveInt* resource = GetResource(type)) resource->Set(resource->Value() + amount);
}

std::vector<std::pair<std::string, int>> PlayerResources::GetPlayerResourceStatus() const {
    return {{"SC", Coins.Value()},
            {"HC", Gems.Value()},
            {"Energy", Elixir.Value()},
            {"Stars", Stars.Value()},
            {"Keys", Keys.Value()}};
}

void PlayerResources::ClearProperties() {
    // The values are copied before the loop and compared after it, so the event comes at most once
    // and its handlers see the final counters. With 7 stars before, the reset raises it; with all
    // four at 0 already, it does not.
    const auto before = ChestProgressOf(*this);
    for (const auto& [name, counter] : Counters) (this->*counter).Set(0);
    if (ChestProgressOf(*this) != before) ChestProgressReplaced.Invoke();
}

engine::Json PlayerResources::ToJson() const {
    engine::Json json;
    for (const auto& [name, counter] : Counters) json.Set(name, (this->*counter).Value());
    return json;
}

void PlayerResources::ReadJson(const engine::Json& json) {
    const auto before = ChestProgressOf(*this);
    // A key that the document lacks leaves its counter as it was, and so does not count as a
    // change below.
    for (const auto& [name, counter] : Counters) ReactiveConverter::ReadJson(json, name, this->*counter);
    if (ChestProgressOf(*this) != before) ChestProgressReplaced.Invoke();
}

}  // namespace pawlora
