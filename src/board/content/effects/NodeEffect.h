#pragma once

#include "board/content/effects/StrikeEffect.h"
#include "board/kit/Utils.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace pawlora {

class ISlotContent;

/// A strike that spins and swells along a random curve, and follows a target that moves.
class NodeEffect : public StrikeEffect {
public:
    void Describe(Fields& fields) override;

protected:
    Routine MoveTowardsTarget() override;

private:
    /// Flights a second.
    FloatRange _speed{1, 1};
    /// How far, and in which direction, the curve bends.
    FloatRange _offsetDistace;
    FloatRange _offsetAngle;
};

/// Carries the picture of a collected content to its goal's counter.
class CollectionEffect : public NodeEffect {
public:
    void Describe(Fields& fields) override;

    /// Takes the look of the item's child "Icon": with `instantiate` all of it, else its sprite, which for a physical
    /// colour is that colour's.
    void SetItem(const ISlotContent& item, ItemColor color, bool instantiate);

private:
    void SetIcon(Sprite sprite);
    void PunchTarget();

    Ref<Image> _icon;
};

}  // namespace pawlora
