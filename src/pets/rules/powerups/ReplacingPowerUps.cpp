/*
 * Carries out three power-ups that put something else on the aimed slots. Two share a base: its
 * Perform starts a swell and a shake on each aimed chip, and on completion the subclass's Replace
 * picks the new content. The third flies an icon to each slot and spawns a booster of a configured
 * type on landing. Nothing happens unless IsAimed accepts the slots, and the board changes in the
 * tween callbacks, not in Perform itself.
 */
#include "pets/rules/powerups/ReplacingPowerUps.h"

#include "app/widgets/animation/CommonTweenAnimations.h"
#include "board/Project.h"
#include "board/content/chips/SimpleChip.h"
#include "board/field/FieldAssistant.h"
#include "board/field/Slot.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "pets/rules/powerups/TargetsProviders.h"
#include "pets/rules/powerups/WeightedRandomizer.h"

namespace pawlora {

static const RegisterComponent<NextPleasePowerUp> registerNextPlease{"NextPleasePowerUp"};
static const RegisterComponent<TurnBoosterIntoAnotherBoosterPowerUp> registerAnotherBooster{
    "TurnBoosterIntoAnotherBoosterPowerUp"};
static const RegisterComponent<TurnChipIntoBoosterPowerUp> registerChipIntoBooster{"TurnChipIntoBoosterPowerUp"};

namespace {

constexpr float FlightDuration = 0.6f;
constexpr float LandingRadius = 1;
constexpr float LandingForce = 80;

}  // namespace

void ReplacingPowerUp::Describe(Fields& fields) {
    PowerUp::Describe(fields);
    fields("effect", _collectionFX);
    fields("endScale", _endValue);
    fields("duration", _duration);
}

void ReplacingPowerUp::Perform(const TargetSlots& targetSlots) {
    if (!IsAimed(targetSlots)) return;
    for (const Ref<Slot>& slot : targetSlots) {
        // Empty slots are passed over, since the tweens and Replace need a chip.
        if (slot->chip()) TrembleAndReplace(slot);
    }
}

void ReplacingPowerUp::TrembleAndReplace(Ref<Slot> slot) {
    const Ref<IChip> chip = slot->chip();
    Sequence(Rule())
        .Append(ScaleTo(chip, _endValue, _duration))
        .Insert(0, ShakeRotation(chip, 180, _duration, {.Vibrato = 1000}))
        .Ease(Ease::InQuint)
        .OnComplete([this, slot, chip] {
            // The player may move meanwhile, and the chip be matched or fall.
            if (!chip) return;
            // Reset before the next check, so that a chip which has left the slot does not stay at
            // its swollen size, 1.4 by default.
            chip->GetNode().SetScale(1);
            // Replace relies on this: the slot still holds the chip that was aimed at.
            if (chip->destroying || slot->chip() != chip.Get()) return;

            if (_collectionFX) _collectionFX.Instantiate(slot->GetNode());
            Replace(*slot);
        });
}

NextPleasePowerUp::NextPleasePowerUp() : ReplacingPowerUp(std::make_unique<OnlyChipsTargetsProvider>()) {}

void NextPleasePowerUp::Replace(Slot& slot) {
    std::vector<ItemColor> others;
    // The colours are compared as shown, not as designed. If red, blue and green are shown and the
    // chip is blue, red and green remain.
    for (const auto& [designed, shown] : SessionInfo::current()->colorMask) {
        if (shown != slot.color()) others.push_back(shown);
    }
    // With no other colour in play the chip stays, already back at its normal scale.
    if (others.empty()) return;

    const ItemColor color = others[Random::Game().Range(0, static_cast<int>(others.size()))];
    FieldAssistant::main()->Add<SimpleChip>(&slot, color, /*shouldDestroyCurrentSlot=*/false);
    SettleBoard();
}

TurnBoosterIntoAnotherBoosterPowerUp::TurnBoosterIntoAnotherBoosterPowerUp()
    : ReplacingPowerUp(std::make_unique<OnlyBoostersTargetsProvider>()) {}

void TurnBoosterIntoAnotherBoosterPowerUp::Replace(Slot& slot) {
    WeightedRandomizer<Mode>::Weights weights{{Mode::HorizontalBomb, 35},
                                              {Mode::VerticalBomb, 35},
                                              {Mode::RocketChip, 15},
                                              {Mode::SimpleBomb, 10},
                                              {Mode::NodeBomb, 5}};
    // Leaving out the present kind keeps a booster from turning into itself, and the others keep
    // their proportions. For a HorizontalBomb the weights left add up to 65, so a VerticalBomb is
    // drawn 35 times in 65. This needs the enumerators to be spelt like the chips' names.
    std::erase_if(weights, [&](const auto& entry) { return EnumName(entry.first) == slot.chip()->name(); });

    // The spawner lists the same kinds in the same order.
    const Mode drawn = WeightedRandomizer<Mode>::From(weights).TakeOne();
    GameplayUtils::SpawnBooster(slot, static_cast<BoosterSpawner::Mode>(drawn));
}

TurnChipIntoBoosterPowerUp::TurnChipIntoBoosterPowerUp() : PowerUp(std::make_unique<OnlyChipsTargetsProvider>()) {}

void TurnChipIntoBoosterPowerUp::Describe(Fields& fields) {
    PowerUp::Describe(fields);
    fields("flyIcon", _flyIconFromPowerUpButton);
    fields("boosterSprite", _boosterSprite);
    fields("boosterRotation", _spriteZAxisRotation);
    fields("booster", _boosterType);
}

void TurnChipIntoBoosterPowerUp::Perform(const TargetSlots& targetSlots) {
    if (!IsAimed(targetSlots)) return;

    BeginAnimation();
    const Sequence flights(Rule());
    // The flights are joined to run together, so EndAnimation is called once, after the last of
    // them.
    for (const Ref<Slot>& slot : targetSlots) flights.Join(FlyTo(slot));
    flights.OnComplete([this] { EndAnimation(); });
}

Tween TurnChipIntoBoosterPowerUp::FlyTo(Ref<Slot> slot) const {
    const Ref<Image> icon = _flyIconFromPowerUpButton.Instantiate<Image>(slot->GetNode());
    const auto land = [this, slot, icon] {
        GameplayUtils::SpawnBooster(*slot, _boosterType);
        IChip::Explode(slot->GetNode().Position(), LandingRadius, LandingForce);
        icon->GetNode().Destroy();
    };
    // Without a button to start from, the icon starts at the slot itself.
    Node& start = PowerUpButtonTransform ? *PowerUpButtonTransform : slot->GetNode();
    icon->GetNode().SetPosition(start.Position());
    return CommonTweenAnimations::CreateFlySequence(slot, *icon, _boosterSprite, FlightDuration, start,
                                                    _spriteZAxisRotation,
                                                    CommonTweenAnimations::ScaleVariant::PowerUpsToBoard, land);
}

}  // namespace pawlora
