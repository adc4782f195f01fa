#include "drive/Command.h"
#include "engine/storage/StoredSettings.h"

namespace pawlora::drive {
namespace {

Json ReadStored(Driver&, Arguments& arguments) {
    const std::string_view key = arguments.Rest();
    const SettingsStore* stores[] = {&Service<StoredSettings>(), &Service<SecureSettings>()};
    for (const SettingsStore* store : stores) {
        if (store->HasKey(key)) return Json::Object({{"value", store->GetString(key)}});
    }
    return Json::Object({{"value", nullptr}});
}

const Command commands[] = {
    {"stored", ReadStored},
    {"restart", [](Driver& driver, Arguments&) { driver.Restart(); }},
};

}  // namespace
}  // namespace pawlora::drive
