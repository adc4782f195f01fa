#pragma once

#include "contracts/Engine.h"
#include "contracts/LevelData.h"

namespace pawlora {

class PawloraLevelDataUtility;

/// The data text of the pre-game window.
struct PreGamePlayCreationParameters {
    int LevelNumber = 0;  ///< Global.
    pawlora::LevelData LevelData;

    Json ToJson() const;
    void ReadJson(const Json& json);
};

class PreGameplayHelper {
public:
    PreGameplayHelper(PawloraLevelDataUtility& levels, SignalBus& signals) : _levels(levels), _signals(signals) {}

    void OpenPreGamePlayWindowFor(const LevelData& level);

private:
    PawloraLevelDataUtility& _levels;
    SignalBus& _signals;
};

}  // namespace pawlora
