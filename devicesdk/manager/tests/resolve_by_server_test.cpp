// Name look-up through a resolve server, against the stand-in device in the
// role of the server: the request it receives, the address taken from the
// reply (only when the reply holds it), and the failures.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <string>

#include "FakeDevice.h"
#include "manager/Manager.h"

using devsdktest::FakeDevice;
using devsdktest::makePacket;

namespace {

// The server's answer: header byte 8 = 50 marks a name look-up.
std::string answer(const std::string& body)
{
    return makePacket(0x82, body, {{8, 50}});
}

std::string addressAt128(const std::string& address, size_t bodySize)
{
    std::string body(bodySize, '\0');
    body.replace(128, std::min(address.size(), bodySize - 128), address.substr(0, bodySize - 128));
    return body;
}

struct ResolveOutcome {
    int found;
    unsigned int lastError;
    std::string address;
};

} // namespace

TEST(DevSdkResolveByServer, AddressFromTheReply)
{
    devsdktest::CoreManager manager;
    ASSERT_EQ(0, manager.Init(nullptr, 0, 1));
    // The silent server below waits this out once; the answered look-ups
    // must come within it, on a loaded machine too.
    NET_PARAM wait{};
    wait.nWaittime = 5000;
    manager.SetNetParameter(&wait);
    const std::string longName(40, 'h');
    const struct {
        std::string body;
        int found;
        unsigned int lastError;
        std::string address;
    } cases[] = {
        {addressAt128("192.168.7.9", 160), 1, 0, "192.168.7.9"},
        {addressAt128(longName, 200), 1, 0, longName.substr(0, 31)}, // kept terminated
        {addressAt128("10.0.0.1", 136), 1, 0, "10.0.0.1"}, // unterminated at the reply's end
        {std::string(7, 'x'), 0, 0x80000015, ""},
        {std::string(100, 'x'), 0, 0x80000015, ""}, // no address inside the reply
    };
    for (const auto& c : cases) {
        FakeDevice server;
        auto lookup = std::async(std::launch::async, [&] {
            char out[32];
            memset(out, 0x55, sizeof out);
            manager.SetLastError(0);
            const unsigned char name[] = "camera-7";
            const int found = manager.GetDVRIPByResolveRuv("127.0.0.1", server.port(), name, 8, nullptr, 0, out);
            return ResolveOutcome{found, manager.GetLastError(), found ? std::string(out) : std::string()};
        });
        ASSERT_TRUE(server.acceptClient());
        const std::string request = server.readExactly(96); // always 96 bytes, whatever the name
        ASSERT_EQ(96u, request.size());
        EXPECT_EQ(0x81, static_cast<unsigned char>(request[0]));
        EXPECT_EQ(8, request[4]);
        EXPECT_EQ(50, request[8]);
        EXPECT_EQ("camera-7", request.substr(32, 8));
        server.sendBytes(answer(c.body));
        const ResolveOutcome outcome = lookup.get();
        EXPECT_EQ(c.found, outcome.found) << c.body.size();
        EXPECT_EQ(c.lastError, outcome.lastError) << c.body.size();
        EXPECT_EQ(c.address, outcome.address);
    }

    // A server that does not answer, or cannot be reached.
    FakeDevice silent;
    auto lookup = std::async(std::launch::async, [&] {
        char out[32];
        const int found = manager.GetDVRIPByResolveRuv("127.0.0.1", silent.port(), reinterpret_cast<const unsigned char*>("x"), 1,
                                                       nullptr, 0, out);
        return ResolveOutcome{found, manager.GetLastError(), ""};
    });
    ASSERT_TRUE(silent.acceptClient());
    EXPECT_EQ(96u, silent.readExactly(96).size());
    ResolveOutcome outcome = lookup.get();
    EXPECT_EQ(0, outcome.found);
    EXPECT_EQ(0x80000002u, outcome.lastError);
    char out[32];
    EXPECT_EQ(0, manager.GetDVRIPByResolveRuv("127.0.0.1", FakeDevice::refusingPort(),
                                              reinterpret_cast<const unsigned char*>("x"), 1, nullptr, 0, out));
    EXPECT_EQ(0x80000002u, manager.GetLastError());
    EXPECT_EQ(0, manager.GetDVRIPByResolveRuv("127.0.0.1", 1, nullptr, 1, nullptr, 0, out));
    EXPECT_EQ(0x80000007u, manager.GetLastError());
    EXPECT_EQ(0, manager.Uninit());
    EXPECT_EQ(0, manager.GetDVRIPByResolveRuv("127.0.0.1", 1, reinterpret_cast<const unsigned char*>("x"), 1, nullptr,
                                              0, out));
    EXPECT_EQ(0x8000001du, manager.GetLastError());
}
