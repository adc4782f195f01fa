/*
 * Turns a message id into the spelling of its constant, which NetMsgBase::A uses to log outgoing
 * frames.
 */
#include "net/client/wire/NetMsg.h"

namespace pawlora::gameserver::NetMsg {

// The views point at string literals, so they stay valid for the whole run.
std::optional<std::string_view> NameOf(std::int32_t id) {
    // The switch runs on the raw number and not on the enum type, so the compiler does not point
    // out an id that was added to Id and has no case here.
    switch (id) {
        case IGM_CONNECT: return "IGM_CONNECT";
        case IGM_ACCEPT: return "IGM_ACCEPT";
        case IGM_ACCEPT_ERROR: return "IGM_ACCEPT_ERROR";
        case IGM_SECRET: return "IGM_SECRET";
        case IGM_PING: return "IGM_PING";
        case IGM_DISCONNECT: return "IGM_DISCONNECT";
        case IGM_ACCESS: return "IGM_ACCESS";
        case IGM_CONNECTION_CLOSE: return "IGM_CONNECTION_CLOSE";
        case IGM_CONNECTION_REJECT: return "IGM_CONNECTION_REJECT";
        case IGM_CONNECTION_ACCEPT: return "IGM_CONNECTION_ACCEPT";
        case IGM_MESSAGE_DIALOG: return "IGM_MESSAGE_DIALOG";
        case IGM_SESSION: return "IGM_SESSION";
        case IGM_REGISTRATION_END: return "IGM_REGISTRATION_END";
        case IGM_COMPRESSED_MESSAGE: return "IGM_COMPRESSED_MESSAGE";
        case IGM_GAME_LOGIC_MESSAGE: return "IGM_GAME_LOGIC_MESSAGE";
        case IGM_GAME_DEBUG_SETUP: return "IGM_GAME_DEBUG_SETUP";
        case IGM_GAME_DEBUG_MESSAGE: return "IGM_GAME_DEBUG_MESSAGE";
        case IGM_CONNECTION_RETRY: return "IGM_CONNECTION_RETRY";
        case IGM_SET_SOCKET_INACTIVITY_TIMEOUT: return "IGM_SET_SOCKET_INACTIVITY_TIMEOUT";
        // An unknown number is an ordinary answer, not an error: A then sends the frame without
        // logging it.
        default: return std::nullopt;
    }
}

}  // namespace pawlora::gameserver::NetMsg
