#pragma once

#include <string_view>

#include "engine/json/Json.h"

namespace engine {
class Storage;
}

namespace pawlora {

/// On the desktop the outside services are stand-ins of our own. What they are told goes nowhere but into this file in
/// the data directory, a JSON object a line. Keys, tokens and the installation id are never written to it.
class ServiceJournal {
public:
    static constexpr const char* FileName = "services.jsonl";

    explicit ServiceJournal(engine::Storage& storage) : _storage(storage) {}

    void Record(std::string_view service, std::string_view call, const engine::Json& details = {});

private:
    engine::Storage& _storage;
};

/// An event's parameters, fit for a log: the installation id, which with the player's id logs in, is masked.
engine::Json WithoutCredentials(engine::Json parameters);

}  // namespace pawlora
