#pragma once

#include <array>

#include "board/content/chips/IChip.h"
#include "board/content/reactions/Reaction.h"

namespace engine {
class Skeleton;
}

namespace pawlora {

enum class FleaState { Active, Stunned, IgnoreNextPlayerMove };

/// Changes places with a neighbour after every move. One hit stuns it for good and the next one kills it. On a crate
/// it is safe from matches, and only hops to other crates.
class FleaChip : public IChip, public IDestroyable, public ILayered, public INeedToBeSetup, public IFreezable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnSetupByContentInfo(Slot& slot, SlotContent& info) override;
    void Serialize(XmlElement element) const override;
    void Deserialize(XmlElement element, SlotContent& record) override;
    std::vector<std::string> GetSoundNames() const override;

    bool ScoreBeforeModifiers() const override { return true; }
    int destroyReward() const override { return 1; }
    int destroyLayerReward() const override { return 10; }
    int GetMaxLayerCount() const override { return 2; }
    int GetMinLayerCount() const override { return 2; }
    void OnChangeLayer(int layersLeft) override;
    Routine Destroying() override;

    void OnFreeze() override;
    void OnThaw() override;

    void OnPlayerMove();
    FleaState State() const { return _state; }

private:
    void OnAnyChipDestroyed(const ISlotContent& content);
    bool IsOnCrate() const;
    void UpdateVerticalPosition();
    void FallFromCrate();
    void AnimateUnstable();
    void Stun();

    void SwapPositionWithRandomNeighbour();
    std::optional<Side> ChooseDirection() const;
    bool CanJumpTo(const Slot* destination) const;
    void Hop(Side direction);

    /// Plays the animation once, then goes back to idling or to seeing stars.
    void Act(std::string_view animation);
    void Rest();
    std::string_view RestingAnimation() const;
    void StartTaunt();

    Ref<Skeleton> _skeletonAnimation;
    Vec2 _offsetOnCrate{0};
    Vec2 _initialPosition{0};
    FleaState _state = FleaState::Active;
    Side _lastJump = Side::Top;
    RoutineHandle _tauntRepeat;
};

/// Makes the fleas jump.
class FleaReaction : public Reaction {
public:
    int GetPriority() const override { return 1; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    Routine React() override;
};

}  // namespace pawlora
