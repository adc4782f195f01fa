/*
 * Moves a chip that swaps places with a neighbour on its turn, and handles its stunning, its life
 * on crates and its animations. FleaReaction gives each flea on the board a turn through
 * OnPlayerMove, which picks a direction, plays the hop and hands the exchange to a tween owned by
 * the slots. Hits and destroyed neighbours come in separately, through layers and the project's
 * event. The state links these paths: it decides whether a flea jumps and which animation it rests
 * in.
 */
#include "board/content/chips/FleaChip.h"

#include "board/Project.h"
#include "board/content/blocks/Crate.h"
#include "board/content/chips/SimpleChip.h"
#include "board/content/modifiers/Teleport.h"
#include "board/content/reactions/NeighbourMatch.h"
#include "board/field/Slot.h"
#include "board/kit/Utils.h"
#include "board/session/SessionInfo.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<FleaChip> registerFleaChip{"FleaChip"};

namespace {

constexpr int ABOVE_CHAIN_RENDER_ORDER = 111;
constexpr float CrouchSeconds = 0.1f;
constexpr float ShortestTauntPause = 5;
constexpr float LongestTauntPause = 10;

bool HasCrate(const Slot& slot) {
    return dynamic_cast<const Crate*>(slot.block()) != nullptr;
}

bool IsBusy(const Slot& slot) {
    return slot.IsLockedForTargetSelection || slot.IsLockedForFalling;
}

std::string_view MoveAnimation(Side direction) {
    switch (direction) {
        case Side::Top: return "moveUp";
        case Side::Bottom: return "moveDown";
        case Side::Left: return "moveLeft";
        default: return "moveRight";
    }
}

/// The slots own the exchange, so that they are given back whatever becomes of the chips.
void ExchangeChips(Slot& from, Slot& to) {
    // Both slots count as busy until the tween completes, so another flea cannot choose either of
    // them in the meantime.
    from.IsLockedForTargetSelection = to.IsLockedForTargetSelection = true;
    ISlotContent::gravityLockers().Add(from);

    const Sequence jump(from);
    for (const auto& [start, end] : {std::pair(&from, &to), std::pair(&to, &from)}) {
        // A crate can be chosen as destination without holding a chip; then only the flea moves.
        if (!start->chip()) continue;
        const Vec2 offset = Vec2(end->x() - start->x(), end->y() - start->y()) * Project::main()->slot_offset;
        // Both chips start at the same moment, after the crouch, so they pass each other instead
        // of taking turns.
        jump.Insert(CrouchSeconds,
                    LocalMoveTo(*start->chip(), offset, Project::main()->swap_duration).Ease(Ease::InOutQuad));
    }
    jump.OnComplete([&from, &to] {
        from.IsLockedForTargetSelection = to.IsLockedForTargetSelection = false;
        ISlotContent::gravityLockers().Remove(from);
        // Kept aside because the next line replaces the chip of the first slot. Until this
        // callback runs, the slots still report their old chips.
        IChip* jumper = from.chip();
        from.SetChip(to.chip());
        to.SetChip(jumper);
    });
}

}  // namespace

void FleaChip::Describe(Fields& fields) {
    IChip::Describe(fields);
    fields("skeletonAnimation", _skeletonAnimation);
    fields("offsetOnCrate", _offsetOnCrate);
}

void FleaChip::Initialize() {
    IChip::Initialize();
    // Taken before any move to a crate, so it is the height to which the body returns.
    _initialPosition = _skeletonAnimation->GetNode().LocalPosition();
    Project::events().onSlotContentPrepareToDestroy.Subscribe(*this, &FleaChip::OnAnyChipDestroyed);
}

void FleaChip::OnSetupByContentInfo(Slot&, SlotContent& info) {
    layer = info["layer"].Int();
    // A flea stored with one layer left has already had its first hit. The state must be set
    // before Rest, which chooses its animation by it.
    if (layer == 1) _state = FleaState::Stunned;
    UpdateVerticalPosition();
    Rest();
}

void FleaChip::Serialize(XmlElement element) const {
    Xml::Set(element, "layer", layer);
}

void FleaChip::Deserialize(XmlElement element, SlotContent& record) {
    record["layer"].SetInt(Xml::Int(element, "layer"));
}

std::vector<std::string> FleaChip::GetSoundNames() const {
    std::vector<std::string> names = IChip::GetSoundNames();
    names.emplace_back("Jump");
    return names;
}

void FleaChip::OnChangeLayer(int layersLeft) {
    if (!context) {
        // Losing a layer without a hit context leads straight to another hit, with no stun in
        // between.
        Hit(nullptr);
    } else if (layersLeft == 1) {
        Stun();
    }
}

Routine FleaChip::Destroying() {
    _tauntRepeat.Stop();
    PlaySound("Destroying");
    _skeletonAnimation->Play("death");
    co_yield Seconds(_skeletonAnimation->Duration("death"));
}

void FleaChip::OnFreeze() {
    _skeletonAnimation->Clear();
    _tauntRepeat.Stop();
}

void FleaChip::OnThaw() {
    Rest();
}

void FleaChip::OnPlayerMove() {
    // This turn was already spent when another flea swapped with this one, so it only restores the
    // normal state. A stunned flea matches neither case and stays put.
    if (_state == FleaState::IgnoreNextPlayerMove) {
        _state = FleaState::Active;
    } else if (_state == FleaState::Active) {
        SwapPositionWithRandomNeighbour();
    }
}

