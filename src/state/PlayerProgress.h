#pragma once

#include "contracts/LevelData.h"
#include "state/ReactiveContainer.h"

namespace pawlora {

class PlayerProgress final : public ReactiveContainer {
public:
    static constexpr int STARTING_LEVEL_NUMBER = 1;

    PlayerProgress();

    /// Leaves only the start of the first chapter in the list.
    void CreateDefaultSegment();

    void ClearProperties();
    engine::Json ToJson() const;
    void ReadJson(const engine::Json& json);

    ReactiveInt NextLevelNumber{STARTING_LEVEL_NUMBER};
    /// How far the player has come in each chapter reached. After changing an entry in place, call React.
    engine::ObservableList<LevelData> LevelDataList;
};

}  // namespace pawlora
