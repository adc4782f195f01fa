/*
 * Hands out the configuration in use, or throws while the property holds none.
 */
#include "app/config/GameConfigModel.h"

namespace pawlora {

GameConfig& GameConfigModel::GameConfig() const {
    if (!GameConfigProperty.Value()) throw std::logic_error("There is no game configuration");
    return *GameConfigProperty.Value();
}

}  // namespace pawlora
