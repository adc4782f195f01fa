/*
 * Checks what a pet's level, cards and coins allow, how long its power-ups rest, and that the pet
 * data the game loads is complete. The rule tests overwrite the live configuration with a small
 * table whose numbers can be worked out by hand, then put pets into the player's collection and
 * question the rules service about them. The data tests leave the configuration as loaded and
 * compare it with the pet definitions and their skeletons.
 */
#include "app/config/GameConfigModel.h"
#include "game/GameTest.h"
#include "pets/rules/PetCollectionUtility.h"
#include "pets/rules/powerups/PowerUp.h"
#include "pets/views/PetSkeleton.h"
#include "state/PlayerPets.h"
#include "state/PlayerResources.h"
#include "support/ExpectedErrors.h"

namespace pawlora {
namespace {

/// Every pet has one table: level n costs n cards and 100 n coins and renews in n hours; 4 and 8 are evolutions.
class PetRulesTest : public GameTest {
protected:
    void SetUp() override {
        Game();
        PetData row{.EvolutionStageInfos = {4, 8}};
        for (int n = 1; n <= 9; ++n)
            row.LevelUpInfos.push_back({n, n, 100 * n, 0, 0, n == 4 || n == 8, TimeSpan::FromHours(n)});
        // Rows() refers to the live configuration, so the rules see this at once. The single row
        // has to answer for each pet id used below, not just for pet 0.
        Rows() = {row};
    }

