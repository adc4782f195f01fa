/*
 * Performs power-ups directly on drawn boards and compares what is left with the expected grid.
 * Aim turns cells into slots and starts the effect, and Use also waits for it to finish and lets
 * the board settle. Tests that need something to happen while an effect is pending call Aim and
 * choose their own delay. The rest check which slots can be aimed at and how weighted keys are
 * drawn.
 */
#include "board/BoardTest.h"
#include "contracts/PowerUpSignals.h"
#include "pets/rules/powerups/PowerUp.h"
#include "pets/rules/powerups/WeightedRandomizer.h"

namespace pawlora {
namespace {

class PowerUpEffectsTest : public BoardTest {
protected:
    // This is a reference to the prototype itself, so Use asks the same object that performed the
    // effect whether its animation has ended.
    static PowerUp& Named(std::string_view name) {
        return *TemplateRef(fmt::format("PowerUps/{}", name)).Prototype().Get<PowerUp>();
    }

    static void Aim(std::string_view name, const std::vector<int2>& cells) {
        TargetSlots slots;
        for (const int2 cell : cells) slots.emplace_back(At(cell.x, cell.y));
        ++Rule().matchDate;
        Named(name).Perform(slots);
    }

    void Use(std::string_view name, const std::vector<int2>& cells) {
        Aim(name, cells);
        // The effect may act some time after Perform returns, so it gets a second before the board
        // settles. Without this wait a pending change could be missed.
        Wait(1);
        board.Settle();
        EXPECT_FALSE(Named(name).IsAnimationRun());
    }
};

TEST_F(PowerUpEffectsTest, EachChangesTheBoardAsItSays) {
    struct Case {
        const char* PowerUp;
        const char* Before;
        std::vector<int2> Aims;
        const char* After;
    };
    // The moves stay at 9 even where the exchange makes a match, as in "r r b y r". Fox1 exchanges
    // slots that are not neighbours, and Panda0 does nothing when given two slots.
    for (const Case& c : std::vector<Case>{
             {"Fox0", "o / r / g / b / y", {{0, 2}}, "_ / _ / _ / o / y"},
             {"Fox0", "r / BL1 / g", {{0, 0}}, "r / BL1 / _"},
             {"Fox1", "r g b y", {{0, 0}, {3, 0}}, "y g b r"},
             {"Fox1", "r r b y r", {{2, 0}, {4, 0}}, "_ _ _ y b"},
             {"Fox2", "r g b", {{1, 0}}, "r R b"},
             {"Panda0", "r C2 b", {{1, 0}}, "r C1 b"},
             {"Panda0", "r g b", {{0, 0}, {1, 0}}, "r g b"},
             {"Panda1", "o / r / g / b / y / p / r", {{0, 3}}, "_ / _ / _ / _ / _ / o / r"},
             {"Panda2", "r g b", {{1, 0}}, "r B b"},
             {"Penguin0", "r g b y p", {{2, 0}}, "r _ _ _ p"},
             {"Penguin0", "B g BL1", {{1, 0}}, "B _ B"},
             {"Penguin2", "r g b", {{1, 0}}, "r H b"},
             {"Bunny1", "r g b", {{1, 0}}, "r V b"},
             {"Bunny2", "r g b y p", {{0, 0}, {2, 0}, {4, 0}}, "_ g _ y _"},
             {"Frog1", "H g B", {{0, 0}, {2, 0}}, "B g H"},
             {"Frog2", "r g b", {{1, 0}}, "r N b"},
             {"Lion1", "r g b y p o", {{1, 0}}, "_ _ _ _ _ o"},
         }) {
        SCOPED_TRACE(fmt::format("{} on {}", c.PowerUp, c.Before));
        Play(c.Before, "moves 9");
        Use(c.PowerUp, c.Aims);
        EXPECT_EQ(Grid(), c.After);
        EXPECT_EQ(Session().GetMovesCount(), 9);
    }
}

TEST_F(PowerUpEffectsTest, EachCanBeAimedAtItsOwnKindOfSlot) {
    Play("r B gL1 K F _ C1");
    for (const auto& [name, expected] : std::vector<std::pair<const char*, const char*>>{{"Lion0", "xxxxxxx"},
                                                                                         {"Frog0", ".x....."},
                                                                                         {"Fox2", "x......"},
                                                                                         {"Panda0", "xxx.xxx"},
                                                                                         {"Fox0", "x.x.x.x"}}) {
        std::string lit(7, '.');
        for (const Ref<Slot>& slot : Named(name).GetTargets()) {
            // Targets may lie outside the drawn row, and their x must not mark a letter in it.
            if (slot->y() == 0) lit[slot->x()] = 'x';
        }
        EXPECT_EQ(lit, expected) << name;
    }
}

TEST_F(PowerUpEffectsTest, AReplacementIsNeverWhatWasThere) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        // With two colours, r can only turn into g, while H may become one of four other boosters.
        // The draw is random, so several rounds are played to catch a repeat.
        Play("r - H", "colors rg");
        Use("Bunny0", {{0, 0}});
        Use("Frog0", {{2, 0}});
        EXPECT_TRUE(Grid().starts_with("g - ") &&
                    std::string_view("VBRN").find(Grid().back()) != std::string_view::npos)
            << Grid();
    }
}

