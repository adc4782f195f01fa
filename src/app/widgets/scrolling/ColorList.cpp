/*
 * Shows colours through the pooled list, each element tinting the image on its node with the
 * colour at its index.
 */
#include "app/widgets/scrolling/ColorList.h"

#include "engine/render/Image.h"

namespace pawlora {

static const RegisterComponent<ColorList> registerColorList{"ColorList"};
static const RegisterComponent<ColorListElement> registerColorListElement{"ColorListElement"};

void ColorListElement::Setup(int index, const std::vector<Color>& data) {
    // An index outside the list makes at() throw.
    GetNode().Get<Image>()->SetColor(data.at(index));
}

void ColorList::Describe(Fields& fields) {
    PooledScrollRect::Describe(fields);
    fields("colors", ScrollListData);
}

}  // namespace pawlora
