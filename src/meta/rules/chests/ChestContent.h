#pragma once

#include <string>
#include <vector>

#include "contracts/ChestType.h"
#include "contracts/Engine.h"

namespace pawlora {

class PlayerResources;

struct ChestItemData {
    /// How each kind of item looks and sounds.
    struct ChestItemTypeDefinition {
        struct ResourceItem {
            ChestItemType Type{};
            std::string Icon;
            std::string IconNoShadow;
            std::string NameIds;
            std::string Sound;

            void Describe(Fields& fields);
        };

        std::vector<ResourceItem> Definitions;

        const ResourceItem* GetItem(ChestItemType type) const;
        void Describe(Fields& fields) { fields("item", Definitions); }
    };

    ChestItemType Type{};
    int Amount = 0;
    /// Whose cards these are, unless they are the current pet's.
    int Id = 0;
    bool UseCurrentPet = false;

    void Describe(Fields& fields);
};

struct ChestContent {
    std::vector<ChestItemData> Items;

    void Describe(Fields& fields) { fields("item", Items); }
};

/// Deals out a cycle of contents, one to each chest.
class ChestContentFactory {
public:
    /// The next content. The chest counts as opened.
    ChestContent Create();

protected:
    ChestContentFactory(const std::vector<ChestContent>& contents, Observable<int>& openedChests)
        : _contents(contents), _openedChests(openedChests) {}

private:
    const std::vector<ChestContent>& _contents;
    Observable<int>& _openedChests;
};

class StarChestContentFactory : public ChestContentFactory {
public:
    struct Settings {
        std::vector<ChestContent> ChestContents;
    };
    StarChestContentFactory(const Settings& settings, PlayerResources& resources);
};

class AnimalChestContentFactory : public ChestContentFactory {
public:
    struct Settings {
        std::vector<ChestContent> ChestContents;
    };
    AnimalChestContentFactory(const Settings& settings, PlayerResources& resources);
};

}  // namespace pawlora
