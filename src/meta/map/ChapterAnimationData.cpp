/*
 * Binds the animation settings to the names they are read under. ChapterAnimationData describes
 * three nested groups, and each group describes its own values. The names in quotes are what the
 * data must use, and they often differ from the field names.
 */
#include "meta/map/ChapterAnimationData.h"

namespace pawlora {

void LevelButtonAnimationParameters::Describe(Fields& fields) {
    fields("delay", DelayBeforeStartAnimation);
    // Counted from the start of the whole level animation, so it includes the delay above.
    fields("numberChangesAt", TimeChangeLevelNumber);
    // The height the button's text moves to while the button is stretched; it returns to 0
    // afterwards.
    fields("textY", PositionElementDuringScale);
    fields("stretchXDuration", DurationScaleXPlayButton);
    // Also times the move of the text, which runs along with the vertical stretch.
    fields("stretchYDuration", DurationScaleYPlayButton);
    fields("returnDuration", DurationBackScaleToOnePlayButton);
    fields("stretch", PunchScalePlayButton);
    fields("returnCurve", AnimationCurve);
}

void DifficultyGroupAnimationParameters::Describe(Fields& fields) {
    fields("delay", DelayBeforeDifficultyCompletedAnimationStarts);
    fields("hideButtonDuration", DurationOfHidingPlayButton);
    fields("stampScale", ScaleOfStampBeforeStartingToLand);
    fields("stampDuration", DurationOfShowingStamp);
    fields("labelScale", ScaleOfLabelCompleteOnAnimationStart);
    fields("labelDuration", DurationOfShowingLabelComplete);
    // Given as a positive amount for a downward jolt, since the animation negates it.
    fields("panelPunch", AmountOfForceAppliedToLevelPanel);
    fields("keyDelay", DelayBeforeFirstStarMovesToChest);
    fields("keyScale", ScaleOfKeyWhenPresentedInTheScreenCenter);
    fields("keyGrowDuration", DurationOfScalingUpSingleKey);
    fields("keyPause", DelayAfterKeyIsScaledUp);
    fields("keyFlightDuration", DurationOfMovingSingleKeyToChest);
    fields("tickPause", DelayAfterLandingTick);
    fields("completedSound", DifficultyGroupCompletedSound);
    fields("revealGroupsSound", RevealDifficultyGroupsSound);
    fields("revealPanelSound", RevealChapterPanelSound);
}

void ChangeTabAnimationParameters::Describe(Fields& fields) {
    fields("punchScale", ChangeTabPunchScale);
    fields("punchDuration", ChangeTabPunchDuration);
    fields("punchVibration", ChangeTabPunchVibration);
}

void ChapterAnimationData::Describe(Fields& fields) {
    fields("levelButton", LevelButton);
    fields("difficultyGroup", DifficultyGroup);
    fields("changeTab", ChangeTab);
}

}  // namespace pawlora
