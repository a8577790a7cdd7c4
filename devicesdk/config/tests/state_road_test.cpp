// Device states over the legacy state road against the stand-in device: the
// request each type sends, its reply converted field by field, and replies
// the conversion refuses (the call then waits its time out).
#include <arpa/inet.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "AlarmStateBinding.h"
#include "ConfigTestSupport.h"
#include "Jsoncpp/DuzADEJson.h"
#include "ScriptedDevice.h"
#include "config/StorageStateHooks.h"
#include "qxdvr/dvrinterface.h"
#include "storage/RecordStateRequests.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::ConfigFixture;
using devsdktest::makePacket;

namespace {

using sdktest::kWait;
const int kShortWait = 400;
const int kTimeout = static_cast<int>(0x80000002);

int32_t at32(const std::vector<char>& buffer, size_t offset)
{
    int32_t value;
    memcpy(&value, buffer.data() + offset, sizeof value);
    return value;
}

void put32Growing(std::string& bytes, size_t offset, uint32_t value)
{
    if (bytes.size() < offset + 4) bytes.resize(offset + 4, '\0');
    memcpy(&bytes[offset], &value, sizeof value);
}

std::string word(uint32_t value)
{
    std::string bytes;
    put32Growing(bytes, 0, value);
    return bytes;
}

// A 0xB1 state reply of `length` bytes in all: header byte 8, the body length
// at offset 4, and `bytes` set at their offsets.
std::string b1(unsigned char byte8, int length, std::initializer_list<std::pair<int, unsigned char>> bytes = {})
{
    std::string packet(static_cast<size_t>(length), '\0');
    packet[0] = static_cast<char>(0xB1);
    packet[8] = static_cast<char>(byte8);
    put32Growing(packet, 4, static_cast<uint32_t>(length - 32));
    for (const auto& b : bytes) packet[static_cast<size_t>(b.first)] = static_cast<char>(b.second);
    return packet;
}

// A 0xB1 or 0xB5 state reply with a text body.
std::string textReply(unsigned char command, unsigned char byte8, const std::string& text)
{
    return makePacket(command, text, {{8, byte8}});
}

// A 0x69 answer to a 0x68 request: its byte 8 and argument echoed, `value` at byte 16.
std::string answer69(const std::string& request, const std::string& body, unsigned char value = 0,
                     std::initializer_list<std::pair<int, unsigned char>> bytes = {})
{
    std::string packet = makePacket(0x69, body, {{8, static_cast<unsigned char>(request[8])},
                                                 {12, static_cast<unsigned char>(request[12])},
                                                 {13, static_cast<unsigned char>(request[13])},
                                                 {16, value}});
    for (const auto& b : bytes) packet[static_cast<size_t>(b.first)] = static_cast<char>(b.second);
    return packet;
}

using Answer = std::function<std::vector<std::string>(const std::string& request)>;

struct StateCall {
    int result = 0;
    int returned = 0;
    std::vector<char> buffer;
    std::vector<std::string> requests;
};

// A device that offers no JSON-RPC method: every method list it is asked for is empty.
void answerEmptyMethodList(ConfigFixture& f, const std::string& packet)
{
    const devsdktest::FakeDevice::JsonRequest request = devsdktest::FakeDevice::parseJsonRequest(packet);
    if (!request.ok) return;
    DuzADE::Json::Value sent;
    DuzADE::Json::ReadText(request.json.data(), request.json.size(), sent);
    DuzADE::Json::Value reply;
    reply["result"] = true;
    reply["params"]["method"] = DuzADE::Json::Value(DuzADE::Json::arrayValue);
    reply["id"] = sent.isObject() ? sent["id"] : DuzADE::Json::Value();
    reply["session"] = sent.isObject() ? sent["session"] : DuzADE::Json::Value();
    f.fake.sendJsonReply(request, DuzADE::Json::WriteText(reply));
}

// A plain 0xA1 header is a heartbeat too: only types 1 and 3 ask in that form.
bool isStateRequest(const std::string& packet, int type)
{
    const auto command = static_cast<unsigned char>(packet[0]);
    const bool plain = command == 0xA1 && packet.size() == 32 && packet[8] == 0;
    if (plain) return type == 1 || type == 3;
    return command == 0xA1 || command == 0x68 || command == 0xA6;
}

// Asks state `type` into `buffer` while the device answers each of
// `requests` state requests through `answer`.
StateCall askState(ConfigFixture& f, int type, std::vector<char> buffer, const Answer& answer, size_t requests = 1,
                   int wait = kWait, int saved = 0, int remote = 0)
{
    StateCall call;
    call.buffer = std::move(buffer);
    call.returned = saved;
    auto query = std::async(std::launch::async, [&] {
        return f.config.QueryDevState(f.device, type, call.buffer.data(), static_cast<int>(call.buffer.size()),
                                      &call.returned, wait, remote);
    });
    while (call.requests.size() < requests) {
        const std::string packet = f.fake.readPacket(kWait);
        if (packet.empty()) break;
        const auto command = static_cast<unsigned char>(packet[0]);
        if (command == 0xF6 || command == 0xDA) answerEmptyMethodList(f, packet);
        if (!isStateRequest(packet, type)) continue;
        call.requests.push_back(packet);
        for (const std::string& reply : answer(packet)) f.fake.sendBytes(reply);
    }
    call.result = query.get();
    return call;
}

Answer replyWith(const std::string& reply)
{
    return [reply](const std::string&) { return std::vector<std::string>{reply}; };
}

// Each case: a state type asked into a buffer of `length` bytes of 0x55, the
// device's answer to its one request, and the checks of what came back.
struct Case {
    int type;
    size_t length;
    Answer answer;
    std::function<void(const StateCall&)> check;
};
void runCases(ConfigFixture& f, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        const StateCall call = askState(f, c.type, std::vector<char>(c.length, '\x55'), c.answer);
        ASSERT_EQ(0, call.result) << c.type;
        ASSERT_EQ(1u, call.requests.size()) << c.type;
        c.check(call);
    }
}

