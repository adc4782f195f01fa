/*
 * Runs the game's backend objects in a world over files held in memory, so that a test can quit
 * and start again as one device would. Start binds the storage, the secrets and a given
 * connection, then starts the scope; RunFrames and RunUntil advance it, and Quit takes it down
 * while Files stays for the next run.
 */
#include "net/Installation.h"

#include <fstream>
#include <thread>

#include "app/config/GameConfigManager.h"
#include "net/backend/BackendInstaller.h"
#include "net/client/IConnection.h"
#include "state/GamestateModel.h"
#include "support/Folders.h"

namespace pawlora {
namespace {

constexpr std::string_view Password = "password";
constexpr std::string_view Salt = "salt";

}  // namespace

Installation::Installation(Http& http) : _http(http) {
    std::ifstream file(SourceFolder() / "resources/Config/Settings.json");
    Settings = Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
}

void Installation::Start(IConnection* connection) {
    // The world was given the secrets, and the secrets the writer, so what is left of a former run
    // goes in that order before the writer is replaced.
    _world.reset();
    _secrets.reset();
    _writer = std::make_unique<SaveWriter>(Files);
    _secrets = std::make_unique<SecureSettings>(*_writer, Password, Salt);
    _world = std::make_unique<World>(WorldSetup{{SourceFolder() / "resources"}});

    Scope& scope = _world->ProjectScope();
    scope.BindInstance<Storage>(Files);
    scope.BindInstance(_http);
    scope.BindInstance(*_writer);
    scope.BindInstance(*_secrets);
    scope.Bind<GameConfigModel>();
    scope.Bind<GameConfigManager>();
    if (connection) scope.BindInstance(*connection);
    InstallPlayerState(scope);
    InstallBackend(scope, Settings);
    scope.Start();
}

void Installation::Quit() {
    _world->Quitting.Invoke();
    _world.reset();
    _secrets.reset();
}

void Installation::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) _world->RunFrame(1.0f / 60);
}

bool Installation::RunUntil(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 10s;
    // A condition that already holds returns true without running a frame.
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        RunFrames(1);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::string Installation::Stored(std::string_view key) {
    // Opened afresh on the files, so it reads what was written there and not what the running
    // game's settings hold in memory.
    return SecureSettings(Files, Password, Salt).GetString(key);
}

void Installation::Store(std::string_view key, std::string text) {
    SecureSettings(Files, Password, Salt).SetString(key, std::move(text));
}

}  // namespace pawlora
