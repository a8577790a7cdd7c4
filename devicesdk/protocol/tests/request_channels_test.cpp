// Replies through the request-style channels: what each hands its opener.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DeviceTestSupport.h"
#include "FakeTickSource.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"

using devsdktest::ChannelLog;
using devsdktest::deviceInfo;
using devsdktest::fakeTick;
using devsdktest::tickNow;
using devsdktest::makePacket;

namespace {

struct Fixture {
    explicit Fixture(int channels = 4)
        : device(deviceInfo(6, channels), nullptr, "10.0.0.3", 80, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                 nullptr, 0, nullptr, 0)
    {
    }
    CDvrDevice device;
    ChannelLog log;
};

int respond(CDvrChannel& channel, std::string packet)
{
    return channel.OnRespond(reinterpret_cast<unsigned char*>(&packet[0]), static_cast<int>(packet.size()));
}

} // namespace

TEST(DvrRequestChannels, AlarmEventsAndStates)
{
    Fixture f;
    CDvrAlarmChannel events(&f.device, {&ChannelLog::onData, &f.log, 1});
    const struct {
        unsigned char type;
        unsigned char byte13;
        int status; // 0: refused
    } cases[] = {{5, 1, 354}, {5, 0, 105}, {46, 0, 146}, {8, 0, 0}, {161, 0, 261}, {203, 0, 0}};
    for (const auto& c : cases) {
        const size_t before = f.log.count();
        const int answer = respond(events, makePacket(0x69, "ev", {{12, c.type}, {13, c.byte13}}));
        if (!c.status) {
            EXPECT_EQ(-1, answer) << int(c.type);
            EXPECT_EQ(before, f.log.count());
            continue;
        }
        ASSERT_EQ(before + 1, f.log.count()) << int(c.type);
        EXPECT_EQ(c.status, f.log.at(before).status);
        EXPECT_EQ(c.type == 161 ? 32 : 2, f.log.at(before).length);
    }

    ChannelLog states;
    CDvrAlarmChannel stateChannel(&f.device, {&ChannelLog::onData, &states, 0});
    respond(stateChannel, makePacket(0xB1, "", {{8, 10}, {29, 0xAB}, {30, 0xCD}}));
    ASSERT_EQ(1u, states.count());
    EXPECT_EQ("\xAB\xCD", states.at(0).data);
    EXPECT_EQ(4, states.at(0).status);
    respond(stateChannel, makePacket(0xB1, "", {{8, 0}, {16, 0x05}, {20, 0x08}, {24, 0x01}}));
    ASSERT_EQ(2u, states.count());
    afk_alarm_state_record record;
    ASSERT_EQ(56, states.at(1).length);
    memcpy(&record, states.at(1).data.data(), sizeof record);
    EXPECT_EQ(4, record.nChannelCount);
    EXPECT_EQ(1, record.alarmIn[0]);
    EXPECT_EQ(0, record.alarmIn[1]);
    EXPECT_EQ(1, record.alarmIn[2]);
    EXPECT_EQ(1, record.channelsA[3]);
    EXPECT_EQ(1, record.channelsB[0]);

    Fixture big(32);
    ChannelLog none;
    CDvrAlarmChannel tooMany(&big.device, {&ChannelLog::onData, &none, 0});
    EXPECT_EQ(-1, respond(tooMany, makePacket(0xB1, "", {{8, 0}})));
    EXPECT_EQ(0u, none.count());
}

