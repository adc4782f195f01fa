#include "net/client/support/Logger.h"

#include <fmt/chrono.h>

#include <ctime>

#include "engine/core/Log.h"

namespace pawlora::gameserver {
namespace {

std::string Stamped(std::string_view message) {
    return fmt::format("[{:%H:%M:%S}] {}", fmt::localtime(std::time(nullptr)), message);
}

}  // namespace

void Logger::Log(std::string_view message) {
    if (Enabled) fmt::print("{}\n", Stamped(message));
}

void EngineLogger::Log(std::string_view message) {
    if (Enabled) engine::Log::Info("{}", Stamped(message));
}

}  // namespace pawlora::gameserver
