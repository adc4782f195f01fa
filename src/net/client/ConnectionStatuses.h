/*
 * Holds the data that opens a connection and the statuses that describe how it fares. The full
 * statuses are what the client reports; Simplyfy reduces them to the simple ones, and NameOf turns
 * them into text.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pawlora::gameserver {

/// Where to connect, and as whom.
struct ConnectionData {
    std::string Host;
    std::string Ports;  ///< Port numbers, separated by commas.
    // GameServerConnection puts the player's id in both this and TargetId.
    std::int32_t Id = 0;
    std::int32_t TargetId = 0;
    std::string TargetLocationId;
    std::string Sid;
    std::int32_t GroupId = 0;
    bool Reconnectable = false;
    // In milliseconds: the 180,000 that GameServerConnection passes is three minutes.
    std::uint32_t SocketInactivityTimeoutMsec = 0;
};

enum class ESocketStatuses { ESS_CONNECTED = 1, ESS_ERROR, ESS_CLOSED_GENTLY };

// The values are used as indices by NameOf, so a new status needs its name at the same position
// there.
enum class ConnectionStatuses {
    CONNECTION_STATUS_NONE,
    CONNECTION_STATUS_CONNECTING,
    CONNECTION_STATUS_READY,
    CONNECTION_STATUS_DISCONNECTED_BAD_CREDENTIALS,
    CONNECTION_STATUS_DISCONNECTED,
    CONNECTION_STATUS_CONNECTING_TRANSFER,
    CONNECTION_STATUS_RECONNECTING,
};

// The numbers differ from those of ConnectionStatuses: reconnecting is 6 there and 4 here. Convert
// with Simplyfy, never with a cast.
enum class SimpleConnectionStatuses {
    CONNECTION_STATUS_NONE,
    CONNECTION_STATUS_CONNECTING,
    CONNECTION_STATUS_READY,
    CONNECTION_STATUS_DISCONNECTED,
    CONNECTION_STATUS_RECONNECTING,
};

namespace ConnectionStatusesHelper {

SimpleConnectionStatuses Simplyfy(ConnectionStatuses connectionStatus);
std::string_view NameOf(ConnectionStatuses status);
std::string_view NameOf(ESocketStatuses status);

}  // namespace ConnectionStatusesHelper
}  // namespace pawlora::gameserver
