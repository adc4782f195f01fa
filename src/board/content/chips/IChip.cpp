/*
 * Moves a chip towards its slot, plays its clips and runs its hints. The Physics routine steps it
 * once a frame while the level is played: an impulse makes it wobble, otherwise it falls, and both
 * work on the local position, which is the distance from the slot's centre. Reaching the centre
 * with nowhere further to go ends in Land. A hint lasts as long as the _hint lifetime, whose end
 * drops its subscriptions.
 */
#include "board/content/chips/IChip.h"

#include "board/Project.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/field/FieldAssistant.h"
#include "board/field/Slot.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

namespace {

// In board units.
constexpr float OFFSET_THRESHOLD = 2.2f;
constexpr float MAX_IMPULS = 3;
constexpr float MIN_IMPULS = 0.5f;
constexpr float Stiffness = 90;
constexpr float Damping = 6;
/// Further off than this on both axes, a chip travels at 45 degrees.
constexpr float DiagonalThreshold = 0.1f;

/// In canvas units: what moving a chip from one parent to another leaves over.
constexpr float RoundingError = 0.01f;
constexpr int HintOrder = 100;

float SquaredLength(Vec2 vector) {
    return glm::dot(vector, vector);
}

/// Near enough for the slot to decide whether the chip stays. The longer the frame, the wider the window.
bool IsNearSlot(Vec2 offset, float dt) {
    // At 60 frames a second the limit is 4.84 / 60, about 0.08, so the chip is near within some
    // 0.28 board units; at 30 frames it is 0.4.
    return SquaredLength(offset / BoardUnit) < OFFSET_THRESHOLD * OFFSET_THRESHOLD * dt;
}

/// The offset after a step of that length, which never passes the slot's centre on either axis.
Vec2 StepTowardsSlot(Vec2 offset, float step) {
    Vec2 direction = -offset / BoardUnit;
    for (int axis : {0, 1}) {
        // An offset of (0.5, 1) board units gives (-1, -1), so both axes close at 0.71 of the
        // step. Once x is zero, the full step goes to y.
        if (std::abs(direction[axis]) > DiagonalThreshold) direction[axis] = glm::sign(direction[axis]);
    }
    const Vec2 reach = glm::abs(Normalized(direction)) * step;
    return {MoveTowards(offset.x, 0, reach.x), MoveTowards(offset.y, 0, reach.y)};
}

std::string_view HintClipFor(int2 direction) {
    if (direction == int2::down) return "HintDown";
    if (direction == int2::up) return "HintUp";
    if (direction == int2::left) return "HintLeft";
    return direction == int2::right ? "HintRight" : "Flashing";
}

}  // namespace

void IChip::Explode(Vec2 center, float radius, float force) {
    const Node& board = *FieldAssistant::main()->sceneFolder;
    const Vec2 origin = board.ToLocal(center);
    for (const auto& chip : GetAll<IChip>()) {
        if (!chip->slot || !chip->slot->isActiveSlot || chip->slot->block()) continue;
        const Vec2 offset = (board.ToLocal(chip->GetNode().Position()) - origin) / BoardUnit;
        const float closeness = 1 - glm::length(offset) / radius;
        // Beyond the radius closeness is negative, and squaring it would push distant chips too.
        // Inside, a chip 2 units off with a radius of 4 gets 2 * 0.25, half of the force times the
        // multiplier.
        if (closeness > 0)
            chip->_impuls += offset * (Project::main()->explosion_multiplier * force * closeness * closeness);
    }
}

void IChip::Initialize() {
    ISlotContent::Initialize();
    StartRoutine(Physics());
}

void IChip::OnLand() {
    PlayClip("Landing");
    if (isActiveContent()) PlaySound("Landing");
}

void IChip::OnPowerUpSelect() {
    if (animator) animator->StopCurrentAnimation();
    PlayClip("PowerUpSelect");
}

void IChip::OnPowerUpUnSelect() {
    if (!animator || animator->IsPlaying("Awake")) return;
    animator->StopCurrentAnimation();
    PlayClip("PowerUpUnSelect");
}

void IChip::OnSelect() {
    PlayClip("Select");
}

bool IChip::IsPlaying() const {
    return animator && animator->IsPlaying();
}

void IChip::ParentRemove() {
    if (slot) slot->SetChip(nullptr);
}

Routine IChip::Physics() {
    for (;;) {
        co_yield NextFrame;
        const SessionInfo* session = SessionInfo::current();
        // This comes before the slot check, so a chip without a slot is not killed while play is
        // halted or its destruction is running.
        if (!session || !session->isPlaying || destroying) continue;
        if (!slot) break;
        Move(Time::Delta());
    }
    Kill();
}

