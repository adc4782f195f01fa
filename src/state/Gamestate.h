#pragma once

#include "state/PlayerPets.h"
#include "state/PlayerPetsResources.h"
#include "state/PlayerProgress.h"
#include "state/PlayerResources.h"

namespace pawlora {

/// The root of all that the player has. There is one for the whole run: documents are read into it in place.
class Gamestate final : public ReactiveContainer {
public:
    static constexpr const char* DEFAULT_PLAYER_NAME = "DefaultName";

    Gamestate(pawlora::PlayerResources& resources, pawlora::PlayerPets& pets, pawlora::PlayerProgress& progress,
              pawlora::PlayerPetsResources& petsResources);

    /// Back to a fresh player, but for the name.
    void Clear();

    engine::Json ToJson() const;
    /// What the document lacks stays as it is. A JsonError leaves what was read before it.
    void ReadJson(const engine::Json& json, KeyedLists mode);

    // These two publish nothing.
    ReactiveString PlayerName{DEFAULT_PLAYER_NAME};
    std::string UserID;  ///< The account that owns this state.

    pawlora::PlayerResources& PlayerResources;
    pawlora::PlayerPets& PlayerPets;
    pawlora::PlayerProgress& PlayerProgress;
    pawlora::PlayerPetsResources& PlayerPetsResources;

    /// Whether a change goes to the server. False exactly while the server's own copy is being read in.
    bool ShouldUpdateGamestate = true;
    /// Whether the next reply refreshes the counters on screen. Cleared by whoever animates a reward into them.
    bool ShouldUpdateCounters = true;
};

}  // namespace pawlora
