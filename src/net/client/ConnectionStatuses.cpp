/*
 * Converts connection statuses to the shorter list and gives statuses their names for logs. The
 * name tables rely on the order of the enumerators in the header, so the two must be changed
 * together.
 */
#include "net/client/ConnectionStatuses.h"

#include <array>
#include <stdexcept>

namespace pawlora::gameserver::ConnectionStatusesHelper {

SimpleConnectionStatuses Simplyfy(ConnectionStatuses connectionStatus) {
    using enum ConnectionStatuses;
    using Simple = SimpleConnectionStatuses;
    // Seven statuses become five: a transfer counts as connecting, and refused credentials as
    // disconnected. There is no default case, so a value outside the enumeration falls through to
    // the exception below.
    switch (connectionStatus) {
        case CONNECTION_STATUS_NONE: return Simple::CONNECTION_STATUS_NONE;
        case CONNECTION_STATUS_CONNECTING:
        case CONNECTION_STATUS_CONNECTING_TRANSFER: return Simple::CONNECTION_STATUS_CONNECTING;
        case CONNECTION_STATUS_READY: return Simple::CONNECTION_STATUS_READY;
        case CONNECTION_STATUS_DISCONNECTED_BAD_CREDENTIALS:
        case CONNECTION_STATUS_DISCONNECTED: return Simple::CONNECTION_STATUS_DISCONNECTED;
        case CONNECTION_STATUS_RECONNECTING: return Simple::CONNECTION_STATUS_RECONNECTING;
    }
    throw std::out_of_range("connectionStatus");
}

std::string_view NameOf(ConnectionStatuses status) {
    constexpr std::array names{"CONNECTION_STATUS_NONE",         "CONNECTION_STATUS_CONNECTING",
                               "CONNECTION_STATUS_READY",        "CONNECTION_STATUS_DISCONNECTED_BAD_CREDENTIALS",
                               "CONNECTION_STATUS_DISCONNECTED", "CONNECTION_STATUS_CONNECTING_TRANSFER",
                               "CONNECTION_STATUS_RECONNECTING"};
    // The enumerator's value is the index: CONNECTION_STATUS_READY is 2 and finds the third name.
    // A value beyond the table makes at() throw std::out_of_range.
    return names.at(static_cast<std::size_t>(status));
}

std::string_view NameOf(ESocketStatuses status) {
    constexpr std::array names{"ESS_CONNECTED", "ESS_ERROR", "ESS_CLOSED_GENTLY"};
    // These statuses start at 1, so ESS_ERROR, which is 2, finds index 1. A value of 0 wraps round
    // to a huge index, and at() throws for that as well.
    return names.at(static_cast<std::size_t>(status) - 1);
}

}  // namespace pawlora::gameserver::ConnectionStatusesHelper
