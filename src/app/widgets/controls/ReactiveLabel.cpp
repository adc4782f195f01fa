/*
 * Writes the text to the label on the node, or does nothing without one.
 */
#include "app/widgets/controls/ReactiveLabel.h"

#include "engine/text/Label.h"

namespace pawlora {

void ReactiveLabel::UpdateLabel(std::string value) {
    if (const Ref<Label> label = GetNode().Get<Label>()) label->SetText(std::move(value));
}

}  // namespace pawlora
