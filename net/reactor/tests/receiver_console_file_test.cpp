// Slot-driven receivers, the debug console and asynchronous file I/O.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "DudEzevorovu/MediaStreamReceiver.h"
#include "DudEzevorovu/MediaStreamSender.h"
#include "DudEzevorovu/NFile.h"
#include "DudEzevorovu/R3Daemon.h"
#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SockAddr.h"
#include "DudEzevorovu/StreamSender.h"
#include "ReactorTestSupport.h"

using namespace Velkor::DudEzevorovu;
using reactortest::PoolGuard;
using reactortest::waitFor;

namespace {
class Inbox : public CNetHandler {
public:
    std::mutex m;
    std::vector<uint32_t> got;
    int32_t handle_message(int64_t, uint32_t msg, int64_t) override {
        std::lock_guard<std::mutex> g(m);
        got.push_back(msg);
        return 0;
    }
    int count(uint32_t msg) {
        std::lock_guard<std::mutex> g(m);
        int n = 0;
        for (uint32_t x : got) n += x == msg;
        return n;
    }
    int32_t handle_close(CNetHandler*) override {
        delete this;
        return 0;
    }
};

class Polled : public CMediaStreamReceiver {
public:
    std::atomic<int> ticks{0}, closes{0};
    std::atomic<int> result{0};
    int handle_stream_input() override {
        ++ticks;
        return result;
    }
    int32_t handle_close(CNetHandler*) override {
        ++closes;
        return 0;
    }
};
}  // namespace

