/*
 * Carries chips from the entrance slot to a target slot while the board is in Gravity mode. Setup
 * finds the target and puts the exit marker there; Update then polls the entrance and hands a chip
 * that is close enough to TeleportChip. The chip itself moves at once and grows at the exit, while
 * a snapshot of it sinks and shrinks at the entrance.
 */
#include "board/content/modifiers/Teleport.h"

#include "board/Project.h"
#include "board/content/blocks/IBlock.h"
#include "board/content/chips/IChip.h"
#include "board/content/drawing/Snapshot.h"
#include "board/field/Slot.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"
#include "engine/animation/Particles.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<Teleport> registerTeleport{"Teleport"};
static const RegisterComponent<TeleportExit> registerTeleportExit{"TeleportExit"};

static constexpr float DropHeight = BoardUnit / 2;
static constexpr float SinkDepth = BoardUnit / 3;
static constexpr float GrowSeconds = 0.3f;

void Teleport::Describe(Fields& fields) {
    ISlotModifier::Describe(fields);
    fields("delay", _delay);
    fields("teleportExit", _teleportExit);
    fields("enterParticleSystem", _enterParticleSystem);
    fields("exitParticleSystem", _exitParticleSystem);
    fields("enterFront", _enterFront);
    fields("exitFront", _exitFront);
}

void Teleport::OnSetupByContentInfo(Slot& entrance, SlotContent& info) {
    _target = Slot::HasSlot(info["target"].Coordinate);
    // Serialize reads the target's position without a check, so a teleport whose target slot does
    // not exist must not stay on the board.
    if (!_target) {
        entrance.DetachContent(this);
        Kill();
        return;
    }
    _teleportExit->source = entrance;
    _teleportExit->ISlotContent::Setup(*_target);
}

void Teleport::Serialize(XmlElement element) const {
    Xml::Set(element, "target", _target->position);
}

void Teleport::Deserialize(XmlElement element, SlotContent& record) {
    record["target"].Coordinate = Xml::Coordinate(element, "target");
}

bool Teleport::HasChipWaiting() const {
    if (!_target || !slot->chip() || slot->chip()->destroying || slot->block() || _target->GetCurrentContent())
        return false;
    return !slot->IsLockedForFalling && !_target->IsLockedForFalling;
}

void Teleport::Update() {
    if (!HasChipWaiting() || !gravityLockers().empty() || Time::Now() - _lastTime < _delay) return;
    const SessionInfo& session = *SessionInfo::current();
    if (!session.isPlaying || session.rule->GetMode() != PlayingMode::Gravity) return;

    // The delay runs from this look even if the chip proves too far off below, so that chip is
    // looked at again only after `_delay`.
    _lastTime = Time::Now();
    const Vec2 offset = slot->chip()->GetNode().LocalPosition();
    const float cell = Project::main()->slot_offset;
    // Squared lengths are compared, which saves a root. With a cell of 60 the limit is 60 * 60 / 6
    // = 600, so the chip may be about 24.5 off its slot's centre.
    if (glm::dot(offset, offset) <= cell * cell / 6) TeleportChip(*slot->chip(), *_target);
}

void Teleport::TeleportChip(IChip& chip, Slot& target) {
    if (!chip.slot || chip.destroying || target.chip() || (target.block() && !target.block()->CanItContainChip()))
        return;

    // The copy must be made before the chip is moved and scaled to 0, since it takes the chip's
    // look and position at the entrance.
    SinkCopyOf(chip);
    _exitParticleSystem->Play();
    PlaySound("Teleport");
    target.SetChip(&chip);
    chip.isFalling = true;
    chip.GetNode().SetLocalPosition({0, DropHeight});
    chip.GetNode().SetScale(0);
    ScaleTo(chip, 1, GrowSeconds);
}

void Teleport::SinkCopyOf(const IChip& chip) {
    const Ref<Node> copy = CreateSnapshot(chip.GetNode(), GetNode());
    copy->SetPosition(chip.GetNode().Position());
    CountSinkingCopies(1);

    const Project& tuning = *Project::main();
    // The lower bound keeps the sinking to one second at most and prevents a division by zero when
    // both velocities are equal.
    const float speed = std::max((tuning.chip_max_velocity - tuning.chip_start_velosity) / 4, SinkDepth);
    const float seconds = SinkDepth / speed;
    Sequence(*this)
        .Append(LocalMoveYTo(copy, -SinkDepth, seconds).Relative().Ease(Ease::Linear))
        .Join(ScaleTo(copy, 0, seconds).Ease(Ease::Linear))
        .OnComplete([this, copy] {
            copy->Destroy();
            _enterParticleSystem->Play();
            CountSinkingCopies(-1);
        });
}

// A second chip may enter while the first copy still sinks. The count then goes 1, 2, 1, 0, and
// the fronts stay shown until the last copy is gone.
void Teleport::CountSinkingCopies(int change) {
    _sinkingCopies += change;
    _enterFront->SetActive(_sinkingCopies > 0);
    _exitFront->SetActive(_sinkingCopies > 0);
}

}  // namespace pawlora
