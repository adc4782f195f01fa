#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Json;
class SignalBus;
}  // namespace engine

namespace pawlora {

class GameConfigManager;
class GameConfigModel;
class GamestateManager;

/// What every reply of the game server begins with.
struct BaseResponseMsg {
    bool Status = false;
    int ErrorCode = 0;
    std::string ErrorMessage;
    std::int64_t Timestamp = 0;
    int RequestId = 0;

    void ReadJson(const engine::Json& json);
};

/// Deals with the logic messages of one name. A body that cannot be read is thrown as a JsonError.
class BaseMsgHandler {
public:
    virtual ~BaseMsgHandler() = default;
    /// `name` is the message's, for a handler of several.
    virtual void HandleMessage(std::string_view name, std::string_view body) = 0;
};

/// A handler of replies that somebody is waiting for.
template <class... Results>
class AwaitedMsgHandler : public BaseMsgHandler {
public:
    using Callback = std::function<void(Results...)>;

    /// Throws if that request is already waited for.
    void Add(int requestId, Callback callback);

protected:
    /// A reply that nobody waits for is logged.
    void Answer(int requestId, Results... results);

private:
    std::map<int, Callback> _waiting;
};

/// Answers with the reply's status, and whether an update is required.
class VersionMsgHandler final : public AwaitedMsgHandler<bool, bool> {
public:
    void HandleMessage(std::string_view name, std::string_view body) override;
};

/// Stores the server's configuration for the next start, and answers with the reply's status.
class ConfigMsgHandler final : public AwaitedMsgHandler<bool> {
public:
    ConfigMsgHandler(GameConfigModel& model, GameConfigManager& manager) : _model(model), _manager(manager) {}

    void HandleMessage(std::string_view name, std::string_view body) override;

private:
    GameConfigModel& _model;
    GameConfigManager& _manager;
};

/// Merges the server's gamestate into ours, whatever the reply's status, unless a later upload has overtaken it. While
/// the server's copy is awaited, only the answer to the request for it counts, and one without a copy that can be read
/// refuses it.
class GamestateMsgHandler final : public BaseMsgHandler {
public:
    GamestateMsgHandler(GamestateManager& manager, engine::SignalBus& signals) : _manager(manager), _signals(signals) {}

    void HandleMessage(std::string_view name, std::string_view body) override;

private:
    GamestateManager& _manager;
    engine::SignalBus& _signals;
};

}  // namespace pawlora
