#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Application.h"
#include "engine/json/Json.h"

namespace pawlora {

/// What the command line can change about a run.
struct LaunchOptions {
    uint64_t Seed = 1;
    /// Laid over the built-in resources.
    std::optional<std::filesystem::path> ResourceFolder;
    /// Laid over the built-in settings, and `Settings` over both.
    std::optional<std::filesystem::path> SettingsFile;
    engine::Json Settings = engine::Json::Object();
    std::optional<std::string> Language;
};

/// The installed resources, or for a program that runs where it was built, the sources and what was baked of them.
std::vector<std::filesystem::path> BuiltInResourceFolders();

/// The whole game, wired and ready for its first frame. Throws if a resource or the settings cannot be read.
std::unique_ptr<engine::Application> Launch(engine::Platform& platform, const LaunchOptions& options);

}  // namespace pawlora
