/*
 * Finds and reads files by name in a stack of folders kept for the run. Find searches the stack,
 * TryRead loads what it finds, and Read turns absence into an error. The first failure noted is
 * kept for the run too, and ReportException checks it before it logs anything.
 */
#include "engine/core/Resources.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/PerRun.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Folders {
    std::vector<fs::path> TopFirst;
};

struct FirstFailure {
    std::optional<ResourceError> Error;
};

bool StaysInside(const fs::path& name) {
    // Refuses a ".." step anywhere, so "Config/../a.json" fails though it would stay inside.
    return name.is_relative() && std::ranges::none_of(name, [](const fs::path& step) { return step == ".."; });
}

}  // namespace

ResourceError::ResourceError(std::string_view file, int line, std::string_view reason)
    : runtime_error(fmt::format("{}:{}: {}", file, line, reason)) {}

ResourceError::ResourceError(std::string_view file, std::string_view reason)
    : runtime_error(fmt::format("{}: {}", file, reason)) {}

int LineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

void Resources::AddFolder(fs::path folder) {
    auto& folders = PerRun<Folders>().TopFirst;
    // The newest goes in front: after A and then B, Find tries B first.
    folders.insert(folders.begin(), std::move(folder));
}

std::optional<fs::path> Resources::Find(std::string_view name) {
    if (!StaysInside(name)) return std::nullopt;
    for (const fs::path& folder : PerRun<Folders>().TopFirst) {
        std::error_code ignored;
        if (fs::path file = folder / name; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::TryRead(std::string_view name) {
    const std::optional<fs::path> path = Find(name);
    if (!path) return std::nullopt;
    const std::ifstream file(*path, std::ios::binary);
    // A file that exists but cannot be opened throws, while an absent one gave nullopt above.
    if (!file) throw ResourceError(name, "cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::string Resources::Read(std::string_view name) {
    std::optional<std::string> text = TryRead(name);
    if (!text) throw ResourceError(name, "no such resource");
    return std::move(*text);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) return {};
    std::set<std::string> names;
    for (const fs::path& root : PerRun<Folders>().TopFirst) {
        std::error_code missingFolder;
        // A root without this folder sets the error code and yields an empty range.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            std::string name = entry.path().lexically_relative(root).generic_string();
            // The set merges a name found in several folders and sorts the result.
            if (entry.is_regular_file() && name.ends_with(extension)) names.insert(std::move(name));
        }
    }
    return {names.begin(), names.end()};
}

void Resources::NoteFailure(const ResourceError& error) {
    if (!Failure()) PerRun<FirstFailure>().Error = error;
}

const std::optional<ResourceError>& Resources::Failure() {
    return PerRun<FirstFailure>().Error;
}

}  // namespace engine
