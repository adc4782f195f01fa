#pragma once

#include "app/config/GameConfigModel.h"
#include "engine/storage/StoredSettings.h"

namespace pawlora {

class GameConfigManager {
public:
    static constexpr const char* KEY_NAME = "GameConfig";

    GameConfigManager(GameConfigModel& model, engine::SecureSettings& store) : _model(model), _store(store) {}

    /// Puts the newer of the built-in and the stored copy to use, the stored one on a tie, and stores it.
    void LoadLocalGameConfig();

    /// Stores the server's copy, whatever its version. The configuration in use stays.
    void SaveRemoteConfigToPrefs();

private:
    GameConfigModel& _model;
    engine::SecureSettings& _store;
};

}  // namespace pawlora
