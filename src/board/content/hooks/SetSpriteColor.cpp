#include "board/content/hooks/SetSpriteColor.h"

#include "engine/render/Image.h"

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
    fields("action", _action);
    fields("sprites", _sprites);
}

void SetSpriteColor::SetColor(ItemColor color, bool changeAlpha) {
    if (_action == Action::ChangeSprite) {
        const Ref<Image> image = GetNode().Get<Image>();
        if (const Sprite sprite = GetSprite(color); image && sprite) image->SetSprite(sprite);
    } else if (const Ref<Graphic> graphic = GetNode().Get<Graphic>()) {
        const Color real = RealColors::Get(color);
        graphic->SetColor(changeAlpha ? real : real.WithAlpha(graphic->Alpha()));
    }
}

Sprite SetSpriteColor::GetSprite(ItemColor color) const {
    const auto found = std::ranges::find(_sprites, color, &SpriteInfo::color);
    return found != _sprites.end() ? found->sprite : Sprite();
}

}  // namespace pawlora
