/*
 * Turns phrases into tagged text with a colour for each letter. The constructor prepares a pattern
 * and its finished markup for each phrase of each language, and `LookForPhrasesToColor` applies
 * those of the current language one after another.
 */
#include "app/localisation/TextColorizer.h"

#include "app/localisation/LocalizationManager.h"

namespace pawlora {

using namespace engine;

namespace {

std::string MarkUp(std::string_view phrase, const std::vector<std::string>& colors, std::string_view material) {
    if (colors.empty()) throw std::invalid_argument(fmt::format("The phrase \"{}\" has no colours", phrase));
    // Decoded first, so that a letter of several bytes gets one pair of tags and is not split.
    // With three colours, the fourth letter has index 3 % 3 = 0 and takes the first colour again.
    const std::u32string letters = DecodeUtf8(phrase);
    std::string markUp = fmt::format("<material={}>", material);
    for (size_t i = 0; i < letters.size(); ++i) {
        markUp += fmt::format("<color=#{}>{}</color>", colors[i % colors.size()], EncodeUtf8(letters.substr(i, 1)));
    }
    return markUp + "</material>";
}

}  // namespace

TextColorizer::TextColorizer(const TextColorizerDefinition& definition) : _idsExceptions(definition.IdsExceptions) {
    for (const auto& container : definition.Containers) {
        for (auto [language, phrases] : container.Phrases) {
            // Once a longer phrase is marked up, a shorter one no longer matches inside it.
            std::ranges::stable_sort(phrases, std::greater(),
                                     [](const std::string& text) { return DecodeUtf8(text).size(); });
            for (const std::string& phrase : phrases) {
                // The markup holds the phrase as the definition spells it, so a match in another
                // letter case takes on that spelling.
                _phrases.push_back({language, Pattern(phrase, Pattern::Case::Ignore),
                                    MarkUp(phrase, container.Colors, definition.TextMaterials.at(0))});
            }
        }
    }
}

bool TextColorizer::IsException(std::string_view ids) const {
    return std::ranges::count(_idsExceptions, ids) > 0;
}

std::string TextColorizer::LookForPhrasesToColor(std::string text) const {
    for (const Phrase& phrase : _phrases) {
        // Compared at each call, so a change of language needs no new colorizer.
        if (EqualsIgnoringCase(phrase.Language, LocalizationManager::CurrentLanguage())) {
            text = phrase.Pattern.ReplaceAll(text, phrase.MarkUp);
        }
    }
    return text;
}

}  // namespace pawlora
