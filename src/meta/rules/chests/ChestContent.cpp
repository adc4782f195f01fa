/*
 * Reads chest item data and deals out chest contents in a fixed cycle. The place in the cycle
 * comes from the player's count of opened chests, which Create raises by one each time. That same
 * count also sets the price of a chest.
 */
#include "meta/rules/chests/ChestContent.h"

#include <algorithm>

#include "meta/rules/Earn.h"
#include "state/PlayerResources.h"

namespace pawlora {

void ChestItemData::ChestItemTypeDefinition::ResourceItem::Describe(Fields& fields) {
    fields("type", Type);
    fields("icon", Icon);
    fields("iconNoShadow", IconNoShadow);
    fields("name", NameIds);
    fields("sound", Sound);
}

// The pointer leads into Definitions and holds only until that vector changes; null means there is
// no entry for the type.
auto ChestItemData::ChestItemTypeDefinition::GetItem(ChestItemType type) const -> const ResourceItem* {
    const auto found = std::ranges::find(Definitions, type, &ResourceItem::Type);
    return found == Definitions.end() ? nullptr : &*found;
}

void ChestItemData::Describe(Fields& fields) {
    fields("type", Type);
    fields("amount", Amount);
    fields("pet", Id);
    fields("currentPet", UseCurrentPet);
}

ChestContent ChestContentFactory::Create() {
    // The count is read before it is raised: with 3 contents and 4 chests opened, this one gets
    // index 4 % 3 = 1. A negative count is taken as 0, since as size_t it would become huge.
    const size_t opened = std::max(_openedChests.Value(), 0);
    Earn(_openedChests, 1);
    if (_contents.empty()) {
        Log::Warning("There are no contents to fill this chest with");
        return {};
    }
    return _contents[opened % _contents.size()];
}

// The base keeps a reference to settings.ChestContents, so the settings must outlive the factory.
StarChestContentFactory::StarChestContentFactory(const Settings& settings, PlayerResources& resources)
    : ChestContentFactory(settings.ChestContents, resources.Chests) {}

AnimalChestContentFactory::AnimalChestContentFactory(const Settings& settings, PlayerResources& resources)
    : ChestContentFactory(settings.ChestContents, resources.AnimalChests) {}

}  // namespace pawlora
