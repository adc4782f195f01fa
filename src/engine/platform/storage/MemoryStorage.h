#pragma once

#include <map>
#include <set>

#include "engine/platform/storage/Storage.h"

namespace engine {

/// Files that last as long as this object. Handing one to two games in turn is a restart.
class MemoryStorage final : public Storage {
public:
    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    void Write(const std::string& name, std::string_view bytes) override;
    std::size_t Append(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& name, const std::string& newName) override;
    void Remove(const std::string& name) override;
    void CreateFolder(const std::string& folder) override;

    /// While set, writing fails as it does on a full disk.
    bool IsFull = false;

private:
    std::string& Writable(const std::string& name);

    std::map<std::string, std::string> _files;
    std::set<std::string> _folders;
};

}  // namespace engine
