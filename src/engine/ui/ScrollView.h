#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandler.h"

namespace engine {

/// What happens at the content's edges: nothing, or a pull back.
enum class ScrollMovement { Unrestricted, Elastic };

/// Moves a content node inside the content's parent, the viewport, by dragging and by inertia. It takes only the drags
/// along its own axes. Put a `Mask` beside it to clip.
class ScrollView : public TouchTarget, public IDragHandler {
public:
    ScrollMovement Movement = ScrollMovement::Elastic;
    /// The content has moved in this frame, by whatever means. Carries the normalised position.
    Event<Vec2> Scrolled;

    Node& Content() const { return *_content; }
    Node& Viewport() const { return *_content->Parent(); }
    bool IsHorizontal() const { return _horizontal; }
    bool IsVertical() const { return _vertical; }

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    /// Moves only along the view's axes.
    void SetNormalizedPosition(Vec2 position);
    /// Of the content, in units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0); }

    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;

    bool WantsDrag(Vec2 direction) const override;
    void OnPotentialDrag(const Gesture&) override { StopMovement(); }
    void OnBeginDrag(const Gesture& gesture) override;
    void OnDrag(const Gesture& gesture) override;
    void OnEndDrag(const Gesture& gesture) override;
    void OnWheel(Vec2 notches) override;

private:
    Vec2 Axes() const { return {_horizontal, _vertical}; }
    /// The content's anchored positions at which it leaves no gap in the viewport.
    Rect Travel() const;
    Vec2 Overshoot(Vec2 position) const;
    void Glide(float seconds);

    Ref<Node> _content;
    bool _horizontal = false;
    bool _vertical = true;

    bool _dragging = false;
    Vec2 _dragOrigin{0};
    Vec2 _velocity{0};
    std::optional<Vec2> _lastPosition;
};

}  // namespace engine
