// Plays levels with the bot, without power-ups or bought moves, and prints how it fared.

#include <CLI/CLI.hpp>
#include <fstream>
#include <ranges>
#include <regex>

#include "board/session/SessionAssistant.h"
#include "levels/play/BareBoard.h"
#include "levels/sketch/LevelSketch.h"

namespace pawlora {
namespace {

/// More than any level allows.
constexpr int PlentyOfMoves = 60;

// What one seed gave. A lost attempt counts as having used all the level's moves, so MovesMade
// tells something only for a win.
struct Attempt {
    bool Won;
    int MovesMade;
    int Score;
    int ScoreBeforeBonus;
    int Stars;
};

// All but Attempts is the same for each seed, as they play one design. Number and Place are known
// only once Play has run an attempt.
struct Report {
    int Number = 0;
    LevelData Place;
    int Moves = 0;
    bool HasStarGoal = false;
    std::array<int, 3> StarScores{};
    std::vector<Attempt> Attempts;

    /// One value of each attempt that was won, in ascending order.
    std::vector<int> OfWins(int Attempt::*value) const {
        std::vector<int> values;
        for (const Attempt& attempt : Attempts) {
            if (attempt.Won) values.push_back(attempt.*value);
        }
        std::ranges::sort(values);
        return values;
    }
    bool IsLesson() const { return Place.Chapter == 1; }
};

int Quantile(const std::vector<int>& sorted, double share) {
    return sorted.empty() ? 0 : sorted[std::lround(share * (sorted.size() - 1))];
}

Report Play(const std::string& sketch, int seeds) {
    const std::string design = BakeLevel(sketch);
    Report report{.HasStarGoal = sketch.find("\ngoal star") != sketch.npos};
    for (int seed = 1; seed <= seeds; ++seed) {
        try {
            BareBoard board(seed);
            SessionAssistant::main()->save_sessions = false;
            board.Open(design);
            const SessionInfo& session = *SessionInfo::current();
            const LevelDesign& level = *session.design;
            const bool won = board.PlayOut();
            const int movesLeft = won ? session.MovesLeftBeforeAftermatch : 0;
            report.Number = level.number;
            report.Place = level.LevelData.value();
            report.Moves = level.StartingMovesCount();
            report.StarScores = {level.firstStarScore, level.secondStarScore, level.thirdStarScore};
            report.Attempts.push_back({won, report.Moves - movesLeft, session.GetScore(), session.ScoreBeforeAutoMatch,
                                       session.GetStarCount()});
        } catch (const std::exception& error) {
            // Names the seed, so that the failing attempt can be found again. The first failure
            // ends the whole level.
            throw std::runtime_error(fmt::format("seed {}: {}", seed, error.what()));
        }
    }
    return report;
}

// Replaces the rest of a line that starts with the key. The newline in the pattern keeps it from
// matching inside a line, so the setting must stand below the first line. A sketch without it
// comes back unchanged.
std::string WithSetting(const std::string& sketch, const std::string& key, const std::string& value) {
    return std::regex_replace(sketch, std::regex("\n" + key + " .*"), fmt::format("\n{} {}", key, value));
}

/// The middle of each group's band, a little higher at its start than at its end.
double WantedWinRate(const Report& report) {
    // Level 6 in group 2 is the first of its five and wants 0.54 + 0.02 * 2 = 0.58; level 10, the
    // last, wants 0.50. A group outside 1 to 3 makes at() throw.
    constexpr std::array byGroup{0.82, 0.54, 0.31};
    const int placeInGroup = (report.Number - 1) % 5;
    return byGroup.at(report.Place.DifficultyGroup - 1) + 0.02 * (2 - placeInGroup);
}

/// The bot never looks at the moves left, so one long attempt tells how it would have fared with any number of them.
std::string FitMoves(const std::string& sketch, int seeds) {
    const Report report =
        Play(WithSetting(WithSetting(sketch, "moves", std::to_string(PlentyOfMoves)), "bonus", "none"), seeds);
    // Lessons keep their moves. This can be asked only after Play, which fills in Place.
    if (report.IsLesson()) return sketch;
    const std::vector<int> needed = report.OfWins(&Attempt::MovesMade);
    const auto miss = [&](int moves) {
        // Counts the attempts that would have been won within this many moves. With 20 seeds and a
        // wanted rate of 0.58, 12 wins miss by 0.02 and 11 by 0.03, so 12 is preferred. Among
        // equal misses the fewest moves are taken.
        const auto wins = std::ranges::upper_bound(needed, moves) - needed.begin();
        return std::abs(static_cast<double>(wins) / seeds - WantedWinRate(report));
    };
    return WithSetting(sketch, "moves",
                       std::to_string(std::ranges::min(std::views::iota(1, PlentyOfMoves + 1), {}, miss)));
}

/// One star even for a win with no move to spare, two for most and three for the best quarter.
std::string FitStars(const std::string& sketch, int seeds) {
    const Report report = Play(sketch, seeds);
    const std::vector<int> scores = report.OfWins(&Attempt::Score);
    const auto rounded = [](double score) { return static_cast<int>(score / 500) * 500; };
    // With a star goal the sketch's first score stays. Otherwise a least winning score of 4200
    // before the bonus gives 4200 * 0.7 = 2940, rounded down to 2500.
    const int first = report.HasStarGoal
                          ? report.StarScores[0]
                          : std::max(500, rounded(Quantile(report.OfWins(&Attempt::ScoreBeforeBonus), 0) * 0.7));
    // Comes before the second score, which is capped halfway between the others: 2500 and 9500
    // allow at most 6000. The minimum gaps keep the three scores at least 500 apart, even when no
    // attempt was won.
    const int third = std::max(first + 1000, rounded(Quantile(scores, 0.76)));
    const int second = std::max(first + 500, rounded(std::min(Quantile(scores, 0.33), (first + third) / 2)));
    return WithSetting(sketch, "stars", fmt::format("{} {} {}", first, second, third));
}

void PrintRow(const Report& report) {
    constexpr std::array groups{"Normal", "Challenging", "Expert"};
    const std::vector<int> scores = report.OfWins(&Attempt::Score);
    const std::vector<int> stars = report.OfWins(&Attempt::Stars);
    const auto wonWith = [&](int count) { return std::ranges::count(stars, count); };
    fmt::print("| {} | {} | {} | {}% | {} / {} / {} | {} | {} / {} / {} / {} |\n", report.Number,
               report.IsLesson() ? "Lesson" : groups.at(report.Place.DifficultyGroup - 1), report.Moves,
               100 * scores.size() / report.Attempts.size(), Quantile(scores, 0), Quantile(scores, 0.5),
               Quantile(scores, 1), fmt::join(report.StarScores, " / "), wonWith(0), wonWith(1), wonWith(2),
               wonWith(3));
    // Playing a level can take long, so each row is pushed out as soon as it is known.
    std::fflush(stdout);
}

void Balance(const std::string& file, int seeds, bool fit) {
    std::ifstream input(file);
    std::string sketch(std::istreambuf_iterator<char>(input), {});
    if (fit) {
        // Moves are fitted first, because the scores that FitStars looks at depend on them. The
        // row below comes from playing the fitted sketch once more.
        sketch = FitStars(FitMoves(sketch, seeds), seeds);
        if (!(std::ofstream(file) << sketch << std::flush)) throw std::runtime_error("cannot be written");
    }
    PrintRow(Play(sketch, seeds));
}

}  // namespace
}  // namespace pawlora

