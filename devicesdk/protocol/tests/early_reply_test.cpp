// Replies that are read before the send of their request has returned. A
// device on the same host answers within microseconds, and on a busy machine
// the thread that sent may be off the processor until then: whatever the
// reply needs (the channel it goes to, the channel's state) must stand before
// the request leaves. The link here makes that order certain: one chosen send
// returns only once the I/O thread has handled what the device sent after it.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "DeviceTestSupport.h"
#include "qxdvr/dvrdevice/dvrdownloadchannel.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"

using devsdktest::at;
using devsdktest::ChannelLog;
using devsdktest::deviceInfo;
using devsdktest::makePacket;
using devsdktest::waitFor;

namespace {

class AnsweredBeforeSendReturns : public CTcpSocket {
public:
    using CTcpSocket::CTcpSocket;

    // The next send of a packet whose first byte is `command` waits for the answer.
    void holdSendOf(unsigned char command) { m_held = command; }
    bool heldSendAnswered() const { return m_heldAnswered; }

    int Send(int id, QXTools::CReferableObj<CAutoBuffer> buffer) override
    {
        const bool hold = buffer && buffer->BufferSize() > 0 && m_held >= 0 &&
                          static_cast<unsigned char>(buffer->GetBuf()[0]) == m_held;
        if (hold) m_held = -1;
        const int reads = m_reads;
        const int result = CTcpSocket::Send(id, buffer);
        if (hold && result == 0) m_heldAnswered = waitFor([&] { return m_reads > reads; }, 10000);
        return result;
    }

    int onData(long engine, int socket, unsigned char* buffer, int length) override
    {
        const int kept = CTcpSocket::onData(engine, socket, buffer, length);
        ++m_reads;
        return kept;
    }

private:
    std::atomic<int> m_held{-1};
    std::atomic<int> m_reads{0};
    std::atomic<bool> m_heldAnswered{false};
};

// A device of the given class logged in over such a link (protocol 5: every
// reply comes on the main link).
template <class Device>
struct HeldLinkDevice {
    explicit HeldLinkDevice(int type)
    {
        link = new AnsweredBeforeSendReturns(engine.handle);
        connected = link->ConnectHost("127.0.0.1", fake.port(), 5000) == 0 && fake.acceptClient();
        device = makeDevice(deviceInfo(type));
        int protocolVersion = 5;
        device->device_set_info(1, &protocolVersion);
        link->SetCallBack(&OnDisconnect, &OnReConnect, &OnOtherPacket, &OnReceivePacket, device);
    }
    ~HeldLinkDevice()
    {
        device->device_close();
        device->device_DecRef();
    }
    // Opens on another thread: the open returns only after the test answered.
    std::future<afk_channel_s*> open(int kind, void* param)
    {
        return std::async(std::launch::async, [this, kind, param] {
            int error = 0;
            return device->open_channel(device, kind, param, &error);
        });
    }

    devsdktest::Engine engine;
    devsdktest::FakeDevice fake;
    devsdktest::DeviceEvents events;
    AnsweredBeforeSendReturns* link = nullptr;
    Device* device = nullptr;
    bool connected = false;

private:
    Device* makeDevice(const afk_dvrdevice_info& info);
};

template <>
CDvrDevice* HeldLinkDevice<CDvrDevice>::makeDevice(const afk_dvrdevice_info& info)
{
    return new CDvrDevice(info, link, "127.0.0.1", fake.port(), "admin", "secret", &devsdktest::DeviceEvents::onDisconnect,
                          &devsdktest::DeviceEvents::onEvent, &events, 0, nullptr, 0, nullptr, 0);
}

template <>
CDvrDevice_DDNS* HeldLinkDevice<CDvrDevice_DDNS>::makeDevice(const afk_dvrdevice_info& info)
{
    return new CDvrDevice_DDNS(info, link, "127.0.0.1", fake.port(), nullptr, nullptr,
                               &devsdktest::DeviceEvents::onDisconnect, &devsdktest::DeviceEvents::onEvent, &events, 0);
}

// At the end of the first file, asks for the next one as a download by time does.
struct NextFileAtEnd {
    afk_download_channel_param_s next{};
    std::atomic<int> answer{-2}; // set_info's answer; -2 while no end came
    static int onData(void* channel, unsigned char*, unsigned int length, void*, void* user)
    {
        auto* self = static_cast<NextFileAtEnd*>(user);
        if (static_cast<int>(length) == -1 && self->answer == -2) {
            auto* playback = static_cast<afk_channel_s*>(channel);
            self->answer = playback->set_info(playback, 1, &self->next);
        }
        return 1;
    }
};

} // namespace

TEST(EarlyReply, AFileEndedBeforeTheStartReturnedStillLeadsToTheNextFile)
{
    HeldLinkDevice<CDvrDevice> d(6);
    ASSERT_TRUE(d.connected);
    NextFileAtEnd files;
    files.next.info.ch = 1;
    files.next.info.starttime = NET_TIME{2024, 5, 17, 9, 0, 0};
    afk_download_channel_param_s param{};
    param.fnCallback = &NextFileAtEnd::onData;
    param.pUser = &files;
    param.nMode = kDownloadRecord;
    param.info.ch = 1;
    param.info.starttime = NET_TIME{2024, 5, 17, 8, 0, 0};
    d.link->holdSendOf(0xC2); // the start; the stop form goes first
    auto opening = d.open(3, &param);
    const auto start = d.fake.readPackets(2);
    ASSERT_EQ(2u, start.size());
    ASSERT_EQ(0xC2, at(start[1], 0));
    // A short file: its end (a header of no data) comes at once.
    d.fake.sendBytes(makePacket(0xBB, "", {{8, 2}}));
    afk_channel_s* playback = opening.get();
    ASSERT_NE(nullptr, playback);
    EXPECT_TRUE(d.link->heldSendAnswered());
    EXPECT_EQ(1, files.answer.load());
    // The stop forms, then the next file's start.
    std::string next = d.fake.readPacket();
    for (int i = 0; i < 3 && !next.empty() && at(next, 0) == 0xC9; ++i) next = d.fake.readPacket();
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(0xC2, at(next, 0));
    EXPECT_EQ(9, at(next, 13)); // its hour
    playback->close(playback);
}

TEST(EarlyReply, ANameLookUpAnsweredBeforeItsSendReturnedIsHeard)
{
    HeldLinkDevice<CDvrDevice_DDNS> d(14);
    ASSERT_TRUE(d.connected);
    ChannelLog heard;
    afk_search_channel_param_s param{};
    param.fnCallback = &ChannelLog::onData;
    param.pUser = &heard;
    param.nSearchType = 100;
    param.pText = "camera-7";
    param.nTextLength = 8;
    d.link->holdSendOf(0x81);
    auto opening = d.open(2, &param);
    const std::string request = d.fake.readExactly(96);
    ASSERT_EQ(96u, request.size());
    EXPECT_EQ("camera-7", request.substr(32, 8));
    const std::string address = "192.168.7.9";
    d.fake.sendBytes(makePacket(0x82, address, {{8, 50}}));
    afk_channel_s* lookup = opening.get();
    ASSERT_NE(nullptr, lookup);
    EXPECT_TRUE(d.link->heldSendAnswered());
    ASSERT_EQ(1u, heard.count());
    EXPECT_EQ(address, heard.at(0).data);
    lookup->close(lookup);
}
