/*
 * Registers the component and ties its two touch switches to the names they are described by.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

static const RegisterComponent<CanvasGroup> registerCanvasGroup{"CanvasGroup"};

void CanvasGroup::Describe(Fields& fields) {
    fields("interactable", Interactable);
    fields("blocksRaycasts", BlocksRaycasts);
}

}  // namespace engine
