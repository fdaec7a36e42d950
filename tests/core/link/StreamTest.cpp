// Stream links: the receive thread, both framings, the pause gate, the command-connection table
// and stops that race the thread.
#include "LinkFixture.h"

#include <CommandConnections.h>
#include <LinkBytes.h>
#include <QorProtocolInstance.h>
#include <zentnetsdk/ZentNetSDKErrors.h>
#include <zrt/ZrtSystem.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr std::uint32_t kCmdLive = 0x30000;      // raw
constexpr std::uint32_t kCmdAlarm = 0x30400;     // framed in the link's own area
constexpr std::uint32_t kCmdPlayback = 0x30101;  // framed in the large buffer

struct Event {
    std::uint32_t status;
    Bytes data;
};

// Collects what a link delivers; its callback returns `answer`.
struct Sink {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<Event> events;
    std::atomic<bool> closed{false};
    std::atomic<int> afterClose{0};
    int answer = 0;

    static int Callback(void* context, std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
        auto* s = static_cast<Sink*>(context);
        if (s->closed.load()) ++s->afterClose;
        std::lock_guard<std::mutex> guard(s->lock);
        s->events.push_back({status, Bytes(buffer, buffer + length)});
        s->changed.notify_all();
        return s->answer;
    }
    // Waits until pred(events) holds, at most ms.
    template <typename Pred>
    bool WaitFor(Pred pred, int ms = 3000) {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::milliseconds(ms), [&] { return pred(events); });
    }
    std::size_t DataBytes() {
        std::lock_guard<std::mutex> guard(lock);
        std::size_t n = 0;
        for (const Event& e : events) n += e.status == 0 ? e.data.size() : 0;
        return n;
    }
};

Bytes Piece(std::uint32_t dataLength, std::uint8_t fill) {
    Bytes p;
    PutBe32(p, dataLength + 4);
    p.insert(p.end(), dataLength, fill);
    return p;
}

std::int32_t Open(const LinkParam& p, Sink& sink) {
    std::int32_t handle = -1;
    EXPECT_EQ(OpenCommandConnection(&p, &Sink::Callback, &sink, &handle), 0) << SdkGetLastError();
    return handle;
}

}  // namespace

TEST_F(LinkTest, RawStreamStartsPausedAndEndsWithClose) {
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        c.Send(Bytes(1000, 0x5A));
        c.Recv(1, 500);  // the link sends nothing; give it time to hold the data back
    });
    Sink sink;
    const std::int32_t handle = Open(peer.Link(kCmdLive), sink);
    ZRT_Sleep(100);
    EXPECT_EQ(sink.DataBytes(), 0u) << "nothing before the owner resumes";
    EXPECT_EQ(PauseResumeRecv(handle, 1), 0);
    EXPECT_TRUE(
        sink.WaitFor([](auto& ev) { return !ev.empty() && ev.back().status == DUZ_AZU_ERR_SOCKET_CLOSED; }));
    EXPECT_EQ(sink.DataBytes(), 1000u);
    EXPECT_EQ(sink.events.back().data.size(), 0u);
    EXPECT_EQ(CloseCommandConnection(handle, true), 0);
    EXPECT_EQ(PauseResumeRecv(handle, 1), -1) << "a late call on a closed handle";
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
}

