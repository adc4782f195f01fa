#pragma once

#include <vector>

#include "app/localisation/LocalizableText.h"
#include "engine/render/Graphic.h"

namespace pawlora {

enum class TEXT_TYPE { New, NewPowerUp, Free };

struct TextInfoDefinition {
    TEXT_TYPE Type{};
    TextKey Ids;
    std::string Material;  ///< A text style.
    std::optional<engine::Gradient> Gradient;

    void Describe(Fields& fields);
};

struct TextDataSettings {
    std::vector<TextInfoDefinition> TextInfoDefinitions;

    void Describe(Fields& fields);
    /// Null for a type without a record.
    const TextInfoDefinition* GetDefinitions(TEXT_TYPE type) const;
};

/// Switches a tag such as "New!" between its few fixed looks.
class TextData : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(TextDataSettings& settings) { _settings = &settings; }
    void OnEnable() override { UpdateText(_type); }

    void UpdateText(TEXT_TYPE type);

private:
    Ref<LocalizableText> _infoTextLocalization;
    TEXT_TYPE _type{};
    const TextDataSettings* _settings = nullptr;
};

}  // namespace pawlora
