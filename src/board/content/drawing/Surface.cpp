/*
 * Finds the live renderer that was made from a given template, or emits one, and hands it the
 * cells to cover.
 */
#include "board/content/drawing/Surface.h"

#include "board/field/Slot.h"
#include "board/field/SlotRenderer.h"

namespace pawlora {

static Ref<SlotRenderer> Existing(const ContentTemplate<SlotRenderer>& look) {
    const auto surfaces = ILiveContent::GetAll<SlotRenderer>(Anything{}, look.Get());
    return surfaces.empty() ? nullptr : surfaces.front();
}

void Surface::Redraw(const ISlotContent& content, const ContentTemplate<SlotRenderer>& look) {
    std::vector<int2> cells;
    for (const Slot* slot : Slot::all()) {
        // Asked once per slot through any_of, so a slot with two matching contents still gives one
        // cell.
        const auto covers = [&](const ISlotContent* each) { return each->EqualContent(&content) && !each->destroying; };
        if (std::ranges::any_of(slot->Content(), covers)) cells.push_back(slot->position);
    }
    Ref<SlotRenderer> surface = Existing(look);
    // The content must be in a slot here, because the new surface becomes a sibling of that slot's
    // node.
    if (!surface) surface = look.Emit(content.slot->GetNode().Parent());
    surface->Rebuild(std::move(cells));
}

void Surface::DrawOnce(const ISlotContent& content, const ContentTemplate<SlotRenderer>& look) {
    // When many contents call this in turn, the first call draws for all that are in their slots
    // by then, and the later ones end after the search.
    if (!Existing(look)) Redraw(content, look);
}

}  // namespace pawlora
