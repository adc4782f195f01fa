/*
 * Gives a trial a temporary folder of its own and a collector of logged errors, each tied to the
 * life of its object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace pawlora::endurance {

/// A new, empty folder that is removed with this object.
class ScratchFolder {
public:
    ScratchFolder() : _path((std::filesystem::temp_directory_path() / "pawlora-XXXXXX").string()) {
        // mkdtemp writes the real name over the Xs in place, so _path names the new folder from
        // here on.
        if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(_path); }

    std::filesystem::path Path() const { return _path; }

private:
    std::string _path;
};

/// Keeps the error lines of all threads.
class ErrorLines {
public:
    std::vector<std::string> Take() {
        const std::scoped_lock lock(_mutex);
        // Leaves the list empty, so each line is handed out once.
        return std::exchange(_lines, {});
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
    // Declared last, so that the mutex and the list exist before the tap and outlive it.
    const engine::Log::Tap _tap{[this](engine::Log::Level level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        if (level == engine::Log::Level::Error) _lines.emplace_back(line);
    }};
};

}  // namespace pawlora::endurance
