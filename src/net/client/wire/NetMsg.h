/*
 * Gives names to the numbers that travel in a frame: the message ids, the flag bits of a dialog
 * and some command values. They cross the wire as plain integers, so the values themselves are the
 * protocol and both ends must agree on them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The vocabulary of the game-server protocol.
namespace pawlora::gameserver::NetMsg {

enum Id : std::int32_t {
    // The ids below count up from here, so IGM_PING is 5 and the last one is 19. A line inserted
    // in the middle would renumber those after it.
    IGM_CONNECT = 1,
    IGM_ACCEPT,
    IGM_ACCEPT_ERROR,
    IGM_SECRET,
    IGM_PING,
    IGM_DISCONNECT,
    IGM_ACCESS,
    IGM_CONNECTION_CLOSE,
    IGM_CONNECTION_REJECT,
    IGM_CONNECTION_ACCEPT,
    IGM_MESSAGE_DIALOG,
    IGM_SESSION,
    IGM_REGISTRATION_END,
    IGM_COMPRESSED_MESSAGE,
    IGM_GAME_LOGIC_MESSAGE,
    IGM_GAME_DEBUG_SETUP,
    IGM_GAME_DEBUG_MESSAGE,
    IGM_CONNECTION_RETRY,
    IGM_SET_SOCKET_INACTIVITY_TIMEOUT,
};

std::optional<std::string_view> NameOf(std::int32_t id);

/// The flags of a dialog message.
enum DialogFlag : std::int32_t {
    DLG_INFO = 1,
    DLG_WARNING = 2,
    DLG_ERROR = 4,
    DLG_TIMEOUT = 8,
    DLG_ERROR_VERSION = 16,
    DLG_ROOM_LIST = 32,
    DLG_END = 128,
    // A kind joined with the end bit, here 1 | 128 = 129. SMessageDialog::EndsConnection tests
    // that bit.
    DLG_INFO_END = DLG_INFO | DLG_END,
    DLG_WARNING_END = DLG_WARNING | DLG_END,
    DLG_ERROR_END = DLG_ERROR | DLG_END,
    DLG_TIMEOUT_END = DLG_TIMEOUT | DLG_END,
    DLG_ERROR_VERSION_END = DLG_ERROR_VERSION | DLG_END,
};

// Values that the server defines and this client has no use for.
inline constexpr std::int32_t DLG_DATA_GAME_CHIPS_TOO_LOW = -1;
inline constexpr std::int32_t EACMD_CHANGE_STATE = 0;
inline constexpr std::int32_t EACMD_DISCONNECT_RID = 1;
inline constexpr std::int32_t EUCMD_CHANGE_PLAYERS_INFO_ON_TABLE = 14;
inline constexpr std::int32_t IREJECT_SINGLE = 0;
// Numbers repeat between the groups: RESID_FRIENDS and RESID_ADD are both 0, so a value has a
// meaning only in its own field.
inline constexpr std::int32_t RESID_FRIENDS = 0;
inline constexpr std::int32_t RESID_ENEMIES = 1;
inline constexpr std::int32_t RESID_ADD = 0;
inline constexpr std::int32_t RESID_DELETE = 1;

}  // namespace pawlora::gameserver::NetMsg