TEST_F(LinkTest, FramedPiecesWholeInPlaceAndOnlyStatus9AfterAFramingError) {
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        c.Send(Piece(1, 0x11));     // the smallest piece
        c.Send(Piece(1996, 0x22));  // longer than the own area: a buffer of its own
        const Bytes split = Piece(100, 0x33);
        c.Send(Bytes(split.begin(), split.begin() + 50));
        c.Recv(1, 400);  // a time-out in the middle of the piece
        c.Send(Bytes(split.begin() + 50, split.end()));
        c.Send(Piece(0, 0));  // length 4: the stream cannot be trusted from here
        c.Send(Piece(10, 0x44));
        c.Recv(1, 1000);
    });
    Sink sink;
    LinkParam p = peer.Link(kCmdAlarm);
    const std::int32_t handle = Open(p, sink);
    ASSERT_EQ(SetLinkRecvTimeOut(handle, 200), 0);
    ASSERT_EQ(PauseResumeRecv(handle, 1), 0);
    ASSERT_TRUE(sink.WaitFor([](auto& ev) {
        int nines = 0;
        for (const Event& e : ev) nines += e.status == DUZ_AZU_ERR_RECEIVE;
        return nines >= 3;
    }));
    EXPECT_EQ(CloseCommandConnection(handle, true), 0);

    std::vector<Event> data;
    bool sawTimeOut = false;
    std::size_t firstNine = sink.events.size();
    for (std::size_t i = 0; i < sink.events.size(); ++i) {
        const Event& e = sink.events[i];
        if (e.status == 0) data.push_back(e);
        if (e.status == DUZ_AZU_ERR_RECEIVE_TIMEOUT) sawTimeOut = true;
        if (e.status == DUZ_AZU_ERR_RECEIVE && firstNine == sink.events.size()) firstNine = i;
    }
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0].data, Piece(1, 0x11)) << "a whole piece, its length in front";
    EXPECT_EQ(data[1].data, Piece(1996, 0x22));
    EXPECT_EQ(data[2].data, Piece(100, 0x33)) << "completed where the time-out left it";
    EXPECT_TRUE(sawTimeOut);
    for (std::size_t i = firstNine; i < sink.events.size(); ++i) {
        EXPECT_EQ(sink.events[i].status, static_cast<std::uint32_t>(DUZ_AZU_ERR_RECEIVE));
        EXPECT_TRUE(sink.events[i].data.empty()) << "no data after a framing error";
    }
}

// Pieces that come together in one burst are read with the start of the next piece behind each,
// so every cut of the next prefix is a case: the whole prefix, part of it, or none when the
// stream pauses behind a piece or inside a prefix.
TEST_F(LinkTest, PiecesInABurstAndPrefixesCutAnywhereComeWholeInOrder) {
    const std::vector<Bytes> pieces = {Piece(1, 0x11),     Piece(65536, 0x22), Piece(3, 0x33),
                                       Piece(70000, 0x44), Piece(2000, 0x55),  Piece(7, 0x66),
                                       Piece(9, 0x77)};
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        Bytes burst;
        for (std::size_t i = 0; i < 4; ++i) burst.insert(burst.end(), pieces[i].begin(), pieces[i].end());
        burst.insert(burst.end(), pieces[4].begin(), pieces[4].begin() + 2);  // half a prefix
        c.Send(burst);
        c.Recv(1, 100);
        c.Send(Bytes(pieces[4].begin() + 2, pieces[4].end()));
        c.Recv(1, 100);
        c.Send(Bytes(pieces[5].begin(), pieces[5].begin() + 4));  // a prefix alone
        c.Recv(1, 100);
        Bytes rest(pieces[5].begin() + 4, pieces[5].end());
        rest.insert(rest.end(), pieces[6].begin(), pieces[6].end());
        c.Send(rest);
        c.Recv(1, 1000);
    });
    Sink sink;
    const std::int32_t handle = Open(peer.Link(kCmdPlayback), sink);
    ASSERT_EQ(SetLinkRecvTimeOut(handle, 2000), 0);
    ASSERT_EQ(PauseResumeRecv(handle, 1), 0);
    ASSERT_TRUE(sink.WaitFor([&](auto& ev) {
        std::size_t whole = 0;
        for (const Event& e : ev) whole += e.status == 0;
        return whole >= pieces.size();
    }));
    EXPECT_EQ(CloseCommandConnection(handle, true), 0);
    std::vector<Bytes> whole;
    for (const Event& e : sink.events) {
        EXPECT_EQ(e.status, 0u) << "no time-out or error within the wait";
        if (e.status == 0) whole.push_back(e.data);
    }
    EXPECT_EQ(whole, pieces);
}

TEST_F(LinkTest, LargeFramedPiecesAndTheLongestLength) {
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        c.Send(Piece(300 * 1024, 0x66));  // beyond the 256 KB buffer
        Bytes tooLong;
        PutBe32(tooLong, 0x700001);
        c.Send(tooLong);
        c.Recv(1, 1000);
    });
    Sink sink;
    sink.answer = 1;  // a framed link ends on an error once its callback says so
    const std::int32_t handle = Open(peer.Link(kCmdPlayback), sink);
    ASSERT_EQ(PauseResumeRecv(handle, 1), 0);
    ASSERT_TRUE(sink.WaitFor([](auto& ev) { return ev.size() >= 2; }));
    EXPECT_EQ(sink.events[0].status, 0u);
    EXPECT_EQ(sink.events[0].data, Piece(300 * 1024, 0x66));
    EXPECT_EQ(sink.events[1].status, static_cast<std::uint32_t>(DUZ_AZU_ERR_RECEIVE));
    ZRT_Sleep(50);
    EXPECT_EQ(sink.events.size(), 2u) << "the thread ended on the callback's answer";
    EXPECT_EQ(CloseCommandConnection(handle, true), 0);
}

