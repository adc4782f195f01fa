#pragma once

#include <vector>

#include "contracts/Engine.h"

namespace pawlora {

class PlayerResources;

/// What a chest costs while the number of chests already opened lies in a range.
struct ChestCurrencyData {
    int NeedToOpen = 0;
    int ChestFrom = 0;
    int ChestTo = 0;

    void Describe(Fields& fields);
};

struct ChestsCurrencyNeedToOpenData {
    std::vector<ChestCurrencyData> ChestsCurrencyData;
};
struct StarChestCurrencyData : ChestsCurrencyNeedToOpenData {};
struct AnimalChestCurrencyData : ChestsCurrencyNeedToOpenData {};

/// The price of one kind of chest. It remembers which chest it was last asked about, so each user keeps its own copy.
class IChestCurrencyNeedToOpen {
public:
    int GetChestCurrencyNeedToOpen();
    /// Of the chest after the one that was last asked about, even if that has been opened since.
    int GetNextChestCurrencyNeedToOpen() const { return CostAt(_lastAskedCount + 1); }

protected:
    IChestCurrencyNeedToOpen(const ChestsCurrencyNeedToOpenData& table, const Observable<int>& openedChests,
                             int defaultCost)
        : _table(&table), _openedChests(&openedChests), _defaultCost(defaultCost) {}

private:
    int CostAt(int openedChests) const;

    const ChestsCurrencyNeedToOpenData* _table;
    const Observable<int>* _openedChests;
    int _defaultCost;
    int _lastAskedCount = -1;
};

class StarChestCurrencyNeedToOpen : public IChestCurrencyNeedToOpen {
public:
    static constexpr int DEFAULT_AMOUNT_OF_STARS_TO_OPEN_STAR_CHEST = 20;
    StarChestCurrencyNeedToOpen(const StarChestCurrencyData& table, PlayerResources& resources);
};

class AnimalChestCurrencyNeedToOpen : public IChestCurrencyNeedToOpen {
public:
    static constexpr int DEFAULT_AMOUNT_OF_KEYS_TO_OPEN_ANIMAL_CHEST = 1;
    AnimalChestCurrencyNeedToOpen(const AnimalChestCurrencyData& table, PlayerResources& resources);
};

}  // namespace pawlora
