#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pawlora::gameserver {

/// A TCP connection that never blocks. Whatever goes wrong is thrown as a std::system_error.
class TcpSocket {
public:
    /// Begins to connect.
    TcpSocket(const std::string& host, std::uint16_t port);
    ~TcpSocket();

    /// Moves the connect on, and answers whether it has completed.
    bool PollConnect();
    /// Answers how many of the bytes the system took.
    std::size_t Send(std::string_view bytes);
    /// Some of the bytes that have arrived: empty when there are none, and nothing once the peer has closed.
    std::optional<std::string> Receive();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace pawlora::gameserver
