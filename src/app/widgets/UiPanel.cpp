/*
 * Shows or hides a panel with a named clip, or with a scale tween if the clip's name is empty, and
 * counts the panels whose clip is running. SetPlaying changes a panel's own flag and the shared
 * count together, so the two stay in step.
 */
#include "app/widgets/UiPanel.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/tween/Tweens.h"

namespace pawlora {

static const RegisterComponent<UiPanel> registerUiPanel{"UiPanel"};

namespace {

constexpr float DefaultAnimationDuration = 0.5f;

struct PlayingPanels {
    int Count = 0;
};

}  // namespace

int UiPanel::UiAnimation() {
    return PerRun<PlayingPanels>().Count;
}

void UiPanel::Describe(Fields& fields) {
    fields("type", Type);
    fields("showAnimation", _showAnimationName);
    fields("hideAnimation", _hideAnimationName);
}

void UiPanel::SetVisible(bool visible, bool immediate) {
    // The node has to be active before a show clip can start, as the last branch below starts
    // clips on active nodes only.
    if (visible) GetNode().SetActive(true);
    const std::string& clip = visible ? _showAnimationName : _hideAnimationName;
    if (clip.empty()) {
        ScaleTo(*this, visible ? 1.0f : 0.0f, DefaultAnimationDuration).Ease(visible ? Ease::OutBack : Ease::InBack);
        return;
    }

    _clipRoutine.Stop();
    // A stopped routine never reaches its own SetPlaying(false), so the panel is taken out of the
    // count here.
    SetPlaying(false);
    if (immediate) {
        ClipPlayer& player = *GetNode().Get<ClipPlayer>();
        player.Stop();
        // Sampling the clip at its full length puts the panel into the end pose without playing
        // it.
        player.Sample(clip, player.Length(clip));
        GetNode().SetActive(visible);
    } else if (GetNode().IsActive()) {
        _clipRoutine = StartRoutine(PlayClip(clip, !visible));
    }
}

void UiPanel::SetPlaying(bool playing) {
    // The count moves only when the flag flips. Repeated calls with false, such as the one from
    // OnDestroy, therefore cannot push it below zero.
    if (std::exchange(_isPlaying, playing) != playing) PerRun<PlayingPanels>().Count += playing ? 1 : -1;
}

// The clip's name is taken by value because the routine goes on after its caller has returned.
Routine UiPanel::PlayClip(std::string clip, bool hides) {
    ClipPlayer& player = *GetNode().Get<ClipPlayer>();
    SetPlaying(true);
    player.SetIgnoreTimeScale(true);
    const ClipPlayer::Wait playback = player.Replay(clip);
    co_yield playback;
    SetPlaying(false);
    if (hides) GetNode().SetActive(false);
}

}  // namespace pawlora
