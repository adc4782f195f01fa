#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pawlora {

/// The bytes of a text such as "08000000 06000000".
std::string Hex(std::string_view digits);

/// The server's end of a loopback connection, with no notion of the protocol. What it waits for must come within a few
/// seconds, or it throws.
class Peer {
public:
    /// Port 0 takes a free one.
    explicit Peer(std::uint16_t port = 0);
    Peer(const Peer&) = delete;
    ~Peer();

    std::string Port() const { return std::to_string(_port); }
    /// The port as the wire has it.
    std::string PortBytes() const { return {static_cast<char>(_port & 0xff), static_cast<char>(_port >> 8)}; }

    /// Takes the next client in the place of the present one.
    void Accept();
    void HangUp();
    void StopListening();
    void Send(std::string_view bytes);
    std::string Receive(std::size_t count);
    /// Whether nothing arrives for several of the client's passes.
    bool IsQuiet();

private:
    int _listener;
    int _client = -1;
    std::uint16_t _port = 0;
};

}  // namespace pawlora
