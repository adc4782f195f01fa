#pragma once

namespace pawlora {

/// Stars open star chests, keys open animal chests.
enum class ChestType { STAR_CHEST, ANIMAL_CHEST };

/// What a chest or a level pays out: coins, gems, elixir or the cards of one pet.
enum class ChestItemType { EMPTY, SOFT_CURRENCY, HARD_CURRENCY, ELIXIR, PET };

}  // namespace pawlora
