// The game-server client against a bare socket. All frames are written out by hand, not by our own codec.
#include <gmock/gmock.h>

#include <atomic>
#include <random>

#include "net/Peer.h"
#include "net/client/SocialClientWrapper.h"
#include "net/client/support/Logger.h"

namespace pawlora::gameserver {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

// A frame opens with two little-endian integers, its whole length and its type. Here 0x14 is 20
// bytes, type 1.
const std::string Connect = Hex("14000000 01000000 00000000 01010001 00000000");
// 12 + 32 + 4 + 64 = 112 bytes, which is 0x70. Each run of k follows its own length.
const std::string Accept =
    Hex("70000000 02000000 20000000") + std::string(32, 'k') + Hex("40000000") + std::string(64, 'k');
const std::string Session =
    Hex("2c000000 0c000000 01000000 2a000000 2a000000 00000000 00000000 00000000 00000000 03000000 00000000");
const std::string RegistrationEnd = Hex("08000000 0d000000");
// 0x0002bf20 is 180000, the milliseconds that Init passes in.
const std::string Timeout180s = Hex("10000000 13000000 20bf020000000000");
const std::string Ping = Hex("10000000 05000000 00000000 00000000");
const std::string Disconnect = Hex("08000000 06000000");
// A text is its length and then its bytes, with the closing zero counted: 2 for "a", 3 for "{}".
// The frame is 8 + 6 + 7 = 21 bytes, 0x15.
const std::string LogicMessage = Hex("15000000 0f000000 02000000 6100 03000000 7b7d00");  // "a", "{}"
constexpr std::size_t AccessSize = 42;

struct RecordingLogger : ILogger {
    void Log(std::string_view line) override { Lines.SetValue(Lines.Value().append(line)); }
    ThreadSafeValue<std::string> Lines;
};

struct ClientTest : testing::Test {
    ClientTest() {
        client->OnConnectionStatusChanged.Subscribe(listener, [this](const ConnectionStatusArgs& args) {
            // Keeps what follows "STATUS_" and adds the reason, if there is one: a disconnect with
            // the reason "!" is heard as "DISCONNECTED!".
            const std::string_view name = ConnectionStatusesHelper::NameOf(args.Status);
            heard.push_back(std::string(name.substr(name.find("STATUS_") + 7)) + args.Reason.value_or(""));
        });
        client->OnLogicMessageReceived.Subscribe(
            listener, [this](const LogicMsgArgs& message) { heard.push_back(message.MessageId + message.Data); });
    }

