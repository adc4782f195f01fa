#pragma once

#include "board/content/modifiers/ISlotModifier.h"

namespace engine {
class Particles;
}

namespace pawlora {

/// Marks the slot that a teleport leads to, so that the way can be followed backwards.
class TeleportExit : public ISlotModifier {
public:
    Ref<Slot> source;
};

/// Moves the chips that arrive in its slot to another slot of the board.
class Teleport : public ISlotModifier, public INeedToBeSetup {
public:
    void Describe(Fields& fields) override;
    void OnSetupByContentInfo(Slot& slot, SlotContent& info) override;
    void Serialize(XmlElement element) const override;
    void Deserialize(XmlElement element, SlotContent& record) override;

    std::vector<std::string> GetSoundNames() const override { return {"Teleport"}; }

    void Update() override;

    /// A chip stands in the entrance and the exit is free, so the board has not settled yet.
    bool HasChipWaiting() const;
    void TeleportChip(IChip& chip, Slot& target);

private:
    void SinkCopyOf(const IChip& chip);
    void CountSinkingCopies(int change);

    /// The least time between two looks at the entrance.
    float _delay = 0.15f;
    Ref<TeleportExit> _teleportExit;
    Ref<Particles> _enterParticleSystem;
    Ref<Particles> _exitParticleSystem;
    /// Shown while chips pass.
    Ref<Node> _enterFront;
    Ref<Node> _exitFront;

    Ref<Slot> _target;
    int _sinkingCopies = 0;
    double _lastTime = -10;
};

}  // namespace pawlora