void FleaChip::OnAnyChipDestroyed(const ISlotContent& content) {
    // The event comes for content anywhere on the board, so the slot is compared to find this
    // flea's own crate.
    if (!destroying && content.slot == slot && dynamic_cast<const Crate*>(&content)) FallFromCrate();
    if (!IsMatchedBeside(content, *this)) return;
    // On a crate a match beside it only makes the flea wobble. On the ground the match hits its
    // slot, but only if the destroyed content is a SimpleChip.
    if (IsOnCrate()) {
        AnimateUnstable();
    } else if (dynamic_cast<const SimpleChip*>(&content)) {
        slot->Hit(HitContext::Create(HitReason::Matching));
    }
}

bool FleaChip::IsOnCrate() const {
    return HasCrate(*slot);
}

void FleaChip::UpdateVerticalPosition() {
    Node& body = _skeletonAnimation->GetNode();
    body.SetLocalPosition(IsOnCrate() ? _offsetOnCrate : _initialPosition);
    // An empty order takes back the raised one, which is wanted only on a crate.
    body.SetOrder(IsOnCrate() ? std::optional(ABOVE_CHAIN_RENDER_ORDER) : std::nullopt);
}

void FleaChip::FallFromCrate() {
    _skeletonAnimation->GetNode().SetOrder(std::nullopt);
    LocalMoveTo(_skeletonAnimation, _initialPosition, Project::main()->swap_duration).Ease(Ease::OutBack);
    Act("fallDown");
}

void FleaChip::AnimateUnstable() {
    Act("fallDown");
    StartTaunt();
}

void FleaChip::Stun() {
    // Set before Act, which queues the resting animation that fits the state. No later step leaves
    // Stunned again.
    _state = FleaState::Stunned;
    _tauntRepeat.Stop();
    PlaySound("LayerDown");
    Act("dazed_start");
}

void FleaChip::SwapPositionWithRandomNeighbour() {
    if (destroying || IsBusy(*slot)) return;
    UpdateVerticalPosition();
    const std::optional<Side> direction = ChooseDirection();
    if (!direction) return;

    // ChooseDirection answers only sides that CanJumpTo accepted, so this neighbour exists.
    Slot& destination = *slot->Near(*direction);
    if (auto* other = dynamic_cast<FleaChip*>(destination.chip()); other && other->_state != FleaState::Stunned) {
        // The other flea is carried along by this jump. The mark uses up a turn it may still have
        // in this round, so that it does not try to jump again.
        other->_state = FleaState::IgnoreNextPlayerMove;
        other->Hop(MirrorSide(*direction));
    }
    Hop(*direction);
    ExchangeChips(*slot, destination);
}

// Any way is as good as another, but the way back comes last.
std::optional<Side> FleaChip::ChooseDirection() const {
    // After a jump to the left, right is the way back: it is taken only if top, bottom and left
    // are all closed.
    const Side back = MirrorSide(_lastJump);
    std::vector<Side> open;
    for (Side side : straightSides) {
        if (side != back && CanJumpTo(slot->Near(side))) open.push_back(side);
    }
    if (!open.empty()) return Utils::GetRandom(open);
    return CanJumpTo(slot->Near(back)) ? std::optional(back) : std::nullopt;
}

bool FleaChip::CanJumpTo(const Slot* destination) const {
    if (!destination || IsBusy(*destination)) return false;
    // A flea on a crate ignores what the other crate holds. On the ground it needs a chip to swap
    // with, and no block or teleport.
    if (IsOnCrate()) return HasCrate(*destination);
    return destination->chip() && !destination->block() && !destination->GetModifier<Teleport>();
}

void FleaChip::Hop(Side direction) {
    _lastJump = direction;
    PlaySound("Jump");
    Act(MoveAnimation(direction));
}

void FleaChip::Act(std::string_view animation) {
    _skeletonAnimation->Play(animation);
    _skeletonAnimation->Queue(RestingAnimation(), true);
}

void FleaChip::Rest() {
    _skeletonAnimation->Play(RestingAnimation(), true);
    StartTaunt();
}

std::string_view FleaChip::RestingAnimation() const {
    return _state == FleaState::Stunned ? "dazed_loop" : "idle";
}

void FleaChip::StartTaunt() {
    // Ends the earlier timer first, so repeated calls leave one running at most. A stunned flea
    // gets none.
    _tauntRepeat.Stop();
    if (_state == FleaState::Stunned) return;
    // The pause is drawn once per start, between 5 and 10 seconds, and then repeats unchanged
    // until the timer is started anew.
    _tauntRepeat =
        Every(Random::Cosmetic().Range(ShortestTauntPause, LongestTauntPause), [this] { Act("idle_event"); });
}

Routine FleaReaction::React() {
    if (SessionInfo::current()->IsCompleteTarget()) co_return;
    // The fleas are gathered before any of them moves, so each gets one turn in the round.
    std::vector<FleaChip*> fleas;
    for (const Slot* slot : Slot::allActive()) {
        if (auto* flea = dynamic_cast<FleaChip*>(slot->chip())) fleas.push_back(flea);
    }
    if (fleas.empty()) co_return;

    for (FleaChip* flea : fleas) flea->OnPlayerMove();
    co_yield Seconds(Project::main()->swap_duration);
    // Asks for gravity after the jumps; a board without fleas has left earlier and asks for
    // nothing.
    co_yield ReactionResult::Gravity;
}

}  // namespace pawlora
