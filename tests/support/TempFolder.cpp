/*
 * Makes a uniquely named folder under the system's temporary directory, and removes it with all it
 * holds when the object goes.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "pawlora-test-XXXXXX";
    // mkdtemp writes the name it chose over the X's in place, so `pattern` holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

fs::path TempFolder::Write(std::string_view name, std::string_view text) const {
    const fs::path file = _path / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}
