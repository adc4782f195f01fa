/*
 * Switches a tab between its three states and builds the animations that lead from one to the
 * next. The animations change scale, alpha and visibility piece by piece, and ShowOnly puts those
 * back to rest, so a state can be set safely after any of them. Each animation prepares its nodes
 * in a callback, because it may be appended behind others and must not alter the tab before its
 * turn.
 */
#include "meta/map/MapDifficultySelector.h"

#include "app/widgets/animation/CommonTweenAnimations.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

namespace pawlora {

static const RegisterComponent<MapDifficultySelector> registerMapDifficultySelector{"MapDifficultySelector"};

void MapDifficultySelector::Describe(Fields& fields) {
    fields("locked", _locked);
    fields("active", _active);
    fields("completed", _completed);
    fields("lock", _lock);
    fields("key", _key);
    fields("tick", _tick);
    fields("difficultyText", _difficultyText);
    fields("button", _button);
    fields("scaledKeyOffset", _scaledKeyOffset);
}

// A key in flight hangs in the top bar, which outlives the map.
void MapDifficultySelector::OnDestroy() {
    if (_key && !_key->IsWithin(GetNode())) _key->Destroy();
}

// All three states go back to full scale, the hidden ones too, since an animation may have left
// them shrunk.
void MapDifficultySelector::ShowOnly(Node& state) {
    for (const Ref<Node>& each : {_locked, _active, _completed}) {
        each->SetActive(each == &state);
        each->SetScale(1);
    }
    _lock->SetAlpha(1);
    _lock->GetNode().SetScale(1);
    _lock->GetNode().SetRotation(0);
    _tick->SetAlpha(1);
    _tick->SetScale(1);
}

void MapDifficultySelector::Show() {
    _bounce.Kill();
    GetNode().SetScale(1);
    GetNode().SetActive(true);
}

void MapDifficultySelector::Bounce() {
    // The earlier bounce is ended first, so that quick taps never leave two punches working on one
    // scale.
    _bounce.Kill(true);
    _bounce = PunchScale(*this, {-0.1f, -0.15f}, 0.3f);
}

Tween MapDifficultySelector::AnimateScalingUp(float duration) {
    // The 0 is where the tween begins, not where it ends: the tab grows from nothing.
    return ScaleTo(*this, 0, duration).From().Ease(Ease::OutBack, 2);
}

Sequence MapDifficultySelector::AnimateUnlocking(float duration) {
    // The lock takes 0.6 of the time and the swap 0.4, so a duration of 2 is split into 1.2 and
    // 0.8.
    const float swap = 0.4f * duration;
    return Sequence(*this)
        .Append(CommonTweenAnimations::AnimateLockRelease(*_lock, 0.6f * duration))
        .AppendCallback([this] {
            // Scaled to 0 before it is switched on, or it would flash at full size.
            _active->SetScale(0);
            _active->SetActive(true);
        })
        .Append(ScaleTo(_locked, 0, swap))
        .Join(ScaleTo(_active, 1, swap))
        .AppendCallback([this] { _locked->SetActive(false); });
}

Sequence MapDifficultySelector::AnimateCompletingDifficultyGroup() {
    constexpr float Shrunk = 0.2f;
    return Sequence(*this)
        .AppendCallback([this] {
            // The completed state starts at the size to which the active one shrinks, so one seems
            // to turn into the other.
            _completed->SetScale(Shrunk);
            _completed->SetActive(true);
            // The tick waits unseen at double size, then fades in and drops to its normal size
            // once the swap is over. The whole takes 1 + 0.1 + 0.5 = 1.6.
            _tick->SetScale(2);
            _tick->SetAlpha(0);
        })
        .Append(ScaleTo(_active, Shrunk, 1))
        .Join(ScaleTo(_completed, 1, 1).Ease(Ease::OutBack))
        .Append(FadeTo(_tick, 1, 0.1f))
        .Append(ScaleTo(_tick, 1, 0.5f).Ease(Ease::OutElastic));
}

}  // namespace pawlora
