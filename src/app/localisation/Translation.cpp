/*
 * Splits a block of `KEY=text` lines into a map for lookup, and fills the numbered placeholders of
 * a text in one pass from left to right, so braces inside a parameter are not read as
 * placeholders.
 */
#include "app/localisation/Translation.h"

#include <charconv>

namespace pawlora {

namespace {

/// The parameter that a placeholder at the start of `text` names, or null.
const std::string* ParameterAt(std::string_view text, std::span<const std::string> parameters) {
    const size_t close = text.find('}');
    if (!text.starts_with('{') || close == std::string_view::npos) return nullptr;
    size_t index = 0;
    // For "{12:N0}" this reads 12 and stops at the colon. `end` can be read even when the digits
    // run up to `close`, as the closing brace stands there.
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + close, index);
    // What follows a colon says how to write a number, and every parameter is a text already.
    const bool isPlaceholder = error == std::errc{} && (*end == '}' || *end == ':');
    return isPlaceholder && index < parameters.size() ? &parameters[index] : nullptr;
}

}  // namespace

void Translation::Parse(std::string_view block) {
    _mapping.clear();
    while (!block.empty()) {
        const std::string_view line = block.substr(0, block.find_first_of("\r\n"));
        // The last line may have no break to drop, hence the minimum. A "\r\n" leaves an empty
        // line in between, which is skipped for want of an equals sign.
        block.remove_prefix(std::min(line.size() + 1, block.size()));
        const size_t equals = line.find('=');
        if (line.starts_with('#') || equals == std::string_view::npos) continue;
        _mapping.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
}

const std::string* Translation::Find(std::string_view key) const {
    const auto found = _mapping.find(key);
    return found == _mapping.end() ? nullptr : &found->second;
}

std::string FormatText(std::string_view format, std::span<const std::string> parameters) {
    std::string text;
    while (!format.empty()) {
        if (const std::string* parameter = ParameterAt(format, parameters)) {
            text += *parameter;
            format.remove_prefix(format.find('}') + 1);
        } else {
            text += format.front();
            // "{{0}}" comes out as "{0}": no number follows the first brace, so the pair gives one
            // brace, and the 0 is then plain text.
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace pawlora