TEST_F(LinkTest, PauseHoldsDeliveriesAndReturnsOnAStalledStream) {
    std::atomic<bool> more{false};
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        c.Send(Piece(8, 1));
        while (!more.load()) ZRT_Sleep(5);
        c.Send(Piece(8, 2));
        c.Recv(1, 1000);
    });
    Sink sink;
    const std::int32_t handle = Open(peer.Link(kCmdAlarm), sink);
    ASSERT_EQ(PauseResumeRecv(handle, 1), 0);
    ASSERT_TRUE(sink.WaitFor([](auto& ev) { return ev.size() == 1; }));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PauseResumeRecv(handle, 0), 0) << "the stream stalls: the pause must not wait for it";
    EXPECT_EQ(PauseResumeRecv(handle, 0), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    more = true;
    ZRT_Sleep(100);
    EXPECT_EQ(sink.DataBytes(), 12u) << "held while paused";
    EXPECT_EQ(PauseResumeRecv(handle, 1), 0);
    EXPECT_TRUE(sink.WaitFor([](auto& ev) { return ev.size() >= 2; }));
    EXPECT_EQ(CloseCommandConnection(handle, true), 0);
}

TEST_F(LinkTest, CommandHandlesRefuseBadAndLateCalls) {
    for (std::int32_t bad : {-1, -2, 0x20000, CommandHandle(5, 4095)}) {
        EXPECT_EQ(EnableRecvCallBack(bad, 1), -1);
        EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER));
    }
    CLoopbackPeer peer([&](CPeerConn& c, int) { c.WaitClosed(); }, 2);
    LinkParam p = peer.Link(kCmdAlarm);
    std::int32_t first = -1;
    std::int32_t second = -1;
    ASSERT_EQ(OpenCommandConnection(&p, nullptr, nullptr, &first), 0);
    ASSERT_EQ(OpenCommandConnection(&p, nullptr, nullptr, &second), 0);
    EXPECT_NE(first / 4096, second / 4096) << "each open takes the next row";
    EXPECT_EQ(CloseCommandConnection(first, false), 0);
    EXPECT_EQ(CloseCommandConnection(first, false), 0) << "a close without remove keeps the handle";
    EXPECT_EQ(CloseCommandConnection(first, true), 0);
    EXPECT_EQ(CloseCommandConnection(first, true), -1);
    EXPECT_EQ(StopLinkInConnection(second), 0);
    EXPECT_EQ(CloseCommandConnection(second, true), 0);
    EXPECT_EQ(OpenCommandConnectionCount(), 0);

    LinkParam refused = p;
    ZRT_MakeAddrByString(ZRT_AF_INET, "127.0.0.1", 1, &refused.deviceAddr);
    std::int32_t none = 5;
    EXPECT_EQ(OpenCommandConnection(&refused, nullptr, nullptr, &none), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_CONNECT));
    EXPECT_EQ(none, -1);
    EXPECT_EQ(OpenCommandConnectionCount(), 0);
}

TEST_F(LinkTest, CloseWakesACallWaitingOnTheSameHandle) {
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        c.RecvRequest();
        c.WaitClosed();  // never answers
    });
    LinkParam p = peer.Link(0x20000);
    std::int32_t handle = -1;
    ASSERT_EQ(OpenCommandConnection(&p, nullptr, nullptr, &handle), 0);
    std::atomic<int> result{1};
    std::atomic<bool> sent{false};
    std::thread caller([&] {
        RecvDesc recv;
        recv.waitMs = 20000;
        sent = true;
        result = SendCommandWithRecv(handle, 0x20000, nullptr, &recv);
    });
    while (!sent.load()) ZRT_Sleep(1);
    ZRT_Sleep(100);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(CloseCommandConnection(handle, true), 0);
    caller.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    EXPECT_EQ(result.load(), -1);
    EXPECT_EQ(SendCommandWithRecv(handle, 0x20000, nullptr, nullptr), -1);
    EXPECT_EQ(SdkGetLastError(), static_cast<std::uint32_t>(DUZ_AZU_ERR_PARAMETER)) << "a late call";
}

