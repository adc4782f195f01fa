#include "app/widgets/fading/FadingObject.h"

#include "engine/input/Collider.h"
#include "engine/render/Image.h"
#include "engine/ui/ScrollView.h"

namespace pawlora {

namespace {

constexpr Color TARGET_FADE_OUT_COLOR{0.2f, 0.2f, 0.2f, 1};
constexpr float FADE_DURATION = 0.5f;

}  // namespace

void FadingObject::Fade(ImageFadeType type) {
    if (!_member) return Log::Warning("[FadingObject] UI Group Member is null.");

    const bool darken = type == ImageFadeType::FadeOut;
    if (darken && !std::exchange(_isInFadedOutState, true)) Cache(_member->GetNode());
    SetTouchable(!darken);
    if (_isInFadedOutState) Animate(darken);
}

void FadingObject::Cache(const Node& node) {
    const bool isUi = node.EffectiveSorting().Layer >= SortingLayer::Named("UI");
    for (const auto& component : node.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            _graphics.push_back(
                {graphic, graphic->Shade(), graphic->IsRaycastTarget(), isUi && dynamic_cast<Image*>(graphic)});
        } else if (auto* target = dynamic_cast<TouchTarget*>(component.get())) {
            _touchTargets.push_back({target, target->RaycastTarget});
        }
    }
    if (!_member->ShouldIncludeChildrenInGroup) return;
    for (const auto& child : node.Children()) {
        if (const auto childMember = child->Get<UIGroupMember>()) {
            childMember->ShouldIncludeChildrenInGroup = true;
        } else {
            Cache(*child);
        }
    }
}

void FadingObject::Animate(bool darken) {
    for (CachedGraphic& graphic : _graphics) {
        if (!graphic.Target) continue;
        graphic.From = graphic.Target->Shade();
        const Color dark = graphic.Accumulates ? graphic.From * TARGET_FADE_OUT_COLOR : TARGET_FADE_OUT_COLOR;
        graphic.To = darken ? dark : graphic.Shade;
    }

    _animation.Kill();
    _animation = TweenValue(*this, 0.0f, 1.0f, FADE_DURATION, [this](float progress) {
        for (const CachedGraphic& graphic : _graphics) {
            if (graphic.Target)
                graphic.Target->SetShade(progress < 1 ? Lerp(graphic.From, graphic.To, progress) : graphic.To);
        }
    });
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
        if (graphic.Target) graphic.Target->SetRaycastTarget(touchable && graphic.IsRaycastTarget);
    }
    for (const auto& [target, isRaycastTarget] : _touchTargets) {
        if (target) target->RaycastTarget = touchable && isRaycastTarget;
    }
}

}  // namespace pawlora
