#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/config/TextColorizerDefinition.h"
#include "engine/core/Object.h"
#include "engine/text/Unicode.h"

namespace pawlora {

/// Marks chosen phrases up so that they are drawn letter by letter in a row of colours.
class TextColorizer : public engine::Object {
public:
    /// Throws for a definition without colours or a material, or with a phrase that is no regular expression.
    explicit TextColorizer(const TextColorizerDefinition& definition);

    bool IsException(std::string_view ids) const;

    /// The text with every phrase of the current language marked up.
    std::string LookForPhrasesToColor(std::string text) const;

private:
    struct Phrase {
        std::string Language;
        engine::Pattern Pattern;
        std::string MarkUp;
    };

    std::vector<Phrase> _phrases;
    std::vector<std::string> _idsExceptions;
};

}  // namespace pawlora
