#pragma once

#include <vector>

#include "board/ItemColor.h"
#include "board/content/hooks/SetSpriteColor.h"
#include "contracts/Engine.h"
#include "engine/render/Sprite.h"

namespace pawlora {

struct FlowerDefinition {
    void Describe(Fields& fields);

    const Sprite& PetalSprite() const { return _petalSprite; }
    const Sprite& MidSprite() const { return _midSprite; }

private:
    Sprite _petalSprite;
    Sprite _midSprite;
};

/// Draws a flower, on the board and in goal counters: a ring of petals for each colour round a centre.
class FlowerGenerator : public Component {
public:
    static constexpr size_t PETAL_COUNT = 6;

    static bool IsConstantColor(const std::vector<ItemColor>& colors);

    void Describe(Fields& fields) override;
    void Start() override;

    /// The colours are physical ones, the innermost first.
    void CreateFlower(const std::vector<ItemColor>& colors, float startingAngle = 0);

private:
    SetSpriteColor::Target _target = SetSpriteColor::Target::Sprite;
    Ref<SetSpriteColor> _midRenderer;
    /// In drawing order, six for each ring.
    std::vector<Ref<SetSpriteColor>> _petalRenderers;
    /// In the order of the colours.
    std::vector<FlowerDefinition> _flowerDefinition;
    Sprite _universalMidSprite;
};

}  // namespace pawlora
