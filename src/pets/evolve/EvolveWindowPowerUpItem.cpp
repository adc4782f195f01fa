/*
 * Animates one power-up's slot. Hide shrinks its pictures away, while AnimateGrant fades the image
 * in and, for a granted power-up, goes on to enlarge the slot, light it up and shrink it back
 * before the callback runs.
 */
#include "pets/evolve/EvolveWindowPowerUpItem.h"

#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<EvolveWindowPowerUpItem> registerEvolveWindowPowerUpItem{"EvolveWindowPowerUpItem"};

void EvolveWindowPowerUpItem::Describe(Fields& fields) {
    fields("image", _image);
    fields("highlight", _highlight);
    fields("powerUpActive", _powerUpActive);
    fields("godRays", _godRays);
    fields("godRaysCopy", _godRaysCopy);
    fields("newPULabel", _newPULabel);
    fields("content", _content);
}

void EvolveWindowPowerUpItem::Hide() {
    for (const AnyNode part : {AnyNode(_image), AnyNode(_highlight), AnyNode(_godRays), AnyNode(_powerUpActive)})
        ScaleTo(part, 0, 0.4f);
}

void EvolveWindowPowerUpItem::AnimateGrant(bool granted, Sprite targetSprite, std::function<void()> callback) {
    const Sequence show = Sequence(*this).Append(ColorAlphaTo(*_image, 1, 0.6f));
    // For a slot that isn't granted the fade-in is the whole show.
    if (!granted) return;
    // Run as a callback so that the sprite changes after the 0.6 second fade and not at the call.
    // The rays later take two yoyo loops of 1.2 seconds, out to 0.8 and back.
    show.AppendCallback([this, targetSprite] { BringForward(targetSprite); })
        .Append(ScaleTo(_content, 2, 0.4f).Ease(Ease::OutBack))
        .Append(ColorAlphaTo(*_highlight, 1, 0.3f).Ease(Ease::OutBack).Loops(2))
        .Join(ScaleTo(_newPULabel, 1, 0.4f).Ease(Ease::OutBack))
        .Append(ColorAlphaTo(*_powerUpActive, 1, 0.6f))
        .Append(ScaleTo(_godRays, 0.8f, 1.2f).Loops(2, LoopType::Yoyo))
        .Append(ScaleTo(_newPULabel, 0, 0.4f).Ease(Ease::InBack))
        .Append(ScaleTo(_content, 1, 0.2f).Ease(Ease::InBack))
        .AppendCallback(std::move(callback))
        .Ease(Ease::OutQuad);
}

void EvolveWindowPowerUpItem::BringForward(Sprite targetSprite) {
    // The last sibling is drawn over the others, which keeps the slot in front while it grows to
    // double size.
    GetNode().SetAsLastSibling();
    _powerUpActive->SetSprite(targetSprite);
    _godRaysCopy.Instantiate(*_content).SetScale(30);
}

}  // namespace pawlora
