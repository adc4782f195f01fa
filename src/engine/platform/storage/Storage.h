#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files that outlive a run. A name is relative to the data directory and may have folders: "cached/12/a.cm".
/// Whatever the device refuses is thrown as a StorageError.
class Storage {
public:
    virtual ~Storage() = default;

    virtual bool Exists(const std::string& name) const = 0;
    /// Nothing when there is no such file.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    /// The names of the folder's files, sorted, each with the folder in front.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

    /// All or nothing: a failure, or a kill at any instant, leaves either the old bytes or the new ones.
    virtual void Write(const std::string& name, std::string_view bytes) = 0;
    /// Cheap and without Write's promise: for journals. Answers the file's new size.
    virtual std::size_t Append(const std::string& name, std::string_view bytes) = 0;
    /// Replaces a file that already has the new name.
    virtual void Rename(const std::string& name, const std::string& newName) = 0;
    /// A file that is not there is no error.
    virtual void Remove(const std::string& name) = 0;
    /// Makes the folder, and those above it, where they are missing. Exists answers true for it from then on.
    virtual void CreateFolder(const std::string& folder) = 0;
    /// True when one thread may write a file while another uses the others.
    virtual bool TakesWritesFromAnotherThread() const { return false; }

    /// Moves an unreadable file out of the way, to a name that is not taken yet, and answers that name.
    std::string SetAside(const std::string& name);
    /// Appends a line. Past the size limit the file becomes "<name>.old", so a journal never takes more than twice
    /// that.
    void AppendToJournal(const std::string& name, std::string_view line, std::size_t sizeLimit);
};

}  // namespace engine
