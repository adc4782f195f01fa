#pragma once

#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace pawlora {

/// The phrases that are drawn letter by letter in a row of colours, wherever they occur.
struct TextColorizerDefinition {
    struct LanguagePhrases {
        std::string Language;
        std::vector<std::string> PhrasesPerLanguage;  ///< Regular expressions, matched in any case.

        void Describe(engine::Fields& fields) {
            fields("language", Language);
            fields("phrase", PhrasesPerLanguage);
        }
    };

    struct Container {
        std::string Type;                 ///< A label for whoever edits the file.
        std::vector<std::string> Colors;  ///< Hexadecimal digits, without the hash.
        std::vector<LanguagePhrases> Phrases;

        void Describe(engine::Fields& fields) {
            fields("type", Type);
            fields("colors", Colors);
            fields("phrases", Phrases);
        }
    };

    std::vector<Container> Containers;
    std::vector<std::string> TextMaterials;  ///< Text styles; the first is used.
    std::vector<std::string> IdsExceptions;  ///< Keys whose labels are never coloured.

    void Describe(engine::Fields& fields) {
        fields("container", Containers);
        fields("textMaterials", TextMaterials);
        fields("idsExceptions", IdsExceptions);
    }
};

}  // namespace pawlora
