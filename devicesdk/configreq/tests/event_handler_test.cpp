#include <gtest/gtest.h>

#include <random>

#include "AdapterTestSupport.h"
#include "Jsoncpp/DuzADEJson.h"
#include "rpc/LegacyEventHandler.h"

namespace {

using JsonValue = DuzADE::Json::Value;

JsonValue json(const std::string& text)
{
    JsonValue value;
    EXPECT_TRUE(DuzADE::Json::ReadText(text.c_str(), text.size(), value)) << text;
    return value;
}

std::string textOf(const JsonValue& value)
{
    return DuzADE::Json::WriteText(value);
}

// The device's handler object with `length` entries per channel array.
JsonValue deviceHandler(int length)
{
    JsonValue f5 = json(R"({"Foreign":"kept","TourEn":1,"RecordEn":1})");
    for (const char* key : {"Record", "AlarmOut", "Snapshot", "Tour"})
        for (int j = 0; j < length; ++j) f5[key][j]["En"] = j % 2;
    for (int j = 0; j < length; ++j) {
        f5["PtzLink"][j]["Type"] = "Tour";
        f5["PtzLink"][j]["Value"] = j;
    }
    return f5;
}

QX_MSG_HANDLE_EX randomHandler(std::mt19937& random)
{
    QX_MSG_HANDLE_EX h;
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&h);
    for (size_t i = 0; i < sizeof h; ++i) bytes[i] = static_cast<unsigned char>(random());
    carryableHandler(h);
    return h;
}

} // namespace

TEST(EventHandler, ChannelListsKeepToTheirRanges)
{
    QX_MSG_HANDLE_EX h{};
    memset(h.bySnapshotChannels, 1, sizeof h.bySnapshotChannels);
    h.byRecordChannels[5] = 1;
    JsonValue table = json(R"({"RecordChannels":[0,31,32,-1],"SnapshotChannels":[20],"AlarmOutChannels":"x"})");
    CReqConfigProtocolFix::Parse_EventHandler_Binary(table, &h);
    for (int n = 0; n < 32; ++n) {
        EXPECT_EQ(h.byRecordChannels[n], n == 0 || n == 31 ? 1 : 0) << n;
        EXPECT_EQ(h.bySnapshotChannels[n], n < 16 ? 0 : 1) << n;
        EXPECT_EQ(h.byAlarmOutChannels[n], 0) << n;
    }

    // Only bytes of exactly 1 are listed; snapshot channels above 15 are too.
    QX_MSG_HANDLE_EX out{};
    out.bySnapshotChannels[20] = 1;
    out.byRecordChannels[3] = 2;
    JsonValue packed(::Json::objectValue);
    CReqConfigProtocolFix::Packet_EventHandler_Binary(packed, &out);
    EXPECT_EQ(textOf(packed["SnapshotChannels"]), "[20]");
    EXPECT_FALSE(packed.isMember("RecordChannels"));
    EXPECT_FALSE(packed.isMember("PtzLink"));
    EXPECT_EQ(textOf(packed["MonitorTour"]), R"([{"Enable":false}])");

    JsonValue f5 = deviceHandler(16);
    CReqConfigProtocolFix::Parse_EventHandler_F5(json(R"({"RecordChannels":[0,31,32,-1]})"), f5);
    for (int j = 0; j < 16; ++j) EXPECT_EQ(f5["Record"][j]["En"].asInt(), j == 0 ? 1 : 0) << j;
    EXPECT_EQ(f5["Record"].size(), 16u);

    CReqConfigProtocolFix::Parse_EventHandler_Binary(table, nullptr);
    CReqConfigProtocolFix::Packet_EventHandler_Binary(packed, nullptr);
}

