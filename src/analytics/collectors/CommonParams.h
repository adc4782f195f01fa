#pragma once

#include <string>

#include "contracts/AnalyticsSignal.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"

// Parameters that several events share.
namespace pawlora {

class PawloraLevelDataUtility;

/// "Board_id": the six digits of the player's current level.
AnalyticsParams::value_type BoardIdParam(const PawloraLevelDataUtility& levels);
/// "Game_number": the running session's; missing before the first one.
AnalyticsParams::value_type GameNumberParam();

/// A flag is reported as 1 or 0.
inline int AsFlag(bool value) {
    return value ? 1 : 0;
}

template <class Enum>
std::string LowerCaseName(Enum value) {
    return engine::AsciiLower(engine::EnumName(value));
}

}  // namespace pawlora
