/*
 * Holds the reporting shared by both kinds of chest in a base class, and leaves to each derived
 * class the choice of the two gamestate numbers to watch. Initialize subscribes to the numbers,
 * and the private handlers turn their changes into signals. To add a kind of chest, derive a class
 * that passes its type and price and answers the two getters.
 */
#pragma once

#include "contracts/AnalyticsSignal.h"
#include "contracts/ChestType.h"
#include "engine/core/Scope.h"
#include "meta/rules/chests/ChestCurrencyNeedToOpen.h"

namespace engine {
class SecureSettings;
}

namespace pawlora {

class Gamestate;

/// Reports, once for each chest, that it can be opened and that it was claimed. A chest's id is the number of chests of
/// its kind opened before it.
class ChestAnalytics : public Object, public IInitializable {
public:
    // The enumerator's name is sent as the "Action" parameter, so renaming one changes what is
    // reported.
    enum class ChestAction { Complete, Claim };

    // This can't move into the constructor: it calls the pure virtual getters, which the derived
    // class answers only once the base has been built.
    void Initialize() override;

protected:
    ChestAnalytics(ChestType type, const IChestCurrencyNeedToOpen& price, Gamestate& gamestate, SignalBus& signals,
                   SecureSettings& store)
        : _gamestate(gamestate), _type(type), _price(price), _signals(signals), _store(store) {}

    // Virtual so that a kind of chest can send more on a claim. An override has to call this one
    // to keep the ordinary Claim signal.
    virtual void SendChestClaimedEvent(int chestId);
    void Fire(const char* eventName, AnalyticsEventCategory category, int chestId, ChestAction action);

    // Protected, because the derived getters read their numbers from it.
    Gamestate& _gamestate;

private:
    // Both getters must return observables that live in the gamestate, not temporaries, since
    // Initialize subscribes to what they return.
    virtual const Observable<int>& GetIdOfChestToOpen() const = 0;
    virtual const Observable<int>& GetResourceToOpenChest() const = 0;

    void OnResourceChanged(int amount);
    void OnCounterChanged(int openedChests);
    void SendChestAvailableToOpen(int chestId);
    void SendChestInteractionEvent(int chestId, ChestAction action);

    ChestType _type;
    IChestCurrencyNeedToOpen _price;
    SignalBus& _signals;
    SecureSettings& _store;
    // The count at the last change, which OnCounterChanged needs to tell a single opening from a
    // jump.
    int _openedChests = 0;
};

// Watches Stars for the currency and Chests for the count, and adds no signals of its own.
class StarChestAnalytics final : public ChestAnalytics {
public:
    StarChestAnalytics(StarChestCurrencyNeedToOpen& price, Gamestate& gamestate, SignalBus& signals,
                       SecureSettings& store)
        : ChestAnalytics(ChestType::STAR_CHEST, price, gamestate, signals, store) {}

private:
    const Observable<int>& GetIdOfChestToOpen() const override;
    const Observable<int>& GetResourceToOpenChest() const override;
};

/// The first animal chest also marks the end of the tutorial island.
class AnimalChestAnalytics final : public ChestAnalytics {
public:
    AnimalChestAnalytics(AnimalChestCurrencyNeedToOpen& price, Gamestate& gamestate, SignalBus& signals,
                         SecureSettings& store)
        : ChestAnalytics(ChestType::ANIMAL_CHEST, price, gamestate, signals, store) {}

private:
    void SendChestClaimedEvent(int chestId) override;
    const Observable<int>& GetIdOfChestToOpen() const override;
    const Observable<int>& GetResourceToOpenChest() const override;
};

}  // namespace pawlora
