#pragma once

#include <vector>

#include "board/ItemColor.h"
#include "engine/core/Routine.h"

// What a piece of slot content can do. A content class mixes in the ones that apply, and the board asks for them by
// type test.
namespace pawlora {

class IChip;
class ILevelGoal;
class LevelDesign;
class Slot;
class SlotContent;
class SlotSettings;

class IDestroyable {
public:
    virtual ~IDestroyable() = default;

    /// What a destroying hit returns and what goals weigh when they assess a slot. It is never score.
    virtual int destroyReward() const = 0;
    /// The content's own last act; it is killed when this ends.
    virtual engine::Routine Destroying() = 0;
};

class IColored {
public:
    virtual ~IColored() = default;

    /// Change it through ISlotContent::Repaint, which also recolours the sprites.
    ItemColor color = ItemColor::Red;
};

class IBomb : public IDestroyable {
public:
    /// Hits the booster's own slot.
    virtual void Explode() = 0;
    /// The same, but also sets off a booster that was born in the current match.
    virtual void ForceExplode() = 0;
};

/// A booster that can lead a mix with another chip.
class IMixable {
public:
    virtual ~IMixable() = default;

    virtual int GetMixingLogicPriority() const = 0;
    /// Both chips are gone right after this call, so whatever it sets flying must not refer to them.
    virtual void Mixing(IChip* secondChip) = 0;
};

class INeedToBeSetup {
public:
    virtual ~INeedToBeSetup() = default;

    /// The content was placed from a record of the level design or of a saved session.
    virtual void OnSetupByContentInfo(Slot& slot, SlotContent& info) = 0;
    /// The content was added during play.
    virtual void OnSetup(Slot&) {}
};

/// A hit takes one layer; the hit that takes the last one destroys the content.
class ILayered {
public:
    virtual ~ILayered() = default;

    virtual int destroyLayerReward() const = 0;
    virtual int GetMaxLayerCount() const = 0;
    virtual int GetMinLayerCount() const = 0;
    virtual void OnChangeLayer(int layersLeft) = 0;

    int layer = 0;
};

class IColorLayered : public ILayered {
public:
    /// The colours that the content started with, innermost first. Goals know it by them.
    std::vector<ItemColor> LayerColors;
};

class IFreezable {
public:
    virtual ~IFreezable() = default;

    virtual void OnFreeze() = 0;
    virtual void OnThaw() = 0;
};

/// A special chip that slot generators may drop.
class IGenerated {
public:
    virtual ~IGenerated() = default;
};

/// Dropped with the probability that the level gives each generator.
class IGeneratedWithProbability : public virtual IGenerated {};

/// Dropped by the generators that the level flags for it, for as long as the condition holds.
class IGeneratedWithCondition : public virtual IGenerated {
public:
    virtual bool GenerationCondition() const = 0;
};

/// Content that only makes sense in a level with a goal for it.
class IGoalExclusive {
public:
    virtual ~IGoalExclusive() = default;

    virtual bool IsCompatibleWithGoal(const ILevelGoal& goal) const = 0;
};

/// The board's plain filler. Planted boosters and pearls only ever replace chips of this kind.
class IDefaultSlotContent {
public:
    virtual ~IDefaultSlotContent() = default;

    virtual bool CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& slot) const = 0;
};

/// A chip that a reshuffle may move.
class IShuffled {
public:
    virtual ~IShuffled() = default;
};

/// Content that power-ups do not target.
class IPowerUpImmune {
public:
    virtual ~IPowerUpImmune() = default;
};

}  // namespace pawlora
