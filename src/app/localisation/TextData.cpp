/*
 * Gives a label the key, style and gradient that the settings hold for a `TEXT_TYPE`. `UpdateText`
 * looks up the type's record, and needs `Construct` to have set the settings first.
 */
#include "app/localisation/TextData.h"

#include "engine/text/Label.h"

namespace pawlora {

static const RegisterComponent<TextData> registerTextData{"TextData"};

void TextInfoDefinition::Describe(Fields& fields) {
    fields("type", Type);
    fields("key", Ids);
    fields("style", Material);
    fields("gradient", Gradient);
}

void TextDataSettings::Describe(Fields& fields) {
    fields("definition", TextInfoDefinitions);
}

// The first record of a type wins. The pointer leads into the vector, so it holds only while the
// vector is unchanged.
const TextInfoDefinition* TextDataSettings::GetDefinitions(TEXT_TYPE type) const {
    const auto found = std::ranges::find(TextInfoDefinitions, type, &TextInfoDefinition::Type);
    return found == TextInfoDefinitions.end() ? nullptr : &*found;
}

void TextData::Describe(Fields& fields) {
    fields("text", _infoTextLocalization);
    fields("type", _type);
}

void TextData::UpdateText(TEXT_TYPE type) {
    // Kept even when the type has no record, so the next `OnEnable` asks for this type again.
    _type = type;
    const TextInfoDefinition* look = _settings->GetDefinitions(type);
    if (!look) return;
    _infoTextLocalization->SetIDS(look->Ids);
    _infoTextLocalization->TextComponent().SetStyle(look->Material);
    _infoTextLocalization->TextComponent().SetGradient(look->Gradient);
}

}  // namespace pawlora
