#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/client/wire/NetChunk.h"

namespace pawlora::gameserver {

class ILogger;
class NetMsgBase;

/// The protocol names encrypted modes, but this client never switches one on: every frame travels in plain.
enum class ENetCryptType { ENetCryptXOR = 0, ENetCryptAES = 18, ENetCryptNone = 22 };

enum ENetFlagsType : unsigned { ENetTestIn = 1, ENetTestOut = 2, ENetCryptIn = 4, ENetCryptOut = 8, ENetLast = 16 };

/// A record inside a frame: its fields in order, without a header.
template <class T>
concept INetStructure = requires(T record, NetMsgBase& msg) {
    record.R(msg);
    record.W(msg);
};

/// Builds outgoing frames and takes incoming ones apart. A frame is its whole length (int32), a message id (int32) and
/// the message's fields, and is sent as `msg.WI(IGM_PING).WI(0).WI(0).A()`. Readers throw a WireError at the end of
/// the received bytes.
class NetMsgBase {
public:
    explicit NetMsgBase(ILogger& logger) : _logger(logger) {}

    NetMsgBase& WI(std::int32_t value) { return Put(value); }
    NetMsgBase& WUI(std::uint32_t value) { return Put(value); }
    NetMsgBase& WS(std::int16_t value) { return Put(value); }
    NetMsgBase& WUS(std::uint16_t value) { return Put(value); }
    NetMsgBase& WBI(std::int64_t value) { return Put(value); }
    NetMsgBase& WBUI(std::uint64_t value) { return Put(value); }
    NetMsgBase& WF(float value) { return Put(value); }
    NetMsgBase& WU(std::uint8_t value) { return Put(value); }
    NetMsgBase& WC(char value) { return Put(value); }
    /// One bit.
    NetMsgBase& Wb(bool bit);
    /// UTF-8 text: a count that includes the terminating zero, or 0 alone for the empty text.
    NetMsgBase& WT(std::string_view text);
    /// A count and that many bytes.
    NetMsgBase& WNPair(std::string_view block);
    NetMsgBase& W(const INetStructure auto& record) { return record.W(*this); }

    std::int32_t RI() { return Take<std::int32_t>(); }
    std::uint32_t RUI() { return Take<std::uint32_t>(); }
    std::int16_t RS() { return Take<std::int16_t>(); }
    std::uint16_t RUS() { return Take<std::uint16_t>(); }
    std::int64_t RBI() { return Take<std::int64_t>(); }
    float RF() { return Take<float>(); }
    std::uint8_t RU() { return Take<std::uint8_t>(); }
    char RC() { return Take<char>(); }
    bool Rb();
    std::string RT();
    /// A block of another length gives nothing, and its bytes stay unread.
    std::optional<std::string> RNPair(std::int32_t expectedLength);
    void R(INetStructure auto& record) { record.R(*this); }

    /// Finishes the outgoing frame and hands it to OutChunkReady.
    void A();
    /// Hands one complete incoming frame, if there is one, to InChunkReady, positioned at the frame's length.
    /// Throws a WireError for a length that no frame can have: the stream cannot be followed past it.
    bool Parse();
    /// Empties both buffers.
    void Reset();

    void SetCryptMethod(ENetCryptType type);

    NetChunk out_chunk;
    NetChunk in_chunk;
    std::function<void(NetMsgBase&)> OutChunkReady;
    std::function<void(NetMsgBase&)> InChunkReady;
    unsigned flags = ENetLast;
    ENetCryptType crypt_method = ENetCryptType::ENetCryptNone;

private:
    NetMsgBase& Put(auto number) {
        FlushBits();
        ReserveLength();
        out_chunk.Write(number);
        return *this;
    }

    template <class Number>
    Number Take() {
        in_chunk.Reset();
        return in_chunk.Read<Number>();
    }

    void FlushBits();
    void ReserveLength();
    std::optional<std::size_t> CompleteFrameLength();

    ILogger& _logger;
};

}  // namespace pawlora::gameserver
