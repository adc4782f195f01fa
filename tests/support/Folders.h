#pragma once

#include <filesystem>

/// The checkout, and the build that these tests belong to.
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();
