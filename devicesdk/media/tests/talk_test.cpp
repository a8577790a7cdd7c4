// Talk against the stand-in device (an older device: talk on the main link):
// the start and stop requests, caller audio in the device's framing after
// the encoder made the 8-bit frame of ffmpeg's samples, the device's audio
// back to the caller, and the module's refusals.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "FakeLegacyConfig.h"
#include "MediaTestSupport.h"
#include "SizedCallerRecord.h"
#include "devicesdk/LiveViewSdk.h"

using devsdktest::FakeDevice;
using devsdktest::makePacket;
using devsdktest::waitFor;
using mediatest::byteAt;
using mediatest::kOlderDevice;

namespace {

std::string nextOf(FakeDevice& fake, unsigned char command, int timeoutMs = 5000)
{
    for (int i = 0; i < 20; ++i) {
        const std::string packet = fake.readPacket(timeoutMs);
        if (packet.empty() || byteAt(packet, 0) == command) return packet;
    }
    return std::string();
}

struct Heard {
    std::mutex lock;
    std::string bytes;
    int flag = -1;
};

void onAudio(long, char* data, unsigned int size, unsigned char flag, long user)
{
    auto* heard = reinterpret_cast<Heard*>(user);
    std::lock_guard<std::mutex> guard(heard->lock);
    heard->bytes.append(data, size);
    heard->flag = flag;
}

bool setTalkFormat(CManager& manager, long login, int type, int bits, int rate)
{
    int format[3] = {type, bits, rate};
    return manager.SetDeviceMode(login, CLIENT_DEVMODE_TALK_ENCODE, format);
}

// The device's talk-format list: the count byte, 31 unused bytes, then
// 72-byte records {encode type, bits, rate}; `extra` bytes break the record length.
std::string formatList(int countByte, const std::vector<std::array<int, 3>>& records, size_t extra = 0)
{
    std::string answer(32, '\0');
    answer[0] = static_cast<char>(countByte);
    for (const auto& r : records) {
        std::string record(72, '\0');
        const uint16_t head[2] = {static_cast<uint16_t>(r[0]), static_cast<uint16_t>(r[1])};
        const uint32_t rate = static_cast<uint32_t>(r[2]);
        memcpy(&record[0], head, sizeof head);
        memcpy(&record[4], &rate, sizeof rate);
        answer += record;
    }
    return answer + std::string(extra, '\0');
}

} // namespace

