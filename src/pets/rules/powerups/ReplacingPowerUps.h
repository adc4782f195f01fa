#pragma once

#include "board/content/boosters/BoosterSpawner.h"
#include "engine/tween/Tween.h"
#include "pets/rules/powerups/PowerUp.h"

namespace pawlora {

/// The aimed chip swells and trembles, and then something else is there.
class ReplacingPowerUp : public PowerUp {
public:
    void Describe(Fields& fields) override;
    void Perform(const TargetSlots& targetSlots) final;

protected:
    using PowerUp::PowerUp;

private:
    void TrembleAndReplace(Ref<Slot> slot);
    virtual void Replace(Slot& slot) = 0;

    TemplateRef _collectionFX;
    float _endValue = 1.4f;
    float _duration = 0.7f;
};

/// A plain chip of another colour.
class NextPleasePowerUp final : public ReplacingPowerUp {
public:
    NextPleasePowerUp();

private:
    void Replace(Slot& slot) override;
};

class TurnBoosterIntoAnotherBoosterPowerUp final : public ReplacingPowerUp {
public:
    /// Named as the boosters' templates are.
    enum class Mode { RocketChip, HorizontalBomb, VerticalBomb, SimpleBomb, NodeBomb };

    TurnBoosterIntoAnotherBoosterPowerUp();

private:
    void Replace(Slot& slot) override;
};

/// A booster flies from the button to each aimed slot.
class TurnChipIntoBoosterPowerUp final : public PowerUp {
public:
    TurnChipIntoBoosterPowerUp();
    void Describe(Fields& fields) override;
    void Perform(const TargetSlots& targetSlots) override;

private:
    Tween FlyTo(Ref<Slot> slot) const;

    TemplateRef _flyIconFromPowerUpButton;
    Sprite _boosterSprite;
    float _spriteZAxisRotation = 0;
    BoosterSpawner::Mode _boosterType{};
};

namespace GameplayUtils {

/// In place of what the slot holds, which counts as destroyed.
inline void SpawnBooster(Slot& slot, BoosterSpawner::Mode mode) {
    BoosterSpawner::Spawn(mode, slot, /*isDestroyingCurrentSlot=*/true);
}

}  // namespace GameplayUtils

}  // namespace pawlora
