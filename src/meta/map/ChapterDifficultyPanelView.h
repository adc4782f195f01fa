#pragma once

#include "app/audio/SoundCatalogue.h"
#include "meta/map/MapDifficultySelector.h"

namespace pawlora {

/// The parts of a chapter's difficulty panel.
struct ChapterDifficultyPanelView {
    struct Difficulty {
        Vec2 ArrowPosition{0};  ///< Where the indicator stands while this tab is the chosen one.
        Ref<MapDifficultySelector> DifficultySelector;

        void Describe(Fields& fields);
    };

    /// All of the panel; hidden on an island that is locked.
    Ref<Node> Canvas;
    std::vector<Difficulty> DifficultyItems;
    /// One child for each gap between two tabs.
    Ref<Node> TabArrows;
    Ref<Node> IndicatorArrow;

    /// The page under the tabs, which only the centred island shows.
    Ref<Node> LevelPanel;
    Ref<LocalizableText> ChapterName;
    Ref<LocalizableText> ChapterLevels;
    Ref<LocalizableText> TabDescription;
    Ref<Button> PlayButton;
    Ref<Node> PlayButtonBackground;
    Ref<LocalizableText> PlayLevel;
    Ref<Node> CompletedStamp;
    Ref<Node> CompletedLabel;

    Ref<Node> DustParticle;
    Ref<Node> LevelUnlockedParticle;
    TemplateRef KeyParticle;
    SoundName LevelCompletedSound;

    void Describe(Fields& fields);

    int TabCount() const { return static_cast<int>(DifficultyItems.size()); }
    /// The index is clamped to the tabs.
    MapDifficultySelector& Selector(int tab) const;
    Node& PlayButtonNode() const;
    void ShowCompleted(bool shown) const;
};

}  // namespace pawlora
