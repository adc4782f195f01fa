/*
 * Merges a gamestate given as JSON into the live one, if there is any, and replies with the state
 * that results.
 */
#include "contracts/TopBarSignals.h"
#include "drive/Command.h"
#include "engine/core/SignalBus.h"
#include "state/GamestateModel.h"

namespace pawlora::drive {
namespace {

Json ExchangeState(Driver&, Arguments& arguments) {
    GamestateModel& model = Service<GamestateModel>();
    if (!arguments.IsEmpty()) {
        model.DeserializeGamestate(arguments.Rest(), KeyedLists::Merge);
        // Fired after the merge, so that listeners read the new values.
        Service<SignalBus>().Fire(UpdateCountersSignal{});
    }
    return Json::Object({{"state", Json::Parse(model.SerializedGamestate())}});
}

const Command state{"state", ExchangeState};

}  // namespace
}  // namespace pawlora::drive
