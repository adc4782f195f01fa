/*
 * Runs the backend as a command-line program. Main turns the options into BackendOptions, and
 * ServeUntilSignalled keeps a Backend alive until SIGINT, SIGTERM or SIGHUP arrives. Signals are
 * fetched with sigwait instead of handlers, so the reactions to them are ordinary code on the main
 * thread.
 */
#include <fmt/format.h>
#include <signal.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fstream>

#include "backend/Backend.h"

namespace {

using pawlora::backend::Backend;
using pawlora::backend::BackendOptions;

/// The game's settings name the same one.
constexpr std::uint16_t DefaultPort = 28470;

// Puts the file's name in front of the parser's message, since the parser is given only the text.
engine::Json ReadConfig(const std::string& file) {
    std::ifstream stream(file);
    try {
        return engine::Json::Parse(std::string(std::istreambuf_iterator<char>(stream), {}));
    } catch (const engine::JsonError& error) {
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
}

/// With `holdGamestates`, SIGUSR1 answers the requests for gamestates held so far, and SIGUSR2 refuses them.
void ServeUntilSignalled(const BackendOptions& options, bool holdGamestates) {
    // Blocked before any thread starts, so that they all leave the signals to this one.
    sigset_t signals;
    sigemptyset(&signals);
    for (int number : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2}) sigaddset(&signals, number);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Backend backend(options);
    backend.Stage.SetFaults({.HoldGamestates = holdGamestates});
    fmt::print("pawlora-backend: listening on {}\n", backend.ApiUrl());
    // Output to a pipe or file is buffered, so without the flush a program waiting for this line
    // to learn the address could wait forever.
    std::fflush(stdout);
    for (;;) {
        int received = 0;
        // Takes one pending signal. Ordinary signals do not queue, so two SIGUSR1 sent before the
        // loop comes round may count as one.
        sigwait(&signals, &received);
        // Returning destroys the backend on the way out.
        if (received != SIGUSR1 && received != SIGUSR2) return;
        backend.GameServer.AnswerHeldGamestates(received == SIGUSR2);
    }
}

}  // namespace

int main(int argc, char** argv) {
    BackendOptions options{.Port = DefaultPort};
    std::string configFile;
    bool holdGamestates = false;
    CLI::App app("Stands in for Pawlora's online services, on this machine only.", "pawlora-backend");
    app.add_option("--data-dir", options.DataDirectory, "Where accounts, gamestates and analytics events are kept");
    app.add_option("--port", options.Port, "The port of the game API; 0 takes a free one")->capture_default_str();
    app.add_option("--config", configFile, "A game configuration to hand out")->check(CLI::ExistingFile);
    app.add_flag("--hold-gamestates", holdGamestates,
                 "Hold requests for a player's gamestate until SIGUSR1 answers them or SIGUSR2 refuses them");
    // Returns from main by itself after --help or a bad option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        if (options.DataDirectory.empty())
            options.DataDirectory = engine::DiskStorage::DefaultDirectory("pawlora-backend");
        if (!configFile.empty()) options.GameConfig = ReadConfig(configFile);
        ServeUntilSignalled(options, holdGamestates);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pawlora-backend: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
