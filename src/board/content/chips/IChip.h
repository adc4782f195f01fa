#pragma once

#include "board/content/Capabilities.h"
#include "board/field/ISlotContent.h"

namespace pawlora {

/// The base of all that moves from slot to slot. A chip hangs below its slot, so its local position is how far it
/// still has to go, and it goes there by itself from wherever it is put.
class IChip : public ISlotContent {
public:
    /// Pushes the loose chips round a point of the world, which wobble and spring back. A negative force pulls.
    /// The radius is in board units.
    static void Explode(Vec2 center, float radius, float force);

    void Initialize() override;
    void OnKill() override;
    bool CanBeMoved() const override { return true; }

    virtual void OnLand();
    /// True when the chip takes a hit alone, and shields the slot's modifiers.
    virtual bool ScoreBeforeModifiers() const { return false; }
    virtual void OnPowerUpSelect();
    virtual void OnPowerUpUnSelect();
    virtual void OnSelect();

    /// Nudges towards the suggested swap until the player moves, the hinted chips are hit or a tutorial starts.
    void Hint(int2 direction);
    /// The hint of a chip that stays where it is.
    void Flashing();
    void StopHint();
    void StopFlashing();
    bool IsHint() const { return !_hintClip.empty(); }
    bool IsPlaying() const;

    /// Takes the chip out of its slot. Left like that until the next frame, it is killed.
    void ParentRemove();

    /// A moving chip neither matches nor swaps.
    bool isFalling = false;
    /// The chip has changed slots and will land when it comes to rest.
    bool toLand = false;

private:
    Routine Physics();
    void Move(float dt);
    bool IsAtRest() const;
    void Wobble(float dt);
    void Fall(float dt);
    void Land();

    void StartHint(std::string_view clip);
    void OnHintSlotDestoyed(const ISlotContent& content);

    /// The push still to be played out, in board units a second.
    Vec2 _impuls{0};
    float _velocity = 0;
    std::string_view _hintClip;
    Lifetime _hint;
};

}  // namespace pawlora