TEST(EventHandler, AbsentMembersInTheTwoForms)
{
    QX_MSG_HANDLE_EX h{};
    h.dwLinkFlags = QX_LINK_RECORD | QX_LINK_TOUR | 0x81;
    h.byTourChannels[4] = 1;
    h.byMailAttachmentType = 1;
    JsonValue empty(::Json::objectValue);
    CReqConfigProtocolFix::Parse_EventHandler_Binary(empty, &h);
    EXPECT_EQ(h.dwLinkFlags, QX_LINK_RECORD | QX_LINK_TOUR | 0x81u); // bits stay
    EXPECT_EQ(h.byTourChannels[4], 0);                                  // channels go
    EXPECT_EQ(h.byMailAttachmentType, 1);

    JsonValue off = json(R"({"RecordEnable":false,"MonitorTour":[{"Enable":false}],"MessageEnable":1})");
    h.byMessageEnable = 1;
    CReqConfigProtocolFix::Parse_EventHandler_Binary(off, &h);
    EXPECT_EQ(h.dwLinkFlags, 0x81u);
    EXPECT_EQ(h.byMessageEnable, 1); // a number is not a boolean here
    // A tour member of another kind leaves the tour alone.
    h.byTourChannels[2] = 1;
    JsonValue other = json(R"({"MonitorTour":{"Enable":true}})");
    CReqConfigProtocolFix::Parse_EventHandler_Binary(other, &h);
    EXPECT_EQ(h.byTourChannels[2], 1);

    JsonValue f5 = deviceHandler(4);
    CReqConfigProtocolFix::Parse_EventHandler_F5(empty, f5);
    EXPECT_EQ(f5["RecordEn"].asInt(), 0);
    EXPECT_EQ(f5["TourEn"].asInt(), 0);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(f5["Tour"][j]["En"].asInt(), 0);
    EXPECT_TRUE(f5["TimeSection"].isNull());
    EXPECT_EQ(f5["Foreign"].asString(), "kept");
}

TEST(EventHandler, PtzLinksCarryTheirPartsOver)
{
    JsonValue links = json(R"({"PtzLink":[["Preset",5,0,0,3],["Tour",2]]})");
    QX_MSG_HANDLE_EX h{};
    h.stPtzLink[9] = {1, 1};
    CReqConfigProtocolFix::Parse_EventHandler_Binary(links, &h);
    for (int c = 0; c < 32; ++c) {
        EXPECT_EQ(h.stPtzLink[c].iType, c == 3 ? 2 : 0) << c;
        EXPECT_EQ(h.stPtzLink[c].iValue, c == 3 ? 2 : 0) << c;
    }
    JsonValue f5 = deviceHandler(4);
    CReqConfigProtocolFix::Parse_EventHandler_F5(links, f5);
    EXPECT_EQ(textOf(f5["PtzLink"]),
              R"([{"Type":"None","Value":0},{"Type":"None","Value":0},{"Type":"None","Value":0},)"
              R"({"Type":"Preset","Value":5}])");

    QX_MSG_HANDLE_EX out{};
    out.stPtzLink[1] = {1, 8};
    out.stPtzLink[6] = {7, 9};
    JsonValue packed(::Json::objectValue);
    CReqConfigProtocolFix::Packet_EventHandler_Binary(packed, &out);
    EXPECT_EQ(textOf(packed["PtzLink"]), R"([["Preset",8,0,0,1],["Preset",9,0,0,6]])");

    JsonValue fromDevice(::Json::objectValue);
    CReqConfigProtocolFix::Packet_EventHandler_F5(
        fromDevice, json(R"({"PtzLink":[{"Type":"None","Value":4},{"Type":"Tour","Value":2},{"Type":3},)"
                         R"({"Type":"Pattern","Value":"x"}]})"));
    EXPECT_EQ(textOf(fromDevice["PtzLink"]), R"([["None",0],["Tour",2,0,0,1],null,["Pattern",null,0,0,3]])");
}

TEST(EventHandler, MailDetail)
{
    struct {
        const char* table;
        int sizeKB;
        int writtenBack;
    } cases[] = {{R"({"MaxSize":1500})", 1, 1024}, {R"({"MaxSize":262144})", 0, 0}, {R"({"MaxSize":263168})", 1, 1024}};
    for (const auto& c : cases) {
        QX_MSG_HANDLE_EX h{};
        JsonValue table = json(std::string(R"({"MailDetail":)") + c.table + "}");
        CReqConfigProtocolFix::Parse_EventHandler_Binary(table, &h);
        EXPECT_EQ(h.byMailMaxSizeKB, c.sizeKB) << c.table;
        JsonValue packed(::Json::objectValue);
        CReqConfigProtocolFix::Packet_EventHandler_Binary(packed, &h);
        EXPECT_EQ(packed["MailDetail"]["MaxSize"].asInt(), c.writtenBack) << c.table;
    }
    QX_MSG_HANDLE_EX h{};
    JsonValue video = json(R"({"MailDetail":{"AttachmentType":"VIDEO","MaxTimeLength":300}})");
    CReqConfigProtocolFix::Parse_EventHandler_Binary(video, &h);
    EXPECT_EQ(h.byMailAttachmentType, 1);
    EXPECT_EQ(h.byMailMaxTimeLength, 44);
    JsonValue unknown = json(R"({"MailDetail":{"AttachmentType":"sound"}})");
    CReqConfigProtocolFix::Parse_EventHandler_Binary(unknown, &h);
    EXPECT_EQ(h.byMailAttachmentType, 1);
    h.byMailAttachmentType = 2;
    JsonValue packed(::Json::objectValue);
    CReqConfigProtocolFix::Packet_EventHandler_Binary(packed, &h);
    EXPECT_FALSE(packed["MailDetail"].isMember("AttachmentType"));
}

