/*
 * Runs the game from a script: options become DriverOptions, then each line of standard input that
 * isn't blank is executed and answered by one JSON reply on standard output. Errors go to standard
 * error, which leaves the replies readable by a program.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Driver.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"

using namespace pawlora::drive;

namespace {

// The bindings keep references to `options` and fill it during the parse, after this function has
// returned, so it must outlive that parse.
void Declare(CLI::App& program, DriverOptions& options) {
    // Hands back the option, so that a check can be chained to it as for --build-type. The check
    // runs before the callback, and a refused value never reaches the settings.
    const auto withText = [&](const char* name, const char* help, std::function<void(const std::string&)> take) {
        return program.add_option_function<std::string>(name, std::move(take), help);
    };
    program.failure_message(CLI::FailureMessage::help);
    program.add_option("--data-dir", options.Platform.DataDirectory, "Where progress is kept; in memory without it");
    program.add_option("--seed", options.Game.Seed, "The same seed and commands give the same game");
    program.add_option("--language", options.Game.Language, "The language, such as de");
    program.add_option("--settings", options.Game.SettingsFile, "JSON laid over the built-in settings");
    program.add_option("--resources", options.Game.ResourceFolder, "A folder laid over the built-in resources")
        ->check(CLI::ExistingDirectory);
    program.add_flag("--realtime", options.Platform.Realtime, "Frames and clocks follow real time");
    withText("--api", "The backend's address", [&](auto& url) { options.SetApiUrl(url); });
    withText("--analytics", "The analytics address", [&](auto& url) { options.SetAnalyticsUrl(url); });
    withText("--build-type", "debug without it", [&](auto& type) {
        options.Game.Settings.Set("BuildType", type);
    })->check(CLI::IsMember({"production", "release", "debug"}));
    withText("--size", "The window's size; 540x960 without it", [&](auto& text) {
        const std::optional<PixelSize> size = ParsePixelSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 540x960");
        options.Platform.Size = *size;
    });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("Plays Pawlora by commands from standard input, one a line.", "pawlora-drive");
    DriverOptions options;
    Declare(program, options);
    CLI11_PARSE(program, argc, argv);
    try {
        // Built inside the try, so that a game that cannot start is reported like any later error.
        Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            // endl flushes each reply, so a program at the other end of a pipe can wait for it
            // before sending its next command.
            if (!Trim(line).empty()) std::cout << driver.Execute(line).Dump() << std::endl;
            // A resource failure is kept aside and not thrown where it happens, so it is looked
            // for after each line and ends the run.
            if (const auto& failure = Resources::Failure()) throw *failure;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "pawlora-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
