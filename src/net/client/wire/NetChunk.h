#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace pawlora::gameserver {

/// Bytes from the peer that cannot be what they claim to be.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The largest frame that is taken from the wire, before and after inflating.
inline constexpr std::size_t MaxFrameSize = 16 << 20;

/// A growable byte stream of little-endian numbers, read and written at one position.
class NetChunk {
    static_assert(std::endian::native == std::endian::little, "numbers are copied to the wire as they lie in memory");

public:
    NetChunk() = default;
    explicit NetChunk(std::string bytes) : _bytes(std::move(bytes)) {}

    std::string_view Bytes() const { return _bytes; }
    std::size_t Length() const { return _bytes.size(); }
    std::size_t Remaining() const { return _bytes.size() - _position; }
    std::size_t Position() const { return _position; }
    void Seek(std::size_t position);
    /// Cuts the stream short, or pads it with zeros.
    void SetLength(std::size_t length);
    char& operator[](std::size_t offset) { return _bytes.at(offset); }

    /// The view lasts until the next change. Throws a WireError when fewer bytes are left.
    std::string_view ReadBytes(std::size_t count);
    void WriteBytes(std::string_view bytes);

    template <class Number>
    requires std::is_arithmetic_v<Number> Number Read() {
        Number number;
        std::memcpy(&number, ReadBytes(sizeof number).data(), sizeof number);
        return number;
    }

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Write(Number number) { WriteBytes({reinterpret_cast<const char*>(&number), sizeof number}); }

    /// Adds received bytes at the end and leaves the position alone.
    void Append(std::string_view bytes) { _bytes += bytes; }
    /// Forgets the bytes before the position.
    void DropConsumed();

    /// Replaces the zlib stream that the chunk holds by what it inflates to, and seeks to 0. Throws a WireError.
    void Uncompress();

    /// Forgets the cached bits.
    void Reset() { bits_count = 0; }

    /// Single bits travel eight to a byte; these are the ones not yet written, or not yet read.
    std::array<bool, 8> bits{};
    unsigned bits_count = 0;

private:
    std::string _bytes;
    std::size_t _position = 0;
};

}  // namespace pawlora::gameserver
