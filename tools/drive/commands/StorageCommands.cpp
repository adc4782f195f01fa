/*
 * Lets a driver script read a stored setting, read or merge the gamestate, and restart the game.
 * The handlers work on the game's shared services.
 */
#include "contracts/TopBarSignals.h"
#include "drive/Command.h"
#include "engine/core/SignalBus.h"
#include "engine/storage/StoredSettings.h"
#include "state/GamestateModel.h"

namespace pawlora::drive {
namespace {

Json ReadStored(Driver&, Arguments& arguments) {
    const std::string_view key = arguments.Rest();
    const SettingsStore* stores[] = {&Service<StoredSettings>(), &Service<SecureSettings>()};
    // The plain settings are asked first, so they win if both stores have the key. HasKey keeps an
    // empty value apart from a missing one, which gives null.
    for (const SettingsStore* store : stores) {
        if (store->HasKey(key)) return Json::Object({{"value", store->GetString(key)}});
    }
    return Json::Object({{"value", nullptr}});
}

Json ExchangeState(Driver&, Arguments& arguments) {
    GamestateModel& model = Service<GamestateModel>();
    if (!arguments.IsEmpty()) {
        model.DeserializeGamestate(arguments.Rest(), KeyedLists::Merge);
        Service<SignalBus>().Fire(UpdateCountersSignal{});
    }
    // Parsed again so that the state nests in the reply as an object, not as a quoted string.
    return Json::Object({{"state", Json::Parse(model.SerializedGamestate())}});
}

const Command commands[] = {
    {"state", ExchangeState},
    {"stored", ReadStored},
    {"restart", [](Driver& driver, Arguments&) { driver.Restart(); }},
};

}  // namespace
}  // namespace pawlora::drive
