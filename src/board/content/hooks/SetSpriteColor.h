#pragma once

#include <vector>

#include "board/ItemColor.h"
#include "contracts/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Graphic;
}

namespace pawlora {

/// Shows an item colour on the graphic of its node, be that an image, a label, particles or a trail.
class SetSpriteColor : public Component {
public:
    /// Which graphic of the node it drives. This engine draws sprites and images alike.
    enum class Target { Sprite, Image, Text, ParticleSystem, TrailRenderer };
    enum class Action { ChangeColor, ChangeSprite };

    /// Recolours every such component at and below the node, inactive ones too.
    static void SetColorBelow(const Node& root, ItemColor color, bool changeAlpha = true);

    void Describe(Fields& fields) override;

    void SetColor(ItemColor itemColor, bool changeAlpha = true);
    /// No sprite when none is listed for that colour.
    Sprite GetSprite(ItemColor color) const;

    Target target() const { return _target; }
    void SetTarget(Target target);
    /// White when the node has no graphic of the target's kind.
    Color GetColor() const;
    void SetColor(Color color);
    /// Of an image only.
    Sprite GetSprite() const;
    void SetSprite(const Sprite& sprite);

private:
    struct SpriteInfo {
        void Describe(Fields& fields);

        ItemColor color = ItemColor::Unknown;
        Sprite sprite;
    };

    Graphic* TargetGraphic() const;

    Target _target = Target::Sprite;
    Action _action = Action::ChangeColor;
    std::vector<SpriteInfo> _sprites;
    mutable Ref<Graphic> _graphic;
};

}  // namespace pawlora
