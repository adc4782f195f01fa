/*
 * Sets up, saves and ends a plain chip whose saved state is its colour: Deserialize writes the
 * record entry that OnSetupByContentInfo reads.
 */
#include "board/content/chips/SimpleChip.h"

#include "board/content/hooks/ContentAnimator.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<SimpleChip> registerSimpleChip{"SimpleChip"};

static constexpr int Points = 100;

Routine SimpleChip::Destroying() {
    SessionInfo::current()->AddScorePoint(Points);
    PlaySound("Destroying");
    // Score and sound come before the branch, so a chip that flies into a booster still gives
    // both.
    if (_generateBoosterSequence) {
        co_yield *_generateBoosterSequence;
    } else {
        co_yield animator->PlayAndWait("Destroying");
    }
}

void SimpleChip::OnSetupByContentInfo(Slot&, SlotContent& info) {
    Repaint(*this, info["color"].ItemColor);
}

void SimpleChip::Serialize(XmlElement element) const {
    Xml::Set(element, "color", color);
}

void SimpleChip::Deserialize(XmlElement element, SlotContent& record) {
    record["color"].ItemColor = Xml::Color(element, "color");
}

}  // namespace pawlora
