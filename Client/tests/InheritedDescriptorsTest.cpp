// What a program the process starts could inherit: after a login to the
// stand-in device through its real P2P tunnel, an RTSP session that plays
// and the logs of every part, each descriptor the process holds is
// close-on-exec (a started browser must not keep a device connection, a
// listening port or a log open).
#include "TunnelledDevice.h"

#include "Infra/PrintLog.h"
#include "KQCommon/HttpClient.h"
#include "KQCommon/LogInfo.h"
#include "RtspServerStandIn.h"
#include "StreamApp/RtspClientApi.h"
#include "Tou/ProxyClient.h"
#include "devicesdk/ClientSdk.h"
#include "kesto/DPrintLog.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

using namespace Velkor;

// Descriptor number and what it names, for each open descriptor without
// close-on-exec (O_CLOEXEC, 02000000 in the flags of /proc/self/fdinfo).
std::map<int, std::string> inheritable() {
    std::map<int, std::string> found;
    DIR* dir = opendir("/proc/self/fdinfo");
    if (dir == nullptr)
        return found;
    const int own = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const int fd = std::atoi(entry->d_name);
        if (entry->d_name[0] == '.' || fd <= STDERR_FILENO || fd == own)
            continue;
        std::ifstream info(std::string("/proc/self/fdinfo/") + entry->d_name);
        std::string key;
        unsigned long flags = 0;
        bool read = false;
        while (info >> key)
            if (key == "flags:" && (info >> std::oct >> flags >> std::dec))
                read = true;
        if (!read || (flags & 02000000) != 0)
            continue;
        char target[512] = {0};
        const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
        found[fd] = n > 0 ? std::string(target, size_t(n)) : std::string("?");
    }
    closedir(dir);
    return found;
}

std::string listed(const std::map<int, std::string>& descriptors) {
    std::string text;
    for (const auto& d : descriptors)
        text += std::to_string(d.first) + " -> " + d.second + "\n";
    return text;
}

std::atomic<int> g_state{0};
std::atomic<int> g_frames{0};
void onFrame(const char*, int length, void*) {
    if (length > 0)
        ++g_frames;
}
void onState(int state, void*) { g_state = state; }

template <typename Done>
bool waitUntil(int seconds, Done done) {
    for (int i = 0; i < seconds * 20 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return done();
}

void noEvent(unsigned short, Tou::EventType, const char*) {}

// Answers one HTTP request on loopback and keeps the connection open (as a
// server that keeps connections alive does) until it goes.
struct KeepAliveServer {
    KeepAliveServer() {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 1) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
        thread = std::thread([this] {
            connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            char request[4096];
            std::string got;
            ssize_t n;
            while (got.find("\r\n\r\n") == std::string::npos && (n = recv(connection, request, sizeof request, 0)) > 0)
                got.append(request, size_t(n));
            const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
            send(connection, reply, sizeof reply - 1, MSG_NOSIGNAL);
        });
    }
    ~KeepAliveServer() {
        shutdown(listener, SHUT_RDWR);
        if (thread.joinable())
            thread.join();
        close(connection);
        close(listener);
    }
    int listener = -1;
    int connection = -1;
    int port = 0;
    std::thread thread;
};

