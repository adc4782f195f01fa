/*
 * Moves a node along the points of a path at a fixed time per hop and plays a hint clip on the
 * contents of the slots it reaches. SetPath has to come before the launch, which reads the points
 * and schedules the whole run in one sequence. Enter is the step of that sequence, and the
 * completion flag it leads to is what the base class polls.
 */
#include "board/content/effects/AntigravitationEffect.h"

#include "board/content/hooks/ContentAnimator.h"
#include "board/field/Slot.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<AntigravitationEffect> registerAntigravitationEffect{"AntigravitationEffect"};

static constexpr Seconds Afterglow = 1;

void AntigravitationEffect::Describe(Fields& fields) {
    IEffect::Describe(fields);
    fields("waveSpeed", _waveSpeed);
}

void AntigravitationEffect::SetPath(EffectPath path) {
    _path = std::move(path);
    // An empty path throws here, as `at` checks the index.
    PlaceOnBoard(GetNode(), _path.Positions.at(0));
}

void AntigravitationEffect::Launch() {
    const std::vector<Vec2>& points = _path.Positions;
    if (points.size() < 2)
        return Log::Error("Please make sure that the path is set before launching the antigravitation effect");

    // Seconds per hop, measured on the first pair alone: one board unit at speed 5 gives 0.2. A
    // longer hop later on takes the same time and so looks faster.
    const float step = glm::distance(points[0], points[1]) / (_waveSpeed * WorldBoardUnit());
    const Sequence wave(*this);
    // Runs one past the last point, so that the last slot is left as well. Three points at 0.2
    // seconds give Enter at 0, 0.2, 0.4 and 0.6, with moves starting at 0 and 0.2.
    for (size_t i = 0; i <= points.size(); ++i) {
        wave.InsertCallback(step * i, [this, i] { Enter(i); });
        if (i + 1 < points.size()) wave.Insert(step * i, MoveTo(*this, points[i + 1], step).Ease(Ease::Linear));
    }
    wave.OnComplete([this] {
        PlayClip("OnDeath");
        After(Afterglow, [this] { _isCompleted = true; });
    });
}

/// The wave reaches the slot of that index, and leaves the one before.
void AntigravitationEffect::Enter(size_t index) {
    const std::string_view hint = ISlotContent::HINT_ANTIGRAVITATION_ANIM_NAME;
    const std::vector<Vec2>& points = _path.Positions;
    // At the last point there is no next one to face, so the rotation stays as it was.
    if (index + 1 < points.size()) GetNode().SetRotation(AngleOf(points[index + 1] - points[index]));
    if (index < _path.Slots.size()) {
        for (ISlotContent* content : _path.Slots[index]->Content()) {
            if (!content->destroying) content->PlayClip(hint);
        }
    }
    if (index == 0) return;
    // Goes by what the slot holds now, which need not be what it held when the wave came in. The
    // slot list must be at least as long as the list of points.
    for (const ISlotContent* content : _path.Slots[index - 1]->Content()) {
        if (content->animator) content->animator->Complete(hint);
    }
}

}  // namespace pawlora
