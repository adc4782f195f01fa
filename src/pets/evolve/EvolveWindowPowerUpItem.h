#pragma once

#include "contracts/Engine.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"

namespace pawlora {

/// One power-up's place on an evolution screen, which can show it being granted.
class EvolveWindowPowerUpItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { _newPULabel->SetScale(0); }

    void SetSprite(Sprite sprite) { _image->SetSprite(sprite); }
    void Hide();
    /// The callback runs only for a granted power-up.
    void AnimateGrant(bool granted, Sprite targetSprite, std::function<void()> callback);

private:
    void BringForward(Sprite targetSprite);

    Ref<Image> _image;
    Ref<Image> _highlight;
    Ref<Image> _powerUpActive;
    Ref<Node> _godRays;
    TemplateRef _godRaysCopy;
    Ref<Node> _newPULabel;
    Ref<Node> _content;
};

}  // namespace pawlora
