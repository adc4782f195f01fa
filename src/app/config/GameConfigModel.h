#pragma once

#include <memory>

#include "contracts/GameConfig.h"
#include "engine/core/Observable.h"

namespace pawlora {

class GameConfigModel {
public:
    /// The configuration in use. Throws until it has been loaded.
    pawlora::GameConfig& GameConfig() const;

    engine::Observable<std::shared_ptr<pawlora::GameConfig>> GameConfigProperty;

    /// What the game server has sent. It is stored, and competes with the built-in copy at the next start.
    pawlora::GameConfig RemoteGameConfig;
};

}  // namespace pawlora