TEST(Talk, UnsetFormatTakesThePcmEntryOfTheDeviceList)
{
    mediatest::LoggedIn d(kOlderDevice);
    ASSERT_NE(nullptr, d.device);
    CTalk& talk = d.talk();
    struct Case {
        const char* what;
        bool answered;
        std::string list;
        bool starts;
        int type, rate, bits, frame;
    };
    const Case cases[] = {
        {"PCM listed second", true, formatList(3, {{14, 16, 8000}, {1, 16, 16000}, {1, 8, 8000}}), true, 1, 16000, 16, 1280},
        {"no PCM listed", true, formatList(1, {{14, 16, 48000}}), true, 0, 8000, 8, 320},
        {"count byte above the records", true, formatList(9, {{2, 8, 8000}, {1, 8, 11025}}), true, 1, 11025, 8, 441},
        {"records cut short: the default list", true, formatList(1, {{1, 16, 16000}}, 10), true, 0, 8000, 8, 320},
        {"a silent device: the default list", false, "", true, 0, 8000, 8, 320},
        {"an empty list", true, formatList(0, {}), false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The last error is the calling thread's.
        unsigned int error = 0;
        auto started = std::async(std::launch::async, [&] {
            const long handle = talk.StartTalk(d.login(), &onAudio, 0);
            error = d.manager.GetLastError();
            return handle;
        });
        const std::string query = nextOf(d.fake, 0xA4);
        ASSERT_EQ(32u, query.size()) << c.what;
        EXPECT_EQ(10, byteAt(query, 8)) << c.what << ": the talk-format query";
        if (c.answered) d.fake.sendBytes(cfgtest::systemInfoReply(10, c.list));
        const long handle = started.get();
        if (!c.starts) {
            EXPECT_EQ(0, handle) << c.what;
            EXPECT_EQ(0x8000004fu, error) << c.what;
            continue;
        }
        ASSERT_NE(0, handle) << c.what << std::hex << error;
        const std::string request = nextOf(d.fake, 0x1D);
        ASSERT_EQ(32u, request.size()) << c.what;
        EXPECT_EQ(1, byteAt(request, 13)) << c.what << ": a format never set is sent as PCM";
        int frame, rate, bits, type;
        talk.GetFormat(frame, rate, bits, type);
        EXPECT_EQ(c.type, type) << c.what;
        EXPECT_EQ(c.rate, rate) << c.what;
        EXPECT_EQ(c.bits, bits) << c.what;
        EXPECT_EQ(c.frame, frame) << c.what;
        EXPECT_EQ(1, talk.StopTalk(handle));
    }
}

TEST(Talk, AudioTravelsInTheDeviceFramingBothWays)
{
    mediatest::LoggedIn d(kOlderDevice);
    ASSERT_NE(nullptr, d.device);
    CTalk& talk = d.talk();
    ASSERT_TRUE(setTalkFormat(d.manager, d.login(), 1, 8, 8000));
    Heard heard;
    const long handle = talk.StartTalk(d.login(), &onAudio, reinterpret_cast<long>(&heard));
    ASSERT_NE(0, handle) << std::hex << d.manager.GetLastError();
    std::string request = nextOf(d.fake, 0x1D);
    ASSERT_EQ(32u, request.size());
    EXPECT_EQ(2, byteAt(request, 8));  // start
    EXPECT_EQ(0, byteAt(request, 12)); // talk channel
    EXPECT_EQ(1, byteAt(request, 13)); // PCM
    request = nextOf(d.fake, 0xC0);
    EXPECT_EQ(1, byteAt(request, 12));
    int frame, rate, bits, type;
    talk.GetFormat(frame, rate, bits, type);
    EXPECT_EQ(320, frame); // 40 ms of 8-bit audio at 8000 Hz
    EXPECT_EQ(1, type);

    // A second talk on the same talk channel is refused.
    EXPECT_EQ(0, talk.StartTalk(d.login(), &onAudio, 0));
    EXPECT_EQ(0x80000178u, d.manager.GetLastError());

    // ffmpeg's samples through the encoder, then to the device.
    const std::string pcm = mediatest::Run(
        "ffmpeg -nostdin -loglevel error -f lavfi -i sine=frequency=500:sample_rate=8000 -t 0.1 -ac 1 -f s16le -");
    ASSERT_EQ(1600u, pcm.size()) << "ffmpeg made no samples";
    QX_AUDIO_FORMAT format{0, 0, 1, 16, 0, 8000};
    ASSERT_EQ(0, talk.InitAudioEncode(format));
    std::vector<unsigned char> encoded(900);
    unsigned int inLength = static_cast<unsigned int>(pcm.size());
    unsigned int outLength = static_cast<unsigned int>(encoded.size());
    ASSERT_EQ(0, talk.AudioEncode(0, reinterpret_cast<const unsigned char*>(pcm.data()), &inLength, encoded.data(),
                                  &outLength));
    ASSERT_EQ(808u, outLength);
    EXPECT_EQ(0u, inLength);
    std::string expected("\x00\x00\x01\xF0\x07\x02\x20\x03", 8);
    for (size_t i = 1; i < pcm.size(); i += 2) expected += pcm[i];
    EXPECT_EQ(expected, std::string(encoded.begin(), encoded.begin() + outLength));

    EXPECT_EQ(808, talk.TalkSendData(handle, reinterpret_cast<char*>(encoded.data()), outLength));
    const std::string audio = nextOf(d.fake, 0x1D);
    ASSERT_EQ(32u + 808u, audio.size());
    EXPECT_EQ(808, byteAt(audio, 4) | byteAt(audio, 5) << 8);
    EXPECT_EQ(2, byteAt(audio, 8));
    EXPECT_EQ(0, byteAt(audio, 12));
    EXPECT_EQ(1, byteAt(audio, 13));
    EXPECT_EQ(expected, audio.substr(32));
    EXPECT_EQ(-1, talk.TalkSendData(handle, reinterpret_cast<char*>(encoded.data()), 0));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
    EXPECT_EQ(-1, talk.TalkSendData(handle + 1, reinterpret_cast<char*>(encoded.data()), 4));
    EXPECT_EQ(0x80000004u, d.manager.GetLastError());

    // The device's audio reaches the caller without its header.
    d.fake.sendBytes(makePacket(0x1D, "device says hi", {{8, 2}, {12, 0}}));
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> guard(heard.lock);
        return heard.bytes == "device says hi";
    }));
    EXPECT_EQ(1, heard.flag);

    // Another talk channel lets a second talk start.
    int channel = 1;
    ASSERT_TRUE(d.manager.SetDeviceMode(d.login(), CLIENT_DEVMODE_TALK_CHANNEL, &channel));
    const long second = talk.StartTalk(d.login(), &onAudio, 0);
    EXPECT_NE(0, second);
    EXPECT_EQ(1, byteAt(nextOf(d.fake, 0x1D), 12));

    EXPECT_EQ(1, talk.StopTalk(handle));
    request = nextOf(d.fake, 0x1D);
    EXPECT_EQ(3, byteAt(request, 8)); // stop
    EXPECT_EQ(0, byteAt(nextOf(d.fake, 0xC0), 12));
    EXPECT_EQ(0, talk.StopTalk(handle));
    EXPECT_EQ(1, talk.StopTalk(second));
}

