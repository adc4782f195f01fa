#pragma once

#include <vector>

#include "board/ItemColor.h"
#include "contracts/Engine.h"
#include "engine/render/Sprite.h"

namespace pawlora {

/// Shows an item colour on the graphic of its node, be that an image, a label, particles or a trail.
class SetSpriteColor : public Component {
public:
    enum class Action { ChangeColor, ChangeSprite };

    /// Recolours every such component at and below the node, inactive ones too.
    static void SetColorBelow(const Node& root, ItemColor color, bool changeAlpha = true);

    void Describe(Fields& fields) override;

    void SetColor(ItemColor color, bool changeAlpha = true);
    /// No sprite when none is listed for that colour.
    Sprite GetSprite(ItemColor color) const;

private:
    struct SpriteInfo {
        void Describe(Fields& fields);

        ItemColor color = ItemColor::Unknown;
        Sprite sprite;
    };

    Action _action = Action::ChangeColor;
    std::vector<SpriteInfo> _sprites;
};

}  // namespace pawlora
