#pragma once

#include <string>

#include "contracts/ChestType.h"
#include "meta/rules/Earn.h"

namespace pawlora {

/// What a reward item is made with.
struct RewardItemData {
    int Id = 0;  ///< The pet, for a pet's cards.
    int Amount = 0;
    bool UseCurrentPetId = false;  ///< The selected pet, in place of `Id`.
    std::string Description{};     ///< The key of the line under the icon.
    int DescriptionValue = 0;      ///< That line's parameter.
};

struct RewardItemModel {
    ChestItemType Type{};
    int Id = 0;
    int Amount = 0;
    std::string Description{};
    int DescriptionValue = 0;

    void AddAmount(int amount) { Amount = SaturatingAdd(Amount, amount); }
};

}  // namespace pawlora
