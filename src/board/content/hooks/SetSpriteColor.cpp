/*
 * Shows an item colour by tinting the node's graphic or by swapping the image's sprite, as the
 * described action says. Both ways go through one cached lookup that picks the graphic by the kind
 * of target. A node without a fitting graphic is left as it is.
 */
#include "board/content/hooks/SetSpriteColor.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Trail.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"

namespace pawlora {

static const RegisterComponent<SetSpriteColor> registerSetSpriteColor{"SetSpriteColor"};

void SetSpriteColor::SetColorBelow(const Node& root, ItemColor color, bool changeAlpha) {
    for (const auto& hook : root.GetAllInChildren<SetSpriteColor>()) hook->SetColor(color, changeAlpha);
}

void SetSpriteColor::SpriteInfo::Describe(Fields& fields) {
    fields("color", color);
    fields("sprite", sprite);
}

void SetSpriteColor::Describe(Fields& fields) {
    fields("target", _target);
    fields("action", _action);
    fields("sprites", _sprites);
}

void SetSpriteColor::SetColor(ItemColor itemColor, bool changeAlpha) {
    if (_action == Action::ChangeSprite) {
        // A colour with no sprite listed leaves the present sprite showing.
        if (const Sprite sprite = GetSprite(itemColor)) SetSprite(sprite);
    } else if (Graphic* graphic = TargetGraphic()) {
        const Color real = RealColors::Get(itemColor);
        // Without changeAlpha the graphic keeps its own alpha: one faded to 0.4 takes the new
        // colour and stays at 0.4.
        graphic->SetColor(changeAlpha ? real : real.WithAlpha(graphic->Alpha()));
    }
}

void SetSpriteColor::SetTarget(Target target) {
    _target = target;
    // The cached graphic belongs to the old target and would go on being driven if it were kept.
    _graphic = {};
}

Graphic* SetSpriteColor::TargetGraphic() const {
    // A failed search leaves the reference empty, so the next call searches again and can find a
    // graphic added since.
    if (!_graphic) {
        switch (_target) {
            case Target::Sprite:
            case Target::Image: _graphic = GetNode().Get<Image>(); break;
            case Target::Text: _graphic = GetNode().Get<Label>(); break;
            case Target::ParticleSystem: _graphic = GetNode().Get<Particles>(); break;
            case Target::TrailRenderer: _graphic = GetNode().Get<Trail>(); break;
        }
    }
    return _graphic.Get();
}

Color SetSpriteColor::GetColor() const {
    const Graphic* graphic = TargetGraphic();
    return graphic ? graphic->GetColor() : Color{};
}

void SetSpriteColor::SetColor(Color color) {
    if (Graphic* graphic = TargetGraphic()) graphic->SetColor(color);
}

Sprite SetSpriteColor::GetSprite() const {
    // Labels, particles and trails carry no sprite, so those targets give null here and an empty
    // sprite below.
    const auto* image =
        _target == Target::Sprite || _target == Target::Image ? dynamic_cast<const Image*>(TargetGraphic()) : nullptr;
    return image ? image->GetSprite() : Sprite();
}

void SetSpriteColor::SetSprite(const Sprite& sprite) {
    auto* image =
        _target == Target::Sprite || _target == Target::Image ? dynamic_cast<Image*>(TargetGraphic()) : nullptr;
    if (image) image->SetSprite(sprite);
}

Sprite SetSpriteColor::GetSprite(ItemColor color) const {
    // The first entry wins when a colour is listed twice.
    const auto found = std::ranges::find(_sprites, color, &SpriteInfo::color);
    return found != _sprites.end() ? found->sprite : Sprite();
}

}  // namespace pawlora
