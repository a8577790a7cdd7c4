// The alarm server: the old binary and the key-value packets as commands
// and records (buffers checked against records built from their offsets),
// the key lookup, the client's packet buffer, one server at a time, the
// heartbeat on every other tick, and a pusher whose packets arrive split
// and coalesced over its own connection.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "RegistrationFixture.h"
#include "manager/AlarmServerRecords.h"
#include "manager/Manager.h"
#include "manager/ServerSet.h"
#include "qxdvr/qxdvr.h"

using devsdktest::FakeDevice;
using regtest::ListenEvent;
using regtest::ListenRecorder;

namespace {

struct Serving {
    Serving()
    {
        EXPECT_EQ(0, manager.Init(nullptr, 0, 1));
        server = dynamic_cast<CServerSet*>(manager.Module(ModuleSlot::ServerSet));
        port = regtest::freePort();
        handle = server->StartServer(static_cast<unsigned short>(port), const_cast<char*>("127.0.0.1"),
                                     &ListenRecorder::onService, 0, reinterpret_cast<long>(&recorder));
    }
    ~Serving() { manager.Uninit(); }
    // The events one packet gave, delivered directly.
    std::vector<ListenEvent> oldPacket(const std::string& packet)
    {
        const size_t before = recorder.events().size();
        std::string copy = packet;
        EXPECT_EQ(1, server->DealAlarmPacket(const_cast<char*>("10.0.0.5"), 4321, &copy[0],
                                             static_cast<int>(copy.size())));
        return since(before);
    }
    std::vector<ListenEvent> newPacket(const std::string& packet)
    {
        const size_t before = recorder.events().size();
        std::string copy = packet;
        EXPECT_EQ(0, server->DealNewAlarmPacket(const_cast<char*>("10.0.0.5"), 4321, &copy[0],
                                                static_cast<int>(copy.size())));
        return since(before);
    }
    std::vector<ListenEvent> since(size_t before)
    {
        std::vector<ListenEvent> all = recorder.events();
        return std::vector<ListenEvent>(all.begin() + static_cast<long>(before), all.end());
    }

