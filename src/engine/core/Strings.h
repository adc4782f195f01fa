#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Text helpers that ignore the locale. Case is ASCII only here: engine/text knows Unicode.
namespace engine {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The pieces between white space and commas.
std::vector<std::string_view> Words(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Nothing unless the whole text, white space aside, is a finite number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// A class's name without its namespaces, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace engine
