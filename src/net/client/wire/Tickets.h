#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pawlora::gameserver {

class NetMsgBase;

/// On the wire an IPv4 address has its first octet in the low byte. Nothing for a text without four dotted numbers.
std::optional<std::uint32_t> AddressFromHost(std::string_view host);
std::string HostFromAddress(std::uint32_t address);

/// Who logs in and where: the body of ACCESS.
struct STicketConnection {
    std::int32_t SAccess_ID = 0;
    std::int32_t SAccess_target_ID = 0;
    std::string SAccess_target_location_ID;
    std::string SAccess_SID;
    std::int32_t SAccess_Group_ID = 1;
    std::uint32_t SClientHost_addr_detected_by_server = 0;
    std::uint32_t SServerHost_server_addr_connected_by_client = 0;
    std::uint16_t SServerHost_server_port_connected_by_client = 0;

    void R(NetMsgBase& msg);
    NetMsgBase& W(NetMsgBase& msg) const;
};

/// Who the server took us for: the body of SESSION.
struct SPlayerInfo {
    std::int32_t RID = 0;
    std::int32_t ID = 0;
    std::int32_t target_ID = 0;
    std::string target_location_ID;
    std::string SID;
    std::int32_t unused = 0;
    std::int32_t game_instance = 0;
    std::int32_t access = 0;
    std::uint32_t SInfo_addr_detected_by_server = 0;

    void R(NetMsgBase& msg);
    NetMsgBase& W(NetMsgBase& msg) const;
    void Zero() { *this = {}; }
};

/// The server that a player is to move to: the body of CONNECTION_RETRY.
struct SConnectionRetry {
    std::int32_t gamestate_ID = 0;
    std::uint32_t host = 0;
    std::string ports;
    std::int32_t group_id = 0;
    std::string location_ID;

    void R(NetMsgBase& msg);
    NetMsgBase& W(NetMsgBase& msg) const;
};

/// The body of MESSAGE_DIALOG.
struct SMessageDialog {
    std::int32_t flags = 0;
    std::string text;
    std::int32_t data = 0;

    void R(NetMsgBase& msg);
    NetMsgBase& W(NetMsgBase& msg) const;
    bool EndsConnection() const;
};

/// This and the two debug records belong to the protocol, but the game neither sends nor reads them.
struct SPlayerInstance {
    std::int32_t user_id = 0;
    std::int32_t gamestate_ID = 0;
    std::string location_ID;

    void R(NetMsgBase& msg);
    NetMsgBase& W(NetMsgBase& msg) const;
    void Zero() { *this = {}; }
};

struct SDebugSetup {
    std::int32_t fake_ID = 0;
    std::int32_t gamestate_ID = 0;
    std::string config;
    std::string gamestate;

    void R(NetMsgBase& msg);
    NetMsgBase& W(NetMsgBase& msg) const;
};

struct SDebugAction {
    std::int32_t access = 0;
    std::int64_t timestamp = 0;
    std::int32_t fake_ID = 0;
    std::int32_t gamestate_ID = 0;
    std::string command;
    std::string parameters;

    void R(NetMsgBase& msg);
    NetMsgBase& W(NetMsgBase& msg) const;
};

}  // namespace pawlora::gameserver
