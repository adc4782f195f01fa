/*
 * Turns one logic message, a name and a JSON body, into one JSON reply. Answer starts from a
 * header that reports success, lets Fill add what belongs to the message, and turns a
 * std::runtime_error thrown on the way into a refusal within the same reply. Gamestates are kept
 * in Accounts; faults and the history of messages in Stagehand.
 */
#include "backend/GameLogic.h"

#include <ctime>

#include "backend/Accounts.h"
#include "backend/Stagehand.h"
#include "net/client/IConnection.h"

namespace pawlora::backend {

using engine::Json;

namespace {

Json Header() {
    return Json::Object({{"Status", true},
                         {"ErrorCode", 0},
                         {"ErrorMessage", ""},
                         {"Timestamp", std::time(nullptr)},
                         {"RequestId", 0}});
}

void Refuse(Json& reply, std::string_view reason) {
    reply.Set("Status", false).Set("ErrorCode", 1).Set("ErrorMessage", std::string(reason));
}

}  // namespace

Json GameLogic::Answer(int userId, std::string_view name, std::string_view body) {
    Json reply = Header();
    try {
        const Json request = Json::Parse(body);
        // Set before Fill runs, so that a message Fill refuses still carries its own id.
        reply.Set("RequestId", request.Get<int>("RequestId"));
        Fill(reply, userId, name, request);
    } catch (const std::runtime_error& error) {
        Refuse(reply, error.what());
    }
    _stagehand.Note(std::string(name.substr(0, 100)));
    return reply;
}

Json GameLogic::Refusal(std::string_view body, std::string_view reason) const {
    Json reply = Header();
    Refuse(reply, reason);
    try {
        // A body without a readable id leaves "RequestId" at 0, and the refusal goes out all the
        // same.
        reply.Set("RequestId", Json::Parse(body).Get<int>("RequestId"));
    } catch (const std::runtime_error&) {
    }
    _stagehand.Note("refused");
    return reply;
}

void GameLogic::Fill(Json& reply, int userId, std::string_view name, const Json& request) {
    if (name == LogicMessage::ClientVersion) {
        reply.Set("Response", Json::Object({{"updateRequired", _stagehand.CurrentFaults().UpdateRequired}}));
    } else if (name == LogicMessage::GetConfig) {
        // With a null configuration the reply reports success and has no "Response".
        if (!_config.IsNull()) reply.Set("Response", _config);
    } else if (name == LogicMessage::GetGamestate) {
        reply.Set("Gamestate", GamestateOf(userId));
    } else if (name == LogicMessage::UpdateGamestate) {
        if (!request["Gamestate"].IsObject()) throw std::runtime_error("no gamestate");
        _accounts.StoreGamestate(userId, request["Gamestate"]);
        // Read back from the store instead of echoed, so the "UserID" is the session's whatever
        // the upload said.
        reply.Set("Gamestate", GamestateOf(userId));
    } else {
        throw std::runtime_error("unknown message");
    }
}

// Whatever an upload claimed, a gamestate belongs to the player whose session stored it.
Json GameLogic::GamestateOf(int userId) const {
    return _accounts.GamestateOf(userId).Set("UserID", std::to_string(userId));
}

}  // namespace pawlora::backend
