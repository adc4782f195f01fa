/*
 * Routes a tap by IsClickableProperty: either the ordinary click runs or OnClickWhenNotClickable
 * is raised, not both. The look follows the same property. Start takes the clickable look from the
 * image and label as they are at that moment, and the other look comes from the fields, where one
 * left unset leaves that part alone.
 */
#include "app/widgets/controls/ReactiveButton.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"

namespace pawlora {

static const RegisterComponent<ReactiveButton> registerReactiveButton{"ReactiveButton"};

void ReactiveButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("notClickableSprite", _notClickableSprite);
    fields("notClickableTextStyle", _notClickableTextMaterial);
    fields("notClickableTextColor", _notClickableTextColor);
    fields("notClickableDisableOutline", _notClickableDisableOutline);
}

void ReactiveButton::Start() {
    _image = GetNode().GetInChildren<Image>();
    if (_image) _clickableSprite = _image->GetSprite();
    _label = GetNode().GetInChildren<Label>();
    if (_label) {
        _clickableTextMaterial = _label->StyleName();
        _clickableTextColor = _label->GetColor();
        _clickableOutline = _label->Outline();
    }
    // Comes last, since ShowState goes back to the values saved above.
    IsClickableProperty.Subscribe(*this, &ReactiveButton::ShowState);
}

void ReactiveButton::OnPointerClick(const Gesture& gesture) {
    if (IsClickableProperty.Value()) {
        Button::OnPointerClick(gesture);
    } else {
        OnClickWhenNotClickable.Invoke();
    }
}

void ReactiveButton::ShowState(bool clickable) {
    if (_image && _notClickableSprite) _image->SetSprite(clickable ? _clickableSprite : _notClickableSprite);
    if (!_label) return;
    // Without a style name to return to, the label would keep the not clickable style for good.
    if (!_notClickableTextMaterial.empty() && !_clickableTextMaterial.empty()) {
        _label->SetStyle(clickable ? _clickableTextMaterial : _notClickableTextMaterial);
    }
    if (_notClickableTextColor) _label->SetColor(clickable ? _clickableTextColor : *_notClickableTextColor);
    if (_notClickableDisableOutline) _label->SetOutline(clickable ? _clickableOutline : 0);
}

}  // namespace pawlora
