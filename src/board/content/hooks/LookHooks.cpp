/*
 * Small components that set how a node looks or moves from described values, or act on what its
 * clips report. The random transform works once at creation and the clip settings once at start,
 * while the event hook subscribes at creation and then acts whenever the player reaches an event.
 * Without a player on the node, the last two do nothing.
 */
#include "board/content/hooks/LookHooks.h"

#include "app/audio/AudioAssistant.h"
#include "engine/animation/ClipPlayer.h"

namespace pawlora {

static const RegisterComponent<SetSortingLayer> registerSetSortingLayer{"SetSortingLayer"};
static const RegisterComponent<RandomTransform> registerRandomTransform{"RandomTransform"};
static const RegisterComponent<AnimationSpeed> registerAnimationSpeed{"AnimationSpeed"};
static const RegisterComponent<ChipAnimationEvent> registerChipAnimationEvent{"ChipAnimationEvent"};

static constexpr float CrossFadeSeconds = 0.2f;

void SetSortingLayer::Describe(Fields& fields) {
    fields("sorting", sorting);
}

void RandomTransform::Describe(Fields& fields) {
    fields("rotationZ", _rotationZ);
    fields("scaleX", _scaleX);
    fields("scaleY", _scaleY);
    fields("scale", _scale);
}

void RandomTransform::OnCreate() {
    const auto draw = [](Morvik::GameCore::FloatRange range, float otherwise) {
        // A range such as 2 to 2 also has no width, so it gives the fallback and not 2.
        return range.interval() == 0 ? otherwise : Lerp(range.min, range.max, Random::Cosmetic().Value());
    };
    Node& node = GetNode();
    node.SetRotation(node.Rotation() + draw(_rotationZ, 0));
    // A drawn axis scale replaces the node's own, while the common factor multiplies the result:
    // 1.2 by 1 with a factor of 0.5 ends as 0.6 by 0.5.
    const Vec2 scale{draw(_scaleX, node.Scale().x), draw(_scaleY, node.Scale().y)};
    node.SetScale(scale * draw(_scale, 1));
}

void AnimationSpeed::Describe(Fields& fields) {
    fields("speed", _speed);
    fields("offset", _offset);
    fields("realTimeScale", _realTimeScale);
}

void AnimationSpeed::Start() {
    const Ref<ClipPlayer> player = GetNode().Get<ClipPlayer>();
    if (!player) return;
    player->SetSpeed(_speed);
    // The offset is scaled by the length of the default clip, so 0.25 of a 2 second clip starts it
    // at 0.5 seconds.
    player->SetClipTime(_offset * player->Length(player->DefaultClip()));
    player->SetIgnoreTimeScale(_realTimeScale);
}

void ChipAnimationEvent::OnCreate() {
    if (const Ref<ClipPlayer> player = GetNode().Get<ClipPlayer>()) {
        player->EventReached.Subscribe(*this, [this](const ClipEvent& event) { Receive(event.Name, event.Text); });
    }
}

void ChipAnimationEvent::Receive(std::string_view event, std::string_view text) {
    if (event == "PlayAnimation") {
        GetNode().Get<ClipPlayer>()->CrossFade(text, CrossFadeSeconds);
    } else if (event == "SoundShot") {
        AudioAssistant::Shot(text);
    } else if (event == "DestroyIt") {
        GetNode().Destroy();
    } else if (event == "DestroySelf") {
        Log::Error("Don't use it!!!!");
    }
}

}  // namespace pawlora
