/*
 * Splits the report of a tap into a shared part and a part that depends on the place. A view holds
 * the base type and calls its public, non-virtual SendAnalytics, while the private virtual BoardId
 * is the one point where the two final subclasses differ. Each object keeps references to
 * everything but the pet id, so those services must outlive it.
 */
#pragma once

#include <string>

#include "engine/core/SignalBus.h"

namespace pawlora {

class PawloraLevelDataUtility;
class PetCollectionUtility;
class PlayerPets;

/// Lets a pet view report a tap without knowing where it stands. A view's installer binds one of the two kinds:
///     scope.Bind<LobbyInteractionAnalytics>(petId).As<IPetInteractionAnalytics>();
class IPetInteractionAnalytics {
public:
    IPetInteractionAnalytics(int petId, engine::SignalBus& signals, PlayerPets& pets,
                             PetCollectionUtility& petCollection, PawloraLevelDataUtility& levels)
        : _levels(levels), _petId(petId), _signals(signals), _pets(pets), _petCollection(petCollection) {}
    virtual ~IPetInteractionAnalytics() = default;

    void SendAnalytics();

protected:
    // Protected so that a subclass's BoardId can consult the level; the other references stay
    // private to the base.
    PawloraLevelDataUtility& _levels;

private:
    virtual std::string BoardId() const = 0;

    int _petId;
    engine::SignalBus& _signals;
    PlayerPets& _pets;
    PetCollectionUtility& _petCollection;
};

class LobbyInteractionAnalytics final : public IPetInteractionAnalytics {
public:
    using IPetInteractionAnalytics::IPetInteractionAnalytics;

private:
    std::string BoardId() const override { return "lobby"; }
};

class GamePlayInteractionAnalytics final : public IPetInteractionAnalytics {
public:
    using IPetInteractionAnalytics::IPetInteractionAnalytics;

private:
    std::string BoardId() const override;
};

}  // namespace pawlora