    void Init(const std::string& ports, bool reconnectable = false) {
        client->Init({"127.0.0.1", ports, 42, 42, "", "s1d", 7, reconnectable, 180'000});
        ASSERT_EQ(Next(), "CONNECTING");
    }

    /// The next event, pumped as the game does.
    std::string Next() {
        // Events reach the listeners from ProcessMessageQueue, on the test's thread. After five
        // seconds it returns "nothing", so a missing event fails the comparison and does not hang
        // the test.
        for (const auto deadline = steady_clock::now() + 5s; heard.empty(); std::this_thread::sleep_for(1ms)) {
            if (steady_clock::now() > deadline) return "nothing";
            client->ProcessMessageQueue();
        }
        // A second event in the same pump is an error too. This is how the tests notice a status
        // that is given twice.
        EXPECT_EQ(heard.size(), 1u);
        return std::exchange(heard, {}).front();
    }

    /// Answers the client's ticket.
    std::string Greet(Peer& server) {
        server.Accept();
        EXPECT_EQ(server.Receive(Connect.size()), Connect);
        server.Send(Accept);
        // Handed back unchecked, as its ticket and port differ between tests.
        return server.Receive(AccessSize);
    }

    void Admit(Peer& server) {
        server.Send(Session + RegistrationEnd);
        EXPECT_EQ(server.Receive(Timeout180s.size()), Timeout180s);
        EXPECT_EQ(Next(), "READY");
    }

    void LogIn(bool reconnectable = false) {
        Init(peer.Port(), reconnectable);
        Greet(peer);
        Admit(peer);
    }

    /// Moves the client's clock on, a second at a time, with or without the game making frames.
    void Pass(std::chrono::seconds time, bool withFrames = true) {
        // Moving in single seconds lets the game make a frame in between. In one jump the client
        // would see a long gap without frames, during which it rests.
        for (; time > 0s; --time) {
            ++secondsAhead;
            if (withFrames) client->ProcessMessageQueue();
        }
        AwaitPasses();
    }

    /// Until the client's thread has seen the new time, however busy the machine is. Every timer reads the clock in
    /// every pass, so this many readings are more than two passes make.
    void AwaitPasses() {
        const int enough = clockReadings + 16;
        const auto deadline = steady_clock::now() + 5s;
        while (clockReadings < enough && steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    }

    // Called from the client's thread as well as read by the test, so both counters are atomic.
    // The offset is added to the real clock, which goes on running.
    Instant Now() {
        ++clockReadings;
        return steady_clock::now() + std::chrono::seconds(secondsAhead);
    }

    Peer peer;
    RecordingLogger logger;
    std::atomic<int> secondsAhead = 0;
    std::atomic<int> clockReadings = 0;
    // Declared after the logger and the counters, which its thread uses, so that it is destroyed
    // before them.
    std::optional<SocialClientWrapper> client{std::in_place, logger, [this] { return Now(); }};
    engine::Lifetime listener;
    std::vector<std::string> heard;
};

TEST_F(ClientTest, ShakesHandsTalksAndSaysGoodbye) {
    Init(peer.Port());
    // The access frame: 0x2a is its length of 42, 73316400 is "s1d" with its zero, 07 is the
    // ticket, and the address and port of the server come last.
    EXPECT_EQ(Greet(peer),
              Hex("2a000000 07000000 2a000000 2a000000 00000000 04000000 73316400 07000000 00000000 7f000001") +
                  peer.PortBytes());
    Admit(peer);

    client->SendLogicMessage("a", "{}");
    EXPECT_EQ(peer.Receive(LogicMessage.size()), LogicMessage);

    client->Disconnect();
    EXPECT_EQ(peer.Receive(Disconnect.size()), Disconnect);
    EXPECT_EQ(Next(), "DISCONNECTED");
    // The log tells the size of the frame, but the session text must not appear in it.
    EXPECT_THAT(logger.Lines.Value(), AllOf(testing::HasSubstr("IGM_ACCESS size: 42"), Not(testing::HasSubstr("s1d"))));
}

TEST_F(ClientTest, UnpacksCompressedFramesAndSurvivesDamagedAndUnknownOnes) {
    LogIn();
    // A zlib stream of one stored block: header, length and its complement, the frame, its Adler-32.
    const std::string stream = Hex("7801 01 1500 eaff") + LogicMessage + Hex("08d00183");
    // 20 bytes of header and 32 of stream make 52, 0x34. The stream is 7 + 21 + 4 bytes.
    peer.Send(Hex("34000000 0e000000 00000000 20000000 20000000") + stream);
    EXPECT_EQ(Next(), "a{}");

    // Four frames to be passed over: a stream cut off after its header, a huge length with no
    // data, an unknown type, and a dialog that does not end the connection. The message behind
    // them arrives only if the client stays in step with the frame lengths.
    peer.Send(Hex("16000000 0e000000 00000000 02000000 02000000 7801") +
              Hex("14000000 0e000000 00000000 ffffff7f ffffff7f") + Hex("09000000 63000000 00") +
              Hex("14000000 0b000000 04000000 00000000 00000000") + LogicMessage);
    EXPECT_EQ(Next(), "a{}");
}

TEST_F(ClientTest, EveryWayOfEndingGivesOneStatus) {
    // A sign after the status is the reason sent by the server. The lengths that no frame has are
    // 0, -1 and the largest int; those that no text has are the largest int and -2.
    const std::pair<const char*, const char*> endings[] = {
        {"", "DISCONNECTED"},                                                    // the socket closes
        {"08000000 06000000", "DISCONNECTED"},                                   // DISCONNECT
        {"0e000000 08000000 02000000 2100", "DISCONNECTED!"},                    // CONNECTION_CLOSE
        {"16000000 0b000000 84000000 02000000 3f00 00000000", "DISCONNECTED?"},  // a dialog that ends it
        {"0e000000 09000000 02000000 2100", "DISCONNECTED"},                     // a rejection, too late to count
        {"00000000 05000000", "DISCONNECTED"},                                   // lengths that no frame has
        {"ffffffff 05000000", "DISCONNECTED"},
        {"ffffff7f 05000000", "DISCONNECTED"},
        {"0c000000 0f000000 ffffff7f", "DISCONNECTED"},  // lengths that no text has
        {"0c000000 0f000000 feffffff", "DISCONNECTED"},
    };
    for (const auto& [bytes, status] : endings) {
        SCOPED_TRACE(bytes);
        // The same client and peer serve all the cases, so each ending must also leave the client
        // able to connect again.
        LogIn();
        if (*bytes) {
            peer.Send(Hex(bytes));
        } else {
            peer.HangUp();
        }
        EXPECT_EQ(Next(), status);
    }
}

TEST_F(ClientTest, RandomFramesNeverBringItDown) {
    // A fixed seed, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 20; ++round) {
        LogIn();
        std::string frames;
        for (int frame = 0; frame < 20; ++frame) {
            // At most 39, so the whole length of 47 fits in the first byte. The lengths are right
            // and the contents random, which keeps the frames in step. Types go up to 17, one
            // short of the transfer frame's 0x12.
            const char size = static_cast<char>(random() % 40);
            frames += std::string{static_cast<char>(size + 8), 0, 0, 0, static_cast<char>(random() % 18), 0, 0, 0};
            // Three bytes in four are zero, so that many length fields come out small enough to be
            // read further.
            for (int byte = 0; byte < size; ++byte) frames += static_cast<char>(random() % 4 ? 0 : random());
        }
        peer.Send(frames + Disconnect);
        std::string event = Next();
        while (!event.starts_with("DISCONNECTED") && event != "nothing") event = Next();
        ASSERT_NE(event, "nothing");
    }
}

TEST_F(ClientTest, ARefusedTicketIsBadCredentialsAndNothingMore) {
    Init(peer.Port());
    Greet(peer);
    peer.Send(Hex("0e000000 09000000 02000000 2100"));
    peer.HangUp();
    EXPECT_EQ(Next(), "DISCONNECTED_BAD_CREDENTIALS!");
    // Expects CONNECTING as its next event, so a second status from the hang-up would show here.
    LogIn();
}

TEST_F(ClientTest, TriesThePortsInTurnAndNextTimeStartsWithTheOneThatWorked) {
    Peer gone;
    gone.StopListening();
    // An entry that is no number, a port where nobody listens and a space before the last are all
    // passed over.
    Init("junk," + gone.Port() + ", " + peer.Port());
    Greet(peer);
    Admit(peer);

    Peer other;
    // The new Init says goodbye on the open connection without giving a status, and goes to the
    // port that worked although it is second in the list.
    Init(other.Port() + "," + peer.Port());
    EXPECT_EQ(peer.Receive(Disconnect.size()), Disconnect);
    Greet(peer);
    // Once a socket has opened, the other ports are out of the question.
    peer.HangUp();
    EXPECT_EQ(Next(), "DISCONNECTED");

    // With no ports to try, the attempt still begins with CONNECTING and then ends.
    Init("");
    EXPECT_EQ(Next(), "DISCONNECTED");
}

TEST_F(ClientTest, FindsAServerByItsName) {
    client->Init({"localhost", peer.Port(), 42, 42, "", "s1d", 7, false, 180'000});
    ASSERT_EQ(Next(), "CONNECTING");
    Greet(peer);
    Admit(peer);
}

TEST_F(ClientTest, MovesToTheServerThatItIsSentTo) {
    LogIn();
    Peer other;
    // The lengths in the frame below are written for five digits: 0x22 for the whole and 06 for
    // the port with its zero.
    ASSERT_EQ(other.Port().size(), 5u);
    peer.Send(Hex("22000000 12000000 2a000000 7f000001 06000000") + other.Port() + Hex("00 09000000 00000000"));
    EXPECT_EQ(Next(), "CONNECTING_TRANSFER");
    // The ticket is now the 9 that came with the transfer, not the 7 from Init.
    EXPECT_THAT(Greet(other), testing::EndsWith(Hex("09000000 00000000 7f000001") + other.PortBytes()));
    Admit(other);
}

TEST_F(ClientTest, AReconnectableConnectionTriesThreeTimesWithThePaddedHandshake) {
    LogIn(true);
    std::string events;
    client->OnReconnectionBegin.Subscribe(listener, [&] { events += "begin "; });
    client->OnReconnectionTimeout.Subscribe(listener, [&] { events += "timeout "; });
    client->OnDisconnect.Subscribe(listener, [&] { events += "disconnect "; });

    for (int attempt = 0; attempt < 3; ++attempt) {
        peer.HangUp();
        peer.Accept();
        // 10021 is 0x2725. The frame holds a text of 0x2711 = 10001 bytes between 16 bytes in
        // front and 4 behind. It is sent both before and after the connect frame.
        const std::string filler = peer.Receive(10'021);
        EXPECT_THAT(filler, testing::StartsWith(Hex("25270000 0b000000 00000000 11270000")));
        EXPECT_EQ(peer.Receive(Connect.size() + filler.size()), Connect + filler);
        // The status is given once for all three attempts.
        if (attempt == 0) {
            EXPECT_EQ(Next(), "RECONNECTING");
        }
    }
    peer.HangUp();
    EXPECT_EQ(Next(), "DISCONNECTED");
    // Running out of attempts is reported as a timeout, and OnDisconnect stays silent.
    EXPECT_EQ(events, "begin timeout ");
}

TEST_F(ClientTest, PingsOneAtATimeAndGivesUpOnASilentServer) {
    LogIn();
    Pass(10s);
    EXPECT_TRUE(peer.IsQuiet());
    Pass(3s);
    EXPECT_EQ(peer.Receive(Ping.size()), Ping);
    // The first ping has not been answered, so no second one may follow it.
    Pass(13s);
    EXPECT_TRUE(peer.IsQuiet());

    // The answer allows the next ping. The message behind it is there to be waited for, which
    // shows that the client has read the answer before the clock moves on.
    peer.Send(Ping + LogicMessage);
    EXPECT_EQ(Next(), "a{}");
    Pass(13s);
    EXPECT_EQ(peer.Receive(Ping.size()), Ping);
    // The 180 seconds from Init, with nothing from the server.
    Pass(180s);
    EXPECT_EQ(Next(), "DISCONNECTED");
}

TEST_F(ClientTest, RestsWhileTheGameMakesNoFrames) {
    LogIn();
    Pass(6s, false);
    EXPECT_TRUE(peer.IsQuiet());
    // The message is held back while there are no frames and goes out once they start again.
    client->SendLogicMessage("a", "{}");
    EXPECT_TRUE(peer.IsQuiet());
    Pass(2s);
    EXPECT_EQ(peer.Receive(LogicMessage.size()), LogicMessage);
}

TEST_F(ClientTest, EndsAtOnceEvenWhenThePeerTakesNoBytes) {
    LogIn();
    // 16 messages of a mebibyte each to a peer that does not read, so that sending gets stuck.
    for (int message = 0; message < 16; ++message) client->SendLogicMessage("a", std::string(1 << 20, 'x'));
    // Gives the client's thread time to get into that state before it is told to end.
    std::this_thread::sleep_for(50ms);
    const auto start = steady_clock::now();
    client.reset();
    EXPECT_LT(steady_clock::now() - start, 1s);
}

}  // namespace
}  // namespace pawlora::gameserver
