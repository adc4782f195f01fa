/*
 * Turns the bodies of server replies into stored state and callbacks. Each handler parses the
 * body, reads the common header from the top level and then takes its own part. Version and config
 * replies end in Answer, which finds the callback that Add stored under the request id. Gamestate
 * replies have no callback: they go to the gamestate manager, which also decides whether a reply
 * is still wanted.
 */
#include "net/backend/messages/MsgHandlers.h"

#include "app/config/GameConfigManager.h"
#include "contracts/TopBarSignals.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "net/client/IConnection.h"
#include "state/sync/GamestateManager.h"

namespace pawlora {

using engine::Json;

void BaseResponseMsg::ReadJson(const Json& json) {
    json.Read("Status", Status);
    json.Read("ErrorCode", ErrorCode);
    json.Read("ErrorMessage", ErrorMessage);
    json.Read("Timestamp", Timestamp);
    json.Read("RequestId", RequestId);
}

template <class... Results>
void AwaitedMsgHandler<Results...>::Add(int requestId, Callback callback) {
    // emplace leaves an existing entry alone and reports false, so the first callback survives a
    // repeated id and the second caller gets the exception.
    if (!_waiting.emplace(requestId, std::move(callback)).second) {
        throw std::logic_error(fmt::format("Request {} is already waited for", requestId));
    }
}

template <class... Results>
void AwaitedMsgHandler<Results...>::Answer(int requestId, Results... results) {
    // The entry leaves the map before its callback runs. The callback can therefore add new
    // requests freely, and a second reply with the same id finds nothing and is only logged.
    const auto waiting = _waiting.extract(requestId);
    if (!waiting) return engine::Log::Warning("[GameServices] Nobody waits for reply {}", requestId);
    waiting.mapped()(results...);
}

// The template's bodies are in this source file, so each list of results that a handler uses needs
// its own instantiation here, or linking fails.
template class AwaitedMsgHandler<bool>;
template class AwaitedMsgHandler<bool, bool>;

void VersionMsgHandler::HandleMessage(std::string_view, std::string_view body) {
    const Json reply = Json::Parse(body);
    const auto header = reply.As<BaseResponseMsg>();
    Answer(header.RequestId, header.Status, reply["Response"].Get<bool>("updateRequired"));
}

void ConfigMsgHandler::HandleMessage(std::string_view, std::string_view body) {
    const Json reply = Json::Parse(body);
    const auto header = reply.As<BaseResponseMsg>();
    // A null Response leaves the model and the saved configuration as they are, but the waiting
    // callback is still answered below. When there is one, it is stored before the callback runs.
    if (!reply["Response"].IsNull()) {
        reply.Read("Response", _model.RemoteGameConfig);
        _manager.SaveRemoteConfigToPrefs();
    }
    Answer(header.RequestId, header.Status);
}

// While the copy is awaited, an upload's reply can still come on the connection of the account that we are leaving: it
// is our own copy coming back, and is not heard.
void GamestateMsgHandler::HandleMessage(std::string_view name, std::string_view body) {
    // Taken once on arrival, so that the catch block below judges by the state before any merging.
    const bool isAwaiting = _manager.IsAwaitingServerCopy();
    const bool isAwaited = isAwaiting && name == LogicMessage::GetGamestate;
    if (isAwaiting && !isAwaited) return;
    try {
        const Json reply = Json::Parse(body);
        const auto header = reply.As<BaseResponseMsg>();
        // If the manager's last request id is 7, a reply with id 6 is dropped and one with id 7 is
        // used.
        if (header.RequestId < _manager.LastRequestId()) return;
        const Json* gamestate = reply.Find("Gamestate");
        if (isAwaited && (!gamestate || !gamestate->IsObject())) {
            engine::Log::Warning("[GamestateManager] The server did not give the account's gamestate: {:?}",
                                 header.ErrorMessage);
            return _manager.RefuseServerCopy();
        }
        if (gamestate) _manager.MergeServerGamestate(*gamestate);
    } catch (const engine::JsonError&) {
        // No better reply is coming on this connection, and whoever waits for the copy must not wait for ever.
        if (isAwaited) _manager.RefuseServerCopy();
        // GameServices::HandleMessage catches this and logs it.
        throw;
    }
    // The flag is set to true in any case, and the signal fires only if it was true before.
    // Setting it to false thus silences exactly one update.
    if (std::exchange(_manager.Gamestate().ShouldUpdateCounters, true)) _signals.Fire<UpdateCountersSignal>();
}

}  // namespace pawlora
