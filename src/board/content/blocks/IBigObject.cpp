/*
 * Attaches one object to the slots of its shape and throws when the shape leaves the board or
 * omits its anchor.
 */
#include "board/content/blocks/IBigObject.h"

#include "board/field/Slot.h"

namespace pawlora {

std::vector<int2> BigObjectHelper::DefaultShape() {
    return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
}

void BigObjectHelper::Setup(const Slot& anchor, std::vector<Slot*>& slots, ISlotContent& object) {
    const auto* big = dynamic_cast<const IBigObject*>(&object);
    if (!big) return;

    const std::vector<int2> shape = big->Shape();
    // From an anchor at (3, 4) the default shape covers (3, 4), (4, 4), (3, 5) and (4, 5).
    for (int2 offset : shape) {
        Slot* covered = Slot::HasSlot(anchor.position + offset);
        if (!covered) throw std::runtime_error("The big object is located in the place without slot");
        // A slot already listed is not attached a second time.
        if (std::ranges::find(slots, covered) != slots.end()) continue;
        covered->AttachContent(&object);
        slots.push_back(covered);
    }
    if (std::ranges::find(shape, int2::zero) == shape.end()) {
        throw std::runtime_error("The shape is not centered. It must contain a zero coordinate");
    }
}

}  // namespace pawlora
