#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/platform/storage/DiskStorage.h"

namespace engine {

/// Files in a folder, on a disk that holds its writes back as a stalled or a lagging one would: until it is let go,
/// each write waits before it begins, for `longest` at most when that is given.
class HeldDisk final : public Storage {
public:
    explicit HeldDisk(const std::filesystem::path& folder,
                      std::optional<std::chrono::milliseconds> longest = std::nullopt)
        : _disk(folder), _longest(longest) {}

    /// Let go, the writes go at once, and so does any that waits; held again, the next ones wait.
    void Hold(bool holds) {
        {
            const std::scoped_lock lock(_mutex);
            _holds = holds;
        }
        _released.notify_all();
    }
    /// The writes that have begun to wait.
    int Writes() const {
        const std::scoped_lock lock(_mutex);
        return _writes;
    }

    bool Exists(const std::string& name) const override { return _disk.Exists(name); }
    std::optional<std::string> Read(const std::string& name) const override { return _disk.Read(name); }
    std::vector<std::string> List(const std::string& folder) const override { return _disk.List(folder); }
    void Write(const std::string& name, std::string_view bytes) override {
        {
            std::unique_lock lock(_mutex);
            ++_writes;
            const auto isLetGo = [this] { return !_holds; };
            if (_longest) {
                _released.wait_for(lock, *_longest, isLetGo);
            } else {
                _released.wait(lock, isLetGo);
            }
        }
        _disk.Write(name, bytes);
    }
    std::size_t Append(const std::string& name, std::string_view bytes) override { return _disk.Append(name, bytes); }
    void Rename(const std::string& name, const std::string& newName) override { _disk.Rename(name, newName); }
    void Remove(const std::string& name) override { _disk.Remove(name); }
    void CreateFolder(const std::string& folder) override { _disk.CreateFolder(folder); }
    bool TakesWritesFromAnotherThread() const override { return true; }

private:
    DiskStorage _disk;
    const std::optional<std::chrono::milliseconds> _longest;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _holds = true;
    int _writes = 0;
};

}  // namespace engine
