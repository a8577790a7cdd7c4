// The server under load: 100 sessions for 30 s (92 of our own clients over
// TCP interleaving, one of which stops reading, and 8 ffmpeg), with the
// process's memory bounded per session while they run and back near the
// baseline after all left, and the reading clients kept in real time.
#include "../play/PlayServer.h"
#include "../play/RtspScriptClient.h"

#include <malloc.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

namespace {
using PlayTest::RunTool;
using Clock = std::chrono::steady_clock;
using LoadServer = PlayTest::PlayServer;

const int kOwnClients = 92;
const int kFfmpegClients = 8;
const int kSeconds = 30;
const int kPicturesPerSecond = 25;
// What one session may cost the server in resident memory (its records,
// transport, queue of shared frames and socket bookkeeping).
const long kPerSessionBytes = 512 * 1024;
// A client that stops reading may in addition hold its adaptation buffer
// (the default send strategy's 8192 KiB) of frames that would be freed.
const long kAdaptationBufferBytes = 8192L * 1024;
// After everyone left, what may stay (allocator pools, lazily built tables).
const long kLeftoverBytes = 16L * 1024 * 1024;

// What the sessions cost is the process's resident memory in the plain
// build. Under a sanitizer that says little: every byte the server touches
// dirties shadow memory as well (ThreadSanitizer keeps several shadow bytes
// per byte of ours), and the sanitizer's allocator keeps what was freed
// (AddressSanitizer's quarantine, ThreadSanitizer's caches), so under
// ThreadSanitizer the resident size grew by about 190 MB here against the
// 58 MB bound, and stayed there after every session had gone. The bounds are
// on the sessions' own memory, so there they apply to the bytes the program
// holds from the sanitizer's allocator, which count neither.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LOAD_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define LOAD_TEST_SANITIZED 1
#endif
#endif

#ifdef LOAD_TEST_SANITIZED
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

long usedBytes()
{
#ifdef LOAD_TEST_SANITIZED
    return long(__sanitizer_get_current_allocated_bytes());
#else
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
#endif
}

// One of our clients: plays the video track interleaved on the connection
// and counts pictures by the RTP marker bit.
class LoadClient {
public:
    explicit LoadClient(unsigned short port) : m_fd(PlayTest::ConnectLoopback(port)) {}
    ~LoadClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LoadClient(const LoadClient&) = delete;
    LoadClient& operator=(const LoadClient&) = delete;

    bool play(const std::string& url)
    {
        if (m_fd < 0 || status(request("DESCRIBE " + url + " RTSP/1.0\r\nCSeq: 1\r\n\r\n")) != 200)
            return false;
        const std::string setup = request("SETUP " + url + "/trackID=0 RTSP/1.0\r\nCSeq: 2\r\n"
                                          "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n");
        const size_t at = setup.find("Session: ");
        if (status(setup) != 200 || at == std::string::npos)
            return false;
        m_session = setup.substr(at + 9, setup.find_first_of(";\r", at + 9) - at - 9);
        return status(request("PLAY " + url + " RTSP/1.0\r\nCSeq: 3\r\nSession: " + m_session + "\r\n\r\n")) == 200;
    }
    void teardown(const std::string& url)
    {
        const std::string text = "TEARDOWN " + url + " RTSP/1.0\r\nCSeq: 4\r\nSession: " + m_session + "\r\n\r\n";
        ::send(m_fd, text.data(), text.size(), MSG_NOSIGNAL);
    }
    int fd() const { return m_fd; }
    // Reads what is there and counts the pictures in it; false at the end.
    bool drain()
    {
        char buf[65536];
        const ssize_t n = ::recv(m_fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n == 0)
            return false;
        if (n > 0) {
            m_buffer.append(buf, size_t(n));
            countPictures();
        }
        return true;
    }
    long pictures() const { return m_pictures; }

private:
    static int status(const std::string& reply)
    {
        return reply.compare(0, 9, "RTSP/1.0 ") == 0 ? std::atoi(reply.c_str() + 9) : 0;
    }
    // Sends a request and reads its reply head; what follows stays buffered.
    std::string request(const std::string& text)
    {
        ::send(m_fd, text.data(), text.size(), MSG_NOSIGNAL);
        const auto end = Clock::now() + std::chrono::seconds(60);
        for (;;) {
            const size_t head = m_buffer.find("\r\n\r\n");
            if (head != std::string::npos && !m_buffer.empty() && m_buffer[0] == 'R') {
                size_t length = head + 4;
                const size_t at = m_buffer.find("Content-Length:");
                if (at != std::string::npos && at < head)
                    length += size_t(std::stoul(m_buffer.substr(at + 15)));
                if (m_buffer.size() >= length) {
                    const std::string reply = m_buffer.substr(0, length);
                    m_buffer.erase(0, length);
                    return reply;
                }
            }
            pollfd p{m_fd, POLLIN, 0};
            if (Clock::now() > end || ::poll(&p, 1, 200) < 0)
                return std::string();
            char buf[8192];
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n == 0)
                return std::string();
            if (n > 0)
                m_buffer.append(buf, size_t(n));
        }
    }
    void countPictures()
    {
        size_t at = 0;
        while (m_buffer.size() - at >= 4 && m_buffer[at] == '$') {
            const size_t length = size_t(uint8_t(m_buffer[at + 2])) << 8 | uint8_t(m_buffer[at + 3]);
            if (m_buffer.size() - at < length + 4)
                break;
            if (m_buffer[at + 1] == 0 && length >= 12 && (uint8_t(m_buffer[at + 5]) & 0x80) != 0)
                ++m_pictures;
            at += length + 4;
        }
        // Anything else (a server request) is skipped up to the next packet.
        if (at < m_buffer.size() && m_buffer[at] != '$') {
            const size_t next = m_buffer.find('$', at);
            at = next == std::string::npos ? m_buffer.size() : next;
        }
        m_buffer.erase(0, at);
    }

