#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

inline constexpr int LowestNamedValue = -1;
inline constexpr int NamedValueCount = 112;

// The compiler spells an enumerator in this function's signature, and any other value as a cast.
template <auto Value>
consteval std::string_view SpellingOf() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view{} : text;
}

template <class Enum, int... Index>
consteval auto SpellingsOf(std::integer_sequence<int, Index...>) {
    return std::array{SpellingOf<static_cast<Enum>(Index + LowestNamedValue)>()...};
}

template <class Enum>
inline constexpr auto Spellings = SpellingsOf<Enum>(std::make_integer_sequence<int, NamedValueCount>{});

}  // namespace detail

/// The enumerator's name as it is written in the code; empty for a value without one.
/// Works for an `enum class` whose values lie between -1 and 110.
template <class Enum>
requires std::is_enum_v<Enum> std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value) - detail::LowestNamedValue;
    return index >= 0 && index < detail::NamedValueCount ? detail::Spellings<Enum>[index] : std::string_view{};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (int index = 0; index < detail::NamedValueCount && !name.empty(); ++index) {
        if (detail::Spellings<Enum>[index] == name) return static_cast<Enum>(index + detail::LowestNamedValue);
    }
    return std::nullopt;
}

}  // namespace engine
