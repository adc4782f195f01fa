/*
 * Converts between UTF-8 and whole code points, and wraps ICU for upper-casing and regular
 * expressions. Text passes through ICU's UTF-16 strings and comes back as UTF-8, except in
 * decoding, which reads the bytes directly. A Pattern compiles its expression once, and each
 * replacement makes its own matcher from it.
 */
#include "engine/text/Unicode.h"

#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/utf8.h>

namespace engine {

namespace {

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

// The copy ends in a zero, which a view need not, and is never null: ICU takes a null name for the
// machine's default locale.
icu::Locale LocaleOf(std::string_view language) {
    return icu::Locale(std::string(language).c_str());
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (size_t next = 0; next < text.size();) {
        UChar32 character;
        // Moves `next` past the bytes it read, at least one even if they are malformed, so the
        // loop ends.
        U8_NEXT_OR_FFFD(bytes, next, text.size(), character);
        characters.push_back(static_cast<char32_t>(character));
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    icu::UnicodeString result;
    for (const char32_t character : text) result.append(static_cast<UChar32>(character));
    return FromIcu(result);
}

std::string ToUpperCase(std::string_view text, std::string_view language) {
    // Works on the whole string, as the result may be longer: "ß" becomes "SS".
    return FromIcu(ToIcu(text).toUpper(LocaleOf(language)));
}

struct Pattern::Compiled {
    std::unique_ptr<icu::RegexPattern> Expression;

    /// The matcher borrows the text.
    std::unique_ptr<icu::RegexMatcher> Search(const icu::UnicodeString& text) const {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::RegexMatcher>(Expression->matcher(text, status));
    }
};

Pattern::Pattern(std::string_view expression, Case letterCase) {
    UErrorCode status = U_ZERO_ERROR;
    const uint32_t flags = letterCase == Case::Ignore ? UREGEX_CASE_INSENSITIVE : 0;
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(ToIcu(expression), flags, status));
    if (U_FAILURE(status)) {
        throw std::invalid_argument(fmt::format("Bad pattern \"{}\": {}", expression, u_errorName(status)));
    }
    _compiled = std::make_shared<const Compiled>(Compiled{std::move(compiled)});
}

std::string Pattern::ReplaceAll(std::string_view text, std::string_view replacement) const {
    const icu::UnicodeString input = ToIcu(text);
    const icu::UnicodeString literal = ToIcu(replacement).findAndReplace(u"\\", u"\\\\").findAndReplace(u"$", u"\\$");
    UErrorCode status = U_ZERO_ERROR;
    return FromIcu(_compiled->Search(input)->replaceAll(literal, status));
}

}  // namespace engine
