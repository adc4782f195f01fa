#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/Xml.h"
#include "board/field/HitContext.h"
#include "board/kit/Content.h"
#include "contracts/Engine.h"

namespace pawlora {

class ContentAnimator;
class ContentSound;
class IChip;
class IColored;
class IDestroyable;
class IEffect;
class ILayered;
class Slot;
class SlotContent;

/// The objects that hold the board still: while there is one, no chip changes its slot and none is generated.
/// An object that dies lets go by itself.
class GravityLockers {
public:
    void Add(Object& locker) { _lockers.emplace_back(locker); }
    /// Takes back one `Add`.
    void Remove(const Object& locker);
    bool empty();

private:
    std::vector<Ref<Object>> _lockers;
};

/// The base of all that sits in a slot: chips, blocks and modifiers.
class ISlotContent : public ILiveContent {
public:
    static constexpr std::string_view HINT_ANTIGRAVITATION_ANIM_NAME = "HintAntiGravitation";

    static GravityLockers& gravityLockers() { return PerRun<GravityLockers>(); }
    /// Recolours a coloured content and its sprites; does nothing to any other.
    static void Repaint(ISlotContent& content, ItemColor color);

    void Describe(Fields& fields) override;
    void Initialize() override;

    /// Puts a content of the level design into its slot.
    void Setup(Slot& slot);

    /// Takes a layer or begins the destruction, and returns the reward, which is never score.
    virtual int Hit(const HitContextPtr& context);
    /// Removes the content at once, with no event, effect or reward. The caller puts another in its place.
    void Hide();
    /// Raises `onSlotContentPrepareToDestroy`, unless this content has been announced before.
    void AnnounceDestruction();

    virtual void OnPress();
    virtual void OnUnpress();
    /// Until the next successful swap.
    void Flashing();
    void StopFlashing();

    virtual bool CanBeMoved() const = 0;

    /// The content's state in a saved session. `Deserialize` runs on the template, and fills the record that the
    /// resumed content is set up from.
    virtual void Serialize(XmlElement) const {}
    virtual void Deserialize(XmlElement, SlotContent&) {}

    /// The names that the content's template may map to clips and sounds.
    virtual std::vector<std::string> GetAnimationNames() const;
    virtual std::vector<std::string> GetSoundNames() const;

    /// These do nothing on a template without the hook.
    void PlayClip(std::string_view name);
    void PlaySound(std::string_view name);

    /// The content as one that has the capability, or null.
    IChip* AsChip() const { return Views().Chip; }
    ILayered* layered() const { return Views().Layered; }
    IDestroyable* destroyable() const { return Views().Destroyable; }
    IColored* colored() const { return Views().Colored; }

    bool isActiveContent() const;

    Ref<Slot> slot;
    Ref<ContentAnimator> animator;
    Ref<ContentSound> sound;
    /// The match in which the content was made. Until the next one, only forced hits reach it.
    int birthDate = -1;
    /// Of the last hit that reached the content.
    HitContextPtr context;
    bool destroying = false;

    ContentTemplate<IEffect> destroyingEffect;
    std::string shortName;

protected:
    /// Does nothing when the content cannot be destroyed or is being destroyed.
    void StartDestroying();

    virtual void OnStartDestroying() {}
    virtual void OnEndDestroying() {}
    virtual void OnCreateDestroyingEffect(IEffect&) {}

private:
    /// Match analysis asks for these thousands of times in a search, too often for a type test each time.
    struct CapabilityViews {
        IChip* Chip;
        ILayered* Layered;
        IDestroyable* Destroyable;
        IColored* Colored;
    };
    const CapabilityViews& Views() const { return _views ? *_views : FindViews(); }
    const CapabilityViews& FindViews() const;

    std::vector<std::string> CommonNames() const;
    Routine DestroyingSequence();
    void PlayDestroyingEffect();
    void ReleaseGravity();

    mutable std::optional<CapabilityViews> _views;
    Subscription _flashingEnd;
    bool _announced = false;
};

}  // namespace pawlora
