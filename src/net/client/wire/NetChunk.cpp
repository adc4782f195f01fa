#include "net/client/wire/NetChunk.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace pawlora::gameserver {

void NetChunk::Seek(std::size_t position) {
    _position = std::min(position, _bytes.size());
}

void NetChunk::SetLength(std::size_t length) {
    _bytes.resize(length);
    Seek(_position);
}

std::string_view NetChunk::ReadBytes(std::size_t count) {
    if (count > Remaining()) throw WireError("Unable to read beyond the end of the stream.");
    _position += count;
    return Bytes().substr(_position - count, count);
}

void NetChunk::WriteBytes(std::string_view bytes) {
    _bytes.replace(_position, bytes.size(), bytes);
    _position += bytes.size();
}

void NetChunk::DropConsumed() {
    _bytes.erase(0, _position);
    _position = 0;
}

void NetChunk::Uncompress() {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw WireError("Cannot start inflating.");
    const std::unique_ptr<z_stream, int (*)(z_stream*)> cleanUp(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(_bytes.data());
    stream.avail_in = static_cast<uInt>(_bytes.size());

    std::string inflated;
    for (int result = Z_OK; result != Z_STREAM_END;) {
        char block[16384];
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) throw WireError("The compressed data are damaged.");
        inflated.append(block, sizeof block - stream.avail_out);
        if (inflated.size() > MaxFrameSize) throw WireError("The compressed data inflate to more than a frame.");
    }
    _bytes = std::move(inflated);
    _position = 0;
}

}  // namespace pawlora::gameserver