// Closes racing a busy receive thread, from outside and from inside its own callback: the close
// returns, the link is freed, and no callback starts once a close has returned.
TEST_F(LinkTest, CloseRacesTheReceiveThread) {
    constexpr int kRounds = 40;
    CLoopbackPeer peer(
        [&](CPeerConn& c, int) {
            const Bytes piece = Piece(500, 0x77);
            while (c.Send(piece)) {
            }
        },
        kRounds);
    for (int round = 0; round < kRounds; ++round) {
        struct Racer : Sink {
            std::int32_t handle = -1;
            std::atomic<bool> closeInside{false};
            std::atomic<int> innerCloses{0};
            static int Inner(void* context, std::uint8_t* b, std::uint32_t n, std::uint32_t st) {
                auto* r = static_cast<Racer*>(context);
                if (r->closeInside.exchange(false)) {
                    r->innerCloses += CloseCommandConnection(r->handle, true) == 0;
                    r->closed = true;
                }
                return Callback(context, b, n, st);
            }
        } racer;
        LinkParam p = peer.Link(round % 2 ? kCmdLive : kCmdAlarm);
        ASSERT_EQ(OpenCommandConnection(&p, &Racer::Inner, &racer, &racer.handle), 0);
        PauseResumeRecv(racer.handle, 1);
        ZRT_Sleep(static_cast<std::uint32_t>(round % 5));
        if (round % 4 == 3) {
            racer.closeInside = true;
            // Sanitizer builds on a loaded machine can take a while to deliver the first piece.
            for (int i = 0; i < 2000 && racer.innerCloses.load() == 0; ++i) ZRT_Sleep(5);
            EXPECT_EQ(racer.innerCloses.load(), 1);
            if (racer.innerCloses.load() == 0) CloseCommandConnection(racer.handle, true);
        } else {
            EXPECT_EQ(CloseCommandConnection(racer.handle, true), 0);
            racer.closed = true;
        }
        for (int i = 0; i < 2000 && OpenCommandConnectionCount() != 0; ++i) ZRT_Sleep(5);
        EXPECT_EQ(OpenCommandConnectionCount(), 0);
        const int late = racer.afterClose.load();
        ZRT_Sleep(2);
        EXPECT_EQ(racer.afterClose.load(), late);
        if (round % 4 != 3) {
            EXPECT_EQ(late, 0) << "no callback once the close returned";
        }
    }
}

// Receives that bring many pieces at once: the whole ones are handed on from where they lie, the
// one cut at the end of a receive moves to the front of the buffer, and one longer than the buffer
// takes its own; every piece comes whole and in order, however the receives cut the stream.
TEST_F(LinkTest, ManyPiecesAReceiveComeWholeInOrderWhereverTheReceivesCut) {
    std::vector<Bytes> pieces;
    for (std::uint8_t i = 0; i < 12; ++i) pieces.push_back(Piece(65536, i));
    pieces.push_back(Piece(1, 0x51));
    pieces.push_back(Piece(300 * 1024, 0x52));  // longer than the buffer
    for (std::uint8_t i = 0; i < 40; ++i) pieces.push_back(Piece(1000 + 997 * i, 0x60 + i));
    pieces.push_back(Piece(3, 0x53));
    Bytes stream;
    for (const Bytes& piece : pieces) stream.insert(stream.end(), piece.begin(), piece.end());
    for (const std::uint32_t step : {0u, 1001u, 70001u, 262147u, 600000u}) {
        SCOPED_TRACE(step);
        Sink sink;
        sink.answer = -1;  // ends the run at the close
        CLinkBytesInMemory bytes(stream, step);
        LinkParam p;
        p.command = kCmdPlayback;
        auto link = std::make_unique<CQorProtocolInstance>();
        ASSERT_EQ(link->ReceiveOver(p, bytes, &Sink::Callback, &sink), 0);
        std::vector<Bytes> whole;
        for (const Event& e : sink.events)
            if (e.status == 0) whole.push_back(e.data);
        EXPECT_EQ(whole, pieces);
        EXPECT_EQ(sink.events.back().status, static_cast<std::uint32_t>(DUZ_AZU_ERR_SOCKET_CLOSED));
    }
}

