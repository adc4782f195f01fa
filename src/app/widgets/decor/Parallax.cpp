/*
 * Turns a node's height on the screen into a progress value and poses the node by it.
 * ParallaxAnimator samples a clip at that share of its length, while ParallaxTweenAnimator clamps
 * the value and blends the channels given in the markup.
 */
#include "app/widgets/decor/Parallax.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Graphic.h"
#include "engine/scene/World.h"

namespace pawlora {

static const RegisterComponent<ParallaxAnimator> registerParallaxAnimator{"ParallaxAnimator"};
static const RegisterComponent<ParallaxTweenAnimator> registerParallaxTweenAnimator{"ParallaxTweenAnimator"};

void Parallax::Describe(Fields& fields) {
    fields("pivot", _pivot);
    fields("start", _start);
    fields("end", _end);
    fields("curve", _curve);
}

float Parallax::Progress() const {
    if (_start == _end) return 0;
    const Node& measured = _pivot ? *_pivot : GetNode();
    // World y 0 counts as the middle of the screen, hence the half: y 250 on a screen 1000 high is
    // 0.75, halfway from start 0.5 to end 1.
    const float height = measured.Position().y / World::Current().ScreenSize().y + 0.5f;
    return _curve.Evaluate((height - _start) / (_end - _start));
}

void ParallaxAnimator::Start() {
    GetNode().Get<ClipPlayer>()->SetEnabled(false);
}

void ParallaxAnimator::Update() {
    ClipPlayer& player = *GetNode().Get<ClipPlayer>();
    player.Sample(player.DefaultClip(), Progress() * player.Length(player.DefaultClip()));
}

void ParallaxTweenAnimator::Describe(Fields& fields) {
    Parallax::Describe(fields);
    fields("position", _position);
    fields("rotation", _rotation);
    fields("scale", _scale);
    fields("color", _color);
}

void ParallaxTweenAnimator::LateUpdate() {
    const float progress = Clamp01(Progress());
    // The empty optional differs from any number, so the first call always poses the node; later
    // ones write only when the progress has changed.
    if (std::exchange(_lastProgress, progress) == progress) return;

    Node& node = GetNode();
    if (_position) node.SetLocalPosition(_position->At(progress));
    if (_rotation) {
        // The remainder is at most half a turn either way: from 350 to 10 it is 20, not -340.
        const float shorterWay = std::remainder(_rotation->End - _rotation->Start, 360.0f);
        node.SetRotation(_rotation->Start + shorterWay * progress);
    }
    if (_scale) node.SetScale(_scale->At(progress));
    if (const auto graphic = node.Get<Graphic>(); graphic && _color) graphic->SetColor(_color->At(progress));
}

}  // namespace pawlora
