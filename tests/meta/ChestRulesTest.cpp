/*
 * Checks what opening chests and finishing levels do to the player's resources and pets, mostly
 * without going through any screen. Tests put their own prices and contents into the shared
 * settings and then open chests, while the last one keeps the game's own tables. Openings build on
 * each other, because the number of chests opened so far moves both the price and the place in the
 * cycle of contents.
 */
#include <limits>

#include "engine/core/Log.h"
#include "game/GameTest.h"
#include "meta/rules/RewardsManager.h"
#include "meta/rules/chests/ChestContentResourceUpdate.h"
#include "pets/rules/PetCollectionUtility.h"
#include "state/Gamestate.h"

namespace pawlora {
namespace {

using enum ChestItemType;

class ChestRulesTest : public GameTest {
protected:
    void SetUp() override {
        Game();
        // Pet 2 is owned and selected in every test, so cards meant for the current pet go to it
        // unless a test selects another.
        Service<PetCollectionUtility>().AddPetToCollection(2, "Starter");
        Service<PlayerPets>().Select(2);
    }

    static PlayerResources& Wallet() { return Service<PlayerResources>(); }
    // A reference to the live settings: what a test assigns here is what the next Open draws from.
    static std::vector<ChestContent>& StarContents() {
        return Service<StarChestContentFactory::Settings>().ChestContents;
    }
    static std::vector<ChestGrant> Open(ChestType type = ChestType::STAR_CHEST) {
        return Service<ChestContentResourceUpdate>().OpenChest(type);
    }
};

TEST_F(ChestRulesTest, CostsFollowTheTableAndContentsComeRoundInTurn) {
    // Openings 0 and 1 cost 10 stars and opening 2 costs 15, so 45 goes to 35, 25 and 10; the
    // fourth takes what is left and stops at 0. Three contents for four openings start over: 1 +
    // 10 + 100 + 1 = 112 coins.
    Service<StarChestCurrencyData>().ChestsCurrencyData = {{10, 0, 1}, {15, 2, 2}};
    StarContents() = {{{{SOFT_CURRENCY, 1}}}, {{{SOFT_CURRENCY, 10}}}, {{{SOFT_CURRENCY, 100}}}};
    Wallet().Stars.Set(45);

    // The last one is opened although the stars do not cover it.
    for (const auto& [stars, coins] : {std::pair{35, 1}, {25, 11}, {10, 111}, {0, 112}}) {
        Open();
        EXPECT_EQ(Wallet().Stars.Value(), stars);
        EXPECT_EQ(Wallet().Coins.Value(), coins);
    }
    EXPECT_EQ(Wallet().Chests.Value(), 4);
}

TEST_F(ChestRulesTest, CardsBringNewPetsAndSkipUnknownOnesWithOneWarningARun) {
    std::vector<std::string> warnings;
    const Log::Tap tap([&warnings](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    // Three cards for pet 4, nine for pet 77, which is not defined, and two for the current pet.
    // The unknown one yields no grant, so the pet after it moves up to index 1.
    StarContents() = {{{{PET, 3, 4}, {PET, 9, 77}, {.Type = PET, .Amount = 2, .UseCurrentPet = true}}}};
    const std::vector<ChestGrant> grants = Open();

    ASSERT_EQ(grants.size(), 2u);
    EXPECT_TRUE(grants[0].IsNewPet);
    EXPECT_FALSE(grants[1].IsNewPet);
    EXPECT_EQ(Service<PlayerPets>().GetPetById(4)->Name.Value(), "Pickle");
    EXPECT_EQ(Service<PlayerPets>().GetPetById(4)->Cards.Value(), 3);
    EXPECT_EQ(Service<PlayerPets>().GetPetById(2)->Cards.Value(), 2);
    // The only content comes round again, and pet 4 already holds 3 cards from the first opening.
    // Pet 77 is met a second time as well, yet the list below still has one warning.
    EXPECT_EQ(Open()[0].InitialAmount, 3);
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("Pet 77 has no definition")));
}

TEST_F(ChestRulesTest, UnlimitedElixirStaysUnlimitedAndAnEmptyCycleGivesNothing) {
    // The largest int stands for unlimited, and a plain addition of 5 would overflow it.
    Wallet().Elixir.Set(std::numeric_limits<int>::max());
    StarContents() = {{{{ELIXIR, 5}}}};
    Open();
    EXPECT_EQ(Wallet().Elixir.Value(), std::numeric_limits<int>::max());

    StarContents().clear();
    EXPECT_TRUE(Open().empty());
}

TEST_F(ChestRulesTest, LevelRewardsSaturateTooAndCardsWithoutAPetAreSkipped) {
    Wallet().Elixir.Set(std::numeric_limits<int>::max());
    // No pet is current now, so the card is dropped, but the rewards listed after it must still be
    // given.
    Service<PlayerPets>().Select(-1);
    Service<RewardsManager>().UpdateGameStateWithRewards({{PET, 1}, {ELIXIR, 10}, {SOFT_CURRENCY, 100}});

    EXPECT_EQ(Service<PlayerPets>().GetPetById(2)->Cards.Value(), 0);
    EXPECT_EQ(Wallet().Elixir.Value(), std::numeric_limits<int>::max());
    EXPECT_EQ(Wallet().Coins.Value(), 100);
}

TEST_F(ChestRulesTest, TheKeysOfTheCampaignBringEveryPet) {
    StarChestCurrencyNeedToOpen starCost = Service<StarChestCurrencyNeedToOpen>();
    AnimalChestCurrencyNeedToOpen keyCost = Service<AnimalChestCurrencyNeedToOpen>();
    EXPECT_EQ(starCost.GetChestCurrencyNeedToOpen(), 20);
    EXPECT_EQ(keyCost.GetChestCurrencyNeedToOpen(), 1);

    // At one key a chest this makes 16 openings, and together they must hold something for each
    // defined pet.
    Wallet().Keys.Set(16);
    while (Wallet().Keys.Value() >= keyCost.GetChestCurrencyNeedToOpen()) Open(ChestType::ANIMAL_CHEST);
    for (const PetDefinition& pet : Service<PetDefinitionGroup>().Pets) {
        EXPECT_GT(Service<PlayerPetsResources>().GetPetItemAmount(pet.PetId), 0) << pet.PetId;
    }
}

}  // namespace
}  // namespace pawlora
