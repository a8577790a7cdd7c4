// The connector table's logins against the stand-in device: a version 5
// device gets its media sub-links, a login without credentials reaches a
// name server, and the raw-link and server entry points.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DeviceTestSupport.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"
#include "qxdvr/qxdvr.h"

using devsdktest::ChannelLog;
using devsdktest::DeviceEvents;
using devsdktest::Engine;
using devsdktest::FakeDevice;
using devsdktest::makePacket;
using devsdktest::waitFor;

namespace {

// A version 5 login reply: four channels, session 0x0A0B0C0D, class 5.
std::string loginReply(unsigned char byte20)
{
    return makePacket(0xB0, "", {{1, 1}, {3, 0x50}, {10, 4}, {11, 0x01}, {12, 5}, {16, 0x0D}, {17, 0x0C}, {18, 0x0B},
                                 {19, 0x0A}, {20, byte20}});
}

struct LoginResult {
    afk_device_s* device = nullptr;
    int error = -1;
};

} // namespace

TEST(DvrConnector, TableAndPluginRecord)
{
    EXPECT_EQ(1, g_qxdvr_plugin_info.version[0]);
    EXPECT_EQ(5, g_qxdvr_plugin_info.nType);
    EXPECT_STREQ("velkor dvr", g_qxdvr_plugin_info.szName);
    devsdktest::ConnectorTable t;
    ASSERT_NE(nullptr, t.table);
    EXPECT_EQ(-1, t.table->_heart_beat(0));
    EXPECT_EQ(1, t.table->_heart_beat(5));
    EXPECT_EQ(0, t.table->close_client_qxdvr(nullptr));
    EXPECT_EQ(0, t.table->response_reg_qxdvr(nullptr, 1));
    EXPECT_EQ(-1, t.table->_delete_tcp_socket(0));
    EXPECT_EQ(-1, t.table->_write_data(0, nullptr, 0));
    EXPECT_EQ(0, t.table->_stop_alarm_server(0));
    int socket = 5;
    int error = 0;
    EXPECT_EQ(nullptr, t.table->_try_dealsocket_qxdvr(1, "1.2.3.4", 1, "u", "p", 15, &socket, nullptr, nullptr,
                                                      nullptr, &error, 1, 100, 0, 100, 1024, 0, nullptr, nullptr, 0));
    EXPECT_EQ(5, socket);
}

TEST(DvrConnector, VersionFiveLoginMakesItsMediaSubLinks)
{
    for (unsigned char byte20 : {0, 1}) {
        devsdktest::ConnectorTable t;
        Engine engine;
        FakeDevice fake;
        DeviceEvents events;
        auto login = std::async(std::launch::async, [&] {
            LoginResult r;
            r.device = t.table->try_connect_qxdvr(engine.handle, "127.0.0.1", fake.port(), "admin", "secret", 0,
                                                  nullptr, &DeviceEvents::onDisconnect, &DeviceEvents::onEvent,
                                                  nullptr, &r.error, 5000, 1, 0, 1500, 10, 256000, 60000, 0, nullptr,
                                                  0, nullptr, nullptr);
            return r;
        });
        ASSERT_TRUE(fake.acceptClient());
        ASSERT_EQ(0xA0, static_cast<unsigned char>(fake.readPacket()[0]));
        fake.sendBytes(loginReply(byte20));
        // One sub-link per channel and one for the preview; with reply byte 20
        // set, only the preview's.
        const int expected = byte20 ? 1 : 5;
        std::vector<int> headers;
        for (int i = 0; i < expected; ++i) {
            const int extra = fake.acceptExtra();
            ASSERT_NE(-1, extra) << i;
            const std::string header = fake.readPacketOn(extra);
            ASSERT_EQ(0xF1, static_cast<unsigned char>(header.at(0)));
            EXPECT_EQ(0x0A0B0C0Du, dvrproto::getLe32(reinterpret_cast<const unsigned char*>(header.data()) + 8));
            headers.push_back(static_cast<unsigned char>(header.at(13)) - 1);
        }
        LoginResult r = login.get();
        ASSERT_NE(nullptr, r.device) << int(byte20);
        EXPECT_EQ(byte20 ? std::vector<int>{4} : std::vector<int>({0, 1, 2, 3, 4}), headers);
        int value = 0;
        r.device->get_info(r.device, 1, &value);
        EXPECT_EQ(5, value);
        r.device->get_info(r.device, 5, &value);
        EXPECT_EQ(0x0A0B0C0D, value);
        EXPECT_EQ(6, r.device->type(r.device));
        EXPECT_EQ(4, r.device->channelcount(r.device));
        r.device->close(r.device);
        r.device->dev_decref(r.device);
    }
}

