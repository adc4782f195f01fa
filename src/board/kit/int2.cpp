/*
 * Turns coordinates into text and back. Parsing tries each opening bracket in turn, so "(a) (3,
 * 4)" gives 3 and 4, but a number too large for an int throws at once instead of moving on.
 */
#include "board/kit/int2.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <stdexcept>

namespace Morvik::GameCore {
namespace {

bool Take(std::string_view& text, char symbol) {
    if (!text.starts_with(symbol)) return false;
    text.remove_prefix(1);
    return true;
}

bool Take(std::string_view& text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range) throw std::overflow_error("A coordinate does not fit in 32 bits");
    // Without a number, from_chars stops where it began and nothing is removed.
    text.remove_prefix(end - text.data());
    return error == std::errc();
}

std::optional<int2> ReadAtStart(std::string_view text) {
    int2 result;
    if (!Take(text, '(') || !Take(text, result.x) || !Take(text, ',')) return std::nullopt;
    // Whitespace may stand only here, after the comma. When nothing follows it the search gives
    // npos, which the minimum cuts to the length left.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (!Take(text, result.y) || !Take(text, ')')) return std::nullopt;
    return result;
}

}  // namespace

int2 int2::Parse(std::string_view text) {
    for (size_t start = text.find('('); start != text.npos; start = text.find('(', start + 1)) {
        if (const auto result = ReadAtStart(text.substr(start))) return *result;
    }
    throw std::invalid_argument(
        fmt::format("Can't to parse \"{}\" to int2 format. It must have next format: (int,int)", text));
}

std::string int2::ToString() const {
    return fmt::format("({}, {})", x, y);
}

}  // namespace Morvik::GameCore
