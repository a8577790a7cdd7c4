// The fan-out media buffer with its senders, the queued stream sender and the
// bandwidth-limited stream.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "DudEzevorovu/MediaStreamSender.h"
#include "DudEzevorovu/SimulatorStream.h"
#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/StreamSender.h"
#include "ReactorTestSupport.h"

using namespace Velkor::DudEzevorovu;
using reactortest::PoolGuard;
using reactortest::waitFor;

namespace {

// Drives the media buffer and its senders over real socket pairs, then the queued stream sender
// and the rate-limited stream. The fan-out tests put frames of predictable text into the buffer,
// drain the peer end and compare it with the same text built again, so a lost, repeated or
// reordered packet shows up as a string mismatch. Readers are stalled by shrinking the socket
// buffers and leaving the peer unread. Senders leave the buffer before they are closed, and
// results produced on other threads are polled with waitFor. The release counter is shared by the
// whole process, so a test compares it with a reading taken earlier.
std::atomic<int> g_released{0};

class TestPacket : public CMediaPacket {
public:
    explicit TestPacket(const std::string& d) : data(d) {}
    // A packet frees itself here, so it must come from new and must not be touched after this
    // call.
    void Release() override {
        ++g_released;
        delete this;
    }
    // The pointer stays valid only while the packet lives; the length travels separately as an
    // argument of Put.
    char* GetBuffer() override { return &data[0]; }
    std::string data;
};

// A connected pair: our end is a TCP-type stream socket, the peer a plain descriptor.
struct StreamPair {
    CSockStream mine;
    int peer = -1;
    // With 0 the kernel's default buffer sizes stay. A small value shrinks both ends, so a peer
    // that is not read soon blocks our side.
    explicit StreamPair(int sendBuf = 0) {
        int fds[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        if (sendBuf) setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &sendBuf, sizeof sendBuf);
        if (sendBuf) setsockopt(fds[1], SOL_SOCKET, SO_RCVBUF, &sendBuf, sizeof sendBuf);
        mine.Attach(fds[0]);
        peer = fds[1];
    }
    ~StreamPair() { close(peer); }
    // Takes only what has already arrived. An empty queue, end of file and an error all end the
    // loop alike, so an empty result means no more than nothing to read now.
    std::string drain() {
        std::string got;
        char buf[65536];
        ssize_t n;
        while ((n = recv(peer, buf, sizeof buf, MSG_DONTWAIT)) > 0) got.append(buf, static_cast<size_t>(n));
        return got;
    }
};

class MessageParamInbox : public CNetHandler {
public:
    std::mutex m;
    std::vector<std::pair<uint32_t, int64_t>> got;
    // Messages may be delivered on another thread while a test is counting, hence the lock here
    // and in count().
    int32_t handle_message(int64_t, uint32_t msg, int64_t param) override {
        std::lock_guard<std::mutex> g(m);
        got.emplace_back(msg, param);
        return 0;
    }
    int count(uint32_t msg) {
        std::lock_guard<std::mutex> g(m);
        int n = 0;
        for (auto& e : got) n += e.first == msg;
        return n;
    }
    // The inbox deletes itself when its close is handled, so it must be made with new and not used
    // once Close() has been called.
    int32_t handle_close(CNetHandler*) override {
        delete this;
        return 0;
    }
};

std::string frameText(int n, int part) { return "[f" + std::to_string(n) + "p" + std::to_string(part) + "]"; }

// Puts frame n as three packets; level 1 is a key frame.
void putFrame(CMediaBuffer& buffer, int n, int level, int channel = 0) {
    // The third packet carries the end-of-frame mark. The last argument packs the channel above
    // bit 24 and the level below it: channel 2 at level 10 gives 0x0200000A.
    for (int part = 0; part < 3; ++part) {
        std::string text = frameText(n, part) + std::string(300, static_cast<char>('a' + n % 26));
        buffer.Put(new TestPacket(text), static_cast<int>(text.size()), part == 2 ? 1 : 0, (channel << 24) | level);
    }
}

// Covers frames from up to but not including to. The text must match what putFrame builds byte for
// byte, so change both together.
std::string expectedFrames(int from, int to) {
    std::string s;
    for (int n = from; n < to; ++n)
        for (int part = 0; part < 3; ++part) s += frameText(n, part) + std::string(300, static_cast<char>('a' + n % 26));
    return s;
}

}  // namespace

