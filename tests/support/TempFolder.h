#pragma once

#include <filesystem>
#include <string_view>

/// An empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }
    /// Makes the folders on the way, and answers the file's path.
    std::filesystem::path Write(std::string_view name, std::string_view text) const;

private:
    std::filesystem::path _path;
};
