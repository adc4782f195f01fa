/*
 * Brings the game up: it creates the application over the resource folders, layers the settings,
 * opens the stores with the values found there, and only then wires and starts the game.
 */
#include "app/wiring/Launch.h"

#include <fstream>

#include "app/config/AppSettings.h"
#include "app/wiring/Project.h"
#include "engine/core/Resources.h"

namespace pawlora {

using namespace engine;

namespace {

Json ReadSettingsFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // On Linux a directory can be opened as a stream without an error, so it is tested for
    // separately.
    if (!stream || std::filesystem::is_directory(file)) throw ResourceError(file.string(), "cannot read the file");
    return AppSettings::Parse(std::string(std::istreambuf_iterator<char>(stream), {}), file.string());
}

}  // namespace

std::vector<std::filesystem::path> BuiltInResourceFolders() {
    // For a program at /opt/game/bin/run the prefix is /opt/game, and /opt/game/share/pawlora is
    // tried first.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    if (const auto installed = prefix / "share/pawlora"; std::filesystem::is_directory(installed)) return {installed};
    return {PAWLORA_SOURCE_RESOURCES, PAWLORA_BAKED_RESOURCES};
}

std::unique_ptr<Application> Launch(Platform& platform, const LaunchOptions& options) {
    WorldSetup setup{BuiltInResourceFolders(), options.Seed};
    if (options.ResourceFolder) setup.ResourceFolders.push_back(*options.ResourceFolder);
    auto application = std::make_unique<Application>(platform, setup);

    Json overlay = options.SettingsFile ? ReadSettingsFile(*options.SettingsFile) : Json::Object();
    // The later layer wins, so a value in options.Settings replaces the same one from the file.
    overlay.Overlay(options.Settings);
    try {
        const AppSettings settings = AppSettings::Load(overlay);
        application->OpenStores(settings.SecureStore.Password, settings.SecureStore.Salt);
        StartGame(application->GetWorld(), settings, options.Language);
    } catch (const JsonError& error) {
        throw ResourceError(options.SettingsFile.value_or(AppSettings::Resource).string(), error.what());
    }
    // A failure recorded without a throw during the start still ends the launch here.
    if (const auto& failure = Resources::Failure()) throw *failure;
    return application;
}

}  // namespace pawlora
