/*
 * Runs the life of an effect: Play activates the node, launches the subclass and then polls
 * IsComplete once a frame until it can kill the effect. The clip, sound and colour helpers go
 * through hooks on the node. The free functions at the end place nodes on the board and convert
 * its unit to world size.
 */
#include "board/content/effects/IEffect.h"

#include "board/Project.h"
#include "board/content/hooks/ContentAnimator.h"
#include "board/content/hooks/ContentSound.h"
#include "board/content/hooks/SetSpriteColor.h"
#include "board/field/FieldAssistant.h"

namespace pawlora {

static const RegisterComponent<AnimationEffect> registerAnimationEffect{"AnimationEffect"};

void IEffect::Describe(Fields& fields) {
    fields("killAfterLifetime", _killAfterLifetime);
}

void IEffect::Play() {
    // Start also calls Play, so an effect that was played by hand before then must not launch
    // twice.
    if (std::exchange(_isStarted, true)) return;
    GetNode().SetActive(true);
    Launch();
    if (_killAfterLifetime) StartRoutine(KillWhenComplete());
}

Routine IEffect::KillWhenComplete() {
    // Waits a frame before the first check, which gives what Launch began a chance to run. An
    // AnimationEffect counts as complete whenever no clip is playing.
    do co_yield NextFrame;
    while (!IsComplete());
    Kill();
}

void IEffect::Repaint(ItemColor color) {
    SetSpriteColor::SetColorBelow(GetNode(), color);
}

void IEffect::PlayClip(std::string_view name) {
    if (const auto animator = GetNode().Get<ContentAnimator>()) animator->Play(name);
}

void IEffect::PlaySound(std::string_view name) {
    if (const auto sound = GetNode().Get<ContentSound>()) sound->Play(name);
}

bool IEffect::IsPlayingClip() const {
    const auto animator = GetNode().Get<ContentAnimator>();
    return animator && animator->IsPlaying();
}

void PlaceOnBoard(Node& node, Vec2 position) {
    // The parent comes first, so that the world position is set under the board's scale.
    node.SetParent(*FieldAssistant::main()->sceneFolder);
    node.SetPosition(position);
}

float WorldBoardUnit() {
    // Takes the x scale for both axes: at a scale of 0.5 the result is half of BoardUnit.
    return BoardUnit * FieldAssistant::main()->sceneFolder->WorldScale().x;
}

}  // namespace pawlora
