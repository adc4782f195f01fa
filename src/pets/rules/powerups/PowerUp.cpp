/*
 * Holds what power-ups share: their configured fields, targets obtained from the provider given at
 * construction, and access to the current level's rule. The rule is looked up anew each time, so
 * those helpers need a running session.
 */
#include "pets/rules/powerups/PowerUp.h"

#include "app/audio/AudioAssistant.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "pets/rules/powerups/TargetsProviders.h"

namespace pawlora {

PowerUp::PowerUp(std::unique_ptr<ITargetsProvider> targetsProvider) : _targetsProvider(std::move(targetsProvider)) {}

PowerUp::~PowerUp() = default;

void PowerUp::Describe(Fields& fields) {
    fields("slots", NeededAmountOfSlots);
    fields("cost", EnergyCost);
    fields("sprite", AvailableSprite);
    fields("activeSprite", ActiveSprite);
    fields("unavailableSprite", UnavailableSprite);
    fields("description", DescriptionIDS);
    fields("sound", UsageSound);
}

TargetSlots PowerUp::GetTargets() const {
    return _targetsProvider->GetTargets();
}

void PowerUp::PerformWithSound(const TargetSlots& targetSlots) {
    // The sound plays first, even if Perform then finds the aim wrong and does nothing.
    AudioAssistant::Shot(UsageSound);
    Perform(targetSlots);
}

LevelRule& PowerUp::Rule() {
    return *SessionInfo::current()->rule;
}

void PowerUp::BeginAnimation() {
    // Refers to the rule instead of setting a flag, so the lock lapses if the board goes away in
    // mid-animation.
    _animatedBoard = Rule();
}

// A board that is moving already comes to its matching by itself.
void PowerUp::SettleBoard() {
    if (Rule().GetMode() == PlayingMode::Wait) Rule().SetMode(PlayingMode::Matching);
}

}  // namespace pawlora
