#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Atlas.h"

namespace engine {

class Label;

/// Shrinks a little under the finger, showing the sprite "<its own>_pressed" if there is one, and turns grey while it
/// is not interactable.
class Button : public Control {
public:
    Event<> Clicked;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

    void OnPointerDown(const Gesture& gesture) override;
    void OnPointerUp(const Gesture& gesture) override;
    void OnPointerClick(const Gesture& gesture) override;

protected:
    void OnInteractableChanged() override;

private:
    Node& View() const { return _view ? *_view : GetNode(); }
    void ShowPressedFace();
    Routine Sink();
    void Rise();
    void ReadGreyLookAhead();
    Routine KeepGreyLook();

    Ref<Node> _view;
    float _pressScale = 0.93f;
    bool _greysOut = true;

    /// The captions' own outline colours, while they are grey.
    std::vector<std::pair<Ref<Label>, Color>> _outlines;
    Sprite _restingFace;
    Sprite _pressedFace;
    Lifetime _press;
    /// The pages of its grey look, made ready while a finger is on it.
    std::shared_ptr<PageHolding> _greyPages;
    Lifetime _greyLook;
    Vec2 _restingScale{1};
    std::optional<Vec2> _pressedScale;
};

}  // namespace engine
