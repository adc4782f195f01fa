/*
 * Builds the sequences of a chapter's difficulty panel from its view and settings. A sequence is
 * put together at once but plays later, so plain statements here take effect on the call, while
 * steps in callbacks wait for their turn. A completed group runs from the stamp through the key's
 * flight to the tab's own animation. A completed level stretches the play button and then lets it
 * go.
 */
#include "meta/map/ChapterDifficultyGroupAnimation.h"

#include "app/audio/AudioAssistant.h"
#include "engine/animation/Particles.h"
#include "engine/tween/Tweens.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"
#include "meta/topbar/ChestTopBarPresenter.h"

namespace pawlora {

Sequence ChapterDifficultyGroupAnimation::AnimateLevelPanelActivation(float duration, bool isActive, bool withSound) {
    Sequence activation(*this);
    // Hiding scales the panel alone and takes the whole duration, with no sound even if one was
    // asked for.
    if (!isActive) return activation.Append(ScaleTo(_view.LevelPanel, 0, duration).Ease(Ease::Linear));

    constexpr float Overshoot = 1.7f;
    if (withSound) AudioAssistant::Shot(_group.RevealChapterPanelSound);
    // The button is shrunk at once, so that it can pop out in the second half, after the panel. A
    // duration of 0.5 gives 0.25 to each.
    _view.PlayButtonNode().SetScale(0);
    return activation.Append(ScaleTo(_view.LevelPanel, 1, duration / 2).Ease(Ease::OutBack, Overshoot))
        .Append(ScaleTo(_view.PlayButtonNode(), 1, duration / 2).Ease(Ease::OutBack, Overshoot));
}

Sequence ChapterDifficultyGroupAnimation::AnimateShowDifficulties(float duration) {
    const int arrows = _view.TabArrows->ChildCount();
    // Tabs and arrows get equal time: 4 tabs and 3 arrows in 1.4 seconds take 0.2 each.
    const float slice = duration / (arrows + _view.TabCount());
    Sequence reveal(*this);
    reveal.AppendCallback([this] { AudioAssistant::Shot(_group.RevealDifficultyGroupsSound); });
    for (int tab = 0; tab < _view.TabCount(); ++tab) {
        reveal.Append(_view.Selector(tab).AnimateScalingUp(slice));
        // From runs the tween backwards, so the arrow grows from 0 to the scale it has. An arrow
        // follows its tab, and the last tab has none after it.
        if (tab < arrows) reveal.Append(ScaleTo(_view.TabArrows->Child(tab), 0, slice).From());
    }
    return reveal;
}

Sequence ChapterDifficultyGroupAnimation::AnimateDifficultyGroupCompleted(int completedTab) {
    constexpr float UpdateValuesInterval = 0.001f;
    // Lowered as soon as this is called, before the sequence plays, so that the chest does not
    // count the key ahead of its landing. Calling this without playing the result would leave the
    // counter low.
    _animalChest.DecreaseFakeCounterBy(
        PawloraLevelDataUtility::AMOUNT_OF_KEYS_RECEIVED_FOR_COMPLETING_DIFFICULTY_GROUP);
    _view.PlayButtonNode().SetActive(true);
    _view.ShowCompleted(false);

    // The callbacks keep a reference to this tab, so the view's selectors must stay in place until
    // the sequence ends.
    MapDifficultySelector& tab = _view.Selector(completedTab);
    return Sequence(*this)
        .AppendInterval(_group.DelayBeforeDifficultyCompletedAnimationStarts)
        .Append(AnimateStamp())
        .AppendInterval(_group.DelayBeforeFirstStarMovesToChest)
        .Append(AnimateKeyFlight(tab))
        .AppendInterval(UpdateValuesInterval)
        .AppendCallback([this] { AudioAssistant::Shot(_group.DifficultyGroupCompletedSound); })
        .Append(tab.AnimateCompletingDifficultyGroup())
        .AppendCallback([&tab] { tab.KeyTransform().SetActive(true); })
        .AppendInterval(_group.DelayAfterLandingTick);
}

Sequence ChapterDifficultyGroupAnimation::AnimateStamp() {
    // Negative y, so a positive force pushes the panel down before it springs back.
    const Vec2 jolt(0, -_group.AmountOfForceAppliedToLevelPanel);
    return Sequence(*this)
        .Append(ScaleTo(_view.PlayButtonNode(), 0, _group.DurationOfHidingPlayButton))
        .AppendCallback([this] {
            _view.PlayButtonNode().SetActive(false);
            _view.CompletedStamp->SetScale(_group.ScaleOfStampBeforeStartingToLand);
            _view.CompletedStamp->SetActive(true);
        })
        .Append(ScaleTo(_view.CompletedStamp, 1, _group.DurationOfShowingStamp))
        .AppendCallback([this] {
            Particles::PlayAll(*_view.DustParticle);
            _view.CompletedLabel->SetScale(_group.ScaleOfLabelCompleteOnAnimationStart);
            _view.CompletedLabel->SetActive(true);
        })
        .Append(ScaleTo(_view.CompletedLabel, 1, _group.DurationOfShowingLabelComplete).Ease(Ease::InBack))
        .Append(PunchPosition(_view.LevelPanel, jolt, _group.DurationOfShowingStamp, 1, 1));
}

Sequence ChapterDifficultyGroupAnimation::AnimateKeyFlight(MapDifficultySelector& tab) {
    Node& key = tab.KeyTransform();
    // The key joins the parent of the chest's landing place, so that it can fly there outside its
    // tab. Keeping its world placement prevents a jump on the screen.
    const auto lift = [this, &key] {
        key.SetParent(*_animalChest.ResourceLandingPosition().Parent(), Keep::World);
        _view.KeyParticle.Instantiate(key);
    };
    // The place is read while the sequence is built, before lift gives the key another parent and
    // its anchored position another meaning.
    const auto putBack = [&tab, &key, place = key.AnchoredPosition()] {
        // Removes the particle that lift put under the key; otherwise one more would be left there
        // after each flight.
        key.DestroyChildren();
        // The parent comes back before the position, because an anchored position is relative to
        // the parent.
        key.SetParent(tab.ActiveSelector());
        key.SetAnchoredPosition(place);
        key.SetRotation(0);
        key.SetScale(1);
    };
    const float growing = _group.DurationOfScalingUpSingleKey;
    // The key grows while it moves by the tab's offset, waits, flies to the chest and is hidden
    // there. Then putBack returns it to its tab, and the caller turns it on again after the tab's
    // animation.
    return Sequence(*this)
        .AppendCallback(lift)
        .Append(ScaleTo(key, _group.ScaleOfKeyWhenPresentedInTheScreenCenter, growing).Ease(Ease::InOutBack))
        .Join(LocalMoveTo(key, tab.ScaledKeyOffset(), growing).Relative())
        .AppendInterval(_group.DelayAfterKeyIsScaledUp)
        .Append(_animalChest.MoveResourceToChest(key, _group.DurationOfMovingSingleKeyToChest, {}, AfterLanding::Hide)
                    .Ease(Ease::OutQuint))
        .AppendCallback(putBack);
}

Sequence ChapterDifficultyGroupAnimation::AnimateLevelCompleted() {
    // A scaled button that is inactive would not be seen, so it is turned on before the sequence
    // is handed out.
    _view.PlayButtonNode().SetActive(true);
    return Sequence(*this)
        .AppendInterval(_button.DelayBeforeStartAnimation)
        .Append(ScaleYTo(_view.PlayButtonBackground, _button.PunchScalePlayButton.y, _button.DurationScaleYPlayButton))
        .Join(ScaleXTo(_view.PlayButtonBackground, _button.PunchScalePlayButton.x, _button.DurationScaleXPlayButton))
        .Join(LocalMoveYTo(_view.PlayLevel, _button.PositionElementDuringScale, _button.DurationScaleYPlayButton))
        .AppendCallback([this] { ReleasePlayButton(); });
}

// These tweens start on their own and are not part of the level sequence, so that sequence can
// end, and whatever follows it begin, while the button is still settling.
void ChapterDifficultyGroupAnimation::ReleasePlayButton() {
    ScaleTo(_view.PlayButtonBackground, 1, _button.DurationBackScaleToOnePlayButton).Ease(_button.AnimationCurve);
    LocalMoveYTo(_view.PlayLevel, 0, _button.DurationBackScaleToOnePlayButton).Ease(_button.AnimationCurve);
    Particles::PlayAll(*_view.LevelUnlockedParticle);
    AudioAssistant::Shot(_view.LevelCompletedSound);
}

}  // namespace pawlora
