/*
 * Ties the panel's parts to the names they are described under, and adds small helpers that the
 * panel uses to reach a tab, the play button's node or the completed marks. The helpers keep no
 * state and work straight on the referenced parts, so those must be filled in first.
 */
#include "meta/map/ChapterDifficultyPanelView.h"

#include "engine/ui/Button.h"

namespace pawlora {

void ChapterDifficultyPanelView::Difficulty::Describe(Fields& fields) {
    fields("arrowPosition", ArrowPosition);
    fields("selector", DifficultySelector);
}

void ChapterDifficultyPanelView::Describe(Fields& fields) {
    fields("canvas", Canvas);
    fields("difficulty", DifficultyItems);
    fields("tabArrows", TabArrows);
    fields("indicatorArrow", IndicatorArrow);
    fields("levelPanel", LevelPanel);
    fields("chapterName", ChapterName);
    fields("chapterLevels", ChapterLevels);
    fields("tabDescription", TabDescription);
    fields("playButton", PlayButton);
    fields("playButtonBackground", PlayButtonBackground);
    fields("playLevel", PlayLevel);
    fields("completedStamp", CompletedStamp);
    fields("completedLabel", CompletedLabel);
    fields("dustParticle", DustParticle);
    fields("levelUnlockedParticle", LevelUnlockedParticle);
    fields("keyParticle", KeyParticle);
    fields("levelCompletedSound", LevelCompletedSound);
}

// With three tabs, -1 gives tab 0 and 3 gives tab 2, so a locked or finished chapter's group index
// can be passed as it is. With no tabs the index is still 0, and at() throws.
MapDifficultySelector& ChapterDifficultyPanelView::Selector(int tab) const {
    return *DifficultyItems.at(std::max(0, std::min(tab, TabCount() - 1))).DifficultySelector;
}

Node& ChapterDifficultyPanelView::PlayButtonNode() const {
    return PlayButton->GetNode();
}

void ChapterDifficultyPanelView::ShowCompleted(bool shown) const {
    CompletedStamp->SetActive(shown);
    CompletedLabel->SetActive(shown);
}

}  // namespace pawlora
