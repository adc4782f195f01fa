/*
 * Redraws a slot's grass when the level's record is applied, again once its "Awake" animation has
 * played, and a last time when it is destroyed, before the routine that plays the "Destroying"
 * animation is handed back.
 */
#include "board/content/modifiers/Grass.h"

#include "board/content/drawing/Surface.h"
#include "board/content/hooks/ContentAnimator.h"

namespace pawlora {

static const RegisterComponent<Grass> registerGrass{"Grass"};

void Grass::Describe(Fields& fields) {
    ISlotModifier::Describe(fields);
    fields("slotRenderer", _slotRenderer);
}

void Grass::OnSetupByContentInfo(Slot&, SlotContent&) {
    Surface::DrawOnce(*this, _slotRenderer);
}

void Grass::OnSetup(Slot&) {
    StartRoutine(Creating());
}

Routine Grass::Creating() {
    co_yield animator->WaitWhilePlaying("Awake");
    Surface::Redraw(*this, _slotRenderer);
}

Routine Grass::Destroying() {
    PlaySound("Destroying");
    Surface::Redraw(*this, _slotRenderer);
    return animator->PlayAndWait("Destroying");
}

}  // namespace pawlora