void setFixtureAlarmInputs(ConfigFixture& f, int inputs)
{
    int counts[5] = {inputs, 1, 0, 0, 0};
    f.device->set_info(f.device, 70, counts);
}

} // namespace

TEST(LegacyStateRoad, AlarmAndChannelBlockInBothForms)
{
    ConfigFixture f(40);
    ASSERT_NE(nullptr, f.device);
    setFixtureAlarmInputs(f, 20);
    // Inputs 0 and 2 alarm; first-set channels 0, 1 and 35; second-set channel 3.
    const std::string reply = b1(0, 32, {{16, 0x05}, {24, 0x03}, {27, 0x08}, {20, 0x08}});
    for (const int length : {136, 100}) {
        StateCall call = askState(f, 1, std::vector<char>(static_cast<size_t>(length), '\x55'), replyWith(reply));
        ASSERT_EQ(0, call.result) << length;
        ASSERT_EQ(1u, call.requests.size());
        EXPECT_EQ(0xA1, static_cast<unsigned char>(call.requests[0][0]));
        EXPECT_EQ(0, call.requests[0][8]);
        const bool longForm = length == 136;
        const size_t cap = longForm ? 32 : 16;
        EXPECT_EQ(longForm ? 136 : 56, call.returned);
        EXPECT_EQ(static_cast<int>(cap), at32(call.buffer, 0)) << "40 channels capped";
        EXPECT_EQ(longForm ? 20 : 16, at32(call.buffer, 4));
        const char* states = call.buffer.data() + 8;
        EXPECT_EQ(std::string("\1\0\1\0", 4), std::string(states, 4));
        EXPECT_EQ(std::string("\1\1\0", 3), std::string(states + cap, 3));
        EXPECT_EQ(longForm ? 1 : 0, states[cap + 27]) << "channel 27 exists only in the long form";
        EXPECT_EQ(std::string("\0\0\0\1", 4), std::string(states + 2 * cap, 4));
    }
}

TEST(LegacyStateRoad, BinaryStatesFieldByField)
{
    ConfigFixture f(6);
    ASSERT_NE(nullptr, f.device);
    runCases(f, {
        {2, 16, [](const std::string& r) { return std::vector<std::string>{answer69(r, word(0x8005))}; },
         [](const StateCall& c) {
             EXPECT_EQ(1, c.requests[0][8]);
             EXPECT_EQ(4, c.requests[0][12]);
             EXPECT_EQ(16, c.returned);
             EXPECT_EQ(std::string("\1\0\1\0\0\0\0\0\0\0\0\0\0\0\0\1", 16), std::string(c.buffer.data(), 16));
         }},
        {3, 40, replyWith(b1(0, 32, {{9, 0x06}, {12, 0x80}})),
         [](const StateCall& c) {
             EXPECT_EQ(32, c.returned);
             EXPECT_EQ(std::string("\0\1\1\0", 4), std::string(c.buffer.data(), 4));
             EXPECT_EQ(1, c.buffer[31]);
             EXPECT_EQ(0x55, c.buffer[32]) << "no more than 32 bytes";
         }},
        {5, 12, replyWith(b1(0x0B, 96, {{33, 60}, {34, 7}, {35, 9}})),
         [](const StateCall& c) {
             EXPECT_EQ(0x0B, c.requests[0][8]);
             EXPECT_EQ(12, c.returned);
             EXPECT_EQ(1, at32(c.buffer, 0));
             EXPECT_EQ(9, at32(c.buffer, 4));
             EXPECT_EQ(7, at32(c.buffer, 8));
         }},
        {34, 6, [](const std::string& r) { return std::vector<std::string>{answer69(r, word(0x21))}; },
         [](const StateCall& c) {
             EXPECT_EQ(22, c.requests[0][12]);
             EXPECT_EQ(6, c.returned);
             EXPECT_EQ(std::string("\1\0\0\0\0\1", 6), std::string(c.buffer.data(), 6));
         }},
        {39, 1, [](const std::string& r) { return std::vector<std::string>{answer69(r, word(0x7A))}; },
         [](const StateCall& c) {
             EXPECT_EQ(30, c.requests[0][12]);
             EXPECT_EQ(0x7A, c.buffer[0]);
             EXPECT_EQ(4, c.returned);
         }},
    });
}