TEST(DvrConnector, RefusedLoginsReportTheDevicesError)
{
    devsdktest::ConnectorTable t;
    Engine engine;
    FakeDevice fake;
    int error = -1;
    int failByte = -1;
    auto login = std::async(std::launch::async, [&] {
        return t.table->try_connect_qxdvr(engine.handle, "127.0.0.1", fake.port(), "admin", "wrong", 0, nullptr,
                                          nullptr, nullptr, nullptr, &error, 5000, 1, 0, 1500, 10, 256000, 60000, 0,
                                          nullptr, 0, &failByte, nullptr);
    });
    ASSERT_TRUE(fake.acceptClient());
    fake.readPacket();
    fake.sendBytes(makePacket(0xB0, "", {{8, 1}, {9, 0}}));
    EXPECT_EQ(nullptr, login.get());
    EXPECT_EQ(1, error); // the device's error + 1

    error = -1;
    EXPECT_EQ(nullptr, t.table->try_connect_qxdvr(engine.handle, "127.0.0.1", FakeDevice::refusingPort(), "a", "b",
                                                  0, nullptr, nullptr, nullptr, nullptr, &error, 500, 1, 0, 500, 10,
                                                  256000, 60000, 0, nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(9, error);
}

TEST(DvrConnector, NoCredentialsReachANameServer)
{
    devsdktest::ConnectorTable t;
    Engine engine;
    FakeDevice fake;
    int error = -1;
    afk_device_s* device = t.table->try_connect_qxdvr(engine.handle, "127.0.0.1", fake.port(), nullptr, nullptr, 0,
                                                      nullptr, nullptr, nullptr, nullptr, &error, 5000, 1, 0, 1500, 10,
                                                      256000, 60000, 0, nullptr, 0, nullptr, nullptr);
    ASSERT_NE(nullptr, device);
    ASSERT_TRUE(fake.acceptClient());
    EXPECT_EQ(14, device->type(device));

    // Only the name look-up opens; it goes out without a login.
    int failure = 0;
    EXPECT_EQ(nullptr, device->open_channel(device, 1, nullptr, &failure));
    ChannelLog answers;
    afk_search_channel_param_s param{};
    param.fnCallback = &ChannelLog::onData;
    param.pUser = &answers;
    param.nSearchType = 100;
    param.pText = "camera.example";
    param.nTextLength = 14;
    afk_channel_s* lookup = device->open_channel(device, 2, &param, &failure);
    ASSERT_NE(nullptr, lookup);
    // Always 96 bytes on the wire, whatever the name's length says.
    const std::string request = fake.readExactly(96);
    ASSERT_EQ(96u, request.size());
    EXPECT_EQ(0x81, static_cast<unsigned char>(request[0]));
    EXPECT_EQ(14, request[4]);
    EXPECT_EQ(50, request[8]);
    EXPECT_EQ("camera.example", request.substr(32, 14));
    fake.sendBytes(makePacket(0x82, "10.0.0.8", {{8, 50}, {12, 0}}));
    ASSERT_TRUE(waitFor([&] { return answers.count() == 1; }));
    EXPECT_EQ("10.0.0.8", answers.at(0).data);
    lookup->close(lookup);
    device->close(device);
    device->dev_decref(device);
}

TEST(DvrConnector, RawLinksAndListening)
{
    devsdktest::ConnectorTable t;
    Engine engine;
    FakeDevice fake;
    const long link = t.table->_new_tcp_socket(const_cast<char*>("127.0.0.1"), fake.port(), 3000);
    ASSERT_NE(0, link);
    EXPECT_EQ(1, t.table->_delete_tcp_socket(link));

    int error = -1;
    void* listening = t.table->start_listen_qxdvr(engine.handle, const_cast<char*>("127.0.0.1"), 0, nullptr, nullptr,
                                                  4096, &error);
    ASSERT_NE(nullptr, listening);
    EXPECT_EQ(0, error);
    EXPECT_EQ(1, t.table->stop_listen_qxdvr(listening, &error));
    EXPECT_EQ(0, t.table->stop_listen_qxdvr(nullptr, &error));
    EXPECT_EQ(static_cast<int>(0x90000001), error);

    afk_device_s* later = t.table->_start_connect_qxdvr(engine.handle, "127.0.0.1", fake.port(), "u", "p", 0, nullptr,
                                                        nullptr, nullptr, nullptr, &error, 1, 1, 1500, 4096, 60000, 0, 0);
    ASSERT_NE(nullptr, later);
    EXPECT_EQ(27, later->type(later));
    afk_connect_param_t param{};
    later->get_info(later, 54, &param);
    EXPECT_EQ(3000, param.nLoginWait);
    later->close(later);
    later->dev_decref(later);
}

namespace {

// The listen handler's calls in order. Its hand-over of an accepted link is
// slow, so that the device's first packet is read while it runs; when told
// to refuse, it drops the link during the hand-over.
struct SlowHandOver {
    afk_prob_s* table = nullptr;
    bool refuse = false;
    std::mutex mutex;
    std::vector<int> kinds;
    std::vector<void*> kept;
    static void onListen(void*, char*, int, int kind, void* data, void* user)
    {
        auto* self = static_cast<SlowHandOver*>(user);
        if (kind == 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (kind == 0 && self->refuse) {
            self->table->close_client_qxdvr(data);
            return;
        }
        std::lock_guard<std::mutex> lock(self->mutex);
        self->kinds.push_back(kind);
        if (kind == 0) self->kept.push_back(data);
    }
    std::vector<int> seen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return kinds;
    }
};

} // namespace

// A device that registers the moment it connects: its link is in the
// handler's hands before the registration or the loss is reported; a link
// the handler drops during the hand-over is closed and reports nothing.
TEST(DvrConnector, AcceptedLinkIsHandedOverBeforeItReportsAnything)
{
    devsdktest::ConnectorTable t;
    Engine engine;
    for (const bool refuse : {false, true}) {
        SlowHandOver handler;
        handler.table = t.table;
        handler.refuse = refuse;
        int error = -1;
        void* listening = t.table->start_listen_qxdvr(engine.handle, const_cast<char*>("127.0.0.1"), 0,
                                                      &SlowHandOver::onListen, &handler, 4096, &error);
        ASSERT_NE(nullptr, listening);
        FakeDevice device;
        ASSERT_TRUE(device.connectTo(static_cast<CTcpSocket*>(listening)->listeningPort()));
        ASSERT_TRUE(device.sendRegistration("SN-EARLY"));
        if (refuse) {
            EXPECT_TRUE(device.closedBySdk());
            EXPECT_TRUE(handler.seen().empty());
        } else {
            ASSERT_TRUE(waitFor([&] { return handler.seen().size() == 2; }));
            device.dropClient();
            ASSERT_TRUE(waitFor([&] { return handler.seen().size() == 3; }));
            EXPECT_EQ((std::vector<int>{0, 1, -1}), handler.seen());
        }
        EXPECT_EQ(1, t.table->stop_listen_qxdvr(listening, &error));
        for (void* link : handler.kept) t.table->close_client_qxdvr(link);
    }
}
