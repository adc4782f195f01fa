/*
 * Shows a difficulty by taking its name key and gradient from a table in the scene data, and sets
 * a level's title together with it.
 */
#include "gameplay/hud/DifficultyRenderer.h"

#include "app/localisation/LocalizableText.h"
#include "engine/text/Label.h"
#include "meta/rules/levels/LevelInfoContentManager.h"

namespace pawlora {

static const RegisterComponent<DifficultyRenderer> registerDifficultyRenderer{"DifficultyRenderer"};

void DifficultyRenderer::DifficultyRenderingData::Describe(Fields& fields) {
    fields("name", NameIds);
    fields("gradient", TextGradient);
}

void DifficultyRenderer::Describe(Fields& fields) {
    fields("text", _difficultyText);
    fields("difficulty", _renderingData);
}

void DifficultyRenderer::SetDifficulty(Difficulty difficulty) {
    // `at` throws for a difficulty without an entry, so a new value of the enum needs its entry in
    // the scene data too, at the same index.
    const DifficultyRenderingData& look = _renderingData.at(static_cast<size_t>(difficulty));
    _difficultyText->SetIDS(look.NameIds);
    // The key and the gradient come from one entry, so the name and its colours change together.
    _difficultyText->TextComponent().SetGradient(look.TextGradient);
}

void UpdateLevelNumberAndDifficulty(const LevelInfoContent& level, LocalizableText& title,
                                    DifficultyRenderer& difficulty) {
    title.SetIDS(level.TitleType);
    title.SetParameters({level.LevelNumber});
    difficulty.SetDifficulty(level.DifficultyGroup);
}

}  // namespace pawlora
