/*
 * Looks up the content template for a booster mode and has the field assistant add it to the slot.
 * The new chip is then read back from the slot itself, so the answer is whatever the slot holds
 * after the add.
 */
#include "board/content/boosters/BoosterSpawner.h"

#include "board/ControlAssistant.h"
#include "board/content/boosters/CrossBomb.h"
#include "board/content/boosters/NodeBomb.h"
#include "board/content/boosters/RocketChip.h"
#include "board/content/boosters/SimpleBomb.h"
#include "board/field/FieldAssistant.h"
#include "board/field/Slot.h"

namespace pawlora {

static const IChip* TemplateOf(BoosterSpawner::Mode mode) {
    using enum BoosterSpawner::Mode;
    switch (mode) {
        case Rocket: return Content::GetTemplate<RocketChip>();
        // Both line bombs are one class and differ only in the template name, which brings its own
        // set of directions.
        case Horizontal: return Content::GetTemplate<CrossBomb>("HorizontalBomb");
        case Vertical: return Content::GetTemplate<CrossBomb>("VerticalBomb");
        case Bomb: return Content::GetTemplate<SimpleBomb>();
        case Ball: return Content::GetTemplate<NodeBomb>();
    }
    return nullptr;
}

IChip* BoosterSpawner::Spawn(Mode mode, Slot& slot, bool isDestroyingCurrentSlot) {
    // Tested before the field assistant is touched, so a call without a board ends here and
    // changes nothing.
    if (!ControlAssistant::main()) return nullptr;
    FieldAssistant::main()->Add(TemplateOf(mode), &slot, ItemColor::Unknown, isDestroyingCurrentSlot);
    return slot.chip();
}

}  // namespace pawlora