TEST(InheritedDescriptorsTest, NoneAfterATunnelledLoginAnRtspSessionAndTheLogs) {
    // What the test's own runner may have left open is not the library's.
    const std::map<int, std::string> before = inheritable();
    const std::string dir = cloudtest::makeTempDir("descriptors");

    // The logs: the program's, the runtime's print log file, the cloud
    // SDK's and the device SDK's.
    ASSERT_TRUE(kesto::DPrintLog::instance()->SetFile((dir + "/quentor").c_str()));
    const std::string printLog = dir + "/print.log";
    const char* const logPath[] = {"-logpath", printLog.c_str()};
    Infra::setLogFilter(2, logPath);
    Infra::logError("descriptors test\n");
    KQCommon::CLogInfo::instance()->openFile((dir + "/KQSDK").c_str(), 1 << 20, KQCommon::LOG_FILE_NEW);
    ASSERT_TRUE(CLIENT_Init(nullptr, 0));
    tagLogSetPrintInfo sdkLog;
    std::memset(&sdkLog, 0, sizeof sdkLog);
    sdkLog.dwSize = sizeof sdkLog;
    sdkLog.bSetFilePath = 1;
    std::snprintf(sdkLog.szLogFilePath, sizeof sdkLog.szLogFilePath, "%s/sdk_log.log", dir.c_str());
    ASSERT_TRUE(CLIENT_LogOpen(&sdkLog));

    // The login through the P2P tunnel to the device behind it.
    const char serial[] = "FD-DEV-1";
    const int p2pPort = 8800;
    clienttest::TunnelledDevice device(serial, p2pPort, dir + "/device.out");
    ASSERT_GT(device.devicePort, 0) << "strovin_tunnelled_device did not start: " << device.log();
    Tou::CProxyClient tunnel(device.host.c_str(), p2pPort, QUENTOR_P2P_PASSWORD, Tou::ProxyEventProc(&noEvent),
                             "client");
    tunnel.setProxyOption(Tou::proxyOptionLocal, 0);
    unsigned short local = 0;
    ASSERT_TRUE(tunnel.addPortSync(serial, static_cast<unsigned short>(device.devicePort), local, 60000))
        << device.log();
    int error = 0;
    const LLONG login = CLIENT_Login("127.0.0.1", local, "admin", "admin", nullptr, &error);
    ASSERT_NE(login, 0) << "error " << error << ", last error " << std::hex << CLIENT_GetLastError() << "\n"
                        << device.log();

    // An RTSP session that plays.
    MediaTools::RtspServerStandIn server({"( videotestsrc is-live=true ! video/x-raw,width=320,height=240,framerate=25/1 "
                                          "! x264enc tune=zerolatency key-int-max=25 ! rtph264pay name=pay0 pt=96 )"});
    ASSERT_GT(server.port(), 0);
    g_state = 0;  // what an earlier run in this process saw is not this session's
    g_frames = 0;
    ASSERT_EQ(stream_start_up(), 0);
    const rtsp_client_cb callbacks = {onFrame, onState, 0};
    rtsp_client_handle* session = create_handler(&callbacks, nullptr);
    ASSERT_NE(session, nullptr);
    rtsp_start_param start;
    std::memset(&start, 0, sizeof start);
    std::snprintf(start.url, sizeof start.url, "%s", server.url().c_str());
    start.play = {0, 0.0f, 0.0f, 1.0f};
    ASSERT_EQ(stream_start(session, &start), 0);
    EXPECT_TRUE(waitUntil(60, [] { return g_state == 2; })) << "state " << g_state;
    for (int i = 0; i < stream_getMediaTotal(session); ++i)
        EXPECT_EQ(stream_setup(session, i), 0);
    rtsp_play_param play = {0, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(stream_play(session, &play), 0);
    EXPECT_TRUE(waitUntil(60, [] { return g_frames >= 5; })) << g_frames << " frames";

    std::map<int, std::string> left = inheritable();
    for (const auto& d : before)
        left.erase(d.first);
    EXPECT_TRUE(left.empty()) << "descriptors a started program would inherit:\n" << listed(left);

    stream_close(session);
    destroy_handler(session);
    stream_clean_up();
    CLIENT_Logout(login);
    CLIENT_LogClose();
    CLIENT_Cleanup();
    kesto::DPrintLog::instance()->SetFile(nullptr);
}

// The cloud's HTTP client: libcurl keeps its connection for the next request,
// and makes it without close-on-exec unless told. (libcurl's own wake-up
// socket pair, within this process, is out of reach of its options.)
TEST(InheritedDescriptorsTest, TheCloudHttpClientsConnectionIsCloseOnExec) {
    KeepAliveServer web;
    ASSERT_GT(web.port, 0);
    KQCommon::CHttpClient http;
    KQCommon::_tagHttpResponse reply;
    ASSERT_EQ(http.sendRequest(KQCommon::CHttpClient::HTTP_GET, "http://127.0.0.1:" + std::to_string(web.port) + "/",
                               reply, ""),
              0);
    EXPECT_EQ(reply.body, "ok");
    int connections = 0;
    for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd) {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        if (fd == web.connection || getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
            peer.sin_family != AF_INET || ntohs(peer.sin_port) != web.port)
            continue;
        ++connections;
        EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << "descriptor " << fd;
    }
    EXPECT_EQ(connections, 1);
}

}  // namespace