TEST(LegacyStateRoad, UnitStatusBlockAndItsStatus)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    // 2024 (offset 24) - 05 - 17 10:20:30 packed.
    const uint32_t packed = 24u << 26 | 5u << 22 | 17u << 17 | 10u << 12 | 20u << 6 | 30u;
    std::string full = b1(4, 72, {{52, 0xD3}, {56, 0xD2}, {60, 0xD1}, {64, 0xD0}, {68, 0x34}, {69, 0x12}});
    put32Growing(full, 32, packed);
    for (int i = 0; i < 4; ++i) put32Growing(full, static_cast<size_t>(36 + 4 * i), static_cast<uint32_t>(100 + i));
    StateCall call = askState(f, 12, std::vector<char>(48, '\x55'), replyWith(full), 1, kWait, 3);
    ASSERT_EQ(0, call.result);
    EXPECT_EQ(3, call.requests[0][12]) << "the unit the caller named in the returned length";
    EXPECT_EQ(48, call.returned);
    EXPECT_EQ(std::string("\xD0\xD1\xD2\xD3", 4), std::string(call.buffer.data(), 4));
    const int32_t time[6] = {24, 5, 17, 10, 20, 30};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(time[i], at32(call.buffer, static_cast<size_t>(4 + 4 * i)));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(100 + i, at32(call.buffer, static_cast<size_t>(28 + 4 * i)));
    EXPECT_EQ(0x1234FFFF, static_cast<uint32_t>(at32(call.buffer, 44)));

    std::string shortForm = b1(4, 56, {{52, 4}});
    call = askState(f, 12, std::vector<char>(48, '\x55'), replyWith(shortForm));
    ASSERT_EQ(0, call.result);
    EXPECT_EQ(1, call.buffer[0]) << "status 4: flag set";
    EXPECT_EQ(0, at32(call.buffer, 44)) << "and the status cleared";

    call = askState(f, 12, std::vector<char>(48), replyWith(b1(4, 32, {{15, 3}})));
    EXPECT_EQ(static_cast<int>(0x80000198), call.result);
    call = askState(f, 12, std::vector<char>(48), replyWith(b1(4, 32, {{15, 1}})));
    EXPECT_EQ(static_cast<int>(0x80000003), call.result);
    call = askState(f, 12, std::vector<char>(48), replyWith(b1(4, 60)), 1, kShortWait);
    EXPECT_EQ(kTimeout, call.result) << "a reply of another length is refused";
    EXPECT_EQ(0, call.returned);
}

TEST(LegacyStateRoad, AlarmGroupsOnePerThirtyTwoChannels)
{
    ConfigFixture f(33);
    ASSERT_NE(nullptr, f.device);
    // Group g answers with the word 0x100 + g.
    const Answer groups = [](const std::string& r) {
        return std::vector<std::string>{answer69(r, word(0x100u + static_cast<unsigned char>(r[13])))};
    };
    std::vector<char> block(300, '\x55');
    int32_t size = 300;
    memcpy(block.data(), &size, sizeof size);
    StateCall call = askState(f, 63, block, groups, 2);
    ASSERT_EQ(0, call.result);
    ASSERT_EQ(2u, call.requests.size());
    for (int g = 0; g < 2; ++g) {
        EXPECT_EQ(0x68, static_cast<unsigned char>(call.requests[static_cast<size_t>(g)][0]));
        EXPECT_EQ(3, call.requests[static_cast<size_t>(g)][12]) << "kind 3";
        EXPECT_EQ(g, call.requests[static_cast<size_t>(g)][13]) << "group index";
    }
    EXPECT_EQ(264, call.returned);
    EXPECT_EQ(300, at32(call.buffer, 0)) << "the size field becomes the buffer length";
    EXPECT_EQ(33, at32(call.buffer, 4));
    EXPECT_EQ(0x100, at32(call.buffer, 8));
    EXPECT_EQ(0x101, at32(call.buffer, 12));
    EXPECT_EQ(0, at32(call.buffer, 16));
    EXPECT_EQ(0x55, call.buffer[264]);

    // A size field below the buffer length: nothing copied.
    size = 264;
    memcpy(block.data(), &size, sizeof size);
    call = askState(f, 64, block, groups, 2);
    EXPECT_EQ(static_cast<int>(0x80000007), call.result);
    EXPECT_EQ(0x55, call.buffer[8]);
}

TEST(LegacyStateRoad, AlarmDetailsKeepTheLastGroup)
{
    ConfigFixture f(64);
    ASSERT_NE(nullptr, f.device);
    const Answer details = [](const std::string& r) {
        const int group = r[13];
        std::string text;
        for (int i = 0; i < 32; ++i)
            text += "Channel:" + std::to_string(32 * group + i) + "\r\nAlarm:" + (i % 2 ? "1" : "0") + "\r\nLevel:" +
                    std::to_string(i) + "\r\n";
        return std::vector<std::string>{answer69(r, text)};
    };
    StateCall call = askState(f, 65, std::vector<char>(16 * 32, '\x55'), details, 2);
    ASSERT_EQ(0, call.result);
    EXPECT_EQ(37, call.requests[1][12]);
    EXPECT_EQ(16 * 32, call.returned);
    for (int i : {0, 1, 31}) {
        EXPECT_EQ(16, at32(call.buffer, static_cast<size_t>(16 * i)));
        EXPECT_EQ(32 + i, at32(call.buffer, static_cast<size_t>(16 * i + 4))) << "channels 32-63 only";
        EXPECT_EQ(i % 2, at32(call.buffer, static_cast<size_t>(16 * i + 8)));
        EXPECT_EQ(i, at32(call.buffer, static_cast<size_t>(16 * i + 12)));
    }
}

