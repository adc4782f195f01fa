/*
 * Darkens what a member draws by tweening shades, blocks its touches, and later puts both back.
 * The first fade-out caches the graphics and touch targets with their original state. Further
 * fades reuse that cache until a fade-in has run to its end, which clears it. Targets may vanish
 * in between, so they are checked before use.
 */
#include "app/widgets/fading/FadingObject.h"

#include "engine/animation/Skeleton.h"
#include "engine/input/Collider.h"
#include "engine/render/Image.h"
#include "engine/ui/ScrollView.h"

namespace pawlora {

namespace {

constexpr Color TARGET_FADE_OUT_COLOR{0.2f, 0.2f, 0.2f, 1};
constexpr float FADE_DURATION = 0.5f;
constexpr float SkeletonFadeDuration = 0.6f;

}  // namespace

void FadingObject::Fade(ImageFadeType type) {
    if (!_member) return Log::Warning("[FadingObject] UI Group Member is null.");

    const bool darken = type == ImageFadeType::FadeOut;
    // Caching must come before SetTouchable, or the switched-off flags would be recorded as the
    // original ones. A repeated fade-out keeps the first cache for the same reason.
    if (darken && !std::exchange(_isInFadedOutState, true)) Cache(_member->GetNode(), false);
    SetTouchable(!darken);
    if (_isInFadedOutState) Animate(darken);
}

void FadingObject::Cache(const Node& node, bool isBone) {
    const bool isUi = node.EffectiveSorting().Layer >= SortingLayer::Named("UI");
    for (const auto& component : node.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            // Only a skeleton has a shade of its own. Anything else may have come here still dark from another member.
            _graphics.push_back({.Target = graphic,
                                 .Shade = isBone ? graphic->Shade() : Color::White(),
                                 .IsRaycastTarget = graphic->IsRaycastTarget(),
                                 .Accumulates = isUi && !isBone && dynamic_cast<Image*>(graphic),
                                 .Duration = isBone ? SkeletonFadeDuration : FADE_DURATION});
        } else if (auto* target = dynamic_cast<TouchTarget*>(component.get())) {
            _touchTargets.push_back({target, target->RaycastTarget});
        }
    }
    for (const auto& child : node.Children()) {
        // A skeleton directly below the member's node is taken whole, even if the member leaves
        // out its children.
        if (isBone || child->Get<Rig>()) {
            Cache(*child, true);
        } else if (!_member->ShouldIncludeChildrenInGroup) {
            continue;
        } else if (const auto childMember = child->Get<UIGroupMember>()) {
            // That member caches its own subtree when it fades, so the walk stops here and makes
            // sure that it includes its children.
            childMember->ShouldIncludeChildrenInGroup = true;
        } else {
            Cache(*child, false);
        }
    }
}

void FadingObject::Animate(bool darken) {
    float longest = FADE_DURATION;
    for (CachedGraphic& graphic : _graphics) {
        if (!graphic.Target) continue;
        graphic.From = graphic.Target->Shade();
        // A white UI image goes to 0.2 and, after a second full fade-out, to 0.04; other graphics
        // go to 0.2 of their cached shade each time.
        graphic.To =
            darken ? (graphic.Accumulates ? graphic.From : graphic.Shade) * TARGET_FADE_OUT_COLOR : graphic.Shade;
        longest = std::max(longest, graphic.Duration);
    }

    // The tween counts seconds, so it must be linear; each graphic eases over its own duration. At
    // 0.5 s ordinary graphics are done, while bones are at 0.83 of their time.
    const auto show = [this](float seconds) {
        for (const CachedGraphic& graphic : _graphics) {
            if (!graphic.Target) continue;
            const float progress = Evaluate(Ease::OutQuad, Clamp01(seconds / graphic.Duration));
            graphic.Target->SetShade(progress < 1 ? Lerp(graphic.From, graphic.To, progress) : graphic.To);
        }
    };
    _animation.Kill();
    _animation = TweenValue(*this, 0.0f, longest, longest, show).Ease(Ease::Linear);
    if (darken) return;
    _animation.OnComplete([this] {
        _isInFadedOutState = false;
        _graphics.clear();
        _touchTargets.clear();
    });
}

void FadingObject::SetTouchable(bool touchable) {
    if (const auto collider = _member->GetNode().GetInChildren<Collider>()) collider->SetEnabled(touchable);
    if (const auto scrollView = _member->GetNode().GetInChildren<ScrollView>()) scrollView->SetEnabled(touchable);
    for (const CachedGraphic& graphic : _graphics) {
        // A graphic that took no touches before the fade-out takes none after the fade-in either.
        if (graphic.Target) graphic.Target->SetRaycastTarget(touchable && graphic.IsRaycastTarget);
    }
    for (const auto& [target, isRaycastTarget] : _touchTargets) {
        if (target) target->RaycastTarget = touchable && isRaycastTarget;
    }
}

}  // namespace pawlora
