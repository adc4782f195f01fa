#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "net/client/ConnectionStatuses.h"
#include "net/client/wire/Tickets.h"

// What the layers tell each other, from the socket upwards.
namespace pawlora::gameserver {

/// Something happened to the socket.
struct NetLayerEvent {
    static constexpr std::string_view INIT = "OnInit";
    static constexpr std::string_view DESTROY = "OnDestroy";
    static constexpr std::string_view ERROR_STATUS = "OnErrorStatus";
    static constexpr std::string_view PARSE = "OnParse";
    static constexpr std::string_view HANDSHAKE_TIMED_OUT = "OnHandshakeTimedOut";

    std::string_view Name;
};

/// A complete frame lies at the read position of the message object.
struct NetMessageEvent {
    static constexpr std::string_view Name = "NetMsgBaseInChunkReady";

    NetMsgBase& Msg;
};

struct PingAnswer {
    std::int32_t rid = 0;
    std::optional<std::int32_t> ttl;  ///< The hops that are left, if any are.
};

/// Why the server closed or refused the connection.
struct ClosingReason {
    std::string text;
};

struct LogicMsgArgs {
    std::string MessageId;  ///< The message's name, such as "application/GetConfig".
    std::string Data;       ///< Its JSON body.
};

/// A message from the server.
struct NetMsgEvent {
    /// One with an id that the message layer does not know; `Msg` stands at its body.
    static constexpr std::string_view NEW_MESSAGE = "new_message";
    /// One that the message layer has dealt with.
    static constexpr std::string_view MESSAGE_NOTIFY = "message_notify";

    using Body = std::variant<std::monostate, PingAnswer, ClosingReason, SMessageDialog, SPlayerInfo, LogicMsgArgs,
                              SConnectionRetry>;

    std::string_view Name;
    std::int32_t Msgid = 0;
    NetMsgBase* Msg = nullptr;
    Body Parameters;
};

struct ConnectionReport {
    ConnectionStatuses status{};
    std::optional<std::string> reason;  ///< Only when disconnected.

    // Only when ready.
    std::int32_t user_id = 0;
    std::int32_t gamestate_ID = 0;
    std::int32_t access = 0;
};

/// News for the layers that face the game. Each name goes with one kind of data, in this order.
struct UIEvent {
    static constexpr std::string_view SOCKET_STATUS = "socket_status";
    static constexpr std::string_view CONNECTION_STATUS = "connection_status";
    static constexpr std::string_view GAME_LOGIC_MESSAGE = "game_logic_message";

    std::string_view Name;
    std::variant<ESocketStatuses, ConnectionReport, LogicMsgArgs> data;
};

}  // namespace pawlora::gameserver