TEST(LegacyStateRoad, RemoteChannelStateAndAction)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    std::vector<char> record(12, '\0');
    record[0] = 12;
    StateCall call = askState(f, 0x1000, record,
                              [](const std::string& r) { return std::vector<std::string>{answer69(r, word(2), 0, {{20, 5}})}; },
                              1, kWait, 0, 5);
    ASSERT_EQ(0, call.result);
    EXPECT_EQ(4, call.requests[0][8]);
    EXPECT_EQ(1, call.requests[0][12]);
    EXPECT_EQ(5, call.requests[0][20]) << "the remote channel";
    EXPECT_EQ(12, call.returned);
    EXPECT_EQ(5, at32(call.buffer, 4));
    EXPECT_EQ(2, at32(call.buffer, 8));

    call = askState(f, 0x1000, record, [](const std::string& r) { return std::vector<std::string>{answer69(r, "123456")}; });
    EXPECT_EQ(0, call.result) << "a 6-byte body ends the wait without output";
    EXPECT_EQ(0, call.returned);

    call = askState(f, 0x1001, std::vector<char>(296, '\0'), [](const std::string& r) {
        return std::vector<std::string>{
            answer69(r, "Action:stop\r\nTime:2024-5-17 10:20:30\r\nChannel:7\r\nIPAddress:10.1.2.3\r\n")};
    }, 1, kWait, 0, 7);
    ASSERT_EQ(0, call.result);
    EXPECT_EQ(38, call.requests[0][12]);
    EXPECT_EQ(7, call.requests[0][20]);
    EXPECT_EQ(7, at32(call.buffer, 0));
    EXPECT_EQ(1, at32(call.buffer, 4));
    const int32_t time[6] = {2024, 5, 17, 10, 20, 30};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(time[i], at32(call.buffer, static_cast<size_t>(8 + 4 * i)));
    EXPECT_STREQ("10.1.2.3", call.buffer.data() + 32);
}

TEST(LegacyStateRoad, TextListsFieldByField)
{
    ConfigFixture f(2);
    ASSERT_NE(nullptr, f.device);
    runCases(f, {
        {6, 8, replyWith(textReply(0xB1, 0x0C, "0:0:5&&1:1:7&&2:0:9&&")),
         [](const StateCall& c) {
             EXPECT_EQ(0x0C, c.requests[0][8]);
             EXPECT_EQ(std::string("\0\xFF\0\0", 4), c.requests[0].substr(32, 4)) << "the request's body";
             EXPECT_EQ(8, c.returned);
             EXPECT_EQ(5, at32(c.buffer, 0));
             EXPECT_EQ(0x55555555, at32(c.buffer, 4)) << "value 1 stays";
         }},
        {7, 12, replyWith(textReply(0xB5, 0x0B, "a:10.0.0.1&&b:10.0.0.2&&c:10.0.0.3&&")),
         [](const StateCall& c) {
             EXPECT_EQ(0xA6, static_cast<unsigned char>(c.requests[0][0]));
             EXPECT_EQ(12, c.returned);
             EXPECT_EQ(3, at32(c.buffer, 0));
             EXPECT_EQ(static_cast<int32_t>(inet_addr("10.0.0.1")), at32(c.buffer, 4));
             EXPECT_EQ(static_cast<int32_t>(inet_addr("10.0.0.2")), at32(c.buffer, 8));
         }},
        {47, 6444, replyWith(textReply(0xB1, 0x0F, "3&&front::4&&rear")),
         [](const StateCall& c) {
             EXPECT_EQ(2, at32(c.buffer, 0));
             EXPECT_EQ(3, at32(c.buffer, 4));
             EXPECT_STREQ("front", c.buffer.data() + 8);
             EXPECT_EQ(4, at32(c.buffer, 4 + 644));
             EXPECT_STREQ("rear", c.buffer.data() + 8 + 644);
             EXPECT_EQ(6444, c.returned);
         }},
        {50, 15364, replyWith(textReply(0xB1, 0x11, "ISCSIPath:/a\r\nISCSIPath:" + std::string(250, 'p') + "\r\n")),
         [](const StateCall& c) {
             EXPECT_EQ(2, at32(c.buffer, 0));
             EXPECT_STREQ("/a", c.buffer.data() + 4);
             EXPECT_EQ(std::string(239, 'p'), std::string(c.buffer.data() + 244)) << "cut to its field";
         }},
        {55, 4740,
         replyWith(textReply(0xB1, 0x10,
                             "Channel:1\r\nPresetObjectNum:4\r\nActualObjectNum:2\r\nChannel:64\r\nPresetObjectNum:9\r\n"
                             "ActualObjectNum:8\r\nChannel:90\r\nPresetObjectNum:1\r\nActualObjectNum:1\r\n")),
         [](const StateCall& c) {
             EXPECT_EQ(3, at32(c.buffer, 0));
             EXPECT_EQ(4, at32(c.buffer, 4 + 72));
             EXPECT_EQ(2, at32(c.buffer, 8 + 72));
             EXPECT_EQ(9, at32(c.buffer, 4 + 72 * 64));
         }},
        {56, 3268, [](const std::string& r) {
             return std::vector<std::string>{answer69(
                 r, "Name:group-one-and-more\r\nType:1\r\nStatus:2\r\nMember:1,2,3\r\nCapacity:500\r\nRemainSpace:300\r\n"
                    "Tank:1\r\nName:broken\r\nType:1\r\n")};
         },
         [](const StateCall& c) {
             EXPECT_EQ(167, static_cast<unsigned char>(c.requests[0][12]));
             EXPECT_EQ(1, at32(c.buffer, 0)) << "the broken second record is not counted";
             EXPECT_EQ(std::string("group-one-and-mo"), std::string(c.buffer.data() + 4, 16));
             EXPECT_EQ(1, c.buffer[4 + 16]);
             EXPECT_EQ(2, c.buffer[4 + 17]);
             EXPECT_EQ(3, at32(c.buffer, 4 + 20));
             EXPECT_EQ(3, at32(c.buffer, 4 + 32));
             EXPECT_EQ(500, at32(c.buffer, 4 + 152));
             EXPECT_EQ(1, at32(c.buffer, 4 + 160));
             EXPECT_EQ(3268, c.returned);
         }},
        {60, 164, [](const std::string& r) {
             std::string list;
             for (int i = 0; i < 40; ++i) list += (i ? "," : "") + std::to_string(i + 1);
             return std::vector<std::string>{answer69(r, "Channel:" + list + "\r\n")};
         },
         [](const StateCall& c) {
             EXPECT_EQ(32, at32(c.buffer, 0)) << "at most 32";
             EXPECT_EQ(1, c.buffer[4]);
             EXPECT_EQ(32, c.buffer[35]);
             EXPECT_EQ(0, c.buffer[36]);
         }},
    });
}