    static std::vector<PetData>& Rows() { return Service<GameConfigModel>().GameConfig().Pets.PetsData; }
    static PetCollectionUtility& Rules() { return Service<PetCollectionUtility>(); }
    // The reference is to the pet held by PlayerPets, so a test can go on changing its level,
    // cards or dates in place.
    static OwnedPetData& Own(int id, int level, int cards = 0) {
        return Service<PlayerPets>().AddOwnedPet(std::make_unique<OwnedPetData>(id, "Pet", cards, false, level));
    }
    static std::vector<int> CooldownHours(int id) {
        std::vector<int> hours;
        // Three buttons are asked for whether or not the pet has unlocked them. No time in the
        // table reaches a day, so the hours tell all of it.
        for (const TimeSpan cooldown : Rules().GetPowerUpCooldownTimes(id, 3)) hours.push_back(cooldown.Hours());
        return hours;
    }
};

TEST_F(PetRulesTest, TheLevelDecidesStageCostsAndCooldowns) {
    struct Case {
        int Level, Stage, Cards, Coins;
        std::vector<int> Cooldowns;
    };
    OwnedPetData& pet = Own(5, 1);
    // Costs are those of the next level: level 3 pays 4 cards and 400 coins, and -1 means there is
    // none. Each button's cooldown follows the level within its own stage, levels 1 to 3, 4 to 7
    // and 8 to 9, so level 5 gives 3, 5 and 8 hours. Level 40 answers as 9 does, and -3 pays for
    // level 1.
    for (const Case& c :
         {Case{1, 0, 2, 200, {1, 4, 8}}, Case{3, 0, 4, 400, {3, 4, 8}}, Case{5, 1, 6, 600, {3, 5, 8}},
          Case{9, 2, -1, -1, {3, 7, 9}}, Case{40, 2, -1, -1, {3, 7, 9}}, Case{-3, 0, 1, 100, {1, 4, 8}}}) {
        SCOPED_TRACE(c.Level);
        pet.Level.Set(c.Level);
        EXPECT_EQ(Rules().GetPetEvolutionStage(5), c.Stage);
        EXPECT_EQ(Rules().GetPetSkinName(5), fmt::format("skin_{}", c.Stage + 1));
        EXPECT_EQ(std::ssize(Rules().GetPetPowerUpsByPetId(5)), c.Stage + 1);
        EXPECT_EQ(Rules().GetCardsToReachNextLevel(5), c.Cards);
        EXPECT_EQ(Rules().GetStageUpOrEvolveCost(5), c.Coins);
        EXPECT_EQ(CooldownHours(5), c.Cooldowns);
    }
}

TEST_F(PetRulesTest, AStageUpNeedsCardsAndCoinsAndALevelToGoTo) {
    OwnedPetData& pet = Own(0, 3, 2);
    // At the last level, 100 cards buy nothing, so this pet must be missing from the lists below.
    Own(1, 9, 100);
    // Taken once and kept: the later checks show that this same property follows the pet's cards.
    const auto hasCards = Rules().IsLevelUpAvailableProperty(0);
    EXPECT_TRUE(Rules().GetPetsAvailableForStageUp(2).empty());

    Service<PlayerResources>().Coins.Set(400);
    // The argument is how many cards may still be missing. The pet has 2 of the 4 it needs, so 1
    // is too few and 2 lets it in once the 400 coins are there.
    EXPECT_TRUE(Rules().GetPetsAvailableForStageUp(1).empty());
    EXPECT_EQ(Rules().GetPetsAvailableForStageUp(2), std::vector{&pet});
    // One that the game no longer defines is shown nowhere, whatever its cards.
    Own(99, 1, 50);
    EXPECT_EQ(Rules().GetPetsAvailableForStageUp(2), std::vector{&pet});
    EXPECT_EQ(Rules().GetPowerUpButtonIndexReadyToUnlock(0), -1);
    EXPECT_FALSE(hasCards->Value());

    pet.Cards.Set(4);
    // Level 4 is an evolution, so the step from level 3 opens the second button, which has index
    // 1.
    EXPECT_EQ(Rules().GetPowerUpButtonIndexReadyToUnlock(0), 1);
    EXPECT_TRUE(hasCards->Value());
}

TEST_F(PetRulesTest, TheFirstEvolutionCountsAsHappenedOnlyAfterTheSecond) {
    Own(0, 4);
    EXPECT_FALSE(Rules().HasFirstEvolutionHappened());
    // The second evolution may come from another pet: two pets at level 4 are enough.
    Own(1, 4);
    EXPECT_TRUE(Rules().HasFirstEvolutionHappened());
}

TEST_F(PetRulesTest, APowerUpIsReadyOnlyOnceItsCooldownIsPast) {
    OwnedPetData& pet = Own(0, 5);
    pet.PowerUpsUsageDates[1] = Time::UtcNow() - TimeSpan::FromHours(5);
    // At level 5 the second button rests for 5 hours, and a use exactly that long ago is still not
    // ready.
    EXPECT_FALSE(Rules().IsPowerUpReadyForUse(0, 1));

    pet.PowerUpsUsageDates[1] = Time::UtcNow() - TimeSpan::FromMinutes(280);
    // 280 of the 300 minutes have passed, and the 20 left are given as a negative time. Only the
    // button still waiting has an entry.
    EXPECT_EQ(Rules().GetAllRemainingTimeForPowerUpToRestore(0), std::vector{TimeSpan::FromMinutes(-20)});
    // Twenty minutes are 1200 seconds, so this goes one second past the end of the cooldown.
    Do("clock 1201");
    EXPECT_TRUE(Rules().IsPowerUpReadyForUse(0, 1));
}

TEST_F(PetRulesTest, AGrantOfAPetOwnedAlreadyLeavesItAsItIs) {
    Own(2, 5, 7).Name.Set("Rex");
    Rules().AddPetToCollection(2, "Another");
    Rules().AddPetToCollection(3, "Hops");

    const PlayerPets& pets = Service<PlayerPets>();
    ASSERT_EQ(pets.OwnedPets.size(), 2u);
    EXPECT_EQ(pets.GetPetById(2)->Name.Value(), "Rex");
    EXPECT_EQ(pets.GetPetById(2)->Cards.Value(), 7);
    EXPECT_EQ(pets.GetPetById(3)->Name.Value(), "Hops");
}

TEST_F(PetRulesTest, ShortAndEmptyTablesStillAnswer) {
    Own(0, 2, 50);
    Rows()[0].EvolutionStageInfos = {4};
    // With a single evolution the third button has no stage of its own and gets the 4 hours at
    // which the second begins.
    EXPECT_EQ(CooldownHours(0), (std::vector{2, 4, 4}));

    const ExpectedErrors expected{"no level table"};
    Rows().clear();
    // Without a table the answers are neutral ones and an error is logged. The 50 cards must not
    // make a stage-up available.
    EXPECT_EQ(CooldownHours(0), (std::vector{0, 0, 0}));
    EXPECT_EQ(Rules().GetPetEvolutionStage(0), 0);
    EXPECT_EQ(Rules().GetStageUpOrEvolveCost(0), -1);
    EXPECT_FALSE(Rules().IsAnyStageUpAvailableFor(0));
}

TEST_F(PetRulesTest, MissingPowerUpsGiveNoneRatherThanSome) {
    // A copy, so that dropping the last stage leaves the shared definition whole.
    PetDefinition pet = *Rules().GetPetDefinition(0);
    pet.PetsStagePowerUPs.pop_back();
    const ExpectedErrors expected{"PowerUps for petId = 0 are missing or incomplete!"};
    EXPECT_TRUE(pet.GetPowerUpsByStage(2).empty());
}

using PetDataTest = GameTest;

TEST_F(PetDataTest, EveryPetCanGrowThroughThreeStagesAndTheLessonsPayForItsFirstLevel) {
    Game();
    const std::vector<PetData>& rows = Service<GameConfigModel>().GameConfig().Pets.PetsData;
    const std::vector<PetDefinition>& pets = Service<PetDefinitionGroup>().Pets;
    // Asserted because the loop uses the pet's id as its index into the rows.
    ASSERT_EQ(rows.size(), pets.size());
    for (const PetDefinition& pet : pets) {
        SCOPED_TRACE(pet.PetId);
        const PetData& row = rows.at(pet.PetId);
        // Two evolutions make three stages, and each stage needs its own power-ups and photo.
        EXPECT_EQ(row.EvolutionStageInfos.size(), 2u);
        EXPECT_EQ(pet.PetsStagePowerUPs.size(), 3u);
        EXPECT_EQ(pet.PhotoSprites.size(), 3u);
        for (const std::string& photo : pet.PhotoSprites) EXPECT_TRUE(Sprite::Find(photo)) << photo;

        // Index 1 is level 2, the first level a new pet pays for.
        const LevelUpInfo& second = row.LevelUpInfos.at(1);
        EXPECT_TRUE(second.CardsRequired == 1 && second.CoinsRequired <= 700 && !second.IsEvolution);
        // The clocks on the buttons show no days.
        for (const LevelUpInfo& level : row.LevelUpInfos) EXPECT_EQ(level.LastUnlockedPowerUpRenewTime.Days(), 0);
    }
}

// A pet whose file names a skeleton that the game lacks is read without one, as a placeholder is: the reading tells of
// the fault where it is written, and the pet has no look, so neither its figure nor what reads it ahead asks for bones.
TEST_F(PetDataTest, APetNamingAMissingSkeletonHasNoLook) {
    Game();
    SkeletonData read;
    EXPECT_THROW(ParseField("Pets/wolf", read), std::invalid_argument);
    EXPECT_FALSE(read);
    ParseField("Pets/fox", read);
    EXPECT_EQ(read.Bones().Name(), "/Skeletons/Pets/fox");

    const auto& pets = Service<PetCollectionUtility>();
    std::vector<PetDefinition>& definitions = Service<PetDefinitionGroup>().Pets;
    for (const PetDefinition& pet : definitions) EXPECT_TRUE(LookOfPet(pets, pet.PetId)) << pet.PetId;
    // Keeps the skeleton while the shared definition goes without one. The expectations in between
    // do not end the test when they fail, so it is still put back.
    const SkeletonData fox = std::exchange(definitions.at(0).Skeleton, {});
    EXPECT_FALSE(LookOfPet(pets, 0));
    EXPECT_THAT(PetFigure(pets, 0, TemplateRef("Pets/LobbyPet")), testing::ElementsAre("Pets/LobbyPet"));
    definitions.at(0).Skeleton = fox;
}

}  // namespace
}  // namespace pawlora