class FanOut : public ::testing::Test {
protected:
    // As a fixture member the pool is there before the test body and outlives its locals. Each
    // test checks pool.ok itself before using it.
    PoolGuard pool;
};

TEST_F(FanOut, NewSenderStartsAtTheNextKeyFrame) {
    ASSERT_TRUE(pool.ok);
    CMediaBuffer buffer;
    StreamPair a;
    CMediaStreamSender* s = CMediaStreamSender::Create();
    s->Attach(&a.mine);
    putFrame(buffer, 0, 1);  // sets the channel's key level while nobody listens
    EXPECT_EQ(buffer.GetBufferSize(), 0) << "a complete frame without senders is freed at once";
    buffer.AddSender(s);
    // Frame 0 made level 1 the key level of this channel, so a frame at level 10 is no place for a
    // new sender to start.
    putFrame(buffer, 1, 10);
    EXPECT_EQ(a.drain(), "");
    putFrame(buffer, 2, 1);
    // Once started at key frame 2 the sender also takes frames that are not key frames, so 2 and 3
    // both arrive.
    putFrame(buffer, 3, 10);
    EXPECT_EQ(a.drain(), expectedFrames(2, 4));
    buffer.DelSender(s);
    s->Close();
}

TEST_F(FanOut, StalledReaderDelaysNobodyElse) {
    ASSERT_TRUE(pool.ok);
    CMediaBuffer buffer;
    // The stalled end has 4096-byte buffers and is never drained in this test.
    StreamPair fast, stalled(4096);
    CMediaStreamSender* f = CMediaStreamSender::Create();
    CMediaStreamSender* st = CMediaStreamSender::Create();
    f->Attach(&fast.mine);
    st->Attach(&stalled.mine);
    buffer.AddSender(f);
    buffer.AddSender(st);
    std::string got;
    const int frames = 300;
    for (int n = 0; n < frames; ++n) {
        putFrame(buffer, n, n % 25 == 0 ? 1 : 10);
        // Reading after each frame keeps the fast socket from filling up, so only the other sender
        // falls behind.
        got += fast.drain();
    }
    ASSERT_TRUE(waitFor([&] {
        // A put may leave data pending; the passes push out the rest without a new frame.
        buffer.TimerPass();
        got += fast.drain();
        return got.size() >= expectedFrames(0, frames).size();
    }));
    EXPECT_EQ(got, expectedFrames(0, frames)) << "the fast reader gets every frame, in order";
    EXPECT_LT(st->GetPosition(), f->GetPosition());
    EXPECT_GT(buffer.GetBufferSize(), 0) << "frames wait for the stalled reader";
    // Earlier releases are already in the counter, so only the growth from here on says anything.
    int before = g_released;
    buffer.DelSender(st);
    buffer.TimerPass();
    EXPECT_GT(g_released, before) << "frames are freed once the stalled reader has gone";
    // The remaining sender has sent everything, so with the stalled one gone nothing holds a frame
    // back.
    EXPECT_EQ(buffer.GetBufferSize(), 0);
    buffer.DelSender(f);
    f->Close();
    st->Close();
}

