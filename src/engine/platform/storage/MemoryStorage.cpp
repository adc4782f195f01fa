/*
 * Keeps the files in a sorted map from full name to bytes, and the created folders in a set of
 * their own. Write and Append both go through Writable, which refuses them while IsFull is set.
 */
#include "engine/platform/storage/MemoryStorage.h"

namespace engine {

bool MemoryStorage::Exists(const std::string& name) const {
    // A folder exists only once CreateFolder was given that very name; a file "a/b" does not make
    // "a" exist.
    return _files.contains(name) || _folders.contains(name);
}

std::optional<std::string> MemoryStorage::Read(const std::string& name) const {
    auto file = _files.find(name);
    if (file == _files.end()) return std::nullopt;
    return file->second;
}

std::vector<std::string> MemoryStorage::List(const std::string& folder) const {
    const std::string prefix = folder + "/";
    std::vector<std::string> names;
    for (const auto& [name, bytes] : _files) {
        // For "cached", this takes "cached/a" but not "cached/12/a", which has another slash after
        // the prefix. The map's order keeps the names sorted.
        if (name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos) names.push_back(name);
    }
    return names;
}

void MemoryStorage::Write(const std::string& name, std::string_view bytes) {
    Writable(name) = bytes;
}

std::size_t MemoryStorage::Append(const std::string& name, std::string_view bytes) {
    return Writable(name).append(bytes).size();
}

void MemoryStorage::Rename(const std::string& name, const std::string& newName) {
    auto file = _files.extract(name);
    if (!file) throw StorageError("cannot rename " + name + ": no such file");
    _files[newName] = std::move(file.mapped());
}

void MemoryStorage::Remove(const std::string& name) {
    _files.erase(name);
}

void MemoryStorage::CreateFolder(const std::string& folder) {
    if (IsFull) throw StorageError("cannot create " + folder + ": no space left");
    _folders.insert(folder);
}

std::string& MemoryStorage::Writable(const std::string& name) {
    // Checked before the lookup below, which would add an empty file under a new name.
    if (IsFull) throw StorageError("cannot write " + name + ": no space left");
    return _files[name];
}

}  // namespace engine
