/*
 * Carries a slot's content from its placing to its end. A hit either takes a layer or starts the
 * destroying sequence, a routine that holds the board still, announces the loss, plays effect and
 * clip, frees the slot and finally kills the object. Hide() is the short way out and skips all of
 * that. The gravity lockers are shared by the whole board, so each content that adds itself must
 * also let go.
 */
#include "board/field/ISlotContent.h"

#include "board/Project.h"
#include "board/content/Capabilities.h"
#include "board/content/chips/IChip.h"
#include "board/content/effects/IEffect.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/content/hooks/ContentSound.h"
#include "board/content/hooks/SetSpriteColor.h"
#include "board/field/Slot.h"
#include "board/rule/LevelRule.h"
#include "board/session/SessionInfo.h"

namespace pawlora {

// Erases one entry at most, so an object added twice still holds the board after one call. An
// object that is not listed is ignored, which lets ReleaseGravity() run twice.
void GravityLockers::Remove(const Object& locker) {
    const auto found = std::ranges::find(_lockers, &locker, &Ref<Object>::Get);
    if (found != _lockers.end()) _lockers.erase(found);
}

bool GravityLockers::empty() {
    // References to dead objects are swept out at the moment of asking, which is why this method
    // is not const.
    std::erase_if(_lockers, [](const Ref<Object>& locker) { return !locker; });
    return _lockers.empty();
}

void ISlotContent::Repaint(ISlotContent& content, ItemColor color) {
    if (!content.colored()) return;
    content.colored()->color = color;
    SetSpriteColor::SetColorBelow(content.GetNode(), color);
}

void ISlotContent::Describe(Fields& fields) {
    fields("destroyingEffect", destroyingEffect);
    fields("shortName", shortName);
}

void ISlotContent::Initialize() {
    animator = GetNode().Get<ContentAnimator>();
    sound = GetNode().Get<ContentSound>();
    PlayClip("Awake");
    PlaySound("Awake");
}

void ISlotContent::Setup(Slot& home) {
    GetNode().SetParent(home.GetNode());
    GetNode().SetLocalPosition({0, 0});
    GetNode().SetScale(1);
    slot = home;
    home.AttachContent(this);
}

int ISlotContent::Hit(const HitContextPtr& hit) {
    if (!isActiveContent() || (destroyable() && destroying)) return 0;
    context = hit;
    const bool forced = hit && hit->reason == HitReason::Forced;
    // A content born in match 7 ignores ordinary hits while the match date is 7, so the match that
    // made it cannot take it away again.
    if (!forced && birthDate == SessionInfo::current()->rule->matchDate) return 0;

    // With two layers the first hit leaves one, reports it and returns the layer's reward. The
    // next brings the count to zero and falls through to the destruction below.
    if (ILayered* layers = layered(); layers && --layers->layer > 0) {
        layers->OnChangeLayer(layers->layer);
        return layers->destroyLayerReward();
    }
    if (!destroyable()) return 0;
    StartDestroying();
    return destroyable()->destroyReward();
}

void ISlotContent::Hide() {
    // Set before the kill, so that StartDestroying() does nothing if it is called on the way out.
    destroying = true;
    Kill();
}

void ISlotContent::AnnounceDestruction() {
    // The flag makes this a one-time event, however many of the callers reach it.
    if (!std::exchange(_announced, true)) Project::events().onSlotContentPrepareToDestroy.Invoke(*this);
}

void ISlotContent::StartDestroying() {
    if (destroyable() && !destroying) StartRoutine(DestroyingSequence());
}

Routine ISlotContent::DestroyingSequence() {
    if (slot) slot->OnUnpress();
    destroying = true;
    // At once: a board that looked still for even this one frame would be judged before a booster has gone off.
    gravityLockers().Add(*this);
    Project::events().onChipCrush.Invoke();
    OnStartDestroying();
    co_yield NextFrame;

    AnnounceDestruction();
    PlayDestroyingEffect();
    // Chips may fall into the slot while the content is still playing its last clip.
    After(Project::main()->after_match_delay, [this] { ReleaseGravity(); });
    co_yield destroyable()->Destroying();

    OnEndDestroying();
    Project::events().onSlotContentDestroyed.Invoke(*this);
    Project::events().onSomeContentDestroyed.Invoke();
    // Covers a destruction that ends before the delayed release is due. If that release has
    // already run, neither the locker nor the slot finds this content, and a chip that has since
    // fallen in stays untouched.
    ReleaseGravity();
    Kill();
}

void ISlotContent::PlayDestroyingEffect() {
    const Ref<IEffect> effect = EmitEffect(destroyingEffect, GetNode().Position());
    if (!effect) return;
    // Colour and the subclass's changes have to be in place before the effect plays.
    if (colored()) effect->Repaint(colored()->color);
    OnCreateDestroyingEffect(*effect);
    effect->Play();
}

void ISlotContent::ReleaseGravity() {
    gravityLockers().Remove(*this);
    if (slot) slot->DetachContent(this);
}

void ISlotContent::OnPress() {
    PlayClip("Press");
    PlaySound("Press");
}

void ISlotContent::OnUnpress() {
    PlayClip("Unpress");
    PlaySound("Unpress");
}

void ISlotContent::Flashing() {
    PlayClip("Flashing");
    PlaySound("Flashing");
    // Drops the earlier subscription, so that repeated flashing leaves just one.
    _flashingEnd.Cancel();
    _flashingEnd = Project::events().onSwapSuccess.Subscribe(*this, &ISlotContent::StopFlashing);
}

void ISlotContent::StopFlashing() {
    if (animator) animator->Complete("Flashing");
    _flashingEnd.Cancel();
}

void ISlotContent::PlayClip(std::string_view clip) {
    if (animator) animator->Play(clip);
}

void ISlotContent::PlaySound(std::string_view clip) {
    if (sound) sound->Play(clip);
}

bool ISlotContent::isActiveContent() const {
    return slot && slot->isActiveSlot;
}

std::vector<std::string> ISlotContent::GetAnimationNames() const {
    std::vector<std::string> names = CommonNames();
    if (colored() && IsColored(colored()->color))
        names.insert(names.end(), {"Pressed", "HintLeft", "HintRight", "HintUp", "HintDown"});
    names.insert(names.end(),
                 {"PowerUpSelect", "PowerUpUnSelect", "Select", std::string(HINT_ANTIGRAVITATION_ANIM_NAME)});
    return names;
}

std::vector<std::string> ISlotContent::GetSoundNames() const {
    return CommonNames();
}

std::vector<std::string> ISlotContent::CommonNames() const {
    std::vector<std::string> names{"Awake"};
    if (AsChip()) names.push_back("Landing");
    names.push_back("Flashing");
    if (destroyable()) names.push_back("Destroying");
    if (destroyable() && layered()) names.push_back("LayerDown");
    if (colored() && IsColored(colored()->color)) names.insert(names.end(), {"Unpress", "Press"});
    return names;
}

// Fills the cache on first use; a const getter may trigger it, hence the cast. It must not be
// reached from a constructor of this base: `dynamic_cast` would not see the derived class yet, and
// the nulls would be kept for good.
const ISlotContent::CapabilityViews& ISlotContent::FindViews() const {
    auto* self = const_cast<ISlotContent*>(this);
    return _views.emplace(CapabilityViews{dynamic_cast<IChip*>(self), dynamic_cast<ILayered*>(self),
                                          dynamic_cast<IDestroyable*>(self), dynamic_cast<IColored*>(self)});
}

}  // namespace pawlora
