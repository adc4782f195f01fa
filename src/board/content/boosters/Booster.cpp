/*
 * Explodes a booster by hitting its own slot; ForceExplode marks that hit as Forced.
 */
#include "board/content/boosters/Booster.h"

#include "board/field/Slot.h"

namespace pawlora {

void Booster::Explode() {
    slot->Hit();
}

void Booster::ForceExplode() {
    slot->Hit(HitContext::Create(HitReason::Forced));
}

}  // namespace pawlora
