#pragma once

#include "board/field/ISlotContent.h"

namespace pawlora {

class SlotRenderer;

/// Ice, grass and rock are each drawn as one connected surface, which all contents of the kind share.
namespace Surface {

/// Draws the surface over the slots of all contents of this one's template that are not being destroyed.
void Redraw(const ISlotContent& content, const ContentTemplate<SlotRenderer>& look);
/// The same, but only if the board has no such surface yet.
void DrawOnce(const ISlotContent& content, const ContentTemplate<SlotRenderer>& look);

}  // namespace Surface

}  // namespace pawlora
