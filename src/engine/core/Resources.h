#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A resource that is missing or malformed. The message reads "file:line: reason".
class ResourceError : public std::runtime_error {
public:
    ResourceError(std::string_view file, int line, std::string_view reason);
    ResourceError(std::string_view file, std::string_view reason);
};

/// The line, from 1, on which a byte of a text stands.
int LineAt(std::string_view text, size_t offset);

/// The game's read-only files, by names such as "Config/GameConfig.json". Names never lead out of the folders.
namespace Resources {

/// A later folder is laid over the earlier ones.
void AddFolder(std::filesystem::path folder);

std::optional<std::filesystem::path> Find(std::string_view name);
std::optional<std::string> TryRead(std::string_view name);
/// Throws ResourceError when there is no such file.
std::string Read(std::string_view name);
/// The sorted names of all files below a folder that end in `extension`.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// Keeps the first error that nobody caught: the game cannot go on without that resource.
void NoteFailure(const ResourceError& error);
const std::optional<ResourceError>& Failure();

}  // namespace Resources

}  // namespace engine
