/*
 * Turns a key and its parameters into the text of the label on the same node, and does so again
 * when the key, a parameter, the case or the language changes. Keys go through TakeKey, which
 * splits off literal text in braces at either end, and Translate then builds the final string and
 * sets it with the current font.
 */
#include "app/localisation/LocalizableText.h"

#include "app/localisation/TextColorizer.h"
#include "app/localisation/Translation.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/text/Unicode.h"

namespace pawlora {

static const RegisterComponent<LocalizableText> registerLocalizableText{"LocalizableText"};

void LocalizableText::Describe(Fields& fields) {
    std::string ids;
    fields("key", ids);
    fields("upperCase", _upperCase);
    fields("parameters", _parameters);
    // Split before the check below, so that only the bare key is tested and not the text in braces
    // around it.
    TakeKey(ids);
    if (!_ids.empty() && !LocalizationManager::IsKnownKey(_ids)) fields.Warn("key", LocalizationManager::MissingKey);
}

void LocalizableText::OnCreate() {
    _textColorizer = World::Current().ProjectScope().TryResolve<TextColorizer>();
    const auto translateKey = [this] {
        // A label that has no key is left to whoever writes to it directly.
        if (!_ids.empty()) Translate();
    };
    LocalizationManager::LanguageChanged().Subscribe(*this, translateKey);
    translateKey();
}

void LocalizableText::SetIDS(std::string_view ids, std::source_location setter) {
    // An unchanged key costs no new translation, but an empty one goes through each time.
    if (ids == _ids && !ids.empty()) return;
    TakeKey(Trim(ids));
    LocalizationManager::CheckKey(_ids, setter);
    Translate();
}

void LocalizableText::SetCheckedIDS(std::string_view ids) {
    if (ids == _ids && !ids.empty()) return;
    TakeKey(Trim(ids));
    Translate();
}

void LocalizableText::SetUpperCase(bool upperCase) {
    if (std::exchange(_upperCase, upperCase) != upperCase) Translate();
}

std::optional<std::string> LocalizableText::GetParameter(int index) const {
    if (index < 0 || index >= std::ssize(_parameters)) return std::nullopt;
    return _parameters[index];
}

void LocalizableText::SetParameter(int index, std::string value) {
    // An index out of range gives no parameter, so value is compared with itself and the call
    // ends. The list therefore never grows here, and an equal value is not translated again.
    if (GetParameter(index).value_or(value) == value) return;
    _parameters[index] = std::move(value);
    Translate();
}

void LocalizableText::SetParameters(std::vector<std::string> parameters) {
    _parameters = std::move(parameters);
    Translate();
}

Label& LocalizableText::TextComponent() const {
    return *GetNode().Get<Label>();
}

// "{+}coins{!}" gives the prefix "+", the key "coins" and the suffix "!". Both are cleared first,
// so nothing is left over from the previous key.
void LocalizableText::TakeKey(std::string_view ids) {
    _prefix.clear();
    _suffix.clear();
    if (const size_t close = ids.find('}'); ids.starts_with('{') && close != std::string_view::npos) {
        _prefix = ids.substr(1, close - 1);
        ids.remove_prefix(close + 1);
    }
    // A suffix needs a key before it, and the first closing brace must be the last character. In
    // "a{0}b" it is not, so the braces stay in the key.
    if (const size_t open = ids.find('{');
        open > 0 && open != std::string_view::npos && ids.find('}') == ids.size() - 1) {
        _suffix = ids.substr(open + 1, ids.size() - open - 2);
        ids = ids.substr(0, open);
    }
    _ids = ids;
}

void LocalizableText::Translate() {
    // The key was checked where it was given; a parameter may be a key or a text of its own.
    std::string text = LocalizationManager::TextOf(_ids);
    // Without parameters the text is not formatted at all, so any placeholders stay as they are.
    if (!_parameters.empty()) {
        std::vector<std::string> parameters;
        for (const std::string& parameter : _parameters) parameters.push_back(LocalizationManager::TextOf(parameter));
        text = FormatText(text, parameters);
    }
    // Joined after formatting, so braces' contents are not treated as a format, but before the
    // change of case, which applies to them too.
    text = _prefix + text + _suffix;

    const std::string& language = LocalizationManager::CurrentLanguage();
    if (_upperCase) text = ToUpperCase(text, language);
    // Comes after the change of case, so phrases are looked for in the text as it will be shown.
    if (_textColorizer && !_textColorizer->IsException(_ids))
        text = _textColorizer->LookForPhrasesToColor(std::move(text));

    // Set on every pass, as a change of language may bring another font.
    TextComponent().SetFont(LocalizationManager::CurrentFont());
    TextComponent().SetText(std::move(text));
}

}  // namespace pawlora