void IChip::Move(float dt) {
    // A swap and a flea's jump carry the chip themselves.
    if (slot->IsLockedForFalling) return;
    if (slot->IsLockedForTargetSelection) {
        isFalling = true;
        return;
    }

    // The slot is asked only once the chip is at rest, and a yes sets it falling.
    isFalling = !IsAtRest() || slot->GravityReaction();
    if (!isFalling || dt <= 0) return;
    if (_impuls != Vec2(0)) {
        Wobble(dt);
    } else {
        Fall(dt);
    }
}

bool IChip::IsAtRest() const {
    return _velocity == 0 && _impuls == Vec2(0) &&
           SquaredLength(GetNode().LocalPosition()) < RoundingError * RoundingError;
}

void IChip::Wobble(float dt) {
    Node& node = GetNode();
    if (SquaredLength(node.LocalPosition() / BoardUnit) < Project::main()->slot_offset / BoardUnit / 2)
        slot->GravityReaction();
    if (glm::length(_impuls) > MAX_IMPULS) _impuls = Normalized(_impuls) * MAX_IMPULS;

    const Vec2 offset = (node.LocalPosition() / BoardUnit + _impuls * dt) * (1 - std::min(dt, 1.0f));
    node.SetLocalPosition(offset * BoardUnit);
    // From the centre, with an impulse of 3 and dt 0.02, the offset becomes 0.0588 and the impulse
    // 2.49. The clamp at zero stops a frame longer than a sixth of a second from turning damping
    // into a push backwards.
    _impuls = (_impuls * (1 - dt) - offset * (Stiffness * dt)) * std::max(0.0f, 1 - Damping * dt);
    // Whatever offset is left once the impulse is dropped is closed by Fall.
    if (IsNearSlot(node.LocalPosition(), dt) && glm::length(_impuls) < MIN_IMPULS) _impuls = Vec2(0);
}

void IChip::Fall(float dt) {
    const Project& tuning = *Project::main();
    if (_velocity == 0) _velocity = tuning.chip_start_velosity;
    _velocity = std::min(_velocity + tuning.chip_acceleration * dt, tuning.chip_max_velocity);

    // What is left of the step on reaching a slot's centre carries on into the next slot.
    Node& node = GetNode();
    for (float step = _velocity * dt; step > 0;) {
        const bool stays = IsNearSlot(node.LocalPosition(), dt) && !slot->GravityReaction();
        // Read after GravityReaction, which may have moved the chip to another slot.
        const Vec2 offset = node.LocalPosition();
        const Vec2 next = stays ? MoveTowards(offset, Vec2(0), step) : StepTowardsSlot(offset, step);
        node.SetLocalPosition(next);
        if (next != Vec2(0)) return;
        if (stays) return Land();
        // A step of 10 with 4 left to the centre has 6 for the next slot.
        step -= glm::length(offset);
    }
}

void IChip::Land() {
    isFalling = false;
    _velocity = 0;
    // Cleared as it is read, so a chip that only wobbles back to its slot does not land again.
    if (std::exchange(toLand, false)) OnLand();
}

void IChip::Hint(int2 direction) {
    GetNode().SetOrder(HintOrder);
    StartHint(HintClipFor(direction));
}

void IChip::Flashing() {
    StartHint("Flashing");
}

void IChip::StartHint(std::string_view clip) {
    _hint.End();
    // Only a view is kept, so the clip name must outlive the hint, as the literals passed here do.
    _hintClip = clip;
    PlayClip(clip);
    PlaySound("Flashing");

    BoardEvents& events = Project::events();
    for (Event<>* end : {&events.onSwapSuccess, &events.onPowerUpUsed, &events.onLevelEnd}) {
        end->Subscribe(_hint, [this] { StopFlashing(); });
    }
    events.onSlotContentPrepareToDestroy.Subscribe(
        _hint, [this](const ISlotContent& content) { OnHintSlotDestoyed(content); });
    SessionInfo::current()->TutorialActive.Subscribe(_hint, [this](bool active) {
        if (active) StopFlashing();
    });
}

void IChip::OnKill() {
    // The handlers capture this chip, so they must be gone before it is.
    _hint.End();
}

void IChip::StopHint() {
    if (IsHint()) StopFlashing();
}

void IChip::StopFlashing() {
    if (animator) animator->Complete(_hintClip);
    _hintClip = {};
    _hint.End();
    GetNode().SetOrder(0);
    SessionInfo::current()->settings.showHints = false;
}

// The first hinted chip to stop clears `showHints`, which stops the others.
void IChip::OnHintSlotDestoyed(const ISlotContent& content) {
    // Any content destroyed in a hinted chip's slot counts, not just the chip.
    const IChip* chip = content.slot ? content.slot->chip() : nullptr;
    if (chip && (chip->IsHint() || !SessionInfo::current()->settings.showHints)) StopFlashing();
}

}  // namespace pawlora
