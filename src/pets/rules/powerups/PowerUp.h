#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/audio/SoundCatalogue.h"
#include "app/localisation/LocalizationManager.h"
#include "contracts/Engine.h"
#include "contracts/PowerUpSignals.h"
#include "engine/render/Sprite.h"

namespace pawlora {

class ITargetsProvider;
class LevelRule;
class Slot;

using TargetSlots = std::vector<Ref<Slot>>;

/// One thing that a pet can do to the board. There is one of each for the whole run, on its template's prototype, so
/// what an effect starts is owned by the level's rule and ends with the board.
class PowerUp : public Component {
public:
    ~PowerUp() override;
    void Describe(Fields& fields) override;

    /// The slots that it can be aimed at right now.
    TargetSlots GetTargets() const;
    void PerformWithSound(const TargetSlots& targetSlots);
    virtual void Perform(const TargetSlots& targetSlots) = 0;
    /// For a power-up whose work is finished by another part of the screen: what the screen is told after the use.
    virtual std::optional<PowerUpSignals::DisplayMotivationalRoarPowerUpSignal> GetSignalToFireAfterUse() const {
        return std::nullopt;
    }
    /// While this holds the player must not touch the board.
    bool IsAnimationRun() const { return static_cast<bool>(_animatedBoard); }

    int NeededAmountOfSlots = 1;
    int EnergyCost = 0;
    Sprite AvailableSprite;
    Sprite ActiveSprite;
    Sprite UnavailableSprite;
    TextKey DescriptionIDS;
    SoundName UsageSound;
    /// The button that shows it, where its flights start.
    Ref<Node> PowerUpButtonTransform;

protected:
    explicit PowerUp(std::unique_ptr<ITargetsProvider> targetsProvider);

    static LevelRule& Rule();
    bool IsAimed(const TargetSlots& targetSlots) const { return std::ssize(targetSlots) == NeededAmountOfSlots; }
    void BeginAnimation();
    void EndAnimation() { _animatedBoard = nullptr; }
    /// Lets the board resolve what the effect has done to it, as after a swap.
    static void SettleBoard();

private:
    std::unique_ptr<ITargetsProvider> _targetsProvider;
    Ref<Object> _animatedBoard;
};

}  // namespace pawlora
