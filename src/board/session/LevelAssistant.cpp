/*
 * Selects a level's design for play, drawing the random seed before the design is fetched, and
 * changes neither while a panel animates.
 */
#include "board/session/LevelAssistant.h"

#include "app/widgets/UiPanel.h"
#include "board/Project.h"
#include "board/design/LevelDesign.h"

namespace pawlora {

static const RegisterComponent<LevelAssistant> registerLevelAssistant{"LevelAssistant"};

void LevelAssistant::SelectDesign(int levelNumber) {
    if (UiPanel::UiAnimation() > 0) return;
    Project::DrawRandomSeed();
    LevelDesign::selected() = main()->GetDesign(levelNumber);
}

}  // namespace pawlora
