#pragma once

#include <string_view>

namespace pawlora::gameserver {

/// Where the client writes its running commentary. Called on the network thread as well as the main one.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(std::string_view message) = 0;
};

/// Writes to the process console.
class Logger final : public ILogger {
public:
    void Log(std::string_view message) override;

    bool Enabled = false;
};

/// Writes to the game's log.
class EngineLogger final : public ILogger {
public:
    void Log(std::string_view message) override;

    bool Enabled = false;
};

}  // namespace pawlora::gameserver