// A record read out and merged back into itself is unchanged, bounded to what
// the table carries (see randomHandler).
TEST(EventHandler, BinaryRoundTrip)
{
    std::mt19937 random(84);
    for (int round = 0; round < 200; ++round) {
        const QX_MSG_HANDLE_EX record = randomHandler(random);
        QX_MSG_HANDLE_EX source = record;
        JsonValue table(::Json::objectValue);
        CReqConfigProtocolFix::Packet_EventHandler_Binary(table, &source);
        JsonValue reread = json(textOf(table));
        QX_MSG_HANDLE_EX copy = record;
        CReqConfigProtocolFix::Parse_EventHandler_Binary(reread, &copy);
        ASSERT_EQ(memcmp(&copy, &record, sizeof record), 0) << textOf(table);
    }
}

// The device's object read out and merged back into itself is unchanged,
// except that a "None" link's value becomes 0; members the table does not
// know survive.
TEST(EventHandler, OlderTextRoundTrip)
{
    JsonValue device = deviceHandler(6);
    device["TimeSection"] = json(R"([["1 00:00:00-24:00:00"]])");
    device["EventLatch"] = 7;
    device["RecordLatch"] = 10;
    device["SnapshotTimes"] = json(R"({"any":1})");
    device["MailEn"] = 1;
    device["PtzLink"][2]["Type"] = "None";
    device["PtzLink"][2]["Value"] = 4;
    JsonValue table(::Json::objectValue);
    CReqConfigProtocolFix::Packet_EventHandler_F5(table, device);
    EXPECT_FALSE(table.isMember("MailDetail"));
    EXPECT_EQ(textOf(table["RecordChannels"]), "[1,3,5]");
    JsonValue merged = device;
    CReqConfigProtocolFix::Parse_EventHandler_F5(json(textOf(table)), merged);
    JsonValue expected = device;
    expected["PtzLink"][2]["Value"] = 0;
    for (const auto& flag : {"AlarmOutEn", "PtzLinkEn", "SnapshotEn", "TipEn", "MessageToNetEn", "BeepEn", "VoiceEn",
                             "LogEn", "MMSEn", "MatrixEn"})
        expected[flag] = 0;
    expected["AlarmOutLatch"] = JsonValue();
    expected["SnapshotPeriod"] = JsonValue();
    EXPECT_EQ(textOf(merged), textOf(expected));
}

TEST(EventHandler, ShortAndLongRecords)
{
    std::mt19937 random(16);
    const QX_MSG_HANDLE_EX before = randomHandler(random);
    QX_MSG_HANDLE shortForm;
    memset(&shortForm, 0x5a, sizeof shortForm);
    const QX_MSG_HANDLE shortBefore = shortForm;
    CReqConfigProtocolFix::Binary_HandleExToHandle(before, shortForm);
    EXPECT_EQ(memcmp(shortForm.stPtzLink, shortBefore.stPtzLink, sizeof shortForm.stPtzLink), 0);
    EXPECT_EQ(memcmp(shortForm.reserved, shortBefore.reserved, sizeof shortForm.reserved), 0);
    EXPECT_EQ(memcmp(shortForm.byRecordChannels, before.byRecordChannels, 16), 0);

    QX_MSG_HANDLE_EX longForm = randomHandler(random);
    const QX_MSG_HANDLE_EX longBefore = longForm;
    CReqConfigProtocolFix::Binary_HandleToHandleEx(shortForm, longForm);
    // What the short record holds comes back out of the long one ...
    QX_MSG_HANDLE again = shortBefore;
    CReqConfigProtocolFix::Binary_HandleExToHandle(longForm, again);
    EXPECT_EQ(memcmp(&again, &shortForm, sizeof again), 0);
    // ... and its links, channels 16 to 31, high tours and reserved bytes stay.
    EXPECT_EQ(memcmp(longForm.stPtzLink, longBefore.stPtzLink, sizeof longForm.stPtzLink), 0);
    EXPECT_EQ(memcmp(longForm.byRecordChannels + 16, longBefore.byRecordChannels + 16, 16), 0);
    EXPECT_EQ(memcmp(longForm.byChannelsEx + 16, longBefore.byChannelsEx + 16, 16), 0);
    EXPECT_EQ(memcmp(longForm.byTourChannelsHigh, longBefore.byTourChannelsHigh, 32), 0);
    EXPECT_EQ(memcmp(longForm.reserved, longBefore.reserved, sizeof longForm.reserved), 0);
}
