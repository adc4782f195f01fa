#include "board/content/drawing/FlowerGenerator.h"

#include "engine/render/Image.h"

namespace pawlora {

static const RegisterComponent<FlowerGenerator> registerFlowerGenerator{"FlowerGenerator"};

void FlowerDefinition::Describe(Fields& fields) {
    fields("petalSprite", PetalSprite);
    fields("midSprite", MidSprite);
}

bool FlowerGenerator::IsConstantColor(const std::vector<ItemColor>& colors) {
    return std::ranges::all_of(colors, [&](ItemColor color) { return color == colors.front(); });
}

void FlowerGenerator::Describe(Fields& fields) {
    fields("midRenderer", _midRenderer);
    fields("petalRenderers", _petalRenderers);
    fields("flowerDefinition", _flowerDefinition);
    fields("universalMidSprite", _universalMidSprite);
}

void FlowerGenerator::CreateFlower(const std::vector<ItemColor>& colors, float startingAngle) {
    const auto lookOf = [&](size_t ring) { return _flowerDefinition.at(static_cast<size_t>(colors[ring])); };

    GetNode().SetRotation(startingAngle);
    _midRenderer->SetSprite(IsConstantColor(colors) ? _universalMidSprite : lookOf(0).MidSprite);
    for (size_t i = 0; i < _petalRenderers.size(); ++i) {
        const size_t ring = i / PETAL_COUNT;
        _petalRenderers[i]->GetNode().SetActive(ring < colors.size());
        if (ring < colors.size()) _petalRenderers[i]->SetSprite(lookOf(ring).PetalSprite);
    }
}

}  // namespace pawlora
