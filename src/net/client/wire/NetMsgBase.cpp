/*
 * Writes typed fields into an outgoing frame and cuts the received byte stream back into frames
 * and fields. Writers reserve room for the length at the start of a frame, and A fills it in once
 * the size is known. Received bytes are appended to in_chunk, and Parse then passes on one frame
 * per call. Single bits are cached in the chunk on both sides, and reading or writing a number
 * ends the current group of bits.
 */
#include "net/client/wire/NetMsgBase.h"

#include <fmt/format.h>

#include "net/client/support/Logger.h"
#include "net/client/wire/NetMsg.h"

namespace pawlora::gameserver {
namespace {

// The length and the message id, four bytes each: the shortest frame that CompleteFrameLength
// accepts.
constexpr std::size_t HeaderSize = 8;

// Refuses a negative count before the cast, which would turn -1 into an enormous size.
std::size_t AsCount(std::int32_t count) {
    if (count < 0) throw WireError(fmt::format("A field claims a length of {}.", count));
    return static_cast<std::size_t>(count);
}

}  // namespace

NetMsgBase& NetMsgBase::Wb(bool bit) {
    out_chunk.bits[out_chunk.bits_count++] = bit;
    if (out_chunk.bits_count == out_chunk.bits.size()) FlushBits();
    return *this;
}

// "hi" becomes the count 3, the two letters and a zero byte. WI has to come first: it flushes
// cached bits and reserves the length, which WriteBytes does not do.
NetMsgBase& NetMsgBase::WT(std::string_view text) {
    if (text.empty()) return WI(0);
    WI(static_cast<std::int32_t>(text.size() + 1));
    out_chunk.WriteBytes(text);
    return WU(0);
}

NetMsgBase& NetMsgBase::WNPair(std::string_view block) {
    WI(static_cast<std::int32_t>(block.size()));
    out_chunk.WriteBytes(block);
    return *this;
}

void NetMsgBase::FlushBits() {
    if (out_chunk.bits_count == 0) return;
    // The count must be cleared before WU, because WU runs FlushBits again through Put and would
    // otherwise recurse without end.
    out_chunk.Reset();
    std::uint8_t byte = 0;
    // The first bit written becomes the lowest: true, false, true and five times false give 5.
    for (std::size_t bit = 0; bit < out_chunk.bits.size(); ++bit) byte |= out_chunk.bits[bit] << bit;
    WU(byte);
}

// Position 0 means that a frame is just beginning. The four zero bytes hold the place of the
// length until A overwrites them, so the first field lands at offset 4.
void NetMsgBase::ReserveLength() {
    if (out_chunk.Position() == 0) out_chunk.Write<std::int32_t>(0);
}

bool NetMsgBase::Rb() {
    if (in_chunk.bits_count == 0) {
        const std::uint8_t byte = RU();
        for (std::size_t bit = 0; bit < in_chunk.bits.size(); ++bit) in_chunk.bits[bit] = byte >> bit & 1;
        in_chunk.bits_count = in_chunk.bits.size();
    }
    // bits_count is the number of unread bits, so 8 picks index 0 and 1 picks index 7, the order
    // in which Wb stored them.
    return in_chunk.bits[in_chunk.bits.size() - in_chunk.bits_count--];
}

std::string NetMsgBase::RT() {
    const std::size_t count = AsCount(RI());
    if (count == 0) return {};
    std::string text(in_chunk.ReadBytes(count - 1));
    // The count covers the terminating zero, which is skipped here. A text at the very end of the
    // bytes may lack it.
    if (in_chunk.Remaining() > 0) RU();
    return text;
}

std::optional<std::string> NetMsgBase::RNPair(std::int32_t expectedLength) {
    if (RI() != expectedLength) return std::nullopt;
    return std::string(in_chunk.ReadBytes(AsCount(expectedLength)));
}

void NetMsgBase::A() {
    FlushBits();
    const std::size_t length = out_chunk.Position();
    if (length == 0) return;

    // The chunk is reused from frame to frame, so the tail of a longer earlier frame has to be cut
    // off.
    out_chunk.SetLength(length);
    out_chunk.Seek(0);
    out_chunk.Write(static_cast<std::int32_t>(length));
    if (auto name = NetMsg::NameOf(out_chunk.Read<std::int32_t>())) {
        _logger.Log(fmt::format("{} {} size: {}", "-----> ", *name, length));
    }
    out_chunk.Seek(0);
    if (OutChunkReady) OutChunkReady(*this);
}

bool NetMsgBase::Parse() {
    const std::size_t start = in_chunk.Position();
    const std::optional<std::size_t> length = CompleteFrameLength();
    if (length) {
        if (InChunkReady) InChunkReady(*this);
        // The next frame is found from the claimed length, however much the handler read. The
        // handler must therefore leave the bytes of in_chunk where they are.
        in_chunk.Seek(start + *length);
    }
    // Consumed bytes are dropped only when no complete frame was found or nothing is left, not
    // after each frame of a batch. A partial frame moves to the front and waits for more bytes.
    if (!length || in_chunk.Remaining() == 0) in_chunk.DropConsumed();
    in_chunk.Reset();
    return length.has_value();
}

std::optional<std::size_t> NetMsgBase::CompleteFrameLength() {
    if (in_chunk.Remaining() < sizeof(std::int32_t)) return std::nullopt;
    const std::size_t start = in_chunk.Position();
    const std::size_t length = AsCount(in_chunk.Read<std::int32_t>());
    // The length is only peeked at, so the handler, or the next attempt, starts at the frame's
    // first byte.
    in_chunk.Seek(start);
    // Checked before asking whether the frame is complete, so that an impossible length fails at
    // once instead of waiting for bytes.
    if (length < HeaderSize || length > MaxFrameSize) {
        throw WireError(fmt::format("A frame claims a length of {}.", length));
    }
    if (in_chunk.Remaining() < length) return std::nullopt;
    return length;
}

void NetMsgBase::Reset() {
    out_chunk = {};
    in_chunk = {};
}

void NetMsgBase::SetCryptMethod(ENetCryptType type) {
    crypt_method = type;
    if (type != ENetCryptType::ENetCryptNone) flags |= ENetCryptIn | ENetCryptOut;
}

}  // namespace pawlora::gameserver
