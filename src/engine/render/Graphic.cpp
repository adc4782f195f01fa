/*
 * Registers the mask and reads from templates the look that graphics share; a derived Describe
 * calls the one here before its own fields.
 */
#include "engine/render/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine {

static const RegisterComponent<Mask> registerMask{"Mask"};

void ParseField(std::string_view text, Gradient& gradient) {
    const std::vector<std::string_view> words = Words(text);
    gradient.Horizontal = words.size() == 3 && words[2] == "horizontal";
    // Three words pass only if the third is "horizontal"; one word, or four, throws before a
    // colour is read.
    if (words.size() != 2 && !gradient.Horizontal) throw std::invalid_argument("expected two colours");
    ParseField(words[0], gradient.From);
    ParseField(words[1], gradient.To);
}

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("gradient", _gradient);
    fields("additive", _additive);
    fields("flash", _flash);
    fields("raycast", _raycastTarget);
}

}  // namespace engine
