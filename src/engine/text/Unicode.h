#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// By the rules of `language` ("tr" dots its capital i), or by the common ones.
std::string ToUpperCase(std::string_view text, std::string_view language = {});

/// A regular expression over UTF-8 text.
class Pattern {
public:
    enum class Case { Match, Ignore };

    /// Throws std::invalid_argument when the expression is malformed.
    explicit Pattern(std::string_view expression, Case letterCase = Case::Match);

    /// The replacement is inserted as it stands: no character in it is special.
    std::string ReplaceAll(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> _compiled;
};

}  // namespace engine
