/*
 * Implements the power-ups that rearrange chips. A swap exchanges the two chips in the slots' data
 * at once, then shows both flying to their new places while the player is locked out and hints are
 * off; the board settles only when both have landed. Reshuffling is left wholly to the level's
 * rule.
 */
#include "pets/rules/powerups/MovingPowerUps.h"

#include "app/widgets/animation/CommonTweenAnimations.h"
#include "board/content/chips/IChip.h"
#include "board/field/Slot.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "engine/tween/Tweens.h"
#include "pets/rules/powerups/TargetsProviders.h"

namespace pawlora {

static const RegisterComponent<JellySwitcheroo> registerSwitcheroo{"JellySwitcheroo"};
static const RegisterComponent<SwapTwoBoostersPowerUp> registerSwapBoosters{"SwapTwoBoostersPowerUp"};
static const RegisterComponent<ReshufflePowerUp> registerReshuffle{"ReshufflePowerUp"};

namespace {

constexpr float FlightDuration = 0.6f;

// A chip falls towards its parent, so it rides on a carrier that keeps it at rest all the way.
Tween FlyIntoSlot(Slot& slot) {
    // The slot must already hold the arriving chip, since this takes the chip from it.
    const Ref<Node> chip = slot.chip()->GetNode();
    const Ref<Node> carrier = slot.GetNode().CreateChild("FlyChip");
    const std::optional<SortingLayer> restingLayer = chip->OwnLayer();
    carrier->SetPosition(chip->Position());
    chip->SetParent(*carrier, Keep::World);
    chip->SetLayer(SortingLayer::Named("SlotFront"));

    using namespace CommonTweenAnimations;
    return Sequence(slot)
        .Append(ScalePowerUpsUsageAnimation(*carrier, FlightDuration, ScaleVariant::BoardToBoard))
        .Join(LocalMoveTo(carrier, Vec2(0), FlightDuration))
        .AppendCallback([chip, carrier, restingLayer] {
            if (chip) {
                chip->SetLayer(restingLayer);
                // Moves the chip to the slot before the carrier is destroyed, which would
                // otherwise take it along. A chip that has found another parent meanwhile stays
                // there.
                if (chip->Parent() == carrier.Get()) chip->SetParent(*carrier->Parent());
                chip->SetScale(1);
            }
            carrier->Destroy();
        });
}

}  // namespace

JellySwitcheroo::JellySwitcheroo() : PowerUp(std::make_unique<OnlyChipsTargetsProvider>()) {}

void JellySwitcheroo::Perform(const TargetSlots& targetSlots) {
    // NeededAmountOfSlots is configured and defaults to 1, so the size is checked separately
    // before the second target is read.
    if (!IsAimed(targetSlots) || targetSlots.size() < 2) return;
    Slot& a = *targetSlots[0];
    Slot& b = *targetSlots[1];
    IChip* fromA = a.chip();
    IChip* fromB = b.chip();
    if (!fromA || !fromB) return;

    BeginAnimation();
    SessionInfo::current()->settings.AllowShowHint = false;
    b.SetChip(fromA);
    a.SetChip(fromB);
    // Join runs the flights side by side. The rule owns the sequence, because this power-up
    // outlives the board.
    Sequence(Rule()).Append(FlyIntoSlot(b)).Join(FlyIntoSlot(a)).OnComplete([this] {
        EndAnimation();
        SettleBoard();
        SessionInfo::current()->settings.AllowShowHint = true;
    });
}

SwapTwoBoostersPowerUp::SwapTwoBoostersPowerUp() : JellySwitcheroo(std::make_unique<OnlyBoostersTargetsProvider>()) {}

ReshufflePowerUp::ReshufflePowerUp() : PowerUp(std::make_unique<OnlyChipsTargetsProvider>()) {}

void ReshufflePowerUp::Perform(const TargetSlots&) {
    // The targets are not looked at, so even an empty list shuffles.
    Rule().Shuffle();
}

}  // namespace pawlora
