/*
 * Converts the records in message bodies to and from their wire form, and packs IPv4 addresses
 * into numbers. Each record has an R and a W that go through the same fields in the same order
 * with matching types. The wire carries no field names or tags, so that order is the format: a
 * change in one of the pair must be made in the other. R fills the record as it goes, so a
 * WireError in the middle leaves it partly overwritten. W returns the message, so that the caller
 * can go on to finish the frame.
 */
#include "net/client/wire/Tickets.h"

#include <fmt/format.h>

#include "net/client/wire/NetMsg.h"
#include "net/client/wire/NetMsgBase.h"

namespace pawlora::gameserver {
namespace {

bool StartsWithDigit(std::string_view text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

// Reads four numbers joined by dots from the very start of the text and ignores whatever follows
// them, such as a port.
std::optional<std::uint32_t> LeadingAddress(std::string_view text) {
    std::uint32_t address = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        if (shift > 0) {
            if (!text.starts_with('.')) return std::nullopt;
            text.remove_prefix(1);
        }
        if (!StartsWithDigit(text)) return std::nullopt;
        std::uint32_t octet = 0;
        for (; StartsWithDigit(text); text.remove_prefix(1)) octet = octet * 10 + (text[0] - '0');
        // The shift places the first octet lowest: octets 1, 2, 3 and 4 add up to 1 + 512 + 196608
        // + 67108864 = 67305985.
        address += octet << shift;
    }
    return address;
}

}  // namespace

std::optional<std::uint32_t> AddressFromHost(std::string_view host) {
    // Tries every starting point from the left, so an address inside a longer host name is found
    // too, and the first match wins.
    for (; !host.empty(); host.remove_prefix(1)) {
        if (auto address = LeadingAddress(host)) return address;
    }
    return std::nullopt;
}

std::string HostFromAddress(std::uint32_t address) {
    // Shifts bind tighter than the mask. The last octet needs no mask, because only eight bits are
    // left after shifting by 24.
    return fmt::format("{}.{}.{}.{}", address & 0xff, address >> 8 & 0xff, address >> 16 & 0xff, address >> 24);
}

bool SMessageDialog::EndsConnection() const {
    // The mask is 32 | 128 = 160. DLG_ERROR_END, 132, ends the connection, while a plain
    // DLG_ERROR, 4, does not. A room list does so even without the end bit.
    return flags & (NetMsg::DLG_ROOM_LIST | NetMsg::DLG_END);
}

void STicketConnection::R(NetMsgBase& msg) {
    SAccess_ID = msg.RI();
    SAccess_target_ID = msg.RI();
    SAccess_target_location_ID = msg.RT();
    SAccess_SID = msg.RT();
    SAccess_Group_ID = msg.RI();
    SClientHost_addr_detected_by_server = msg.RUI();
    SServerHost_server_addr_connected_by_client = msg.RUI();
    // The port is the one 16-bit field here; with both texts empty the record takes 30 bytes.
    SServerHost_server_port_connected_by_client = msg.RUS();
}

NetMsgBase& STicketConnection::W(NetMsgBase& msg) const {
    return msg.WI(SAccess_ID)
        .WI(SAccess_target_ID)
        .WT(SAccess_target_location_ID)
        .WT(SAccess_SID)
        .WI(SAccess_Group_ID)
        .WUI(SClientHost_addr_detected_by_server)
        .WUI(SServerHost_server_addr_connected_by_client)
        .WUS(SServerHost_server_port_connected_by_client);
}

void SPlayerInfo::R(NetMsgBase& msg) {
    RID = msg.RI();
    ID = msg.RI();
    target_ID = msg.RI();
    target_location_ID = msg.RT();
    SID = msg.RT();
    // Has to be read although its value is not needed, or the fields after it would be taken from
    // the wrong bytes.
    unused = msg.RI();
    game_instance = msg.RI();
    access = msg.RI();
    SInfo_addr_detected_by_server = msg.RUI();
}

NetMsgBase& SPlayerInfo::W(NetMsgBase& msg) const {
    return msg.WI(RID)
        .WI(ID)
        .WI(target_ID)
        .WT(target_location_ID)
        .WT(SID)
        .WI(unused)
        .WI(game_instance)
        .WI(access)
        .WUI(SInfo_addr_detected_by_server);
}

void SConnectionRetry::R(NetMsgBase& msg) {
    gamestate_ID = msg.RI();
    // A packed address as HostFromAddress takes it, whereas the ports travel as text.
    host = msg.RUI();
    ports = msg.RT();
    group_id = msg.RI();
    location_ID = msg.RT();
}

NetMsgBase& SConnectionRetry::W(NetMsgBase& msg) const {
    return msg.WI(gamestate_ID).WUI(host).WT(ports).WI(group_id).WT(location_ID);
}

void SMessageDialog::R(NetMsgBase& msg) {
    flags = msg.RI();
    text = msg.RT();
    data = msg.RI();
}

NetMsgBase& SMessageDialog::W(NetMsgBase& msg) const {
    // With an empty text this is 12 bytes, since the text shrinks to its zero count.
    return msg.WI(flags).WT(text).WI(data);
}

void SPlayerInstance::R(NetMsgBase& msg) {
    user_id = msg.RI();
    gamestate_ID = msg.RI();
    location_ID = msg.RT();
}

NetMsgBase& SPlayerInstance::W(NetMsgBase& msg) const {
    // A location of two letters makes 15 bytes: two numbers, the count 3, the letters and the
    // zero.
    return msg.WI(user_id).WI(gamestate_ID).WT(location_ID);
}

void SDebugSetup::R(NetMsgBase& msg) {
    fake_ID = msg.RI();
    gamestate_ID = msg.RI();
    config = msg.RT();
    gamestate = msg.RT();
}

NetMsgBase& SDebugSetup::W(NetMsgBase& msg) const {
    return msg.WI(fake_ID).WI(gamestate_ID).WT(config).WT(gamestate);
}

void SDebugAction::R(NetMsgBase& msg) {
    access = msg.RI();
    // The only 64-bit field in these records; reading it with RI would shift the rest by four
    // bytes.
    timestamp = msg.RBI();
    fake_ID = msg.RI();
    gamestate_ID = msg.RI();
    command = msg.RT();
    parameters = msg.RT();
}

NetMsgBase& SDebugAction::W(NetMsgBase& msg) const {
    return msg.WI(access).WBI(timestamp).WI(fake_ID).WI(gamestate_ID).WT(command).WT(parameters);
}

}  // namespace pawlora::gameserver