TEST(LegacyStateRoad, SmallTextStatesFieldByField)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    struct Case {
        int type;
        int argument;
        size_t length;
        std::string body;
        std::vector<int32_t> words; // expected 32-bit words from offset 0, or bytes when `byteState`
        int returned;
    };
    const Case cases[] = {
        {38, 164, 32, "State:forceon\r\n", {2}, 32},
        {41, 32, 32, "State:7\r\n", {7}, 32},
        {92, 194, 16, "State:Timeout\r\nLock:1\r\nInfrared:3\r\n", {0, 2, 1, 3}, 0},
        {44, 33, 104, "SpeedAlarm:high\r\nSpeedLimit:80\r\nSpeed:95\r\nCrossingID:X9\r\n", {}, 104},
        {43, 34, 160, "InfoType:a\r\nCheckInfo:b\r\nDiverNO:c\r\n", {}, 0},
    };
    for (const Case& c : cases) {
        const StateCall call =
            askState(f, c.type, std::vector<char>(c.length, '\x55'),
                     [&](const std::string& r) { return std::vector<std::string>{answer69(r, c.body)}; });
        ASSERT_EQ(0, call.result) << c.type;
        EXPECT_EQ(c.argument, static_cast<unsigned char>(call.requests[0][12])) << c.type;
        EXPECT_EQ(c.returned, call.returned) << c.type;
        if (c.type == 38 || c.type == 41) {
            EXPECT_EQ(c.words[0], call.buffer[0]) << c.type;
        } else {
            for (size_t i = 0; i < c.words.size(); ++i) EXPECT_EQ(c.words[i], at32(call.buffer, 4 * i)) << c.type;
        }
        if (c.type == 44) {
            EXPECT_STREQ("high", call.buffer.data());
            EXPECT_EQ(80, at32(call.buffer, 32));
            EXPECT_EQ(95, at32(call.buffer, 36));
            EXPECT_STREQ("X9", call.buffer.data() + 40);
        }
        if (c.type == 43) {
            EXPECT_STREQ("a", call.buffer.data());
            EXPECT_STREQ("b", call.buffer.data() + 32);
            EXPECT_STREQ("c", call.buffer.data() + 64);
        }
    }
}

TEST(LegacyStateRoad, MobileNetworkAsksTheInterfaceTheDeviceTakes)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    const std::string text = "TD-SCDMA:1\r\nWCDMA:2\r\nCDMA1x:3\r\nEDGE:4\r\nEVDO:5\r\nNetType:wcdma\r\n";
    for (const bool takesIndex : {true, false}) {
        StateCall call;
        call.buffer.assign(280, '\x55');
        call.returned = 2;
        auto query = std::async(std::launch::async, [&] {
            return f.config.QueryDevState(f.device, 23, call.buffer.data(), 280, &call.returned, kWait);
        });
        // The capability query first, then the state request.
        std::string packet;
        while (!(packet = f.fake.readPacket(kWait)).empty() && static_cast<unsigned char>(packet[0]) != 0xA4) {}
        ASSERT_EQ(26, packet[8]);
        f.fake.sendBytes(makePacket(0xB4, takesIndex ? "NWDevType:1:NWDEV_3G_Multi" : "FTP:1:Record", {{8, 26}}));
        while (!(packet = f.fake.readPacket(kWait)).empty() && static_cast<unsigned char>(packet[0]) != 0xA1) {}
        ASSERT_EQ(0x0D, packet[8]);
        EXPECT_EQ(takesIndex ? "iEthIndex:2\r\n" : "", packet.substr(32));
        f.fake.sendBytes(textReply(0xB1, 0x0D, text));
        ASSERT_EQ(0, query.get());
        EXPECT_EQ(280, call.returned);
        const int32_t expected[8] = {280, 1, 2, 3, 4, 5, 2, 0};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(expected[i], at32(call.buffer, static_cast<size_t>(4 * i))) << i;
    }
}

