/*
 * Builds one JSON line for each call to an outside service and appends it to the journal, masking
 * the installation id on the way. A storage error is logged as a warning and does not reach the
 * service that made the call.
 */
#include "net/backend/outside/ServiceJournal.h"

#include "engine/core/Log.h"
#include "engine/platform/storage/Storage.h"

namespace pawlora {
namespace {

using engine::Json;

constexpr std::size_t SizeLimit = 512 << 10;

}  // namespace

void ServiceJournal::Record(std::string_view service, std::string_view call, const Json& details) {
    Json line = Json::Object({{"service", service}, {"call", call}});
    // The masking is applied to each detail's value. An event recorded with its parameters under
    // "parameters" has the id masked inside that object.
    for (const auto& [key, value] : details.Members()) line.Set(key, WithoutCredentials(value));
    try {
        _storage.AppendToJournal(FileName, line.Dump(), SizeLimit);
    } catch (const engine::StorageError& error) {
        engine::Log::Warning("{}", error.what());
    }
}

// Works on its own copy, so the caller's parameters keep the real id. Anything but an object comes
// back unchanged.
Json WithoutCredentials(Json parameters) {
    constexpr std::string_view key = "Installation_ID";
    if (parameters.IsObject() && parameters.Find(key)) parameters.Set(key, "***");
    return parameters;
}

}  // namespace pawlora
