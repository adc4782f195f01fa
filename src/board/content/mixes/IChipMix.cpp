/*
 * Locks gravity, starts the effect without waiting for it, then waits for the derived mix to do
 * its work before the kill.
 */
#include "board/content/mixes/IChipMix.h"

#include "board/content/effects/IEffect.h"
#include "board/field/ISlotContent.h"

namespace pawlora {

void IChipMix::Describe(Fields& fields) {
    fields("mixEffect", _mixEffect);
}

Routine IChipMix::Process() {
    ISlotContent::gravityLockers().Add(*this);
    if (const Ref<IEffect> effect = EmitEffect(_mixEffect, GetNode().Position())) {
        // Called before Play, so that a derived mix can shape the effect first.
        OnCreateDestroyingEffect(*effect);
        effect->Play();
    }
    co_yield Destroying();
    Kill();
}

}  // namespace pawlora