TEST(DvrRequestChannels, ConfigurationAndControlReplies)
{
    Fixture f;
    const struct {
        int type;
        unsigned char byte8, byte9;
        int flag; // -1: refused
    } cases[] = {{0, 0, 0, 1}, {1, 0, 2, 0}, {7, 0, 2, 1}, {5, 9, 0, 9}, {17, 9, 9, 0}, {19, 0, 0, 1}, {21, 0, 0, -1}};
    for (const auto& c : cases) {
        ChannelLog log;
        afk_config_channel_param_s param{};
        param.fnCallback = &ChannelLog::onData;
        param.pUser = &log;
        param.nConfigType = c.type;
        CDvrConfigChannel channel(&f.device, 8, param);
        channel.startstatisc();
        respond(channel, makePacket(0xC1, "", {{8, c.byte8}, {9, c.byte9}}));
        if (c.flag < 0) {
            EXPECT_EQ(0u, log.count()) << c.type;
            EXPECT_EQ(0u, channel.statisc()) << c.type; // refused before the statistics
            continue;
        }
        ASSERT_EQ(1u, log.count()) << c.type;
        EXPECT_EQ(c.flag, log.at(0).length) << c.type;
    }

    ChannelLog control;
    afk_control_channel_param_s param{};
    param.fnCallback = &ChannelLog::onData;
    param.pUser = &control;
    CDvrControlChannel channel(&f.device, 7, param);
    respond(channel, makePacket(0x1A, "", {{8, 3}}));
    respond(channel, makePacket(0x60, "", {{8, 7}, {12, 5}}));
    EXPECT_EQ(-1, respond(channel, makePacket(0x60, "", {{8, 11}})));
    ASSERT_EQ(2u, control.count());
    EXPECT_EQ(static_cast<int>(0x9009000B), static_cast<int>(control.at(0).status));
    EXPECT_EQ(5, control.at(1).status);
    channel.channel_close();
    EXPECT_EQ(-1, respond(channel, makePacket(0x1A, "", {{8, 1}})));
}

TEST(DvrRequestChannels, UserRepliesAreReassembledInOrder)
{
    Fixture f;
    afk_user_channel_param_s param{};
    param.fnCallback = &ChannelLog::onData;
    param.pUser = &f.log;
    CDvrUserChannel channel(&f.device, 12, param);
    auto chunk = [](int index, const std::string& data) {
        return makePacket(0xB5, data, {{9, 1}, {15, static_cast<unsigned char>(index)}, {16, 9}, {12, 4}});
    };
    respond(channel, chunk(0, "abc"));
    respond(channel, chunk(1, "def"));
    EXPECT_EQ(0u, f.log.count());
    respond(channel, chunk(2, "ghi"));
    ASSERT_EQ(1u, f.log.count());
    EXPECT_EQ(chunk(0, "abc").substr(0, 32) + "abcdefghi", f.log.at(0).data);
    EXPECT_EQ(4, f.log.at(0).status);

    // A repeated chunk discards the partial reply.
    respond(channel, chunk(0, "abc"));
    respond(channel, chunk(1, "def"));
    respond(channel, chunk(1, "def"));
    respond(channel, chunk(2, "ghi"));
    EXPECT_EQ(1u, f.log.count());
}

TEST(DvrRequestChannels, CaptureCollectsOnePicture)
{
    Fixture f;
    afk_snap_channel_param_s param{};
    param.fnCallback = &ChannelLog::onData;
    param.pUser = &f.log;
    param.nBufferSize = 8;
    CDvrSnapChannel channel(&f.device, param);
    EXPECT_TRUE(channel.HasBuffer());
    respond(channel, makePacket(0xBC, "12345"));
    respond(channel, makePacket(0xBC, "6789")); // does not fit: dropped
    respond(channel, makePacket(0xBC, ""));
    ASSERT_EQ(1u, f.log.count());
    EXPECT_EQ("12345", f.log.at(0).data);
    respond(channel, makePacket(0xBC, "")); // an empty picture still reports
    ASSERT_EQ(2u, f.log.count());
    EXPECT_EQ(0, f.log.at(1).length);

    param.nBufferSize = 0x500001;
    CDvrSnapChannel oversized(&f.device, param);
    EXPECT_FALSE(oversized.HasBuffer());
}

namespace {

struct ResultLog {
    std::vector<afk_request_result> records;
    std::vector<std::string> bodies;
    static int onReply(void*, unsigned char* data, unsigned int length, void*, void* user)
    {
        // Replies with a body carry the record in the user place.
        auto* self = static_cast<ResultLog*>(user);
        if (length == sizeof(afk_request_result) && data) {
            afk_request_result record;
            memcpy(&record, data, sizeof record);
            self->records.push_back(record);
            self->bodies.emplace_back();
        }
        return 0;
    }
    static int onBody(void*, unsigned char* data, unsigned int length, void*, void* record)
    {
        auto* result = static_cast<afk_request_result*>(record);
        auto* self = static_cast<ResultLog*>(result->pUser);
        self->records.push_back(*result);
        self->bodies.emplace_back(data ? std::string(reinterpret_cast<char*>(data), length) : std::string());
        return 0;
    }
};

} // namespace

