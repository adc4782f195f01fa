/*
 * Builds the shared parameters from the level and session as they are at the moment of the call.
 */
#include "analytics/collectors/CommonParams.h"

#include "board/session/SessionInfo.h"
#include "meta/rules/levels/PawloraLevelDataUtility.h"

namespace pawlora {

AnalyticsParams::value_type BoardIdParam(const PawloraLevelDataUtility& levels) {
    return {"Board_id", levels.GetCurrentLevelDescription()};
}

AnalyticsParams::value_type GameNumberParam() {
    const SessionInfo* session = SessionInfo::current();
    // Without a session the key is still returned, with an empty value.
    return {"Game_number", session ? AnalyticsValue(session->GameNumber()) : AnalyticsValue()};
}

}  // namespace pawlora
