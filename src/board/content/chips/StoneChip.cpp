/*
 * Listens for contents about to be destroyed and hits its own slot when one was matched beside it.
 */
#include "board/content/chips/StoneChip.h"

#include "board/Project.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/content/reactions/NeighbourMatch.h"
#include "board/field/Slot.h"

namespace pawlora {

static const RegisterComponent<StoneChip> registerStoneChip{"StoneChip"};

void StoneChip::Initialize() {
    IChip::Initialize();
    Project::events().onSlotContentPrepareToDestroy.Subscribe(*this, &StoneChip::OnChipDestroyed);
}

Routine StoneChip::Destroying() {
    // There is no co_yield here, so the sound starts at the call itself.
    PlaySound("Destroying");
    return animator->PlayAndWait("Destroying");
}

void StoneChip::OnChipDestroyed(const ISlotContent& content) {
    // A stone breaking does not set off the stones next to it.
    if (IsMatchedBeside(content, *this) && content.AsChip() && !dynamic_cast<const StoneChip*>(&content)) slot->Hit();
}

}  // namespace pawlora
