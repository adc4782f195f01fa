/*
 * Flies a strike along a bent line to a target that may move, with a variant that carries the
 * picture of an item. The base class drives the flight and fires onReach when it ends. SetItem
 * dresses the icon before that, from the item's own nodes, so the item need not survive the
 * flight.
 */
#include "board/content/effects/NodeEffect.h"

#include "board/content/drawing/Snapshot.h"
#include "board/content/hooks/SetSpriteColor.h"
#include "board/field/ISlotContent.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<NodeEffect> registerNodeEffect{"NodeEffect"};
static const RegisterComponent<CollectionEffect> registerCollectionEffect{"CollectionEffect"};

static constexpr float Spin = 720;

void NodeEffect::Describe(Fields& fields) {
    StrikeEffect::Describe(fields);
    fields("speed", _speed);
    fields("offsetDistace", _offsetDistace);
    fields("offsetAngle", _offsetAngle);
}

Routine NodeEffect::MoveTowardsTarget() {
    // The speed decides when a strike hits; the rest is for the eye.
    Random& looks = Random::Cosmetic();
    // A strike that holds gravity affects when the board moves on, so its speed comes from the
    // game's generator. The other draws must stay on the cosmetic one, or they would shift the
    // game's sequence. The speed has to be above zero for the loop to end.
    const float speed = (LocksGravity() ? Random::Game() : looks).Range(_speed.min, _speed.max);
    const float bendAngle = looks.Range(_offsetAngle.min, _offsetAngle.max);
    const Vec2 bend = Rotated({looks.Range(_offsetDistace.min, _offsetDistace.max), 0}, bendAngle);
    const float spin = looks.Value() < 0.5f ? -Spin : Spin;

    Node& node = GetNode();
    const Vec2 start = node.Position();
    Vec2 end = start;
    for (float left = 1;;) {
        // When the target is gone, the flight goes on to its last known place.
        if (_target) end = _target->Position();
        // The share of the flight still to go, from 1 to 0; at speed 2 it takes half a second. The
        // clamp makes the exact comparison with 0 below work.
        left = std::max(0.0f, left - Time::Delta() * speed);
        // The bend fades at both ends: its weight is left * (1 - left), so the path is off the
        // straight line by at most a quarter of the bend, halfway.
        node.SetPosition(Lerp(end + bend * left, start, left));
        node.SetRotation(spin * left);
        // Swells to 1.5 halfway and is back at 1 on arrival, just as the two turns of the spin end
        // at 0.
        node.SetScale(1 + std::min(left, 1 - left));
        if (left == 0) break;
        co_yield NextFrame;
    }
}

void CollectionEffect::Describe(Fields& fields) {
    NodeEffect::Describe(fields);
    fields("icon", _icon);
}

void CollectionEffect::SetItem(const ISlotContent& item, ItemColor color, bool instantiate) {
    const Ref<Node> source = item.GetNode().Find("Icon");
    if (!source) return;

    const Ref<SetSpriteColor> colored = source->Get<SetSpriteColor>();
    if (instantiate) {
        // Just the image is switched off; its node stays active as the parent of the snapshot.
        _icon->SetEnabled(false);
        CreateSnapshot(*source, _icon->GetNode());
    } else if (colored && IsPhysicalColor(color)) {
        return SetIcon(colored->GetSprite(color));
    } else if (const Ref<Image> image = source->Get<Image>()) {
        SetIcon(image->GetSprite());
    }
    onReach.Subscribe(*this, &CollectionEffect::PunchTarget);
}

void CollectionEffect::SetIcon(Sprite sprite) {
    const Sprite old = _icon->GetSprite();
    _icon->SetSprite(sprite);
    if (!old || !sprite) return;
    // Fits the new sprite into the old one's size and keeps its proportions. From 100 by 100 to
    // 200 by 50 the ratios are 0.5 and 2, so the scale is halved and the picture measures 100 by
    // 25.
    const Vec2 fit = old.Size() / sprite.Size();
    _icon->GetNode().SetScale(_icon->GetNode().Scale() * std::min(fit.x, fit.y));
}

void CollectionEffect::PunchTarget() {
    _icon->GetNode().SetActive(false);
    // A counter caught in mid-punch, say at scale 1.1, is left alone, so that quick arrivals do
    // not pile up punches.
    const bool isStill = _target && std::abs(_target->Scale().x - 1) < 0.0001f;
    if (!isStill) return;
    KillTweens(*_target, true);
    PunchScale(_target, Vec2(0.2f), 0.5f);
}

}  // namespace pawlora
