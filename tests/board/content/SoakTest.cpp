/*
 * Plays whole levels on random boards, one board for each seed, and checks that the board settles
 * after every move. RandomGrid and the settings string build a level from the seed, the bot picks
 * the moves, RunToRest steps frames until the board is quiet, and ExpectEveryChipAtHome then looks
 * at where the chips ended up. One seeded _random feeds the grid, the uneven frames and the
 * impatient player, so a draw added or removed anywhere changes what follows for that seed.
 */
#include "board/BoardTest.h"
#include "board/content/effects/IEffect.h"
#include "board/content/physics/IChipPhysic.h"
#include "engine/core/Random.h"
#include "levels/play/Bot.h"

namespace pawlora {
namespace {

constexpr int Size = 7;
constexpr int Moves = 8;

/// Random boards of all kinds of content. Seeds take turns at normal speed, tenfold speed and uneven frames.
class SoakTest : public BoardTest, public testing::WithParamInterface<int> {
protected:
    // Seven shares no factor with the divisors used for pace and settings, so impatience meets
    // each of them in turn as the seeds go up.
    static bool IsImpatient() { return GetParam() % 7 < 3; }

    std::string_view OneOf(std::string_view choices) {
        const auto words = Words(choices);
        return words[_random.Range(0, static_cast<int>(words.size()))];
    }

    std::string RandomCell() {
        if (_random.Value() < 0.55f) return ".";
        // An entry listed twice is twice as likely: H comes up 2 times in 32, S once.
        return std::string(OneOf("- H V B N R H V B N R S F FC2 K Wr Wgb W?? C1 C3 L1 L2 I FI BL1 X G M GM | = U"));
    }

    std::string RandomGrid() {
        std::string cells[Size][Size];
        for (auto& row : cells) std::ranges::generate(row, [this] { return RandomCell(); });
        // The top row is overwritten whole after the random fill, so none of the random content
        // stays there.
        for (std::string& cell : cells[0]) cell = OneOf("* * * + E");
        cells[Size - 1][0] = "T1";
        cells[3][Size - 1] = "t1";
        if (_random.Value() < 0.3f) {
            // Q goes with "_" in the cells above, to the right and diagonally between, which
            // together make a block of two by two.
            cells[4][2] = "Q";
            cells[4][3] = cells[3][2] = cells[3][3] = "_";
        }

        std::vector<std::string> rows;
        for (const auto& row : cells) rows.push_back(fmt::format("{}", fmt::join(row, " ")));
        return fmt::format("{}", fmt::join(rows, " / "));
    }

    /// A player who does not wait for the board to settle.
    void Fidget() {
        // Acts only while the board is busy, and stops once the move count is down to 8. An
        // impatient level starts with 24, so fidgeting cannot use up what the seven turns of the
        // main loop need.
        if (IsBoardWaiting() || Rule().BlockMatchingInput() || Session().GetMovesCount() <= Moves) return;
        Slot* slot = Slot::HasSlot(_random.Range(0, Size), _random.Range(0, Size));
        if (!slot) return;
        if (_random.Value() < 0.2f && Rule().CanActivateBooster(*slot)) return Rule().ActivateBooster(*slot);
        Rule().SwapByPlayer(*slot, straightSides[_random.Range(0, 4)]);
    }

    void RunToRest() {
        // Rest means five quiet frames in a row: one busy frame sets the count back to 0, so a
        // short lull between two falls does not pass for the end.
        for (int frame = 0, atRest = 0; atRest < 5 && !IsLevelOver(); ++frame) {
            ASSERT_LT(frame, 20000) << "no rest in " << EnumName(Rule().GetMode()) << ": " << Grid();
            const int pace = GetParam() % 3;
            Time::SetScale(pace == 0   ? 1
                           : pace == 1 ? 10
                                       : _random.Range(0.2f, 3.0f) * (_random.Value() < 0.1f ? 6 : 1));
            // The draw comes second, so patient seeds take nothing from _random here.
            if (IsImpatient() && _random.Value() < 0.15f) Fidget();
            board.Step();
            atRest = IsBoardWaiting() ? atRest + 1 : 0;
        }
        Time::SetScale(1);
    }