int main(int argc, char** argv) {
    std::vector<std::string> files;
    int seeds = 20;
    bool fit = false;
    CLI::App app("Plays levels with the bot and prints a table of win rates and scores.");
    app.add_option("sketches", files, "The levels' .level files")->required()->check(CLI::ExistingFile);
    // There must be at least one attempt, as FitMoves divides by the seeds and PrintRow by the
    // number of attempts.
    app.add_option("--seeds", seeds, "Attempts at each level")->check(CLI::PositiveNumber);
    app.add_flag("--fit", fit, "First rewrite each file's moves and stars to suit its group");
    CLI11_PARSE(app, argc, argv);

    engine::Log::SetThreshold(engine::Log::Level::Warning);
    fmt::print(
        "| level | group | moves | won | scores of wins: least / median / best | star scores | wins with 0 / 1 / 2 / 3 "
        "stars |\n|---|---|---|---|---|---|---|\n");
    for (const std::string& file : files) {
        try {
            pawlora::Balance(file, seeds, fit);
        } catch (const std::exception& error) {
            // A failing level does not stop the others; the error count turns the exit code into 1
            // at the end.
            engine::Log::Error("{}: {}", file, error.what());
        }
    }
    return engine::Log::ErrorCount() == 0 ? 0 : 1;
}