TEST_F(PowerUpEffectsTest, AReplacementSparesTheChipThatHasTakenTheAimedOnesPlace) {
    Play("y / r");
    // The change of r is still pending when Panda0 removes it and y falls into (0, 0). The late
    // change must not reach y, although it now stands in the aimed slot.
    Aim("Bunny0", {{0, 0}});
    Use("Panda0", {{0, 0}});
    EXPECT_EQ(Grid(), "_ / y");
}

TEST_F(PowerUpEffectsTest, AReplacementInTheMiddleOfAFailedSwapLeavesTheBoardWhole) {
    // The delays make the swap meet the replacement at different moments. The left chip may end in
    // either colour, but both chips must rest within one unit of their slots.
    for (const float delay : {0.3f, 0.4f, 0.5f, 0.6f}) {
        SCOPED_TRACE(delay);
        Play("r g", "colors rg");
        Aim("Bunny0", {{0, 0}});
        Wait(delay);
        Swap({0, 0}, {1, 0});
        Wait(1);
        EXPECT_THAT(Grid(), testing::AnyOf("r g", "g g"));
        for (const int x : {0, 1}) EXPECT_NEAR(At(x, 0).chip()->GetNode().LocalPosition().x, 0, 1);
    }
}

TEST_F(PowerUpEffectsTest, TheReshuffleKeepsTheChipsAndTheRoarOnlyAsksForMoves) {
    PlayAlone("r r g r / b y p o / y p o b");
    std::string before = Grid();
    const auto& roars = Record<PowerUpSignals::DisplayMotivationalRoarPowerUpSignal>();
    Use("Lion2", {{0, 0}});
    Service<SignalBus>().Fire(*Named("Lion2").GetSignalToFireAfterUse());
    EXPECT_EQ(Grid(), before);
    EXPECT_EQ(roars.at(0).AmountOfMovesToAdd, 5);

    Use("Penguin1", {{0, 0}});
    EXPECT_NE(Grid(), before);
    // This compares the letters of the two texts, so the same chips must be there in other places.
    EXPECT_TRUE(std::ranges::is_permutation(Grid(), before));
}

TEST_F(PowerUpEffectsTest, KeysAreDrawnByTheirWeights) {
    const auto randomizer = WeightedRandomizer<int>::From({{0, 30}, {1, 0}, {2, 10}});
    std::array<int, 3> draws{};
    for (int i = 0; i < 4000; ++i) ++draws[randomizer.TakeOne()];
    // Weights 30 and 10 give the first key three quarters of 4000 draws, 3000. The standard
    // deviation is about 27, so a margin of 120 is more than four times that.
    EXPECT_NEAR(draws[0], 3000, 120);
    EXPECT_EQ(draws[1], 0);
}

}  // namespace
}  // namespace pawlora
