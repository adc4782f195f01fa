#pragma once

#include <array>
#include <concepts>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace engine {
class Font;
}

namespace pawlora {

struct TextKey;

/// The texts of the current language.
namespace LocalizationManager {

inline constexpr std::array<std::string_view, 10> SupportedLanguages{"cs", "de", "en", "es", "fr",
                                                                     "it", "pl", "pt", "ru", "tr"};
inline constexpr std::string_view FallbackLanguage = "en";

/// An unknown key is its own text, and a warning names the line of code that asked for it, once a run.
std::string GetText(std::string_view ids, std::source_location asker = std::source_location::current());
/// The same with the parameters, as they are, in place of {0}, {1} and so on.
std::string GetText(std::string_view ids, const std::vector<std::string>& parameters,
                    std::source_location asker = std::source_location::current());
/// The same without a warning, for a key that was checked where it is written, or a text that may not be a key.
std::string TextOf(std::string_view ids);
template <class Key>
requires std::same_as<Key, TextKey> std::string GetText(const Key& ids) {
    return TextOf(ids);
}

/// At first the system's language if that is Polish, Portuguese or Spanish, otherwise English.
const std::string& CurrentLanguage();
/// An unsupported code sets the fallback language.
void SetCurrentLanguage(std::string_view code);
engine::Event<>& LanguageChanged();
/// Russian has a font of its own.
const engine::Font& CurrentFont();

/// Whether the current language has the key. Without any texts, no key is taken for a mistake.
bool IsKnownKey(std::string_view ids);
/// Warns of an unknown key, naming the line of code that asked for it, once a run.
void CheckKey(std::string_view ids, const std::source_location& asker);
/// What is warned of when a template, a data file or the code names a key that the current language lacks.
inline constexpr engine::Log::WarningKind MissingKey{"no such text key"};

}  // namespace LocalizationManager

/// A template's field that holds a localisation key, or is empty. A key that the current language lacks is kept, and so
/// shows as itself, and a warning names its file and line.
struct TextKey : std::string {
    using std::string::string;
    explicit TextKey(std::string text) : std::string(std::move(text)) {}
};

void ParseField(std::string_view text, TextKey& value, const engine::FieldWarningSink& warn);

}  // namespace pawlora
