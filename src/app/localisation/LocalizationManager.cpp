/*
 * Holds the texts of one language at a time and answers lookups by key. The language, its texts
 * and the change event sit together in one `Current` for the run, which starts from the device's
 * language. The lookups read it, and `SetCurrentLanguage` swaps the texts and then tells the
 * listeners.
 */
#include "app/localisation/LocalizationManager.h"

#include "app/localisation/Translation.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"

namespace pawlora {

using namespace engine;

namespace LocalizationManager {

namespace {

/// Empty when the resource or the language is missing, so that every key shows as itself.
Translation LoadTranslation(std::string_view code) {
    constexpr const char* resource = "Localization/Localization.json";
    Translation translation;
    try {
        // A missing resource reads as an empty object and so is no error; a `JsonError` goes on as
        // a `ResourceError` that names the resource.
        translation.Parse(Json::Parse(Resources::TryRead(resource).value_or("{}"))[code].AsString());
    } catch (const JsonError& error) {
        throw ResourceError(resource, error.what());
    }
    return translation;
}

std::string SystemLanguage() {
    const Device* device = World::Current().ProjectScope().TryResolve<Device>();
    const std::string code = device ? device->Language() : "";
    return code == "pl" || code == "pt" || code == "es" ? code : std::string(FallbackLanguage);
}

// Members are initialised in the order of their declaration, and `Texts` is loaded with
// `Language`, so `Language` must come first.
struct Current {
    std::string Language = SystemLanguage();
    Translation Texts = LoadTranslation(Language);
    Event<> Changed;
};

}  // namespace

std::string GetText(std::string_view ids, std::source_location asker) {
    CheckKey(ids, asker);
    return TextOf(ids);
}

std::string GetText(std::string_view ids, const std::vector<std::string>& parameters, std::source_location asker) {
    CheckKey(ids, asker);
    return FormatText(TextOf(ids), parameters);
}

std::string TextOf(std::string_view ids) {
    if (ids.empty()) return {};
    const std::string* text = PerRun<Current>().Texts.Find(ids);
    // A text takes up one line of its block, so a line break within it is written as a backslash
    // and an n, and becomes a real one here.
    return text ? ReplaceAll(*text, "\\n", "\n") : std::string(ids);
}

void CheckKey(std::string_view ids, const std::source_location& asker) {
    if (ids.empty() || IsKnownKey(ids)) return;
    // From the sources' folder on, as a reader finds the file.
    std::string_view file = asker.file_name();
    // "/home/me/src/app/A.cpp" becomes "app/A.cpp"; a path without that folder stays whole.
    if (const size_t sources = file.rfind("/src/"); sources != file.npos) file.remove_prefix(sources + 5);
    Log::Warning(MissingKey, fmt::format("{}:{}: {}", file, asker.line(), ids));
}

const std::string& CurrentLanguage() {
    return PerRun<Current>().Language;
}

void SetCurrentLanguage(std::string_view code) {
    if (std::ranges::count(SupportedLanguages, code) == 0) code = FallbackLanguage;
    Current& current = PerRun<Current>();
    if (code == current.Language) return;
    // Language and texts are both in place before the event, so a listener that asks for a text
    // gets the new one.
    current.Language = code;
    current.Texts = LoadTranslation(code);
    current.Changed.Invoke();
}

Event<>& LanguageChanged() {
    return PerRun<Current>().Changed;
}

const Font& CurrentFont() {
    return Font::Named(CurrentLanguage() == "ru" ? "Fonts/MPLUSRounded1c-Bold_SDF" : "Fonts/Baloo-Regular_SDF");
}

bool IsKnownKey(std::string_view ids) {
    const Translation& texts = PerRun<Current>().Texts;
    return texts.IsEmpty() || texts.Find(ids);
}

}  // namespace LocalizationManager

void ParseField(std::string_view text, TextKey& value, const FieldWarningSink& warn) {
    value.assign(text);
    if (!text.empty() && !LocalizationManager::IsKnownKey(text)) warn(LocalizationManager::MissingKey);
}

}  // namespace pawlora