TEST(MediaReceiver, ReceiversSpreadOverReadersAndTickUntilClosed) {
    PoolGuard pool;
    ASSERT_TRUE(pool.ok);
    Inbox* inbox = new Inbox;
    Polled r[5];
    for (int i = 0; i < 5; ++i) {
        r[i].WaitException(static_cast<long>(inbox->GetID()));
        EXPECT_EQ(r[i].StartReceive(0, 1.0f), 0);
    }
    // One reader per usable processor, and at least 4: the five go round them.
    cpu_set_t usable;
    ASSERT_EQ(sched_getaffinity(0, sizeof usable, &usable), 0);
    const int readers = std::max(4, CPU_COUNT(&usable));
    for (int i = 0; i < std::min(5, readers); ++i)
        EXPECT_EQ(CMediaRecvManager::ReaderLoad(i), 5 / readers + (i < 5 % readers ? 1 : 0))
            << "the least loaded reader takes each";
    EXPECT_EQ(r[0].StartReceive(0, 1.0f), -1) << "already started";
    ASSERT_TRUE(waitFor([&] { return r[0].ticks >= 5 && r[4].ticks >= 5; }));
    EXPECT_EQ(r[1].StopReceive(), 0);
    int stopped = r[1].ticks;
    r[2].result = -1;  // a failing hook is reported and the receiver stays
    ASSERT_TRUE(waitFor([&] { return inbox->count(CMediaStreamReceiver::MSG_SOCKET_FAILURE) >= 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LE(r[1].ticks, stopped + 1);
    for (Polled& p : r) p.Close();
    ASSERT_TRUE(waitFor([&] { return inbox->count(CMediaStreamReceiver::MSG_RECEIVER_CLOSED) == 5; }));
    for (Polled& p : r) EXPECT_TRUE(waitFor([&] { return p.closes == 1; }));
    Polled never;
    EXPECT_EQ(never.StopReceive(), -1);
    never.WaitException(static_cast<long>(inbox->GetID()));
    never.Close();  // never started: finished at once
    EXPECT_TRUE(waitFor([&] { return never.closes == 1 && inbox->count(CMediaStreamReceiver::MSG_RECEIVER_CLOSED) == 6; }));
    inbox->Close();
}

namespace {
std::atomic<int> g_cmdCalls{0};
int g_cmdArgs[10];
int testCommand(int a0, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9) {
    int args[10] = {a0, a1, a2, a3, a4, a5, a6, a7, a8, a9};
    std::copy(args, args + 10, g_cmdArgs);
    ++g_cmdCalls;
    R3Printf("ran %d\n", a0);
    return 0;
}

// A telnet-ish client: collects everything the console sends.
struct ConsoleClient {
    CSockStream s;
    std::string seen;
    explicit ConsoleClient(unsigned short port, const char* ip = "127.0.0.1") { EXPECT_EQ(s.Connect(CSockAddrIPv4(ip, port)), 0); }
    void send(const std::string& text) { EXPECT_EQ(s.Send_n(text.data(), static_cast<unsigned>(text.size()), 1000000), static_cast<int>(text.size())); }
    bool waitText(const std::string& text) {
        return waitFor([&] {
            char buf[4096];
            int n = s.Recv_n(buf, sizeof buf, 50000);
            if (n > 0) seen.append(buf, static_cast<size_t>(n));
            return seen.find(text) != std::string::npos;
        });
    }
    bool closedByPeer() {
        return waitFor([&] {
            char buf[256];
            return s.Recv_n(buf, sizeof buf, 50000) < 0;
        });
    }
};
}  // namespace

TEST(DebugConsole, RunsCommandsForOneClientOnLoopback) {
    PoolGuard pool;
    ASSERT_TRUE(pool.ok);
    R3Printf("nobody listens %d\n", 1);  // without a console: nothing happens
    CSockAcceptor taken;
    unsigned short base = reactortest::freePort();
    ASSERT_EQ(taken.Open(CSockAddrIPv4("127.0.0.1", base)), 0);
    ASSERT_EQ(R3ServerStart(base, "TEST", true), 0);
    EXPECT_GT(R3GetPort(), base) << "a taken port moves the console to one of the next ones";
    EXPECT_LE(R3GetPort(), base + 100);
    EXPECT_EQ(R3Register(reinterpret_cast<void*>(&testCommand), "testcmd", "a test command"), 0);
    EXPECT_EQ(R3Register(reinterpret_cast<void*>(&testCommand), "testcmd", "again"), -1);

    ConsoleClient c(R3GetPort());
    ASSERT_TRUE(c.waitText("TEST>"));
    EXPECT_NE(c.seen.find("Zerazaze Radaru Zariza"), std::string::npos);
    EXPECT_EQ(static_cast<unsigned char>(c.seen[0]), 255u) << "telnet negotiation comes first";
    c.send("testcmd 5 x -3\r");
    ASSERT_TRUE(c.waitText("ran 5\r\n"));
    EXPECT_EQ(g_cmdArgs[0], 5);
    EXPECT_EQ(g_cmdArgs[1], static_cast<int>(0xBCBCBCBCu));
    EXPECT_EQ(g_cmdArgs[2], -3);
    EXPECT_EQ(g_cmdArgs[3], 0);
    c.send("nosuch\r");
    ASSERT_TRUE(c.waitText(":: command not found\r\n"));
    c.send("\x1b[Atestcmd\x7f\x7f\x7f" "cmd 1\r");  // an arrow key is swallowed, DEL edits the line
    ASSERT_TRUE(c.waitText("ran 1"));
    c.send("help\r");
    ASSERT_TRUE(c.waitText("R3 HELP"));
    EXPECT_NE(c.seen.find("[threadpool]"), std::string::npos);

    ConsoleClient second(R3GetPort());  // a second client ends the first one's connection
    ASSERT_TRUE(second.waitText("TEST>"));
    EXPECT_TRUE(c.closedByPeer());
    second.send("bye\r");
    EXPECT_TRUE(second.closedByPeer());
    EXPECT_EQ(R3ServerExit(), 0);
    EXPECT_EQ(R3GetPort(), 0);
}

namespace {
class BytesPacket : public CMediaPacket {
public:
    explicit BytesPacket(const std::string& d) : data(d) {}
    void Release() override { delete this; }
    char* GetBuffer() override { return &data[0]; }
    std::string data;
};
}  // namespace

// "MediaBufferPrt 1" turns on the fan-out buffer's trace: a put, the frame it
// completes, the send pass and the sender's write all print to the console;
// "MediaBufferPrt 0" silences it again.
TEST(DebugConsole, FanOutTraceFollowsTheMediaBufferSwitch) {
    PoolGuard pool;
    ASSERT_TRUE(pool.ok);
    // An earlier console's exit emptied the command box; this one is the framework's own.
    R3Register(reinterpret_cast<void*>(&CMediaBuffer::_r3_cmd_print), "MediaBufferPrt", "trace");
    ASSERT_EQ(R3ServerStart(reactortest::freePort(), "FAN", true), 0);
    ConsoleClient c(R3GetPort());
    ASSERT_TRUE(c.waitText("FAN>"));
    c.seen.clear();
    c.send("MediaBufferPrt 1\r");
    ASSERT_TRUE(c.waitText("FAN>"));  // the prompt after the command ran
    c.seen.clear();

    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    CSockStream mine;
    mine.Attach(fds[0]);
    CMediaBuffer buffer;
    CMediaStreamSender* sender = CMediaStreamSender::Create();
    sender->Attach(&mine);
    buffer.AddSender(sender);
    ASSERT_EQ(buffer.Put(new BytesPacket("key frame"), 9, 1, 1), 0);
    const char* const lines[] = {"Put, ", "put packet to buffer, packet :", "Frame had put 9 bytes data, 1 packets!",
                                 "do send!", "media strem sender ", "send total:9 Bytes!",
                                 "mediabuffer send packet, should_discard:", "check valid frames"};
    for (const char* line : lines) EXPECT_TRUE(c.waitText(line)) << line << " in:\n" << c.seen;

    c.seen.clear();
    c.send("MediaBufferPrt 0\r");
    ASSERT_TRUE(c.waitText("FAN>"));
    c.seen.clear();
    ASSERT_EQ(buffer.Put(new BytesPacket("next"), 4, 1, 1), 0);
    c.send("\r");
    ASSERT_TRUE(c.waitText("FAN>"));
    EXPECT_EQ(c.seen.find("put packet"), std::string::npos) << c.seen;
    buffer.DelSender(sender);
    sender->Detach();
    sender->Close();
    close(fds[1]);
    EXPECT_EQ(R3ServerExit(), 0);
}

TEST(DebugConsole, EnablingIsCountedAndOffUntilAsked) {
    PoolGuard pool;
    ASSERT_TRUE(pool.ok);
    EXPECT_EQ(R3GetPort(), 0) << "the console is off unless started";
    if (!reactortest::waitFor([] { return !reactortest::tcpReady(42323); }, 100)) GTEST_SKIP() << "port 42323 is in use";
    ASSERT_EQ(CNetThread::EnableR3(), 0);
    ASSERT_EQ(CNetThread::EnableR3(), 0);
    EXPECT_GE(R3GetPort(), 42323);
    CNetThread::DisableR3();
    EXPECT_NE(R3GetPort(), 0) << "still enabled once";
    CNetThread::DisableR3();
    EXPECT_EQ(R3GetPort(), 0);
}

TEST(DebugConsole, TelnetFilterAndCommandLines) {
    EXPECT_EQ(::remove_iac('a'), 'a');
    EXPECT_EQ(::remove_iac(255), 0);
    EXPECT_EQ(::remove_iac(253), 0);  // DO
    EXPECT_EQ(::remove_iac(1), 0);    // its option
    EXPECT_EQ(::remove_iac('b'), 'b');
    EXPECT_EQ(::remove_iac(200), static_cast<int8_t>(200)) << "data above 127 comes back negative";
    char name[32];
    int args[10];
    EXPECT_FALSE(parse_cmd("   ", name, sizeof name, args));
    ASSERT_TRUE(parse_cmd("threadpool 1", name, sizeof name, args));
    EXPECT_STREQ(name, "threadpool");
    EXPECT_EQ(args[0], 1);
    EXPECT_EQ(args[9], 0);
}

namespace {
// Runs R3Printf on a thread of its own; false when it did not return in time
// (the thread is then left behind, blocked).
bool printReturns(const char* text) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread([done, text] {
        R3Printf("%s", text);
        *done = true;
    }).detach();
    return waitFor([&] { return done->load(); });
}

// Standard error of the process, caught in a file while it lives.
class ConsoleCapture {
public:
    explicit ConsoleCapture(const std::string& path) : m_path(path) {
        std::fflush(stderr);
        m_saved = dup(2);
        FILE* f = std::fopen(path.c_str(), "w");
        dup2(fileno(f), 2);
        std::fclose(f);
    }
    ~ConsoleCapture() { restore(); }
    std::string text() {
        restore();
        std::ifstream in(m_path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    void restore() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
        m_saved = -1;
    }
    std::string m_path;
    int m_saved = -1;
};
}  // namespace

TEST(DebugConsole, StreamSenderTraceDoesNotLockTheConsole) {
    PoolGuard pool;
    ASSERT_TRUE(pool.ok);
    // An earlier console's exit emptied the command box; this one is the framework's own.
    R3Register(reinterpret_cast<void*>(&CStreamSender::_r3_cmd_streamsender), "streamsender", "trace");
    ASSERT_EQ(R3ServerStart(reactortest::freePort(), "TEST", true), 0);
    {
        ConsoleClient c(R3GetPort());
        ASSERT_TRUE(c.waitText("TEST>"));
        c.send("streamsender 1\r");  // traces every send, also the console's own
        EXPECT_TRUE(c.waitText("streamsender 1\r\nTEST>")) << c.seen;
        EXPECT_TRUE(printReturns("after the trace switch\n")) << "R3Printf blocked";
        EXPECT_TRUE(c.waitText("after the trace switch"));
        c.send("streamsender 0\r");
        EXPECT_TRUE(c.waitText("streamsender 0\r\nTEST>")) << c.seen;
    }
    EXPECT_EQ(R3ServerExit(), 0);
}

TEST(DebugConsole, TelnetStateBelongsToOneConnectionAndNeverReachesStdout) {
    PoolGuard pool;
    ASSERT_TRUE(pool.ok);
    ASSERT_EQ(R3ServerStart(reactortest::freePort(), "TEST", true), 0);
    {
        ConsoleClient first(R3GetPort());
        ASSERT_TRUE(first.waitText("TEST>"));
        first.send("\xff\xfa\x18");  // IAC SB, never ended
    }
    ConsoleClient second(R3GetPort());  // ends the first connection
    ASSERT_TRUE(second.waitText("TEST>"));
    second.send("nosuch\r");
    EXPECT_TRUE(second.waitText(":: command not found")) << "the new client's first bytes were swallowed";

    // Broken sequences by the thousand: one log line for the connection, no raw prints.
    ConsoleCapture out(reactortest::scratchDir("console") + "/console.txt");
    std::string junk;
    for (int i = 0; i < 2000; ++i) junk += "\xff\xff\xff\xf0\xff\xfa\xff\xfa";
    second.send(junk + "\xff\xf0nosuch2\r");
    EXPECT_TRUE(second.waitText("nosuch2"));
    const std::string printed = out.text();
    EXPECT_EQ(printed.find("illegal"), std::string::npos) << printed.substr(0, 200);
    EXPECT_LE(std::count(printed.begin(), printed.end(), '\n'), 1) << printed.substr(0, 400);
    EXPECT_EQ(R3ServerExit(), 0);
}

TEST(DebugConsole, FailedStartLeavesNothingBehindAndTheAddressIsHonoured) {
    PoolGuard pool;
    ASSERT_TRUE(pool.ok);
    unsigned short port = reactortest::freePort();
    R3SetListenAddress("192.0.2.1");  // an address of no interface here: nothing can listen
    EXPECT_EQ(R3ServerStart(port, "TEST", true), -1);
    EXPECT_EQ(R3GetPort(), 0);
    EXPECT_EQ(R3ServerStart(port, "TEST", true), -1) << "a failed start must not count as a running console";

    R3SetListenAddress("127.0.0.2");
    ASSERT_EQ(R3ServerStart(port, "TEST", true), 0);
    ASSERT_NE(R3GetPort(), 0);
    {
        ConsoleClient c(R3GetPort(), "127.0.0.2");
        EXPECT_TRUE(c.waitText("TEST>"));
    }
    EXPECT_FALSE(reactortest::tcpReady(R3GetPort())) << "listens on the set address only, not on 127.0.0.1";
    EXPECT_EQ(R3ServerExit(), 0);
    R3SetListenAddress(nullptr);
}

TEST(AsyncFile, BufferedWritesAndReadsWithFileThreads) {
    PoolGuard pool(4, true);
    ASSERT_TRUE(pool.ok);
    std::string path = reactortest::scratchDir("file") + "/data.bin";
    Inbox* inbox = new Inbox;
    std::string data;
    for (int i = 0; i < 300000; ++i) data += static_cast<char>(i * 7 % 251);
    CNFile* out = CNFile::Open(inbox->GetID(), path.c_str(), "wb+");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->BufferCount(), 4u);
    EXPECT_EQ(out->Write(data.data(), static_cast<uint32_t>(data.size())), 300000);
    out->Close();
    ASSERT_TRUE(waitFor([&] {
        std::ifstream in(path, std::ios::binary);
        std::string disk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return disk == data;
    })) << "closing writes the dirty buffers";

    CNFile* in = CNFile::Open(inbox->GetID(), path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::string back;
    std::vector<char> buf(100000);
    bool eof = false;
    EXPECT_EQ(in->Read(buf.data(), static_cast<uint32_t>(buf.size()), eof), 0) << "the first read starts the read-ahead";
    ASSERT_TRUE(waitFor([&] {
        int n = in->Read(buf.data(), static_cast<uint32_t>(buf.size()), eof);
        if (n > 0) back.append(buf.data(), static_cast<size_t>(n));
        return eof;
    }));
    EXPECT_EQ(back, data);
    EXPECT_GE(inbox->count(CNFile::MSG_READ_AGAIN), 1);
    EXPECT_EQ(in->Read(nullptr, 10, eof), 0);
    EXPECT_TRUE(waitFor([&] { return inbox->count(CNFile::MSG_IO_ERROR) == 1; }));
    NFile_Info info{};
    EXPECT_EQ(in->Stat(&info), 0);
    EXPECT_EQ(info.size, 300000);
    in->Close();
    EXPECT_EQ(CNFile::Open(inbox->GetID(), (path + ".missing/x").c_str(), "rb"), nullptr);
    inbox->Close();
}

TEST(AsyncFile, DirectModeWithoutFileThreads) {
    PoolGuard pool;
    ASSERT_TRUE(pool.ok);
    std::string path = reactortest::scratchDir("direct") + "/d.txt";
    CNFile* f = CNFile::Open(0, path.c_str(), "wb+");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->BufferCount(), 0u);
    EXPECT_EQ(f->Write("hello world", 11), 11);
    EXPECT_EQ(f->Seek(6, SEEK_SET), 0);
    char buf[16] = {};
    bool eof = false;
    EXPECT_EQ(f->Read(buf, sizeof buf, eof), 5);
    EXPECT_TRUE(eof);
    EXPECT_STREQ(buf, "world");
    EXPECT_EQ(f->Seek(0, SEEK_END), -1) << "the default device seeks from the start or the position only";
    f->Close();
}
