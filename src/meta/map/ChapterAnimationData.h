/*
 * Plain settings for the map's animations, gathered in ChapterAnimationData and filled through
 * Describe. ChapterDifficultyGroupAnimation keeps references to two of the groups, so the object
 * that holds them must outlive it. Delays and durations start at 0, which leaves a step without a
 * visible length until a value is read.
 */
#pragma once

#include "app/audio/SoundCatalogue.h"
#include "engine/tween/Ease.h"

namespace pawlora {

/// The bump of the play button after a won level.
struct LevelButtonAnimationParameters {
    float DelayBeforeStartAnimation = 0;
    float TimeChangeLevelNumber = 0;
    float PositionElementDuringScale = 0;
    float DurationScaleXPlayButton = 0;
    float DurationScaleYPlayButton = 0;
    float DurationBackScaleToOnePlayButton = 0;
    // Horizontal and vertical scale the button is stretched to, with a separate duration for each
    // axis.
    Vec2 PunchScalePlayButton{1};
    Curve AnimationCurve;

    void Describe(Fields& fields);
};

/// The stamp and the key of a finished difficulty group.
struct DifficultyGroupAnimationParameters {
    float DelayBeforeDifficultyCompletedAnimationStarts = 0;
    float DurationOfHidingPlayButton = 0;
    float ScaleOfStampBeforeStartingToLand = 1;
    // Used twice: for the landing of the stamp and for the jolt of the panel that follows the
    // label.
    float DurationOfShowingStamp = 0;
    float ScaleOfLabelCompleteOnAnimationStart = 1;
    float DurationOfShowingLabelComplete = 0;
    float AmountOfForceAppliedToLevelPanel = 0;
    float DelayBeforeFirstStarMovesToChest = 0;
    float ScaleOfKeyWhenPresentedInTheScreenCenter = 1;
    float DurationOfScalingUpSingleKey = 0;
    float DelayAfterKeyIsScaledUp = 0;
    float DurationOfMovingSingleKeyToChest = 0;
    float DelayAfterLandingTick = 0;
    SoundName DifficultyGroupCompletedSound;
    SoundName RevealDifficultyGroupsSound;
    SoundName RevealChapterPanelSound;

    void Describe(Fields& fields);
};

// ChapterDifficultyPanel::ChangeTabTo unpacks this struct by position, as scale, duration and
// vibration. Reordering the fields would swap the values there without an error, and adding one
// would stop it compiling.
struct ChangeTabAnimationParameters {
    float ChangeTabPunchScale = 0;
    float ChangeTabPunchDuration = 0;
    int ChangeTabPunchVibration = 0;

    void Describe(Fields& fields);
};

/// Config/MapAnimations.xml.
struct ChapterAnimationData {
    LevelButtonAnimationParameters LevelButton;
    DifficultyGroupAnimationParameters DifficultyGroup;
    ChangeTabAnimationParameters ChangeTab;

    void Describe(Fields& fields);
};

}  // namespace pawlora