TEST(LegacyStateRoad, RemoteLinkWithinTheCallersSize)
{
    ConfigFixture f(8);
    ASSERT_NE(nullptr, f.device);
    const std::string text = "DisChn:3\r\nLinkState:Connected\r\nPOEPort:2\r\nDeviceName:cam\r\nDeviceType:ipc\r\n"
                             "System:linux\r\nSerialNo:SN1\r\nVideoInput:1\r\nAudioInput:2\r\nAlarmOutput:3\r\n";
    struct Case {
        int32_t size;
        bool type, system, counts;
    } cases[] = {{80, false, false, false}, {316, true, false, false}, {336, true, true, false}, {396, true, true, true}};
    for (const Case& c : cases) {
        std::vector<char> record(396, '\x55');
        const int32_t head[2] = {c.size, 3};
        memcpy(record.data(), head, sizeof head);
        const StateCall call = askState(f, 58, record, replyWith(textReply(0xB1, 0x12, text)));
        ASSERT_EQ(0, call.result) << c.size;
        EXPECT_EQ("DisChn:3\r\n", call.requests[0].substr(32));
        EXPECT_EQ(396, call.returned);
        EXPECT_EQ(2, at32(call.buffer, 8));
        EXPECT_EQ(2, at32(call.buffer, 12));
        EXPECT_STREQ("cam", call.buffer.data() + 16);
        EXPECT_EQ(c.type, std::string(call.buffer.data() + 80, 4) == std::string("ipc\0", 4)) << c.size;
        EXPECT_EQ(c.system, std::string(call.buffer.data() + 208, 6) == std::string("linux\0", 6))
            << "fields end inside the size " << c.size;
        EXPECT_EQ(c.counts ? 3 : 0x55555555, at32(call.buffer, 392)) << c.size;
    }
    std::vector<char> wrongChannel(396, '\0');
    const int32_t head[2] = {396, 8};
    memcpy(wrongChannel.data(), head, sizeof head);
    int returned = 0;
    EXPECT_EQ(static_cast<int>(0x80000007),
              f.config.QueryDevState(f.device, 58, wrongChannel.data(), 396, &returned, kWait))
        << "channel 8 of 8";
}

namespace {

const char kPtzText[] = "Channel:33\r\nPTZPan:10\r\nPTZTilt:20\r\nPTZZoom:3\r\nPTZState:idle\r\nPTZAction:4\r\n"
                        "PTZActionID:77\r\nIsEffectiveInTimeSection:1\r\n";

// The remote channel's PTZ position asked on a device that answers the legacy
// request through `legacy`; the request packets are kept in `requests`.
StateCall askPtz(ConfigFixture& f, devsdktest::ScriptedDevice& device, std::vector<std::string>& requests,
                 const std::function<std::string(const std::string&)>& legacy, int remote, int callerChannel = 5)
{
    device.answerBinary(0x68, [&requests, legacy](const std::string& r) {
        requests.push_back(r);
        return std::vector<std::string>{legacy(r)};
    });
    StateCall call;
    call.buffer.assign(1028, '\x55');
    memcpy(call.buffer.data(), &callerChannel, sizeof callerChannel);
    call.result = f.config.QueryDevState(f.device, 54, call.buffer.data(), 1028, &call.returned, kWait, remote);
    return call;
}

} // namespace

TEST(LegacyStateRoad, PtzLocationFromTheTextReply)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    devsdktest::ScriptedDevice device(f.fake);
    device.offer({}); // no JSON status: the legacy answer stands alone
    device.start();
    std::vector<std::string> requests;
    StateCall call = askPtz(f, device, requests, [](const std::string& r) { return answer69(r, kPtzText); }, 33);
    ASSERT_EQ(0, call.result);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(1, requests[0][8]);
    EXPECT_EQ(23, requests[0][12]);
    EXPECT_EQ(1, requests[0][13]) << "channel 33 / 32";
    EXPECT_EQ(std::string("\2\0\0\0", 4), requests[0].substr(28, 4)) << "1 << (33 % 32)";
    const int32_t numbers[4] = {33, 10, 20, 3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(numbers[i], at32(call.buffer, static_cast<size_t>(4 * i)));
    EXPECT_EQ(std::string("\2\4\x55\1", 4), std::string(call.buffer.data() + 16, 4));
    EXPECT_EQ(77, at32(call.buffer, 20));
    EXPECT_EQ(1028, call.returned);

    call = askPtz(f, device, requests, [](const std::string& r) { return answer69(r, "", 1); }, 0);
    EXPECT_EQ(static_cast<int>(0x80000003), call.result) << "the device refused";
    EXPECT_EQ(0, call.returned);
    int returned = 0;
    std::vector<char> small(1000);
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryDevState(f.device, 54, small.data(), 1000, &returned, kWait));
}

