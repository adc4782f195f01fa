#pragma once

#include <vector>

#include "app/localisation/LocalizationManager.h"
#include "contracts/Engine.h"
#include "contracts/LevelData.h"
#include "engine/render/Graphic.h"

namespace pawlora {

class LocalizableText;
struct LevelInfoContent;

/// Names a difficulty, in its colours.
class DifficultyRenderer : public Component {
public:
    void Describe(Fields& fields) override;
    void SetDifficulty(Difficulty difficulty);

private:
    struct DifficultyRenderingData {
        TextKey NameIds;
        Gradient TextGradient;

        void Describe(Fields& fields);
    };

    Ref<LocalizableText> _difficultyText;
    /// In the order of `Difficulty`.
    std::vector<DifficultyRenderingData> _renderingData;
};

/// Writes a level's title, as "Level 12", and its difficulty.
void UpdateLevelNumberAndDifficulty(const LevelInfoContent& level, LocalizableText& title,
                                    DifficultyRenderer& difficulty);

}  // namespace pawlora
