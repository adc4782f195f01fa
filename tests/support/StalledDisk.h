#pragma once

// Only in a header, so that the tests that need no disk need not link one.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "engine/platform/storage/DiskStorage.h"

/// Files in a folder on a disk that stalls: each write waits for `stall` before it begins, or until the disk is let go.
class StalledDisk final : public engine::Storage {
public:
    StalledDisk(const std::filesystem::path& folder, std::chrono::milliseconds stall) : _disk(folder), _stall(stall) {}

    /// From now on the writes go at once, and so does any that waits.
    void LetGo() {
        {
            const std::scoped_lock lock(_mutex);
            _isLetGo = true;
        }
        _letGo.notify_all();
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
            _letGo.wait_for(lock, _stall, [this] { return _isLetGo; });
        }
        _disk.Write(name, bytes);
    }
    std::size_t Append(const std::string& name, std::string_view bytes) override { return _disk.Append(name, bytes); }
    void Rename(const std::string& name, const std::string& newName) override { _disk.Rename(name, newName); }
    void Remove(const std::string& name) override { _disk.Remove(name); }
    void CreateFolder(const std::string& folder) override { _disk.CreateFolder(folder); }
    bool TakesWritesFromAnotherThread() const override { return true; }

private:
    engine::DiskStorage _disk;
    const std::chrono::milliseconds _stall;
    mutable std::mutex _mutex;
    std::condition_variable _letGo;
    bool _isLetGo = false;
    int _writes = 0;
};