    int m_fd;
    std::string m_buffer;
    std::string m_session;
    long m_pictures = 0;
};

TEST_F(LoadServer, HundredSessionsStayBoundedAndInRealTime)
{
    // One session first, so that what the first one builds once is in the baseline.
    {
        LoadClient warm(port);
        ASSERT_TRUE(warm.play(Url()));
        std::this_thread::sleep_for(std::chrono::seconds(2));
        warm.teardown(Url());
    }
    for (int i = 0; i < 100 && Velkor::StreamApp::CRuvSessionBase::sessionCount() != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    malloc_trim(0);
    const long baseline = usedBytes();

    std::vector<std::unique_ptr<LoadClient>> clients;
    for (int i = 0; i < kOwnClients; ++i) {
        clients.emplace_back(new LoadClient(port));
        ASSERT_TRUE(clients.back()->play(Url())) << "client " << i;
    }
    LoadClient& stalled = *clients.back();
    std::vector<std::thread> ffmpegs;
    std::vector<std::string> ffmpegOut(kFfmpegClients);
    std::vector<int> ffmpegStatus(kFfmpegClients, -1);
    for (int i = 0; i < kFfmpegClients; ++i) {
        ffmpegs.emplace_back([&, i] {
            ffmpegOut[i] = RunTool("ffmpeg -v error -stats -rtsp_transport tcp -i " + MediaTools::Quote(Url()) +
                                       " -t " + std::to_string(kSeconds) + " -c copy -f null - 2>&1",
                                   kSeconds * 4, &ffmpegStatus[i]);
        });
    }

    long peak = baseline;
    int mostSessions = 0;
    const auto end = Clock::now() + std::chrono::seconds(kSeconds);
    auto nextSample = Clock::now();
    while (Clock::now() < end) {
        std::vector<pollfd> fds;
        for (const auto& client : clients)
            if (client.get() != &stalled)
                fds.push_back(pollfd{client->fd(), POLLIN, 0});
        ::poll(fds.data(), fds.size(), 50);
        for (const auto& client : clients)
            if (client.get() != &stalled)
                client->drain();
        if (Clock::now() >= nextSample) {
            peak = std::max(peak, usedBytes());
            mostSessions = std::max(mostSessions, Velkor::StreamApp::CRuvSessionBase::sessionCount());
            nextSample += std::chrono::milliseconds(500);
        }
    }
    for (std::thread& ffmpeg : ffmpegs)
        ffmpeg.join();

    EXPECT_EQ(mostSessions, kOwnClients + kFfmpegClients);
    const long growth = peak - baseline;
    const long bound = (kOwnClients + kFfmpegClients) * kPerSessionBytes + kAdaptationBufferBytes;
    EXPECT_LE(growth, bound) << "peak " << peak << " over baseline " << baseline;
    RecordProperty("rss_growth_per_session_bytes", std::to_string(growth / (kOwnClients + kFfmpegClients)));

    // Real time, with room for a loaded machine: half the pictures at least.
    const long expected = long(kSeconds) * kPicturesPerSecond;
    for (size_t i = 0; i + 1 < clients.size(); ++i)
        EXPECT_GE(clients[i]->pictures(), expected / 2) << "client " << i;
    EXPECT_EQ(stalled.pictures(), 0);
    for (int i = 0; i < kFfmpegClients; ++i)
        EXPECT_EQ(ffmpegStatus[i], 0) << ffmpegOut[i];

    // The stalled client catches up at last: its connection still carries
    // the stream (its queue dropped what it could not hold).
    const auto catchUp = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < catchUp && stalled.pictures() < kPicturesPerSecond) {
        pollfd p{stalled.fd(), POLLIN, 0};
        ::poll(&p, 1, 100);
        stalled.drain();
    }
    EXPECT_GE(stalled.pictures(), kPicturesPerSecond);

    for (const auto& client : clients)
        client->teardown(Url());
    clients.clear();
    for (int i = 0; i < 300 && Velkor::StreamApp::CRuvSessionBase::sessionCount() != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Velkor::StreamApp::CRuvSessionBase::sessionCount(), 0);
    // The manager closes the sessions' connections a tick or two after it
    // freed them; the process does not end under those closes.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    malloc_trim(0);
    const long after = usedBytes();
    EXPECT_LE(after - baseline, kLeftoverBytes) << "after " << after << " baseline " << baseline << " peak " << peak;
    printf("load: baseline %ld KiB, peak %ld KiB (%ld KiB per session), after %ld KiB\n", baseline / 1024,
           peak / 1024, growth / 1024 / (kOwnClients + kFfmpegClients), after / 1024);
}

} // namespace
