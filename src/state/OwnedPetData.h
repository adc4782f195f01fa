#pragma once

#include <array>

#include "engine/core/DateTime.h"
#include "state/ReactiveContainer.h"

namespace pawlora {

/// One of the player's pets. Power-up indices are 0 to 2.
class OwnedPetData final : public ReactiveContainer {
public:
    OwnedPetData(int petId, std::string name, int cards, bool isNewPet, int level);

    void MarkPowerUpAsNewByIndex(int index);
    void RemoveNewMarkByIndex(int index);
    /// Starts the power-up's cooldown.
    void MarkPowerUpUsage(int index);
    /// A use dated after `now` (the clock was put back, or another device's runs ahead) is taken as made at `now`,
    /// so that its wait is the cooldown and runs down. Publishes a change when there was one.
    void KeepUsageDatesUpTo(engine::DateTime now);

    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);

    const int PetId;
    /// A localisation key, until the player confirms a name.
    ReactiveString Name;
    /// Collected towards the next level.
    ReactiveInt Cards;
    ReactiveInt Level;
    /// Obtained, and not looked at yet.
    ReactiveBool IsNewPet;
    /// The power-ups that the player has not seen since they were unlocked.
    engine::ObservableList<int> PowerUpsMarkedNew;
    /// In UTC. A power-up that was never used has the unset date, whose cooldown is long over.
    std::array<engine::DateTime, 3> PowerUpsUsageDates{};
};

}  // namespace pawlora