TEST(Talk, EncoderEdges)
{
    devsdktest::CoreManager manager;
    CTalk talk(&manager);
    unsigned char in[131060] = {};
    unsigned char out[65600];
    unsigned int inLength = 4, outLength = sizeof out;
    EXPECT_EQ(static_cast<int>(0x8000004d), talk.AudioEncode(0, in, &inLength, out, &outLength));
    struct Format {
        QX_AUDIO_FORMAT format;
        bool accepted;
    };
    for (const Format& f : {Format{{0, 0, 2, 16, 0, 8000}, false}, Format{{0, 0, 1, 8, 0, 8000}, false},
                            Format{{0, 0, 1, 16, 0, 16000}, false}, Format{{1, 0, 1, 16, 0, 8000}, false},
                            Format{{0, 0, 1, 16, 0, 8000}, true}})
        EXPECT_EQ(f.accepted ? 0 : static_cast<int>(0x80000007), talk.InitAudioEncode(f.format));

    const unsigned char four[4] = {0x11, 0x22, 0x33, 0x44};
    inLength = 4;
    outLength = 9;
    EXPECT_EQ(static_cast<int>(0x80000016), talk.AudioEncode(0, four, &inLength, out, &outLength));
    EXPECT_EQ(10u, outLength);
    EXPECT_EQ(0, talk.AudioEncode(0, four, &inLength, out, &outLength));
    EXPECT_EQ(std::string("\x00\x00\x01\xF0\x07\x02\x02\x00\x22\x44", 10), std::string(out, out + 10));

    inLength = 131054;
    outLength = sizeof out;
    EXPECT_EQ(static_cast<int>(0x8000004e), talk.AudioEncode(0, in, &inLength, out, &outLength));
    EXPECT_EQ(131054u, inLength);
    inLength = 131052;
    EXPECT_EQ(0, talk.AudioEncode(0, in, &inLength, out, &outLength));
    EXPECT_EQ(65534u, outLength); // 65526 samples behind the 8-byte head
    EXPECT_EQ(0xF6, out[6]);
    EXPECT_EQ(0xFF, out[7]);
    talk.ReleaseAudioEncode();
    EXPECT_EQ(static_cast<int>(0x8000004d), talk.AudioEncode(0, four, &inLength, out, &outLength));
}

