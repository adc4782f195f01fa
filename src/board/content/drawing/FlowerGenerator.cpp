/*
 * Draws a flower from a list of colours by showing, hiding and dressing sprites that already
 * exist. CreateFlower can be repeated with a shorter list to take rings away.
 */
#include "board/content/drawing/FlowerGenerator.h"

namespace pawlora {

static const RegisterComponent<FlowerGenerator> registerFlowerGenerator{"FlowerGenerator"};

void FlowerDefinition::Describe(Fields& fields) {
    fields("petalSprite", _petalSprite);
    fields("midSprite", _midSprite);
}

bool FlowerGenerator::IsConstantColor(const std::vector<ItemColor>& colors) {
    // An empty list counts as constant, and front() is not called for it.
    return std::ranges::all_of(colors, [&](ItemColor color) { return color == colors.front(); });
}

void FlowerGenerator::Describe(Fields& fields) {
    fields("target", _target);
    fields("midRenderer", _midRenderer);
    fields("petalRenderers", _petalRenderers);
    fields("flowerDefinition", _flowerDefinition);
    fields("universalMidSprite", _universalMidSprite);
}

void FlowerGenerator::Start() {
    _midRenderer->SetTarget(_target);
    for (const auto& petal : _petalRenderers) petal->SetTarget(_target);
}

void FlowerGenerator::CreateFlower(const std::vector<ItemColor>& colors, float startingAngle) {
    GetNode().SetRotation(startingAngle);
    for (size_t i = 0; i < _petalRenderers.size(); ++i) {
        SetSpriteColor& petal = *_petalRenderers[i];
        // Petals 0 to 5 are ring 0 and 6 to 11 are ring 1, so one colour leaves the second six
        // hidden.
        const size_t ring = i / PETAL_COUNT;
        petal.GetNode().SetActive(ring < colors.size());
        if (ring >= colors.size()) continue;
        // A colour that has no definition makes at() throw.
        const FlowerDefinition& look = _flowerDefinition.at(static_cast<size_t>(colors[ring]));
        // The centre follows the innermost ring, unless all rings share a colour, as a single ring
        // does.
        if (i == 0) _midRenderer->SetSprite(IsConstantColor(colors) ? _universalMidSprite : look.MidSprite());
        petal.SetSprite(look.PetalSprite());
        // A clip may have faded or tinted it.
        petal.SetColor(Color::White());
    }
}

}  // namespace pawlora
