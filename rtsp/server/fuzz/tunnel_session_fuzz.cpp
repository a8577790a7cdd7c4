// A tunnelled session's POST stream through the running server, on
// loopback: a GET of a fresh cookie, then its POST with the first part of
// the input as the body that came with the head, the second part written on
// that connection afterwards, and, when there is a third, a second POST of
// the same cookie carrying it, which takes the stream over. Parts are cut at
// the input's first two zero bytes. The session ends when its POST
// connections close, and the server frees it seconds later: inputs go on
// meanwhile, up to a bound of sessions not yet freed.
#include "LeakCheckAtExit.h"
#include "QuietStreamLog.h"
#include "QuietLiveSource.h"
#include "RuvSessionBase.h"

#include "DudEzevorovu/NetThread.h"
#include "FreePort.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/StreamAppComponent.h"
#include "StreamRuv/StreamSenderCreater.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

using namespace Velkor;

namespace {

// Room for the sessions of a few seconds of inputs, so that inputs seldom
// wait for the frees.
const int kSessionsLeft = 1000;

sockaddr_in loopback(unsigned short port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

unsigned short freePort() { return TestPorts::FreePort(); }

unsigned short startServer()
{
    DudEzevorovu::CNetThread::CreateThreadPool(2, false);
    StreamApp::initStreamAppComponentLibrary();
    StreamRuv::initStreamSenderCreaterComponent();
    StreamApp::CRtspServiceLoader* loader = StreamApp::CRtspServiceLoader::instance();
    int none = 0;
    for (auto item : {StreamApp::RtspRuvConfigRtspAuthType, StreamApp::RtspRuvConfigRtspOverHttpAuthType,
                      StreamApp::RtspRuvConfigOnvifAuthType}) {
        loader->setConfig(item, &none);
    }
    Infra::TFunction1<StreamRuv::ILiveStreamSource*, const char*> live(&FuzzSources::makeQuietSource);
    loader->setConfig(StreamApp::RtspRuvConfigLiveSrcCreateProc, &live);
    // A port found free can be taken before the server binds it: try a few.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const unsigned short port = freePort();
        if (loader->startRtspRuv(port) == 0) {
            return port;
        }
    }
    return 0;
}

// A connected client socket, or -1.
int connectTo(unsigned short port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return fd;
    }
    if (fd >= 0) {
        close(fd);
    }
    return -1;
}

void sendAll(int fd, const std::string& bytes)
{
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += size_t(n);
    }
}

// Reads what the server answers until it has been quiet for `quietMs`, at
// most `ms` in all.
void drainUntilQuiet(int fd, int quietMs, int ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    char chunk[4096];
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, quietMs) <= 0 || recv(fd, chunk, sizeof chunk, 0) <= 0) {
            return;
        }
    }
}

std::string head(const char* method, const std::string& cookie)
{
    return std::string(method) + " /cam/realmonitor?channel=1&subtype=0 HTTP/1.0\r\nx-sessioncookie: " + cookie +
           "\r\nContent-Type: application/x-rtsp-tunnelled\r\n\r\n";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::LeakCheckAtExitOnly(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const unsigned short port = startServer();
    static unsigned long inputs = 0;
    if (port == 0) {
        return 0;
    }
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t firstCut = std::min(input.find('\0'), input.size());
    const size_t secondCut = firstCut < size ? std::min(input.find('\0', firstCut + 1), input.size()) : size;
    const std::string withHead = input.substr(0, firstCut);
    const std::string later = firstCut < size ? input.substr(firstCut + 1, secondCut - firstCut - 1) : std::string();
    const std::string takeOver = secondCut < size ? input.substr(secondCut + 1) : std::string();
    const std::string cookie = "fuzz" + std::to_string(++inputs);

    const int get = connectTo(port);
    if (get < 0) {
        return 0;
    }
    sendAll(get, head("GET", cookie));
    // The tunnel's reply comes before the POST may pair with it.
    pollfd replied{get, POLLIN, 0};
    poll(&replied, 1, 5000);
    const int post = connectTo(port);
    const int second = secondCut < size ? connectTo(port) : -1;
    if (post >= 0) {
        sendAll(post, head("POST", cookie) + withHead);
        sendAll(post, later);
    }
    if (second >= 0) {
        sendAll(second, head("POST", cookie) + takeOver);
    }
    for (int fd : {post, second}) {
        if (fd >= 0) {
            shutdown(fd, SHUT_WR);
        }
    }
    drainUntilQuiet(get, 5, 1000);
    for (int fd : {get, post, second}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    for (int i = 0; i < 5000 && StreamApp::CRuvSessionBase::sessionCount() > kSessionsLeft; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return 0;
}
