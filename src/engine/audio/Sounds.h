#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The baked recordings, by names such as "UI/ButtonClick_1".
namespace Sounds {

/// Sorted.
const std::vector<std::string>& Names();
bool Exists(std::string_view name);
/// Empty if there is no such recording.
std::filesystem::path FileOf(std::string_view name);

}  // namespace Sounds

}  // namespace engine
