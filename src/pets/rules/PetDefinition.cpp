/*
 * Loads pet definitions and the shared level tables from configuration fields, then answers
 * lookups on them: which power-ups a pet has at a stage, and which thresholds its progression type
 * uses. The power-ups belong to their templates' prototypes, so a definition holds plain pointers
 * and never frees them.
 */
#include "pets/rules/PetDefinition.h"

#include "pets/rules/powerups/PowerUp.h"

namespace pawlora {

std::vector<PowerUp*> PetDefinition::GetPowerUpsByStage(int stage) const {
    if (stage < 0 || stage >= std::ssize(PetsStagePowerUPs)) {
        Log::Error("PowerUps for petId = {} are missing or incomplete!", PetId);
        return {};
    }
    // The stage is inclusive: stage 2 gives entries 0, 1 and 2, so it needs at least three in the
    // list.
    return {PetsStagePowerUPs.begin(), PetsStagePowerUPs.begin() + stage + 1};
}

void PetDefinition::Describe(Fields& fields) {
    fields("id", PetId);
    fields("type", Type);
    fields("progression", ProgressionType);
    fields("name", Name);
    fields("surname", Surname);
    fields("tokens", TranslateTokenIds);
    fields("skeleton", Skeleton);
    fields("photos", PhotoSprites);
    petAnimationSounds.Describe(fields);

    std::vector<TemplateRef> powerUps;
    fields("powerUps", powerUps);
    // List order matters, because an entry's index is the stage that unlocks it.
    for (const TemplateRef& powerUp : powerUps) PetsStagePowerUPs.push_back(&*powerUp.Prototype().Get<PowerUp>());
}

const std::vector<int>& PetDefinitionGroup::GetLevelProgression(LevelProgressionType type) const {
    switch (type) {
        case LevelProgressionType::Fast: return _fastThresholds;
        case LevelProgressionType::Epic: return _epicThresholds;
        // Legendary has no table of its own and lands here with Standard.
        default: return _standardThresholds;
    }
}

void PetDefinitionGroup::Describe(Fields& fields) {
    fields("pet", Pets);
    fields("shadow", ShadowSprite);
    fields("stageThresholds", LevelToStageThreshold);
    fields("fastThresholds", _fastThresholds);
    fields("standardThresholds", _standardThresholds);
    fields("epicThresholds", _epicThresholds);
}

}  // namespace pawlora
