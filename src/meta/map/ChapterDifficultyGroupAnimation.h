#pragma once

#include "meta/map/ChapterAnimationData.h"
#include "meta/map/ChapterDifficultyPanelView.h"

namespace pawlora {

class ChestTopBarPresenter;

/// The animations of one chapter's difficulty panel. Each answers its sequence, for the map to put into a longer one.
class ChapterDifficultyGroupAnimation final : public Object {
public:
    ChapterDifficultyGroupAnimation(const ChapterDifficultyPanelView& view, const ChapterAnimationData& data,
                                    ChestTopBarPresenter& animalChest)
        : _view(view), _button(data.LevelButton), _group(data.DifficultyGroup), _animalChest(animalChest) {}

    Sequence AnimateLevelPanelActivation(float duration, bool isActive, bool withSound);
    /// The tabs and the arrows between them pop in, from left to right.
    Sequence AnimateShowDifficulties(float duration);
    /// Stamps the page and flies the tab's key to the animal chest, which shows one key less until it lands.
    Sequence AnimateDifficultyGroupCompleted(int completedTab);
    Sequence AnimateLevelCompleted();

private:
    Sequence AnimateStamp();
    Sequence AnimateKeyFlight(MapDifficultySelector& tab);
    void ReleasePlayButton();

    const ChapterDifficultyPanelView& _view;
    const LevelButtonAnimationParameters& _button;
    const DifficultyGroupAnimationParameters& _group;
    ChestTopBarPresenter& _animalChest;
};

}  // namespace pawlora
