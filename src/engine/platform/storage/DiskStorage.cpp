/*
 * Maps names to files under one directory, which the constructor creates and then claims through a
 * lock file held as long as the object lives. PathOf turns a name into a path and refuses one that
 * leads outside. File owns a descriptor and does the reading, writing and syncing, and Fail turns
 * errno into a StorageError.
 */
#include "engine/platform/storage/DiskStorage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
    // Read before anything is formatted, as the calls made for that could change errno.
    const std::string reason = std::generic_category().message(errno);
    throw StorageError(fmt::format("cannot {} {}: {}", action, path.string(), reason));
}

// Climbs to the nearest directory that exists, then makes the missing ones on the way back: with
// only "a" there, "a/b/c" makes "a/b" first.
void CreateOwnerOnly(const fs::path& directory) {
    std::error_code ignored;
    if (fs::is_directory(directory, ignored)) return;
    CreateOwnerOnly(directory.parent_path());
    // EEXIST is let pass because another process may have made the directory since the check
    // above.
    if (::mkdir(directory.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("create", directory);
}

}  // namespace

class DiskStorage::File {
public:
    File(fs::path path, int flags)
        : _path(std::move(path)), _descriptor(::open(_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (_descriptor < 0) Fail("open", _path);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ::close(_descriptor); }

    std::string ReadAll() {
        std::string bytes;
        char block[16384];
        // A count of -1 also enters the loop: an interrupted read is tried again, and only 0, the
        // end of the file, stops it.
        while (const ssize_t count = ::read(_descriptor, block, sizeof block)) {
            if (count < 0 && errno != EINTR) Fail("read", _path);
            if (count > 0) bytes.append(block, count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            // One call may take only part of the bytes, so the loop goes on with what is left.
            const ssize_t count = ::write(_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write", _path);
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void Sync() {
        if (::fsync(_descriptor) != 0) Fail("sync", _path);
    }

    std::size_t Size() { return ::lseek(_descriptor, 0, SEEK_END); }

    /// The system lets go of the lock when the process ends, however it ends.
    bool TryLock() { return ::flock(_descriptor, LOCK_EX | LOCK_NB) == 0; }

private:
    // Must stay declared before the descriptor: members are initialised in this order, and opening
    // uses the path.
    fs::path _path;
    int _descriptor;
};

// Made absolute, so that a later change of the working directory does not move the data.
DiskStorage::DiskStorage(fs::path directory) : _directory(fs::absolute(directory)) {
    CreateOwnerOnly(_directory);
    _lock = std::make_unique<File>(_directory / "lock", O_RDWR | O_CREAT);
    if (!_lock->TryLock()) {
        throw StorageError(fmt::format("another instance is already running with the data in {}", _directory.string()));
    }
}

// Defined here, where File is complete, as destroying the unique_ptr needs it.
DiskStorage::~DiskStorage() = default;

fs::path DiskStorage::DefaultDirectory(std::string_view application) {
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / application;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / application;
    throw StorageError("cannot find a place for the data: neither XDG_DATA_HOME nor HOME is set");
}

bool DiskStorage::Exists(const std::string& name) const {
    // Only ENOENT counts as absent. A file that cannot be reached for another reason exists, so
    // that Read throws instead of answering nothing.
    return ::access(PathOf(name).c_str(), F_OK) == 0 || errno != ENOENT;
}

std::optional<std::string> DiskStorage::Read(const std::string& name) const {
    if (!Exists(name)) return std::nullopt;
    return File(PathOf(name), O_RDONLY).ReadAll();
}

std::vector<std::string> DiskStorage::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list, not an error.
    for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(folder), ignored)) {
        if (entry.is_regular_file(ignored)) names.push_back(folder + "/" + entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

void DiskStorage::Write(const std::string& name, std::string_view bytes) {
    const fs::path path = PathOf(name);
    const fs::path draft = PathOf(name + ".draft");
    CreateOwnerOnly(path.parent_path());
    try {
        File file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.Sync();
        // Comes after the sync, so that the name never points to bytes that have not reached the
        // disk. The draft lies in the same folder, which lets the rename replace the old file in
        // one step.
        if (::rename(draft.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (const StorageError&) {
        ::unlink(draft.c_str());
        throw;
    }
    // The rename is an entry in the folder, so the folder is synced too. If this throws, the new
    // bytes are already in place.
    File(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

std::size_t DiskStorage::Append(const std::string& name, std::string_view bytes) {
    const fs::path path = PathOf(name);
    CreateOwnerOnly(path.parent_path());
    File file(path, O_WRONLY | O_CREAT | O_APPEND);
    file.WriteAll(bytes);
    return file.Size();
}

void DiskStorage::Rename(const std::string& name, const std::string& newName) {
    // Makes no folders, unlike Write and Append: the new name's folder must be there.
    if (::rename(PathOf(name).c_str(), PathOf(newName).c_str()) != 0) Fail("rename", PathOf(name));
}

void DiskStorage::Remove(const std::string& name) {
    if (::unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) Fail("remove", PathOf(name));
}

void DiskStorage::CreateFolder(const std::string& folder) {
    CreateOwnerOnly(PathOf(folder));
}

fs::path DiskStorage::PathOf(const std::string& name) const {
    // Works on the text alone: "a/../b" becomes "b", while "a/../../b" becomes "../b" and is
    // refused. An absolute path must be refused as well, since joining it would replace the
    // directory.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw StorageError(fmt::format("\"{}\" is not a name inside the data directory", name));
    }
    return _directory / relative;
}

}  // namespace engine
