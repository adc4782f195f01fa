/*
 * Runs one kind of trial, random input or random kills, over a row of seeds and prints a line of
 * figures for each. The trials return a report whose Finding is empty when nothing broke; Passes
 * prints it and turns it into a verdict. The exit code says whether every seed passed, and a
 * printed seed can be given to --seed to try it again.
 */
#include <CLI/CLI.hpp>

#include "endurance/trials/Kills.h"
#include "endurance/trials/Monkey.h"
#include "engine/core/Log.h"

using namespace pawlora::endurance;

namespace {

struct Options {
    uint64_t Seed = 1;
    int Seeds = 1;
    int Frames = 20'000;
    int Kills = 50;
    int LongestLife = 6000;
    bool Verbose = false;
    bool Lagging = false;
};

bool Passes(uint64_t seed, const std::string& figures, const std::optional<std::string>& finding) {
    fmt::print("seed {}: {}\n", seed, figures);
    if (finding) fmt::print("FOUND with seed {}: {}\n", seed, *finding);
    // Flushed for each seed, so that redirected output already holds these lines if a later seed
    // brings the process down.
    std::fflush(stdout);
    return !finding;
}

bool TryMonkey(uint64_t seed, const Options& options) {
    const MonkeyReport report = RunMonkey(seed, options.Frames);
    std::string figures = fmt::format("{} frames in", report.Frames);
    for (const auto& [place, actions] : report.Places) figures += fmt::format(" {}={}", place, actions);
    return Passes(seed, figures, report.Finding);
}

bool TryKills(uint64_t seed, const Options& options) {
    const KillReport report =
        RunKills(seed, options.Kills, options.LongestLife, options.Lagging ? KillDisk::Lagging : KillDisk::Real);
    return Passes(seed,
                  fmt::format("{} kills, {} while saving, {} levels won, {} chests opened", report.Kills,
                              report.KillsWhileSaving, report.LevelsWon, report.ChestsOpened),
                  report.Finding);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("Ill-treats Pawlora, and says what broke.", "pawlora-endure");
    Options options;
    // Exactly one trial must be named. Falling through lets the shared options stand after it, as
    // in "monkey --seed 5"; subcommands inherit this when they are added, so it is set before
    // them.
    program.require_subcommand(1)->fallthrough();
    program.add_option("--seed", options.Seed, "The first seed");
    program.add_option("--seeds", options.Seeds, "How many seeds, each a game of its own");
    program.add_flag("--verbose", options.Verbose, "Logs everything, and every command as the driver takes it");
    CLI::App* monkey = program.add_subcommand("monkey", "Random input");
    monkey->add_option("--frames", options.Frames, "For each seed");
    CLI::App* kills = program.add_subcommand("kills", "SIGKILL at random moments");
    kills->add_option("--kills", options.Kills, "For each seed");
    // A life may run a quarter of this beyond the frame where its kill is armed. With 4 that is
    // one frame, with less it would be none; at 1 << 24 the sum still fits an int.
    kills->add_option("--life", options.LongestLife, "The most frames between two kills")
        ->check(CLI::Range(4, 1 << 24));
    kills->add_flag("--lagging-disk", options.Lagging,
                    "Holds every write until the game pauses or quits, as a writer that lags would: the trial must "
                    "find that");
    CLI11_PARSE(program, argc, argv);

    engine::Log::SetThreshold(options.Verbose ? engine::Log::Level::Debug : engine::Log::Level::Error);
    bool passed = true;
    // --seed 5 --seeds 3 tries 5, 6 and 7. &= does not short-circuit, so a finding does not keep
    // the later seeds from running.
    for (uint64_t seed = options.Seed; seed < options.Seed + options.Seeds; ++seed)
        passed &= *monkey ? TryMonkey(seed, options) : TryKills(seed, options);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
