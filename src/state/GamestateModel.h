#pragma once

#include "state/Gamestate.h"

namespace engine {
class Scope;
}

namespace pawlora {

/// The gamestate as one JSON text, the same on the device and on the server.
class GamestateModel {
public:
    explicit GamestateModel(pawlora::Gamestate& gamestate) : Gamestate(gamestate) {}

    std::string SerializedGamestate() const;
    /// Throws a JsonError, leaving what was read before it.
    void DeserializeGamestate(std::string_view document, KeyedLists mode = KeyedLists::Append);

    pawlora::Gamestate& Gamestate;
};

/// Binds the four containers, the Gamestate and its model.
void InstallPlayerState(engine::Scope& scope);

}  // namespace pawlora
