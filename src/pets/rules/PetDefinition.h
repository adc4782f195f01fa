#pragma once

#include <string>
#include <vector>

#include "app/widgets/animation/SkeletonAnimationSoundController.h"
#include "contracts/Engine.h"
#include "engine/animation/Skeleton.h"

namespace pawlora {

class PowerUp;

enum class PetType {
    Enigmatic = -1,
    Dog,
    Cat,
    Parrot,
    Fish,
    Zebra,
    Chameleon,
    Octopus,
    Monkey,
    Panda,
    Fox,
    Duck,
    Frog,
    Turtle,
    Penguin,
    Bunny,
    Lion,
};

enum class LevelProgressionType { Fast, Standard, Epic, Legendary };

/// What a pet looks like and what it can do. What its levels cost is in the game configuration.
struct PetDefinition {
    int PetId = 0;
    PetType Type = PetType::Enigmatic;
    LevelProgressionType ProgressionType = LevelProgressionType::Standard;

    // Localisation keys.
    std::string Name;
    std::string Surname;
    std::string TranslateTokenIds;

    /// The figure's bones and animations. None for a placeholder that is not in the game yet.
    SkeletonData Skeleton;
    /// One for each stage. Every panel that shows the pet shares them.
    std::vector<PowerUp*> PetsStagePowerUPs;
    std::vector<std::string> PhotoSprites;
    SkeletonAnimationSounds petAnimationSounds;

    /// The power-ups of stages 0 to `stage`, or none at all if one of them is missing.
    std::vector<PowerUp*> GetPowerUpsByStage(int stage) const;
    const std::string& GetPetPhotoForStage(int stage) const { return PhotoSprites.at(stage); }

    void Describe(Fields& fields);
};

/// Every pet of the game, in the order in which they are listed.
class PetDefinitionGroup {
public:
    const std::vector<int>& GetLevelProgression(LevelProgressionType type) const;
    void Describe(Fields& fields);

    std::vector<PetDefinition> Pets;
    std::vector<int> LevelToStageThreshold;
    std::string ShadowSprite;

private:
    std::vector<int> _fastThresholds;
    std::vector<int> _standardThresholds;
    std::vector<int> _epicThresholds;
};

}  // namespace pawlora