    void ExpectEveryChipAtHome() {
        EXPECT_TRUE(ISlotContent::gravityLockers().empty());
        for (const auto& chip : ILiveContent::GetAll<IChip>([](const IChip& each) { return !each.destroying; })) {
            // The link has to hold both ways: the chip knows its slot and that slot holds this
            // very chip.
            ASSERT_TRUE(chip->slot && chip->slot->chip() == chip.Get()) << chip->name();
            EXPECT_LT(glm::length(chip->GetNode().LocalPosition()), 1) << chip->Path();
            // A chip that still has a slot to fall into has not finished moving, unless a block in
            // its own slot holds it.
            EXPECT_TRUE(chip->slot->block() || !Session().chipPhysic->GetFallingSlot(*chip->slot)) << chip->Path();
        }
    }

    Random _random{static_cast<uint64_t>(GetParam())};
};

TEST_P(SoakTest, ABoardOfEverythingAlwaysComesToRest) {
    const std::string grid = RandomGrid();
    // Different divisors mix the options. Seed 4 gives 8 moves, Straight, AutoPlayBonus, StoneGoal
    // 1 and 8 per colour; seed 5 gives 8 moves, Realistic, BombsBonus, ingredients 2 2 and 200.
    const std::string settings =
        fmt::format("moves {}; colors 5; physic {}; bonus {}; drop . 6; drop S 1; drop R 1; goal {}; goal colors {}",
                    IsImpatient() ? 3 * Moves : Moves, GetParam() % 2 ? "Realistic" : "Straight",
                    GetParam() % 4 ? "BombsBonus" : "AutoPlayBonus",
                    GetParam() % 5 < 2 ? "ingredients 2 2" : "StoneGoal 1", GetParam() % 5 < 3 ? 200 : 8);
    SCOPED_TRACE(grid + " with " + settings);
    PlayAlone(grid, settings);

    for (int move = 0; move < Moves - 1 && !IsLevelOver(); ++move) {
        if (move == Moves / 2) {
            const std::string before = Grid();
            board.Reopen();
            // The ranks that steer sliding are worked out afresh, so a resumed board may find new ways into its gaps.
            const bool maySlide = Session().chipPhysic->GetName() == "Realistic" && before.find('_') != before.npos;
            EXPECT_TRUE(maySlide || Grid() == before) << before << " resumed as " << Grid();
        }
        // A board at rest where the bot finds no move fails the test here, as value() throws.
        const BotMove chosen = ChooseMove().value();
        if (chosen.IsTap()) {
            Rule().ActivateBooster(*Slot::HasSlot(chosen.From));
        } else {
            Rule().SwapByPlayer(Slot::HasSlot(chosen.From), Slot::HasSlot(chosen.To));
        }
        // A fatal assertion only returns from RunToRest itself, so the wrapper is needed to stop
        // the test as well.
        ASSERT_NO_FATAL_FAILURE(RunToRest());
        if (!IsLevelOver()) ExpectEveryChipAtHome();
    }

    Wait(3);
    EXPECT_EQ(ILiveContent::Count<IEffect>(), 0);
    EXPECT_EQ(ILiveContent::Count<ISlotContent>([](const ISlotContent& each) { return each.destroying; }), 0);
}

/// PAWLORA_SOAK_BOARDS makes a longer soak.
int BoardCount() {
    const char* wanted = std::getenv("PAWLORA_SOAK_BOARDS");
    // Without a readable number the count is 12, which makes seeds 0 to 11, as testing::Range
    // leaves out its end.
    return ParseInt(wanted ? wanted : "").value_or(12);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, testing::Range(0, BoardCount()));

}  // namespace
}  // namespace pawlora