// The framing alone, over bytes that trickle in three at a time: every cut is a time-out in the
// middle of a prefix or a piece, and each piece still comes whole, in place, then the close.
TEST_F(LinkTest, FramingOverTrickledBytesResumesEveryCutPiece) {
    Bytes stream;
    for (const Bytes& piece : {Piece(1, 0x11), Piece(1996, 0x22), Piece(10, 0x33)})
        stream.insert(stream.end(), piece.begin(), piece.end());
    for (const std::uint32_t command : {kCmdAlarm, kCmdPlayback}) {
        SCOPED_TRACE(command);
        Sink sink;
        sink.answer = -1;  // ends the run at the close
        CLinkBytesInMemory bytes(stream, 3);
        LinkParam p;
        p.command = command;
        auto link = std::make_unique<CQorProtocolInstance>();
        ASSERT_EQ(link->ReceiveOver(p, bytes, &Sink::Callback, &sink), 0);
        std::vector<Bytes> whole;
        std::size_t timeOuts = 0;
        for (const Event& e : sink.events) {
            if (e.status == 0) whole.push_back(e.data);
            timeOuts += e.status == DUZ_AZU_ERR_RECEIVE_TIMEOUT;
        }
        ASSERT_EQ(whole.size(), 3u);
        EXPECT_EQ(whole[0], Piece(1, 0x11));
        EXPECT_EQ(whole[1], Piece(1996, 0x22));
        EXPECT_EQ(whole[2], Piece(10, 0x33));
        EXPECT_GT(timeOuts, 600u) << "every three bytes a cut";
        EXPECT_EQ(sink.events.back().status, static_cast<std::uint32_t>(DUZ_AZU_ERR_SOCKET_CLOSED));
    }
    // Raw: what each receive gave, as it came.
    Sink sink;
    sink.answer = -1;
    CLinkBytesInMemory bytes(stream, 0);
    LinkParam p;
    p.command = kCmdLive;
    auto link = std::make_unique<CQorProtocolInstance>();
    ASSERT_EQ(link->ReceiveOver(p, bytes, &Sink::Callback, &sink), 0);
    ASSERT_EQ(sink.events.size(), 2u);
    EXPECT_EQ(sink.events[0].data, stream);
    EXPECT_EQ(sink.events[1].status, static_cast<std::uint32_t>(DUZ_AZU_ERR_SOCKET_CLOSED));
}

// A reposition pauses the stream and drops what the device sent before it. The thread may hold a
// piece for delivery with the start of the next one's prefix taken ahead; the rest of that piece
// is still in the socket and is dropped with it, so what the device sends after comes framed.
TEST_F(LinkTest, AbandonDropsThePieceWhosePrefixTheThreadTookAhead) {
    std::atomic<bool> more{false};
    CLoopbackPeer peer([&](CPeerConn& c, int) {
        Bytes burst;
        for (const Bytes& p : {Piece(8, 1), Piece(8, 2), Piece(5000, 3)})
            burst.insert(burst.end(), p.begin(), p.end());
        c.Send(burst);
        while (!more.load()) ZRT_Sleep(5);
        c.Send(Piece(8, 4));
        c.Recv(1, 1000);
    });
    // The first delivery pauses the stream from inside, so the thread takes the second piece and
    // the third's prefix and then waits at the gate.
    struct PausingSink : Sink {
        std::atomic<std::int32_t> handle{-1};
        static int Pausing(void* context, std::uint8_t* buffer, std::uint32_t length, std::uint32_t status) {
            auto* s = static_cast<PausingSink*>(context);
            if (s->events.empty()) PauseResumeRecv(s->handle.load(), 0);
            return Callback(context, buffer, length, status);
        }
    } sink;
    const LinkParam p = peer.Link(kCmdPlayback);
    std::int32_t handle = -1;
    ASSERT_EQ(OpenCommandConnection(&p, &PausingSink::Pausing, &sink, &handle), 0) << SdkGetLastError();
    sink.handle = handle;
    ZRT_Sleep(50);
    ASSERT_EQ(PauseResumeRecv(handle, 1), 0);
    ASSERT_TRUE(sink.WaitFor([](auto& ev) { return ev.size() == 1; }));
    ZRT_Sleep(100);
    EXPECT_EQ(AbandonRecvData(handle), 0);
    more = true;
    ZRT_Sleep(100);
    ASSERT_EQ(PauseResumeRecv(handle, 1), 0);
    ASSERT_TRUE(sink.WaitFor([](auto& ev) { return ev.size() >= 3; }));
    EXPECT_EQ(CloseCommandConnection(handle, true), 0);
    ASSERT_GE(sink.events.size(), 3u);
    EXPECT_EQ(sink.events[0].data, Piece(8, 1));
    EXPECT_EQ(sink.events[1].data, Piece(8, 2));
    EXPECT_EQ(sink.events[2].status, 0u);
    EXPECT_EQ(sink.events[2].data, Piece(8, 4)) << "the piece after the dropped one, framed";
}