TEST_F(FanOut, ChannelsSideDataAndSendTimeout) {
    ASSERT_TRUE(pool.ok);
    CMediaBuffer buffer;
    StreamPair a;
    CMediaStreamSender* s = CMediaStreamSender::Create();
    s->Attach(&a.mine);
    s->SetSendChannel(2);
    // One channel becomes one bit of the mask: channel 2 gives 4. Passing -1 enables channels 0 to
    // 7, which is 0xFF.
    EXPECT_EQ(s->GetEnabledChannels(), 1u << 2);
    s->SetSendChannel(-1);
    EXPECT_EQ(s->GetEnabledChannels(), 0xFFu);
    s->SetSendChannel(2);
    buffer.AddSender(s);
    putFrame(buffer, 0, 1, 2);
    putFrame(buffer, 1, 1, 3);  // another channel: skipped
    putFrame(buffer, 2, 1, 2);
    EXPECT_EQ(a.drain(), expectedFrames(0, 1) + expectedFrames(2, 3));
    std::string side(4000, 's');
    s->SendOtherData(side.data(), 4000);
    s->SendOtherData(std::string(200, 't').data(), 200);  // does not fit: dropped
    // The sender already started on a key frame, so a level 10 frame is enough to push the waiting
    // side data out ahead of it.
    putFrame(buffer, 3, 10, 2);
    EXPECT_EQ(a.drain(), side + expectedFrames(3, 4)) << "side data leaves before the next frame";
    EXPECT_EQ(buffer.Put(new TestPacket("x"), 1, 1, 9 << 24), -1) << "channels above 7 are refused";
    buffer.DelSender(s);
    s->Close();

    // A socket that accepts nothing past the send time-out is reported once.
    StreamPair blocked(4096);
    MessageParamInbox* inbox = new MessageParamInbox;
    CMediaStreamSender* b = CMediaStreamSender::Create();
    b->Attach(&blocked.mine);
    b->SetSendTimeout(1);
    b->WaitException(static_cast<long>(inbox->GetID()));
    buffer.AddSender(b);
    // Frame 10 is the key frame that lets this sender start. The 190 frames come to roughly
    // 175,000 bytes, far more than the shrunken buffers take while nobody reads.
    for (int n = 10; n < 200; ++n) putFrame(buffer, n, n == 10 ? 1 : 10, 2);
    EXPECT_TRUE(waitFor([&] {
        buffer.TimerPass();
        return inbox->count(CMediaStreamSender::MSG_SOCKET_FAILURE) == 1;
    }));
    // The socket is still blocked, so each of these passes could report it again. The pause then
    // gives a late second message time to arrive before the count is checked.
    for (int i = 0; i < 20; ++i) buffer.TimerPass();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(inbox->count(CMediaStreamSender::MSG_SOCKET_FAILURE), 1);
    buffer.DelSender(b);
    b->Close();
    inbox->Close();
}

namespace {
// Owns a stream and passes its writable events on to the stream sender.
class Owner : public CNetHandler {
public:
    CStreamSender* sender = nullptr;
    std::atomic<int> closes{0};
    // Returns -1 as long as no sender is set.
    int32_t handle_output(int fd) override { return sender ? sender->handle_output(fd) : -1; }
    // Does not delete itself, because the test keeps the owner on the stack; the counter tells the
    // test that the close has been handled.
    int32_t handle_close(CNetHandler*) override {
        ++closes;
        return 0;
    }
};
}  // namespace

TEST(StreamSender, QueuesWhatTheSocketDoesNotTakeAndTellsWaiters) {
    PoolGuard pool;
    ASSERT_TRUE(pool.ok);
    StreamPair pair(8192);
    Owner owner;
    MessageParamInbox* inbox = new MessageParamInbox;
    CStreamSender* sender = CStreamSender::Create();
    owner.sender = sender;
    ASSERT_EQ(sender->Attach(&owner, &pair.mine), 0);
    sender->WaitSendFinish(static_cast<long>(inbox->GetID()));
    ASSERT_TRUE(waitFor([&] { return inbox->count(CStreamSender::MSG_SEND_FINISHED) == 1; })) << "an empty queue answers at once";
    // Asks for word once 1000 bytes are free, which an empty queue can answer right away.
    sender->WaitBufferSize(static_cast<long>(inbox->GetID()), 1000);
    ASSERT_TRUE(waitFor([&] { return inbox->count(CStreamSender::MSG_ROOM_FREE) == 1; }));

    // 262145 is one byte more than 256 * 1024.
    std::string big(262145, 'q');
    EXPECT_EQ(sender->Put(big.data(), 262145), -1) << "more than the queue can ever hold";
    std::string data;
    // The pattern repeats every 23 bytes, so lost or reordered pieces are very likely to change
    // the text.
    for (int i = 0; i < 200000; ++i) data += static_cast<char>('A' + i % 23);
    ASSERT_EQ(sender->Put(data.data(), static_cast<unsigned>(data.size())), 0);
    EXPECT_GT(sender->GetQueued(), 0);
    // 200000 + 100000 exceeds 262144 by 37856, so this put could fit only if the socket had
    // already taken that much, and its small buffers do not.
    EXPECT_EQ(sender->Put(big.data(), 100000), -1) << "does not fit beside what is queued";
    // Asked while data is queued, so the answer comes only after the queue has drained and makes
    // the count 2.
    sender->WaitSendFinish(static_cast<long>(inbox->GetID()));
    std::string got;
    ASSERT_TRUE(waitFor([&] {
        // Draining makes our end writable again; the owner's handle_output then lets the sender
        // continue with its queue.
        got += pair.drain();
        return got.size() == data.size();
    }));
    EXPECT_EQ(got, data);
    EXPECT_TRUE(waitFor([&] { return inbox->count(CStreamSender::MSG_SEND_FINISHED) == 2; }));
    EXPECT_EQ(sender->GetQueued(), 0);
    // The sender lets go of the stream first, then the owner stops watching the socket, and only
    // then are the two closed.
    sender->Detach();
    owner.RemoveSock(pair.mine);
    sender->Close();
    owner.Close();
    inbox->Close();
    // The owner lives on this stack frame, so the test must not return before its handle_close has
    // run.
    EXPECT_TRUE(waitFor([&] { return owner.closes == 1; }));
}

