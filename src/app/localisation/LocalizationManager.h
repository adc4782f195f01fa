#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class Font;
}

namespace pawlora {

/// The texts of the current language.
namespace LocalizationManager {

inline constexpr std::array<std::string_view, 10> SupportedLanguages{"cs", "de", "en", "es", "fr",
                                                                     "it", "pl", "pt", "ru", "tr"};
inline constexpr std::string_view FallbackLanguage = "en";

/// An unknown key is its own text.
std::string GetText(std::string_view ids);
/// The same with the parameters, as they are, in place of {0}, {1} and so on.
std::string GetText(std::string_view ids, const std::vector<std::string>& parameters);

/// At first the system's language if that is Polish, Portuguese or Spanish, otherwise English.
const std::string& CurrentLanguage();
/// An unsupported code sets the fallback language.
void SetCurrentLanguage(std::string_view code);
engine::Event<>& LanguageChanged();
/// Russian has a font of its own.
const engine::Font& CurrentFont();

/// Whether the current language has the key. Without any texts, no key is taken for a mistake.
bool IsKnownKey(std::string_view ids);
/// What the loader warns of when a template or a data file names a key that the current language lacks.
inline constexpr const char* MissingKeyWarning = "no such text key";

}  // namespace LocalizationManager

/// A template's field that holds a localisation key, or is empty. A key that the current language lacks is kept, and so
/// shows as itself, and a warning names its file and line.
struct TextKey : std::string {
    using std::string::string;
};

void ParseField(std::string_view text, TextKey& value);

}  // namespace pawlora
