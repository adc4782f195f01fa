/*
 * Fires a line blast after a short wind-up and keeps gravity locked until its last wave has run.
 * Describe fills the blast from the template, Destroying works out its reach and runs it, and the
 * effect hook passes the same directions to the explosion lines.
 */
#include "board/content/boosters/CrossBomb.h"

#include "board/content/effects/ParticleEffect.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/field/Slot.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

static const RegisterComponent<CrossBomb> registerCrossBomb{"CrossBomb"};

static constexpr Seconds WindUp = 0.25f;
static constexpr LineBlast::Push WavePush{.Radius = 3, .Force = 13};

void CrossBomb::Describe(Fields& fields) {
    Booster::Describe(fields);
    _blast.Describe(fields);
}

Routine CrossBomb::Destroying() {
    Slot& origin = *slot;
    // The lock that every destruction takes ends before the wind-up does.
    gravityLockers().Add(*this);
    PlaySound("Destroying");
    PlayClip("Destroying");
    SessionInfo::current()->rule->PunchBoard();
    co_yield WindUp;

    // Reach leaves the centre out, so the bomb's own slot is put in front and the hit context
    // lists the whole blast before the first wave.
    std::vector<Slot*> group = _blast.Reach(origin.position);
    group.insert(group.begin(), &origin);
    const HitContextPtr blast = HitContext::Create(std::move(group), HitReason::BombExplosion);
    co_yield _blast.Run(origin.position, 1, WavePush, blast);

    // Unlocked before the clip has finished, so chips can fall while the animation plays out.
    gravityLockers().Remove(*this);
    co_yield animator->WaitWhilePlaying("Destroying");
}

void CrossBomb::OnCreateDestroyingEffect(IEffect& effect) {
    if (auto* lines = dynamic_cast<LineExplosionEffect*>(&effect)) lines->SetSides(Sides());
}

}  // namespace pawlora
