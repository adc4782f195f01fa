#pragma once

#include <memory>

#include "engine/json/Json.h"
#include "engine/platform/http/Http.h"
#include "engine/platform/storage/MemoryStorage.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"

namespace pawlora {

using namespace engine;

class IConnection;

/// The game on one device, with its backend objects and nothing else: no screens, no board.
class Installation {
public:
    explicit Installation(Http& http);

    /// Starts a run on the device's files. Without a connection it has the real one.
    void Start(IConnection* connection = nullptr);
    /// Ends the run as a player does. Starting again without it is a crash.
    void Quit();

    void RunFrames(int count);
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60)); }
    /// Runs frames, leaving real time for sockets between them. False after ten real seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

    /// What a new run would find under this key.
    std::string Stored(std::string_view key);
    void Store(std::string_view key, std::string text);

    Json Settings;
    MemoryStorage Files;

private:
    Http& _http;
    std::unique_ptr<SaveWriter> _writer;
    std::unique_ptr<SecureSettings> _secrets;
    std::unique_ptr<World> _world;
};

}  // namespace pawlora
