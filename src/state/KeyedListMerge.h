#pragma once

#include <algorithm>
#include <vector>

#include "engine/json/Json.h"
#include "state/ReactiveContainer.h"

namespace pawlora {

/// Reads a document's list of records into the held one. When merging, each held record is filled in place from the
/// first unused item with its `PetId`. Items that are left over go to `append`, in order. Nothing is ever removed.
template <class Record, class Append>
void ReadKeyedList(const engine::Json& list, KeyedLists mode, const std::vector<Record*> held, Append append) {
    struct Item {
        int Key;
        const engine::Json* Value;
    };
    const bool isMerge = mode == KeyedLists::Merge && !held.empty();

    std::vector<Item> unused;
    for (const engine::Json& item : list.Items()) {
        if (!item.IsObject() || (isMerge && !item.Find("PetId"))) throw engine::JsonError("a record has no PetId");
        unused.push_back({item.Get<int>("PetId"), &item});
    }
    if (isMerge) {
        for (Record* record : held) {
            const auto match = std::ranges::find(unused, record->PetId, &Item::Key);
            if (match == unused.end()) continue;
            record->ReadJson(*match->Value);
            unused.erase(match);
        }
    }
    for (const Item& item : unused) append(item.Key, *item.Value);
}

}  // namespace pawlora
