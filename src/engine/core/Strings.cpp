/*
 * Cuts, converts and compares text without consulting the locale, and spells type names for
 * messages. Functions that return a string_view hand out parts of the caller's text, which must
 * outlive them; those that return a string build a new one. The number parsers all go through
 * ParseNumber.
 */
#include "engine/core/Strings.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no leading plus, so one is dropped. "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An end short of the text means leftovers, as in "12px". isfinite refuses the "inf" and "nan"
    // that from_chars reads as floating point.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        // 'C' shifted from 'A' to 'a' is 2 past the start and becomes 'c'. Bytes outside the 26
        // letters, those of UTF-8 sequences included, stay as they are.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return shifted;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // What follows the last separator is a piece too, so "a," gives "a" and "", and an empty text
    // gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    constexpr std::string_view Separators = " \t\r\n,";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(Separators); start != text.npos;) {
        const size_t end = text.find_first_of(Separators, start);
        // At the last word end may be npos: substr then stops at the end of the text, and the next
        // search returns npos and ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(Separators, end);
    }
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // The search goes on behind each match, so inserted text is not searched again: "aaa" with
    // "aa" replaced by "b" gives "ba". An empty what would match forever, so it leaves the text
    // unchanged.
    for (size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size())) {
        result.append(text.substr(0, at)).append(with);
    }
    return result.append(text);
}

std::string AsciiLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string AsciiUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && AsciiLower(a) == AsciiLower(b);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    const std::string name = spelled ? spelled.get() : type.name();
    // Searching back from the first '<' skips colons in template arguments:
    // "engine::Box<engine::Pet>" gives "Box<engine::Pet>".
    const size_t colon = name.rfind(':', name.find('<'));
    return colon == name.npos ? name : name.substr(colon + 1);
}

}  // namespace engine
