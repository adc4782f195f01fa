#pragma once

#include "board/Kit.h"
#include "board/kit/ComponentAssistant.h"
#include "board/session/LevelPorts.h"

namespace pawlora {

/// Chooses the design to play.
class LevelAssistant : public ComponentAssistant<LevelAssistant> {
public:
    /// Selects the level's design and draws a new seed for its colours. Does nothing while a panel animates.
    static void SelectDesign(int levelNumber);

    void Construct(LevelSource& levels) { _levels = &levels; }

    std::shared_ptr<LevelDesign> GetDesign(int levelNumber) { return _levels->GetDesign(levelNumber); }
    const std::vector<std::shared_ptr<LevelDesign>>& Designs() { return _levels->Designs(); }

private:
    LevelSource* _levels = nullptr;
};

}  // namespace pawlora
