/*
 * Prices a chest by how many of its kind were opened before, using a table of ranges; asking for
 * the current price also stores the count from which the next chest's price is worked out.
 */
#include "meta/rules/chests/ChestCurrencyNeedToOpen.h"

#include "state/PlayerResources.h"

namespace pawlora {

void ChestCurrencyData::Describe(Fields& fields) {
    fields("needToOpen", NeedToOpen);
    fields("from", ChestFrom);
    fields("to", ChestTo);
}

int IChestCurrencyNeedToOpen::GetChestCurrencyNeedToOpen() {
    _lastAskedCount = _openedChests->Value();
    return CostAt(_lastAskedCount);
}

// Both ends of a row are included and the first match wins. With rows 0 to 4 at 10 and 5 to 9 at
// 20, a count of 5 costs 20, and 12 fits no row and takes the last row's 20. The default serves
// only an empty table.
int IChestCurrencyNeedToOpen::CostAt(int openedChests) const {
    const std::vector<ChestCurrencyData>& rows = _table->ChestsCurrencyData;
    for (const ChestCurrencyData& row : rows) {
        if (row.ChestFrom <= openedChests && openedChests <= row.ChestTo) return row.NeedToOpen;
    }
    return rows.empty() ? _defaultCost : rows.back().NeedToOpen;
}

StarChestCurrencyNeedToOpen::StarChestCurrencyNeedToOpen(const StarChestCurrencyData& table, PlayerResources& resources)
    : IChestCurrencyNeedToOpen(table, resources.Chests, DEFAULT_AMOUNT_OF_STARS_TO_OPEN_STAR_CHEST) {}

AnimalChestCurrencyNeedToOpen::AnimalChestCurrencyNeedToOpen(const AnimalChestCurrencyData& table,
                                                             PlayerResources& resources)
    : IChestCurrencyNeedToOpen(table, resources.AnimalChests, DEFAULT_AMOUNT_OF_KEYS_TO_OPEN_ANIMAL_CHEST) {}

}  // namespace pawlora
