#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/storage/Storage.h"

namespace engine {

/// Files in a directory that only their owner can read.
class DiskStorage final : public Storage {
public:
    /// Creates the directory and holds it for this object's life. Throws a StorageError, worded for the player, when it
    /// cannot be used or another instance holds it.
    explicit DiskStorage(std::filesystem::path directory);
    ~DiskStorage() override;

    /// The application's folder under the XDG data directory.
    static std::filesystem::path DefaultDirectory(std::string_view application);

    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    void Write(const std::string& name, std::string_view bytes) override;
    std::size_t Append(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& name, const std::string& newName) override;
    void Remove(const std::string& name) override;
    void CreateFolder(const std::string& folder) override;
    bool TakesWritesFromAnotherThread() const override { return true; }

private:
    class File;

    std::filesystem::path PathOf(const std::string& name) const;

    std::filesystem::path _directory;
    std::unique_ptr<File> _lock;
};

}  // namespace engine
