#include "VideoPlayFixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "CloudStandIn.h"
#include "DudEzevorovu/NetThread.h"

#include <openssl/ssl.h>

namespace playtest {

namespace {
// OpenSSL keeps per-thread state for the thread that first initialises it;
// done here on the main thread, not on a player's task thread that lives to
// the end. The players start the reactor's pool for the process and leave it
// running; the test program releases it before its statics go.
class ReactorRelease : public testing::Environment {
public:
    void SetUp() override { OPENSSL_init_ssl(0, nullptr); }
    void TearDown() override { Velkor::DudEzevorovu::CNetThread::DestroyThreadPool(); }
};
const testing::Environment* const kReactorRelease = testing::AddGlobalTestEnvironment(new ReactorRelease);
}  // namespace

ConsoleCapture::ConsoleCapture() {
    m_path = cloudtest::makeTempDir("console") + "/console.txt";
    std::fflush(stderr);
    m_saved = ::dup(2);
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 2);
    ::close(fd);
}

ConsoleCapture::~ConsoleCapture() {
    std::fflush(stderr);
    ::dup2(m_saved, 2);
    ::close(m_saved);
    // gtest's failure messages went into the capture too: show them.
    if (::testing::Test::HasFailure()) {
        const std::string all = text();
        for (size_t at = 0, end; at < all.size(); at = end + 1) {
            end = all.find('\n', at);
            if (end == std::string::npos)
                end = all.size();
            const std::string line = all.substr(at, end - at);
            if (line.find("Failure") != std::string::npos || line.find("Expected") != std::string::npos ||
                line.find("Which is") != std::string::npos || line.find("Actual") != std::string::npos ||
                line.find("Value of") != std::string::npos || line.find("  ") == 0)
                std::fprintf(stderr, "%s\n", line.c_str());
        }
    }
}

std::string ConsoleCapture::text() const {
    std::ifstream in(m_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t ConsoleCapture::count(const std::string& needle) const {
    const std::string all = text();
    size_t n = 0;
    for (size_t at = all.find(needle); at != std::string::npos; at = all.find(needle, at + needle.size()))
        ++n;
    return n;
}

bool ConsoleCapture::waitFor(const std::string& needle, size_t times, int seconds) const {
    for (int i = 0; i < seconds * 20; ++i) {
        if (count(needle) >= times)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

LoginComponent::LoginComponent() {
    using namespace Velkor::KQCommon;
    manager->setDeviceConnectFactory(
        [this](const std::string&, unsigned short, const std::string&, const std::string&, int) {
            std::unique_ptr<cloudtest::ScriptedProxyClient> proxy(new cloudtest::ScriptedProxyClient(script, mutex));
            return std::unique_ptr<CDeviceConnect>(new CDeviceConnect(std::move(proxy), clock, false));
        });
    clock.hold();
}

bool LoginComponent::startWithDevice(const std::string& serial, int port) {
    if (!manager->init("p2p.test", 8800, "client", "0123456789abcdef") ||
        !manager->addDevices("[{\"Sn\":\"" + serial + "\",\"Type\":0,\"User\":\"admin\",\"Pwd\":\"secret\",\"Port\":37777}]"))
        return false;
    mapTo(serial, static_cast<unsigned short>(port));
    return true;
}

LoginComponent::~LoginComponent() {
    clock.release();
    manager->unInit();
    manager->setDeviceConnectFactory(nullptr);
}

}  // namespace playtest
