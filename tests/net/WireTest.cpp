/*
 * Pins the byte layout of messages, the cutting of a received stream into frames, the size limit
 * on inflated data and the byte order of addresses.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "net/Peer.h"
#include "net/client/support/Logger.h"
#include "net/client/wire/NetMsgBase.h"
#include "net/client/wire/Tickets.h"

namespace pawlora::gameserver {
namespace {

struct WireTest : testing::Test {
    Logger logger;
    NetMsgBase msg{logger};
};

TEST_F(WireTest, EveryKindOfFieldHasItsBytesAndReadsBack) {
    const std::string frame =
        Hex("2b000000 63000000 05 feff 0000803f 00000000 03000000 c3a900 02000000 0102 ffffffffffffffff 41");
    // Flags written in a row share one byte: true, false, true gives 05. A text's length counts
    // its closing zero, so "é" takes 3 bytes, while an empty text is a bare zero length.
    msg.WI(99).Wb(true).Wb(false).Wb(true).WS(-2).WF(1).WT("").WT("é").WNPair("\1\2").WBI(-1).WC('A').A();
    EXPECT_EQ(msg.out_chunk.Bytes().substr(4), frame.substr(4));
    EXPECT_EQ(msg.out_chunk.Read<int>(), std::ssize(frame));

    msg.in_chunk.Append(frame.substr(8));
    EXPECT_TRUE(msg.Rb());
    EXPECT_FALSE(msg.Rb());
    EXPECT_EQ(msg.RS(), -2);
    EXPECT_EQ(msg.RF(), 1);
    EXPECT_EQ(msg.RT(), "");
    EXPECT_EQ(msg.RT(), "é");
    EXPECT_EQ(msg.RNPair(2), "\1\2");
    EXPECT_EQ(msg.RBI(), -1);
    EXPECT_EQ(msg.RC(), 'A');
    EXPECT_THROW(msg.RU(), WireError);
}

TEST_F(WireTest, FramesAreFoundHoweverTheyArriveAndWhateverTheHandlerReads) {
    const std::string stream = Hex("0c000000 01000000 aabbccdd  08000000 02000000  09000000 03000000 ff");
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        std::vector<int> ids;
        // The handler leaves aabbccdd and ff unread, so Parse itself has to step over them to the
        // next frame. It is set anew in each round because it refers to that round's ids.
        msg.InChunkReady = [&](NetMsgBase& frame) {
            frame.RI();
            ids.push_back(frame.RI());
        };
        for (std::size_t offset = 0; offset < stream.size(); offset += piece) {
            msg.in_chunk.Append(stream.substr(offset, piece));
            while (msg.Parse()) continue;
        }
        EXPECT_EQ(ids, (std::vector{1, 2, 3})) << piece;
        EXPECT_EQ(msg.in_chunk.Length(), 0u);
    }
}

TEST_F(WireTest, InflatingStopsAtTheSizeOfAFrame) {
    const std::string zeros(MaxFrameSize + 1, '\0');
    std::string stream(compressBound(zeros.size()), '\0');
    uLongf size = stream.size();
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(zeros.data()),
              zeros.size(), 1);
    // compress2 has set size to the bytes it wrote, and these inflate to one byte over the limit.
    EXPECT_THROW(NetChunk(stream.substr(0, size)).Uncompress(), WireError);
    EXPECT_THROW(NetChunk(stream.substr(0, 100)).Uncompress(), WireError);
}

TEST(Addresses, HaveTheirFirstOctetInTheLowByte) {
    // The octet 10 is 0x0A in the low byte and 7 is 0x07 in the high one. A host with only three
    // octets gives no address.
    EXPECT_EQ(AddressFromHost("host-10.0.0.7.example"), 0x0700000Au);
    EXPECT_EQ(AddressFromHost("10.0.7.example"), std::nullopt);
    EXPECT_EQ(HostFromAddress(0x0A01A8C0), "192.168.1.10");
}

}  // namespace
}  // namespace pawlora::gameserver