// A newer device in a one-way speak mode talks only when its function list
// names "TalkSnd" under "DynamicMultiConnecting"; its talk requests then
// carry the speak mode as "Type", the start's and the stop's alike.
TEST(Talk, OneWaySpeakNeedsTheDevicesTalkSndFunction)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    ASSERT_TRUE(setTalkFormat(d.manager, d.login(), 1, 16, 8000));
    int speakMode = 1;
    d.device->set_info(d.device, 64, &speakMode);
    CTalk& talk = d.talk();
    auto start = [&](unsigned int& error) {
        return std::async(std::launch::async, [&] {
            const long handle = talk.StartTalk(d.login(), &onAudio, 0);
            error = d.manager.GetLastError();
            return handle;
        });
    };

    for (const char* list : {"FTP:1:Record", "DynamicMultiConnecting:1:RequestVideoDataAnswer"}) {
        unsigned int error = 0;
        auto started = start(error);
        d.fake.setFunctionList(list);
        ASSERT_TRUE(d.fake.serveFunctionList()) << list << ": no function-list query";
        EXPECT_EQ(0, started.get()) << list;
        EXPECT_EQ(0x80000196u, error) << list;
        EXPECT_EQ("", devsdktest::nextTextRequest(d.fake, 1000)) << list << ": a session was set up";
    }

    unsigned int error = 0;
    auto started = start(error);
    d.fake.setFunctionList("FTP:1:Record&&DynamicMultiConnecting:1:RequestVideoDataAnswer,TalkSnd");
    ASSERT_TRUE(d.fake.serveFunctionList());
    FakeDevice media;
    const std::string request = devsdktest::serveLiveStart(d.fake, media, 7);
    EXPECT_NE(std::string::npos, request.find("Network.Talk.General")) << request;
    EXPECT_NE(std::string::npos, request.find("State:1\r\n")) << request;
    EXPECT_NE(std::string::npos, request.find("ConnectionID:7\r\n")) << request;
    EXPECT_NE(std::string::npos, request.find("Type:1\r\n")) << request;
    devsdktest::answerText(d.fake, request, "FaultCode:OK\r\n");
    const long handle = started.get();
    ASSERT_NE(0, handle) << std::hex << error;

    auto stopped = std::async(std::launch::async, [&] { return talk.StopTalk(handle); });
    const std::string stop = devsdktest::nextTextRequest(d.fake);
    EXPECT_NE(std::string::npos, stop.find("State:0\r\n")) << stop;
    EXPECT_NE(std::string::npos, stop.find("Type:1\r\n")) << stop;
    devsdktest::answerText(d.fake, stop, "FaultCode:OK\r\n");
    const std::string close = devsdktest::nextTextRequest(d.fake);
    if (!close.empty()) devsdktest::answerText(d.fake, close, "FaultCode:OK\r\n");
    EXPECT_EQ(1, stopped.get());
}

// Data for a talk channel in a record whose declared size does not hold
// the buffer and its length is refused before either is read (the handle
// is looked up only after that).
TEST(Talk, ChannelDataRecordsShortOfTheirBufferAreRefused)
{
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    using In = tagNET_TALK_CHANNEL_SENDDATA_IN;
    unsigned char bytes[4] = {};
    const In data{sizeof data, bytes, sizeof bytes};
    for (uint32_t size : {0u, 4u, static_cast<uint32_t>(offsetof(In, pSendBuf) + sizeof(void*) - 1),
                          static_cast<uint32_t>(offsetof(In, nSendBufLen) + 3)}) {
        devsdktest::SizedCallerRecord<In> sized(data, size);
        EXPECT_EQ(static_cast<int>(0x80000007), d.talk().TalkChannelSendData(1, sized.get(), 100)) << size;
    }
    devsdktest::SizedCallerRecord<In> older(data, sizeof(In) - 1);
    EXPECT_EQ(static_cast<int>(0x80000004), d.talk().TalkChannelSendData(1, older.get(), 100))
        << "a record that holds them goes on to the handle";
}
