#pragma once

#include <vector>

#include "app/widgets/fading/UIGroupMember.h"
#include "contracts/FadeSignals.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class TouchTarget;
}  // namespace engine

namespace pawlora {

/// Darkens and restores all that one member draws. It works on the graphics' shade, so their own colours stay free to
/// change meanwhile.
class FadingObject : public Object {
public:
    explicit FadingObject(UIGroupMember& member) : _member(member) {}

    void Fade(ImageFadeType type);

private:
    struct CachedGraphic {
        Ref<Graphic> Target;
        Color Shade;
        bool IsRaycastTarget;
        /// Images of the UI grow darker with every further fade-out; the rest stop at one shade.
        bool Accumulates;
        float Duration;
        Color From{};
        Color To{};
    };

    struct CachedTouchTarget {
        Ref<TouchTarget> Target;
        bool IsRaycastTarget;
    };

    void Cache(const Node& node, bool isBone);
    void Animate(bool darken);
    void SetTouchable(bool touchable);

    Ref<UIGroupMember> _member;
    bool _isInFadedOutState = false;
    std::vector<CachedGraphic> _graphics;
    std::vector<CachedTouchTarget> _touchTargets;
    Tween _animation;
};

}  // namespace pawlora
