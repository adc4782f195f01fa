#pragma once

#include <optional>
#include <string>

#include "contracts/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pawlora {

/// A button that can stop acting and still hear its taps, so that it can say why.
class ReactiveButton : public Button {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void OnPointerClick(const Gesture& gesture) override;

    Observable<bool> IsClickableProperty{true};
    Event<> OnClickWhenNotClickable;

private:
    void ShowState(bool clickable);

    Sprite _notClickableSprite;
    std::string _notClickableTextMaterial;
    std::optional<Color> _notClickableTextColor;
    bool _notClickableDisableOutline = false;

    Ref<Image> _image;
    Ref<Label> _label;
    Sprite _clickableSprite;
    std::string _clickableTextMaterial;
    Color _clickableTextColor;
    float _clickableOutline = 0;
};

}  // namespace pawlora