TEST(LegacyStateRoad, PtzLocationCompletedByTheHeadsStatus)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    devsdktest::ScriptedDevice device(f.fake);
    device.offer({"ptz.getStatus"});
    device.answerPtzHead(
        12, devsdktest::pythonJson("{'result': True, 'params': {'status': {'Postion': [-0.5, 0.5, 0.25], "
                                   "'MoveStatus': 'Moving', 'Action': 'Tour', 'Focus': {'Status': 'Idle', "
                                   "'FocusPosition': 0.5}, 'IsEffectiveInTimeSection': False, 'PresetID': 4, "
                                   "'ZoomStatus': 'Zooming', 'Sequence': 9, 'UTC': 1700000000, "
                                   "'PresetStatus': 'Reach', 'ZoomValue': 12}}}"));
    device.start();
    const auto checkStatus = [](const StateCall& call, const char* what) {
        EXPECT_EQ(0, call.result) << what;
        EXPECT_EQ(1028, call.returned) << what;
        EXPECT_EQ(std::string("\1\2\2\0", 4), std::string(call.buffer.data() + 16, 4)) << what;
        EXPECT_EQ(0, at32(call.buffer, 20)) << what << ": the status has no action id";
        EXPECT_EQ(4, at32(call.buffer, 24)) << what;
        float focus = 0;
        memcpy(&focus, call.buffer.data() + 28, sizeof focus);
        EXPECT_FLOAT_EQ(0.5f, focus) << what;
        EXPECT_EQ(1, call.buffer[32]) << what;
        EXPECT_EQ(std::string("\x55\x55\x55", 3), std::string(call.buffer.data() + 33, 3)) << what << ": reserved";
        const int32_t tail[4] = {9, 1700000000, 1, 12};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(tail[i], at32(call.buffer, static_cast<size_t>(36 + 4 * i))) << what;
        EXPECT_EQ(0x55, call.buffer[52]) << what << ": reserved";
    };
    const auto instanceChannels = [&device] {
        std::vector<int> channels;
        for (const std::string& sent : device.jsonRequests()) {
            DuzADE::Json::Value root;
            DuzADE::Json::ReadText(sent.data(), sent.size(), root);
            if (root["method"].asString() == "ptz.factory.instance") channels.push_back(root["params"]["channel"].asInt());
        }
        return channels;
    };

    // The legacy answer keeps its channel and position; the states come from the status.
    std::vector<std::string> requests;
    StateCall call = askPtz(f, device, requests, [](const std::string& r) { return answer69(r, kPtzText); }, 33);
    checkStatus(call, "answered");
    const int32_t legacy[4] = {33, 10, 20, 3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(legacy[i], at32(call.buffer, static_cast<size_t>(4 * i)));
    EXPECT_EQ(std::vector<int>{33}, instanceChannels()) << "the channel the legacy answer wrote";

    // A refused legacy request: the position too comes from the status, the
    // channel asked is the caller's.
    call = askPtz(f, device, requests, [](const std::string& r) { return answer69(r, "", 1); }, 33, 6);
    checkStatus(call, "refused");
    const int32_t json[4] = {6, 2700, -900, 32};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(json[i], at32(call.buffer, static_cast<size_t>(4 * i)));
    EXPECT_EQ((std::vector<int>{33, 6}), instanceChannels());

    // Both refused: the legacy failure stands, the record untouched.
    device.answerJson("ptz.getStatus", R"({"result": false, "error": {"code": 268959743}})");
    call = askPtz(f, device, requests, [](const std::string& r) { return answer69(r, "", 1); }, 33, 6);
    EXPECT_EQ(static_cast<int>(0x80000003), call.result);
    EXPECT_EQ(0, call.returned);
    EXPECT_EQ(std::vector<char>(1024, '\x55'), std::vector<char>(call.buffer.begin() + 4, call.buffer.end()));

    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(device.jsonRequests(), &failed)) << failed;
}

TEST(LegacyStateRoad, RefusedRepliesWaitTheirTimeOut)
{
    ConfigFixture f(2);
    ASSERT_NE(nullptr, f.device);
    struct Case {
        int type;
        size_t length;
        Answer answer;
    };
    const Case cases[] = {
        {5, 12, replyWith(b1(0x0B, 64))},                                                      // short
        {6, 8, replyWith(textReply(0xB1, 0x0C, "0:0&&"))},                                     // two parts
        {6, 8, replyWith(textReply(0xB1, 0x0C, std::string("0:0:5\0", 6)))},                  // NUL inside
        {23, 280, replyWith(textReply(0xB1, 0x0D, "TD-SCDMA:1\r\nWCDMA:2\r\n"))},               // keys missing
        {38, 32, [](const std::string& r) { return std::vector<std::string>{answer69(r, "State:maybe\r\n")}; }},
        {2, 16, [](const std::string& r) { return std::vector<std::string>{answer69(r, "12345")}; }},
        {1, 56, replyWith(b1(0, 40))},
    };
    for (const Case& c : cases) {
        const StateCall call = askState(f, c.type, std::vector<char>(c.length), c.answer, c.type == 23 ? 0 : 1, kShortWait);
        EXPECT_EQ(kTimeout, call.result) << c.type;
        EXPECT_EQ(0, call.returned) << c.type;
    }
}

TEST(LegacyStateRoad, WaitZeroSendsAndLeavesNoChannelOpen)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    std::vector<char> buffer(16);
    int returned = 7;
    EXPECT_EQ(0, f.config.QueryDevState(f.device, 39, buffer.data(), 16, &returned, 0));
    EXPECT_EQ(0, returned);
    const std::string request = f.nextRequest(0x68);
    ASSERT_FALSE(request.empty());
    EXPECT_EQ(30, request[12]);
    // Its late answer reaches nobody: not the next state read, whose key differs ...
    f.fake.sendBytes(answer69(request, word(0x11)));
    const auto own = [](unsigned char value) {
        return [value](const std::string& r) { return std::vector<std::string>{answer69(r, word(value))}; };
    };
    StateCall call = askState(f, 2, std::vector<char>(16), own(2));
    EXPECT_EQ(0, call.result);
    EXPECT_EQ(1, call.buffer[1]);
    // ... and the same type opens its channel anew (none was left open) and gets its own answer.
    call = askState(f, 39, std::vector<char>(1), own(0x22));
    EXPECT_EQ(0, call.result);
    EXPECT_EQ(0x22, call.buffer[0]);

    // Types refused before the device is asked.
    for (int type : {0, 61, 4098}) EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryDevState(f.device, type, buffer.data(), 16, &returned, 0));
    EXPECT_EQ(static_cast<int>(0x80000017), f.config.QueryDevState(f.device, 5478, buffer.data(), 16, &returned, 0));
}