    ListenRecorder recorder;
    devsdktest::CoreManager manager;
    CServerSet* server = nullptr;
    int port = 0;
    long handle = 0;
};

std::string le32(uint32_t value)
{
    std::string bytes(4, '\0');
    memcpy(&bytes[0], &value, 4);
    return bytes;
}

std::string oldAlarm(unsigned char type, uint32_t mask, const std::string& more = std::string())
{
    return FakeDevice::alarmPacket(type, 0, le32(mask) + more);
}

std::string flags(std::initializer_list<int> set, size_t count)
{
    std::string bytes(count, '\0');
    for (int i : set) bytes[static_cast<size_t>(i)] = 1;
    return bytes;
}

template <class Record>
std::string bytesOf(const Record& record)
{
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

ALARM_SERVER_DEFAULT defaultRecord(int command, const char* ip, int port)
{
    ALARM_SERVER_DEFAULT record{};
    record.nCommand = command;
    snprintf(record.szIp, sizeof record.szIp, "%s", ip);
    record.nPort = port;
    return record;
}

} // namespace

TEST(DevSdkAlarmServer, OldPacketsByAlarmType)
{
    Serving s;
    ASSERT_NE(0, s.handle);
    std::string entries;
    for (int i = 0; i < 60; ++i) entries += std::string(8, static_cast<char>(i));
    const struct {
        const char* name;
        std::string packet;
        int command; // 0: nothing delivered
        std::string record;
    } cases[] = {
        {"type 1, mask 5", oldAlarm(1, 5), 0x2101, flags({0, 2}, 16)},
        {"type 3", oldAlarm(3, 0x8002), 0x2103, flags({1, 15}, 16)},
        {"type 5 past 16 inputs", oldAlarm(5, 0x10000), 0x2105, flags({}, 16)},
        {"type 22", oldAlarm(22, 1), 0x2122, flags({0}, 16)},
        {"type 6, mask 0", oldAlarm(6, 0), 0, ""},
        {"type 6, mask 4", oldAlarm(6, 4), 0x2106, std::string(1, '\1')},
        {"type 7", oldAlarm(7, 0x80000001), 0x2107, flags({0, 31}, 32)},
        {"type 8", oldAlarm(8, 1), 0, ""},
        {"type 23", oldAlarm(23, 1), 0, ""},
        {"not an alarm packet", FakeDevice::alarmPacket(1, 0, le32(1)).replace(0, 1, "\xb1"), 0, ""},
        {"no mask", FakeDevice::alarmPacket(1, 0, "abc"), 0, ""},
        {"type 9, length not a multiple of 8", FakeDevice::alarmPacket(9, 0, entries.substr(0, 12)), 0, ""},
    };
    for (const auto& c : cases) {
        const std::vector<ListenEvent> got = s.oldPacket(c.packet);
        if (c.command == 0) {
            EXPECT_TRUE(got.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(1u, got.size()) << c.name;
        EXPECT_EQ(c.command, got[0].command) << c.name;
        EXPECT_EQ(c.record, got[0].param) << c.name;
        EXPECT_EQ(s.handle, got[0].server);
        EXPECT_EQ("10.0.0.5", got[0].address);
        EXPECT_EQ(4321, got[0].port);
    }
    // Type 9: the count the packet gives, never more than the 20 entries held.
    for (const int count : {2, 60}) {
        const std::vector<ListenEvent> got =
            s.oldPacket(FakeDevice::alarmPacket(9, 0, entries.substr(0, static_cast<size_t>(count) * 8)));
        ASSERT_EQ(1u, got.size()) << count;
        EXPECT_EQ(0x210e, got[0].command);
        ALARM_SERVER_OLD_ENTRIES expected{};
        expected.nCount = count < 20 ? count : 20;
        memcpy(expected.entries, entries.data(), static_cast<size_t>(expected.nCount) * 8);
        EXPECT_EQ(bytesOf(expected), got[0].param) << count;
    }
}

TEST(DevSdkAlarmServer, KeyValuePacketsWithTheDefaultRecord)
{
    Serving s;
    ASSERT_NE(0, s.handle);
    const std::string common = "IP:192.168.1.9\r\nPort:37777\r\nalarm channel:3\r\nHighMask:4294967295\r\n"
                               "Domain name:cam.example\r\nTime:2026-12-19 07:45:10\r\n";
    ALARM_SERVER_DEFAULT base = defaultRecord(0, "192.168.1.9", 37777);
    base.nChannel = 3;
    base.dwHighMask = 0xffffffffu;
    base.byHeaderByte13 = 7;
    snprintf(base.szDomainName, sizeof base.szDomainName, "cam.example");
    snprintf(base.szTime, sizeof base.szTime, "2026-12-19 07:45:10");
    const struct {
        int type;
        int command;
    } plain[] = {{1, 0x4000},   {2, 0x4001},   {3, 0x4002},   {4, 0x4003},   {5, 0x4004},
                 {6, 0x4005},   {7, 0x4006},   {8, 0},        {150, 0},      {15, 0x4016},
                 {38, 0x4012},  {122, 0x4013}, {123, 0x4014}, {167, 0x4015}};
    for (const auto& c : plain) {
        const std::vector<ListenEvent> got =
            s.newPacket(FakeDevice::alarmPacket(static_cast<unsigned char>(c.type), 1, common, 7));
        ASSERT_EQ(1u, got.size()) << c.type;
        EXPECT_EQ(c.command, got[0].command) << c.type;
        ALARM_SERVER_DEFAULT expected = base;
        expected.nCommand = c.command;
        EXPECT_EQ(bytesOf(expected), got[0].param) << c.type;
    }

    const std::string fifteen = "IP:192.168.100.200\r\n";
    std::vector<ListenEvent> got = s.newPacket(FakeDevice::alarmPacket(9, 1, fifteen + "DeAlarm index:2\r\n"));
    ASSERT_EQ(1u, got.size());
    ALARM_SERVER_DEFAULT dealarm = defaultRecord(0x400b, "10.0.0.5", 4321); // 15 characters: the client's address
    dealarm.byDeAlarmIndex = 2;
    EXPECT_EQ(bytesOf(dealarm), got[0].param);

    got = s.newPacket(FakeDevice::alarmPacket(120, 1, "Global IP:203.0.113.7\r\nPort:80\r\n"));
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(bytesOf(defaultRecord(0x400c, "203.0.113.7", 80)), got[0].param);

    // Type 121 hands over the body itself, and says how much it holds.
    const std::string body = "Info:" + std::string(300, 'z') + "\r\n";
    got = s.newPacket(FakeDevice::alarmPacket(121, 1, body));
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(0x4011, got[0].command);
    EXPECT_EQ(body, got[0].param);

    EXPECT_TRUE(s.newPacket(FakeDevice::alarmPacket(200, 1, common)).empty());
    EXPECT_TRUE(s.newPacket(FakeDevice::alarmPacket(2, 1, common).replace(0, 1, "\x6a")).empty());
    char tiny[8] = {};
    EXPECT_EQ(-1, s.server->DealNewAlarmPacket(const_cast<char*>("1.2.3.4"), 1, tiny, 8));
    EXPECT_EQ(-1, s.server->DealNewAlarmPacket(nullptr, 1, tiny, 8));
}

TEST(DevSdkAlarmServer, KeyValuePacketsWithTheirOwnRecords)
{
    Serving s;
    ASSERT_NE(0, s.handle);
    const std::string when = "Time:2026/12/19 07:45:10\r\nDomain name:cam.example\r\nalarm channel:2\r\n";
    ALARM_SERVER_TIME time{2026, 12, 19, 7, 45, 10};

    std::vector<ListenEvent> got = s.newPacket(FakeDevice::alarmPacket(
        1, 1, when + "mac:00:11:22:33:44:55\r\npicpath:/pic/1.jpg\r\npicnum:3\r\npicsnaped:1\r\n"
                     "regionname:Gate\r\npicchannelmask:9\r\n"));
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(0x400f, got[0].command);
    ALARM_SERVER_PICTURE picture{};
    picture.dwSize = sizeof picture;
    picture.stuTime = time;
    snprintf(picture.szDomainName, sizeof picture.szDomainName, "cam.example");
    picture.nChannel = 2;
    snprintf(picture.szMac, sizeof picture.szMac, "00:11:22:33:44:55");
    snprintf(picture.szPicPath, sizeof picture.szPicPath, "/pic/1.jpg");
    picture.nPicNum = 3;
    picture.nPicSnaped = 1;
    snprintf(picture.szRegionName, sizeof picture.szRegionName, "Gate");
    picture.nPicChannelMask = 9;
    EXPECT_EQ(bytesOf(picture), got[0].param);

    for (const auto& c : {std::make_pair(3, 4), std::make_pair(9, 0), std::make_pair(-1, 0)}) {
        got = s.newPacket(FakeDevice::alarmPacket(
            24, 1, "LoginErrorType:" + std::to_string(c.first) + "\r\nRemoteIP:198.51.100.4\r\nRemotePort:5555\r\n"));
        ASSERT_EQ(1u, got.size());
        EXPECT_EQ(0x4010, got[0].command);
        ALARM_SERVER_LOGIN_FAILURE failure{sizeof failure, c.second, "198.51.100.4", 5555};
        EXPECT_EQ(bytesOf(failure), got[0].param) << c.first;
    }

    const struct {
        const char* state;
        uint8_t high, smoke;
    } states[] = {{"HighTemperature&&Smother", 1, 1}, {"Smother", 0, 1}, {"HighTemperature", 1, 0}, {"Fire", 0, 0}};
    for (const auto& c : states) {
        got = s.newPacket(FakeDevice::alarmPacket(172, 1, when + "AlarmState:" + c.state + "\r\n"));
        ASSERT_EQ(1u, got.size());
        EXPECT_EQ(0x400e, got[0].command);
        ALARM_SERVER_TEMPERATURE_SMOKE smoke{};
        smoke.dwSize = sizeof smoke;
        snprintf(smoke.szIp, sizeof smoke.szIp, "10.0.0.5");
        snprintf(smoke.szDomainName, sizeof smoke.szDomainName, "cam.example");
        smoke.nPort = 4321;
        snprintf(smoke.szTime, sizeof smoke.szTime, "2026/12/19 07:45:10");
        smoke.nChannel = 2;
        smoke.bHighTemperature = c.high;
        smoke.bSmoke = c.smoke;
        EXPECT_EQ(bytesOf(smoke), got[0].param) << c.state;
    }

    // "IP" and "MacAddr" lose their last character; an empty one stays empty.
    for (const std::string ip : {"10.9.8.77", ""}) {
        got = s.newPacket(FakeDevice::alarmPacket(
            182, 1, when + "Channel:5\r\nVideoAnalyseRule:CrossLine\r\nAlarmState:1\r\nRuleName:Door\r\nIP:" + ip +
                        "\r\nPort:8000\r\nMacAddr:aa:bb:cc:dd:ee:ff;\r\nPicPath:/a.jpg\r\nPicNum:2\r\n"
                        "PicSnaped:1\r\nChannelMask:6\r\n"));
        ASSERT_EQ(1u, got.size());
        EXPECT_EQ(0x400d, got[0].command);
        ALARM_SERVER_ANALYSIS analysis{};
        analysis.dwSize = sizeof analysis;
        analysis.stuTime = time;
        snprintf(analysis.szDomainName, sizeof analysis.szDomainName, "cam.example");
        analysis.nChannel = 5;
        snprintf(analysis.szVideoAnalyseRule, sizeof analysis.szVideoAnalyseRule, "CrossLine");
        analysis.nAlarmState = 1;
        snprintf(analysis.szRuleName, sizeof analysis.szRuleName, "Door");
        if (!ip.empty()) snprintf(analysis.szIp, sizeof analysis.szIp, "10.9.8.7");
        analysis.nPort = 8000;
        snprintf(analysis.szMacAddr, sizeof analysis.szMacAddr, "aa:bb:cc:dd:ee:ff");
        snprintf(analysis.szPicPath, sizeof analysis.szPicPath, "/a.jpg");
        analysis.nPicNum = 2;
        analysis.nPicSnaped = 1;
        analysis.nChannelMask = 6;
        EXPECT_EQ(bytesOf(analysis), got[0].param) << ip;
    }
}

TEST(DevSdkAlarmServer, KeyLookupWithinItsOwnLine)
{
    const struct {
        const char* text;
        const char* key;
        int outLength;
        int expected;
        const char* value;
    } cases[] = {
        {"IP:1.2.3.4\r\n", "IP", 32, 7, "1.2.3.4"},
        {"Port:1\r\nIP:5.6.7.8\r\n", "IP", 32, 7, "5.6.7.8"},
        {"RemoteIP:9.9.9.9\r\nIP:5.6.7.8\r\n", "IP", 32, 7, "5.6.7.8"},
        {"RemoteIP:9.9.9.9\r\n", "IP", 32, -3, ""},
        {"IPX:1\r\n", "IP", 32, -3, ""},
        {"IP:1.2.3.4", "IP", 32, -3, ""},
        {"Port:1\r\n", "IP", 32, -1, ""},
        {"IP:1.2.3.4\r\n", "IP", 6, 0, ""},
        {"IP:\r\n", "IP", 6, 0, ""},
    };
    for (const auto& c : cases) {
        char out[64] = {};
        EXPECT_EQ(c.expected, CServerSet::GetValueFormNewPacket(c.text, c.key, out, c.outLength)) << c.text;
        EXPECT_STREQ(c.value, out) << c.text;
    }
    char out[4];
    EXPECT_EQ(-2, CServerSet::GetValueFormNewPacket(nullptr, "IP", out, 4));
    EXPECT_EQ(-2, CServerSet::GetValueFormNewPacket("IP:1\r\n", nullptr, out, 4));
    EXPECT_EQ(-2, CServerSet::GetValueFormNewPacket("IP:1\r\n", "IP", nullptr, 4));
}

TEST(DevSdkAlarmServer, ClientBufferCutsTheStreamIntoPackets)
{
    CAlarmClient client("10.0.0.5", 4321);
    const std::string first = FakeDevice::alarmPacket(1, 0, le32(5));
    const std::string second = FakeDevice::alarmPacket(2, 1, "IP:1.2.3.4\r\n");
    char out[512];
    // Split: nothing until the packet is whole.
    client.PutData(first.data(), 20);
    EXPECT_EQ(0, client.GetData(out, sizeof out));
    // Coalesced: the rest of one and the whole next one in one block.
    const std::string rest = first.substr(20) + second;
    client.PutData(rest.data(), static_cast<int>(rest.size()));
    ASSERT_EQ(static_cast<int>(first.size()), client.GetData(out, sizeof out));
    EXPECT_EQ(first, std::string(out, first.size()));
    ASSERT_EQ(static_cast<int>(second.size()), client.GetData(out, sizeof out));
    EXPECT_EQ(0, client.GetData(out, sizeof out));
    // Longer than the caller's buffer: passed over, the next one comes.
    const std::string big = FakeDevice::alarmPacket(121, 1, std::string(600, 'x')) + first;
    client.PutData(big.data(), static_cast<int>(big.size()));
    EXPECT_EQ(-1, client.GetData(out, sizeof out));
    EXPECT_EQ(static_cast<int>(first.size()), client.GetData(out, sizeof out));
    // A header announcing 16384 bytes or more empties the buffer.
    std::string huge = FakeDevice::alarmPacket(1, 0, "");
    huge.replace(4, 4, le32(16384 - 32));
    client.PutData(huge.data(), static_cast<int>(huge.size()));
    client.PutData(first.data(), static_cast<int>(first.size()));
    EXPECT_EQ(0, client.GetData(out, sizeof out));
    EXPECT_EQ(0, client.GetData(out, sizeof out));
    // More than the buffer holds is dropped; what was there stays.
    const std::string flood(CAlarmClient::kBufferSize, 'f');
    client.PutData(first.data(), static_cast<int>(first.size()));
    EXPECT_EQ(1, client.PutData(flood.data(), static_cast<int>(flood.size())));
    EXPECT_EQ(static_cast<int>(first.size()), client.GetData(out, sizeof out));
    EXPECT_EQ(2, client.AddRef());
    client.Release();
}

TEST(DevSdkAlarmServer, OneServerAtATime)
{
    Serving s;
    ASSERT_NE(0, s.handle);
    EXPECT_EQ(s.handle, s.server->ServerHandle());
    EXPECT_EQ(0, s.server->StartServer(static_cast<unsigned short>(regtest::freePort()), const_cast<char*>("127.0.0.1"),
                                       &ListenRecorder::onService, 0, 0));
    EXPECT_EQ(0x90060002u, s.manager.GetLastError());
    EXPECT_EQ(s.handle, s.server->ServerHandle());
    EXPECT_EQ(0, s.server->StopServer(s.handle + 1));
    EXPECT_EQ(0x80000004u, s.manager.GetLastError());
    EXPECT_EQ(1, s.server->StopServer(s.handle));
    EXPECT_EQ(0, s.server->ServerHandle());
    EXPECT_EQ(0, s.server->StopServer(s.handle));
    FakeDevice late;
    EXPECT_FALSE(late.connectTo(s.port));
    // The same port again: a new server.
    const long again = s.server->StartServer(static_cast<unsigned short>(s.port), const_cast<char*>("127.0.0.1"),
                                             &ListenRecorder::onService, 0, reinterpret_cast<long>(&s.recorder));
    EXPECT_NE(0, again);
}

namespace {

std::vector<long> g_beats;
int recordBeat(long server)
{
    g_beats.push_back(server);
    return server <= 0 ? -1 : 1;
}

} // namespace

TEST(DevSdkAlarmServer, HeartbeatOnEveryOtherTick)
{
    devsdktest::CoreManager manager;
    afk_prob_s table{};
    table._heart_beat = &recordBeat;
    manager.SetTickConnector(&table);
    g_beats.clear();
    std::vector<size_t> after;
    for (int tick = 1; tick <= 6; ++tick) {
        manager.HeartbeatTick();
        after.push_back(g_beats.size());
    }
    EXPECT_EQ((std::vector<size_t>{0, 1, 1, 2, 2, 3}), after);
    // Stopped: the connector is asked with no server.
    EXPECT_EQ((std::vector<long>{0, 0, 0}), g_beats);
}

TEST(DevSdkAlarmServer, PusherPacketsArriveSplitAndCoalesced)
{
    Serving s;
    ASSERT_NE(0, s.handle);
    FakeDevice pusher;
    ASSERT_TRUE(pusher.connectTo(s.port));
    const std::string first = oldAlarm(1, 5);
    const std::string second = FakeDevice::alarmPacket(2, 1, "alarm channel:1\r\n");
    const std::string third = oldAlarm(6, 1);
    const std::string oversize = FakeDevice::alarmPacket(121, 1, std::string(700, 'o'));
    const std::string fourth = FakeDevice::alarmPacket(3, 1, "alarm channel:4\r\n");
    // The first cut inside its header, the second packet's head with the
    // first's tail, the third whole, then one longer than any alarm packet.
    const std::string stream = first + second + third + oversize + fourth;
    ASSERT_TRUE(pusher.sendInPieces(stream, {10, first.size() + 20, first.size() + second.size() + third.size() + 300}));
    ASSERT_TRUE(s.recorder.waitForCount(4));
    const std::vector<ListenEvent> got = s.recorder.events();
    ASSERT_EQ(4u, got.size());
    EXPECT_EQ(0x2101, got[0].command);
    EXPECT_EQ(flags({0, 2}, 16), got[0].param);
    EXPECT_EQ(0x4001, got[1].command);
    EXPECT_EQ(0x2106, got[2].command);
    EXPECT_EQ(0x4002, got[3].command);
    for (const ListenEvent& event : got) {
        EXPECT_EQ(s.handle, event.server);
        EXPECT_EQ("127.0.0.1", event.address);
        EXPECT_EQ(pusher.clientPort(), event.port);
    }
    ALARM_SERVER_DEFAULT expected = defaultRecord(0x4002, "127.0.0.1", pusher.clientPort());
    expected.nChannel = 4;
    EXPECT_EQ(bytesOf(expected), got[3].param);
    // The pusher goes and comes back: a new connection, a new buffer.
    pusher.dropClient();
    FakeDevice again;
    ASSERT_TRUE(again.connectTo(s.port));
    ASSERT_TRUE(again.sendBytes(third));
    ASSERT_TRUE(s.recorder.waitForCount(5));
    EXPECT_EQ(again.clientPort(), s.recorder.events().at(4).port);
}
