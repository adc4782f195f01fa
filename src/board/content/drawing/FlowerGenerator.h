#pragma once

#include <vector>

#include "board/ItemColor.h"
#include "contracts/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace pawlora {

struct FlowerDefinition {
    void Describe(Fields& fields);

    Sprite PetalSprite;
    Sprite MidSprite;
};

/// Draws a flower, on the board and in goal counters: a ring of petals for each colour round a centre.
class FlowerGenerator : public Component {
public:
    static constexpr size_t PETAL_COUNT = 6;

    static bool IsConstantColor(const std::vector<ItemColor>& colors);

    void Describe(Fields& fields) override;

    /// The colours are physical ones, the innermost first.
    void CreateFlower(const std::vector<ItemColor>& colors, float startingAngle = 0);

private:
    Ref<Image> _midRenderer;
    std::vector<Ref<Image>> _petalRenderers;
    /// In the order of the colours.
    std::vector<FlowerDefinition> _flowerDefinition;
    Sprite _universalMidSprite;
};

}  // namespace pawlora