namespace {
uint64_t g_fakeMs = 0;
// Time stands still unless a test moves g_fakeMs, which makes the window edges exact.
uint64_t fakeClock() { return g_fakeMs; }
}  // namespace

TEST(SimulatorStream, PassesItsRatePerOneSecondWindow) {
    g_fakeMs = 10000;
    CSimulatorStream sim;
    sim.SetClock(&fakeClock);
    char data[100000] = {};
    EXPECT_EQ(sim.Send(data, 1000), 0) << "nothing passes before a bandwidth is set";
    sim.SetBandWidth(1);
    EXPECT_EQ(sim.Send(data, 100000), 100000);
    // One Mbit/s is 1024 * 1024 / 8 = 131072 bytes per window; after the first 100000 there are
    // 31072 left.
    EXPECT_EQ(sim.Send(data, 100000), 31072);
    EXPECT_EQ(sim.Send(data, 100000), 0);
    g_fakeMs += 1000;
    EXPECT_EQ(sim.Send(data, 10), 0) << "exactly 1000 ms is still the same window";
    g_fakeMs += 1;
    EXPECT_EQ(sim.Send(data, 10), 10);
    sim.SetBandWidth(1);
    // Moves well past the window used above, so the full 131072 bytes are available again.
    g_fakeMs += 2000;
    // 131000 bytes of the first buffer leave room for 72 of the second's 500.
    iovec v[2] = {{data, 131000}, {data, 500}};
    EXPECT_EQ(sim.WriteV(v, 2), 131072) << "the second buffer is cut short and the call ends";
    sim.SetBandWidth(4096);
    g_fakeMs += 2000;
    // 4096 * 1024 * 1024 is 2 to the power 32, which leaves 0 in 32 bits, so the allowance is
    // nothing.
    EXPECT_EQ(sim.Send(data, 10), 0) << "4096 Mbit/s wraps in 32 bits";
}

TEST(SimulatorStream, LeavesTheRealStreamsDescriptorOpen) {
    StreamPair pair;
    int fd = pair.mine.GetHandle();
    {
        // The inner scope destroys the wrapper before the next send, which succeeds only if the
        // descriptor is still open.
        CSimulatorStream sim;
        EXPECT_EQ(sim.SetRealSocket(&pair.mine), fd);
        // Without a bandwidth the wrapper passes nothing, so it has to be set before the send.
        sim.SetBandWidth(1);
        EXPECT_EQ(sim.Send("abc", 3), 3);
    }
    EXPECT_EQ(pair.mine.Send("d", 1), 1);
    EXPECT_EQ(pair.drain(), "abcd");
}

TEST_F(FanOut, SenderTimerFinishesPendingSendsByItself) {
    ASSERT_TRUE(pool.ok);
    CMediaBuffer buffer;
    buffer.EnableAutoSend(20);
    StreamPair slow(4096);
    CMediaStreamSender* s = CMediaStreamSender::Create();
    s->Attach(&slow.mine);
    buffer.AddSender(s);
    // The 40 frames are about 36,800 bytes, more than the small buffers hold, so part of them is
    // still pending when the loop ends.
    for (int n = 0; n < 40; ++n) putFrame(buffer, n, 1);  // key frames age slowest: none is given up here
    std::string got;
    EXPECT_TRUE(waitFor([&] {
        got += slow.drain();  // no more puts: only the timer keeps sending
        return got.size() >= expectedFrames(0, 40).size();
    }));
    EXPECT_EQ(got, expectedFrames(0, 40));
    // The sender leaves the buffer and the timer is stopped before the sender is closed, so no
    // timed send is left to use it.
    buffer.DelSender(s);
    buffer.DisableAutoSend();
    s->Close();
}
