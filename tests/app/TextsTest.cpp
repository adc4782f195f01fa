/*
 * Holds the texts of each supported language against the English ones: the same keys, the same
 * placeholders and tags, letters that the font has, and colouring in the same entries. The suite
 * runs once per language, and SetUp makes that language current before a test asks for a text or a
 * font. The current language is shared static state, so a test that switches it must first finish
 * what it needs from the old one.
 */
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/localisation/LocalizationManager.h"
#include "app/localisation/TextColorizer.h"
#include "engine/core/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/Unicode.h"
#include "game/GameTest.h"

namespace pawlora {
namespace {

using Texts = std::map<std::string, std::string>;

/// From the files that people edit, because in the joined resource a repeated key silently loses.
Texts ReadTexts(std::string_view language) {
    Texts texts;
    for (const std::string& file : Resources::List(fmt::format("Localisation/{}", language), ".txt")) {
        std::istringstream lines(Resources::Read(file));
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line.starts_with('#')) continue;
            // The first equals sign divides the line, so "a=b=c" is the key a with the text "b=c".
            const size_t equals = line.find('=');
            // One check covers both faults. A line without the sign gives npos, which is larger
            // than any size, and "Key=" gives 3, which is not below 4 - 1. Blank lines are skipped
            // above, so the subtraction cannot wrap.
            EXPECT_LT(equals, line.size() - 1) << file << " has no text in " << line;
            // Emplacing keeps the first text and answers false for a key seen before, be it in
            // this file or in another of the same language.
            EXPECT_TRUE(texts.emplace(line.substr(0, equals), line.substr(equals + 1)).second)
                << file << " repeats " << line;
        }
    }
    return texts;
}

/// The placeholders, tags and stray braces, in whatever order the language needs them.
std::multiset<std::string> MarkUpOf(const std::string& text) {
    // A lone brace is the last alternative, so a closed pair counts as one piece: "{0} <b>x</b> }"
    // gives {0}, <b>, </b> and }.
    static const std::regex markUp(R"(\{[^{}]*\}|<[^<>]*>|[{}])");
    return {std::sregex_token_iterator(text.begin(), text.end(), markUp), {}};
}

class TextsTest : public GameTest, public testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        Game();
        LocalizationManager::SetCurrentLanguage(GetParam());
        english = ReadTexts("en");
        texts = ReadTexts(GetParam());
        // With no English texts the loops below would have nothing to compare and would pass.
        ASSERT_FALSE(english.empty());
    }

    Texts english;
    Texts texts;
};

TEST_P(TextsTest, HasTheKeysAndTheMarkUpOfEnglish) {
    for (const auto& [key, text] : texts) EXPECT_TRUE(english.contains(key)) << key << " is surplus";
    for (const auto& [key, text] : english) {
        EXPECT_TRUE(LocalizationManager::IsKnownKey(key)) << key << " is missing";
        // Takes the translation by way of the manager, as the game does, and English from its
        // files.
        EXPECT_EQ(MarkUpOf(LocalizationManager::GetText(key)), MarkUpOf(text)) << key;
    }
}

TEST_P(TextsTest, TheFontHasEveryLetterInBothCases) {
    const Font& font = LocalizationManager::CurrentFont();
    for (const auto& [key, text] : texts) {
        // The upper case is checked too, and needs the language because the mapping can depend on
        // it, as for the Turkish i.
        for (const char32_t letter : DecodeUtf8(text + ToUpperCase(text, GetParam()))) {
            EXPECT_TRUE(font.Has(letter)) << fmt::format("{} needs U+{:04X}", key, static_cast<uint32_t>(letter));
        }
    }
}

TEST_P(TextsTest, TheSameTextsAreColouredAsInEnglish) {
    const auto colouredKeys = [](const Texts& all) {
        std::set<std::string> keys;
        for (const auto& [key, text] : all) {
            // A text counts as coloured when the colorizer gives back something other than what it
            // was given.
            if (Service<TextColorizer>().LookForPhrasesToColor(text) != text) keys.insert(key);
        }
        return keys;
    };
    const std::set<std::string> coloured = colouredKeys(texts);
    // Must come after the set above is made, since the English texts are to be judged with English
    // as the current language.
    LocalizationManager::SetCurrentLanguage("en");
    // Two empty sets would be equal and prove nothing.
    EXPECT_FALSE(coloured.empty());
    EXPECT_EQ(coloured, colouredKeys(english));
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsTest, testing::ValuesIn(LocalizationManager::SupportedLanguages),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace pawlora
