/*
 * Registers the block under its name and draws its surface once at setup; nothing here reacts to
 * hits or matches.
 */
#include "board/content/blocks/UndeadBlocker.h"

#include "board/content/drawing/Surface.h"

namespace pawlora {

static const RegisterComponent<UndeadBlocker> registerUndeadBlocker{"UndeadBlocker"};

void UndeadBlocker::Describe(Fields& fields) {
    IBlock::Describe(fields);
    fields("slotRenderer", _slotRenderer);
}

void UndeadBlocker::OnSetupByContentInfo(Slot&, SlotContent&) {
    Surface::DrawOnce(*this, _slotRenderer);
}

}  // namespace pawlora