// The storage family's record-state requests and the event family's alarm
// input state bound for one scope, as the SDK binds them at start-up.
struct RecordStatesBound {
    RecordStatesBound() : saved(StorageStateRequestsInUse())
    {
        StorageStateRequests bound = saved;
        bound.RecordStateAll = [](const StateRequestSend& send, std::vector<tagNET_RECORD_STATE_DETAIL>& records) {
            CReqRecordState request;
            const int result = send(request, "recordManager");
            records = request.Records();
            return result;
        };
        bound.RecordWholeState = [](const StateRequestSend& send, int& state) {
            CReqRecordGetWholeState request;
            const int result = send(request, nullptr);
            state = request.GetWholeState();
            return result;
        };
        SetStorageStateRequests(bound);
        SetAlarmInStateRequest(&apimodules::ReadAlarmInState);
    }
    ~RecordStatesBound()
    {
        SetStorageStateRequests(saved);
        SetAlarmInStateRequest(nullptr);
    }
    StorageStateRequests saved;
};

TEST(LegacyStateRoad, RecordingAndAlarmInputsOverJson)
{
    RecordStatesBound bound;
    ConfigFixture f(3);
    ASSERT_NE(nullptr, f.device);
    setFixtureAlarmInputs(f, 40);
    devsdktest::ScriptedDevice device(f.fake);
    device.offer({"recordManager.factory.instance", "recordManager.getStateAll", "recordManager.destroy",
                  "recordManager.getWholeState", "alarm.getInState"});
    device.answerJson("recordManager.getWholeState", R"({"result": true, "params": {"state": 2}})");
    device.answerJson("recordManager.factory.instance", R"({"result": 7})");
    device.answerJson("recordManager.getStateAll",
                      devsdktest::pythonJson("{'result': True, 'params': {'state': [{'Main': {'State': 1}}, "
                                             "{'Main': {'State': 0}, 'Extra2': {'State': 0}}, "
                                             "{'Extra3': {'State': 2}}, {'Main': {'State': 1}}]}}"));
    device.answerJson("recordManager.destroy", R"({"result": true})");
    device.answerJson("alarm.getInState", devsdktest::pythonJson("{'result': True, 'params': {'state': 5}}"));
    device.start();

    std::vector<char> states(3, '\x55');
    int returned = 0;
    ASSERT_EQ(0, f.config.QueryDevState(f.device, 3, states.data(), 3, &returned, kWait));
    EXPECT_EQ(3, returned) << "as many channels as the buffer holds";
    EXPECT_EQ(std::string("\1\0\1", 3), std::string(states.data(), 3));

    // Type 86: the stream states at the stride of the caller's first size,
    // as many as the buffer holds.
    std::vector<tagNET_RECORD_STATE_DETAIL> details(3);
    for (auto& d : details) d = {sizeof d, -1, -1, -1, -1};
    ASSERT_EQ(0, f.config.QueryDevState(f.device, 86, reinterpret_cast<char*>(details.data()),
                                        static_cast<int>(3 * sizeof details[0]), &returned, kWait));
    EXPECT_EQ(static_cast<int>(3 * sizeof details[0]), returned);
    EXPECT_EQ(1, details[0].nMainStream);
    EXPECT_EQ(0, details[1].nExtraStream2);
    EXPECT_EQ(2, details[2].nExtraStream3);
    EXPECT_EQ(0, details[2].nMainStream);
    int whole = -1;
    ASSERT_EQ(0, f.config.QueryDevState(f.device, 72, reinterpret_cast<char*>(&whole), 4, &returned, kWait));
    EXPECT_EQ(2, whole);
    EXPECT_EQ(4, returned);

    std::vector<char> block(264, '\0');
    block[0] = static_cast<char>(264 & 0xFF);
    block[1] = static_cast<char>(264 >> 8);
    ASSERT_EQ(0, f.config.QueryDevState(f.device, 62, block.data(), 264, &returned, kWait));
    EXPECT_EQ(40, at32(block, 4));
    EXPECT_EQ(5, at32(block, 8)) << "word 0 from the JSON answer";
    EXPECT_EQ(0, at32(block, 12)) << "inputs above 31 stay 0, no legacy request";

    const std::vector<std::string> requests = device.jsonRequests();
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(requests, &failed)) << failed;
    // The state read goes to the instance it made, which is destroyed after it.
    const std::vector<std::string> sent = device.methods();
    const auto position = [&](const char* method) { return std::find(sent.begin(), sent.end(), method) - sent.begin(); };
    EXPECT_LT(position("recordManager.factory.instance"), position("recordManager.getStateAll"));
    EXPECT_LT(position("recordManager.getStateAll"), position("recordManager.destroy"));
    EXPECT_LT(position("recordManager.destroy"), static_cast<long>(sent.size()));
    for (const std::string& r : requests) {
        if (r.find("recordManager.getStateAll") != std::string::npos || r.find("recordManager.destroy") != std::string::npos) {
            EXPECT_NE(std::string::npos, r.find("\"object\" : 7")) << r;
        }
    }
}
