#pragma once

#include "game/GameTest.h"

namespace pawlora {

/// The whole game, with our analytics endpoint and the outside services open to inspection.
class AnalyticsTest : public GameTest {
protected:
    /// Launches a build of that type and lets its services start.
    void Launch(std::string_view buildType = "debug");

    /// The events that reached our endpoint since the last call, as "category/name" and the JSON of the event's own
    /// keys.
    std::vector<std::string> TakeEvents();
    /// The calls that an outside service has had in this installation, oldest first.
    std::vector<Json> CallsTo(std::string_view service);

    /// The whole records that reached our endpoint.
    std::vector<Json> Records;
    bool IsEndpointUp = true;
};

}  // namespace pawlora
