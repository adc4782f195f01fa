/*
 * Turns the command line into options, then creates the platform and runs the game on it. Parsing
 * fills one Options value, which main moves into Play, so bad arguments or a request for help or
 * the version end the program before a window is opened. An exception thrown during setup or play
 * becomes one line on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/wiring/Launch.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/storage/DiskStorage.h"

using namespace engine;

namespace {

struct Options {
    WindowOptions Window{.Title = "Pawlora"};
    std::optional<std::filesystem::path> DataDirectory;
    pawlora::LaunchOptions Game;
};

// The callbacks registered here refer to options and run during parsing, so options must stay
// alive and in place until CLI11_PARSE has finished.
void Declare(CLI::App& program, Options& options) {
    program.set_version_flag("--version", "Pawlora " PAWLORA_VERSION);
    program.failure_message(CLI::FailureMessage::help);
    program.add_option("--data-dir", options.DataDirectory, "Where progress is kept")->option_text("DIR");
    program.add_option("--settings", options.Game.SettingsFile, "JSON laid over the built-in settings")
        ->option_text("FILE");
    program.add_option("--language", options.Game.Language, "The language, such as de")->option_text("CODE");

    const auto setBuildType = [&](const std::string& type) { options.Game.Settings.Set("BuildType", type); };
    program.add_option_function<std::string>("--build-type", setBuildType, "Debug tools are off in production")
        ->check(CLI::IsMember({"production", "release", "debug"}));

    const auto setSize = [&](const std::string& size) {
        options.Window.Size = ParsePixelSize(size);
        // Throwing CLI11's own error type makes an unreadable size fail like any other bad
        // argument, inside CLI11_PARSE and not in main's catch.
        if (!options.Window.Size) throw CLI::ValidationError("--size", "expected a size such as 540x960");
    };
    program.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->option_text("WxH");
}

void Play(Options options) {
    std::random_device entropy;
    // Each draw supplies 32 bits, so two are joined into a 64-bit seed. The first is widened
    // before the shift, since shifting a 32-bit value by 32 is undefined.
    options.Game.Seed = uint64_t{entropy()} << 32 | entropy();
    options.Window.Icon = pawlora::BuiltInResourceFolders().back() / "Icon/pawlora-64.png";

    SdlPlatform platform(options.Window,
                         options.DataDirectory ? *options.DataDirectory : DiskStorage::DefaultDirectory("pawlora"));
    pawlora::Launch(platform, options.Game)->Run();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("A match-3 game with pets to collect and raise.", "pawlora");
    Options options;
    Declare(program, options);
    CLI11_PARSE(program, argc, argv);
    try {
        Play(std::move(options));
    } catch (const std::exception& error) {
        fmt::print(stderr, "pawlora: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