TEST(DvrRequestChannels, TextRequestResults)
{
    Fixture f;
    const struct {
        const char* text;
        int result;
    } cases[] = {{"Result:OK\r\n\r\n", 0}, {"Result:ok_restart\r\n\r\n", 1}, {"FaultCode:OK\r\n\r\n", 0},
                 {"Other:OK\r\n\r\n", -1}};
    for (const auto& c : cases) {
        ResultLog log;
        afk_request_channel_param_s param{};
        param.fnCallback = &ResultLog::onReply;
        param.pUser = &log;
        param.nRequestType = 1;
        auto* channel = new CRequestChannel(&f.device, param);
        channel->channel_addRef(); // the test's own hold; the reply releases the other
        int type = 1;
        channel->channel_set_info(2, &type);
        EXPECT_EQ(1, respond(*channel, makePacket(0xF4, c.text)));
        ASSERT_EQ(1u, log.records.size()) << c.text;
        EXPECT_EQ(c.result, log.records[0].nResult) << c.text;
        // The asynchronous request let go of its own reference: the test's is the last.
        EXPECT_EQ(0, channel->channel_decRef());
    }

    ResultLog bodies;
    afk_request_channel_param_s param{};
    param.fnCallback = &ResultLog::onBody;
    param.pUser = &bodies;
    CRequestChannel channel(&f.device, param);
    channel.channel_addRef();
    int type = 5;
    channel.channel_set_info(2, &type);
    respond(channel, makePacket(0xF4, "FaultCode:OK\r\nx:1\r\n\r\n"));
    respond(channel, makePacket(0xF4, "FaultCode:OK\r\n\r\n")); // one reply only
    ASSERT_EQ(1u, bodies.records.size());
    EXPECT_EQ("FaultCode:OK\r\nx:1\r\n\r\n", bodies.bodies[0]);
}

TEST(DvrRequestChannels, AsynchronousTextRequestTimesOut)
{
    SetTickCountSourceEx(&fakeTick);
    tickNow = 1000;
    Fixture f;
    ResultLog log;
    afk_request_channel_param_s param{};
    param.fnCallback = &ResultLog::onReply;
    param.pUser = &log;
    CRequestChannel channel(&f.device, param);
    channel.channel_addRef();
    int finished = 7;
    channel.channel_get_info(1, &finished);
    EXPECT_EQ(0, finished);
    tickNow += 10001;
    channel.channel_get_info(1, &finished);
    EXPECT_EQ(1, finished);
    ASSERT_EQ(1u, log.records.size());
    EXPECT_EQ(-1, log.records[0].nResult);
    channel.channel_get_info(1, &finished);
    EXPECT_EQ(0, finished); // reported once
    SetTickCountSourceEx(nullptr);
}

TEST(DvrRequestChannels, NewConfigurationInChunks)
{
    Fixture f;
    // The result record stands in the user place; the log is found through it.
    static ChannelLog* log = nullptr;
    log = &f.log;
    afk_newconfig_channel_param_s param{};
    param.fnCallback = [](void* channel, unsigned char* data, unsigned int length, void* status, void*) {
        return ChannelLog::onData(channel, data, length, status, log);
    };
    CDvrNewConfigChannel channel(&f.device, 22, param);
    respond(channel, makePacket(0xF5, "abcd", {{15, 1}, {16, 7}}));
    respond(channel, makePacket(0xF5, "efg", {{15, 1}, {16, 7}}));
    respond(channel, makePacket(0xF5, "late", {{15, 1}, {16, 7}}));
    ASSERT_EQ(2u, f.log.count());
    EXPECT_EQ(0, f.log.at(0).status);
    EXPECT_EQ(-1, f.log.at(1).status);
    EXPECT_EQ("efg", f.log.at(1).data);
}
