// The bus-state subscription: its texts, the typed records its pushes give
// (over pushes written by python3), times checked against date(1), and a
// push from the scripted device reaching the callback.
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "OpensslTool.h"
#include "PeripheralTestSupport.h"
#include "SubscriptionFixture.h"
#include "peripheral/BusSubscription.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::jqRequestIs;
using namespace peripheraltest;

namespace {

using sdktest::kWait;

struct Delivery {
    int type;
    std::string record;
    long handle;
};
struct Deliveries {
    std::mutex mutex;
    std::vector<Delivery> items;
};

void onBus(long handle, int type, char* data, uint32_t length, long user)
{
    auto* out = reinterpret_cast<Deliveries*>(user);
    std::lock_guard<std::mutex> lock(out->mutex);
    out->items.push_back({type, std::string(data, length), handle});
}

template <class Record>
Record as(const Delivery& delivery)
{
    Record record;
    EXPECT_EQ(sizeof record, delivery.record.size());
    memcpy(&record, delivery.record.data(), sizeof record);
    return record;
}

std::string push(const std::string& entries)
{
    return "{'method': 'client.notifyBusInfo', 'params': {'info': " + entries + "}}";
}

// date(1)'s reading of a seconds count as UTC.
std::string dateOf(long seconds)
{
    bool ok = false;
    std::string text = devsdktest::runCommand("date -u -d @" + std::to_string(seconds) + " '+%Y %m %d %H %M %S'", ok);
    return text.substr(0, text.find('\n'));
}

template <class Time>
std::string fieldsOf(const Time& t)
{
    char text[64];
    snprintf(text, sizeof text, "%04u %02u %02u %02u %02u %02u", t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute,
             t.dwSecond);
    return text;
}

struct Attached {
    Attached()
    {
        attach.SetRequestInfo(tagReqPublicParam{3, 0x4431, 8}, tagNET_IN_BUS_ATTACH{24, &onBus, reinterpret_cast<long>(&got)},
                              1, 55);
    }
    int feed(const std::string& literal) { return readPython(attach, literal); }
    Deliveries got;
    CReqBusAttach attach;
};

} // namespace

TEST(BusSubscription, TextsCarryAnOpaqueSubscriptionNumber)
{
    Attached a, b;
    const std::string text = textOf(a.attach);
    EXPECT_TRUE(jqRequestIs(text, R"({"method":"bus.attach","object":8,"params":{"proc":)" + std::to_string(a.attach.GetProc()) +
                                      R"(,"event":["All"]}})"))
        << text;
    EXPECT_NE(a.attach.GetProc(), b.attach.GetProc());
    EXPECT_NE(static_cast<int>(reinterpret_cast<uintptr_t>(&onBus) & 0xFFFFFFFFu), a.attach.GetProc());

    CReqBusAttach zero;
    zero.SetRequestInfo(tagReqPublicParam{1, 2, 0}, tagNET_IN_BUS_ATTACH{24, &onBus, 0}, 0, 0);
    EXPECT_TRUE(devsdktest::jqHolds(textOf(zero), ".object == 0"));

    CReqBusDetach detach;
    detach.SetRequestInfo(3, 9, 8, &onBus, a.attach.GetProc());
    EXPECT_TRUE(jqRequestIs(textOf(detach), R"({"method":"bus.detach","object":8,"params":{"proc":)" +
                                                std::to_string(a.attach.GetProc()) + "}}"));
    EXPECT_EQ(kUnusable, readPython(detach, "{'params': {}}"));
    EXPECT_EQ(0, readPython(detach, "{'result': True}"));
}

TEST(BusSubscription, RepliesAndUnknownEntries)
{
    Attached a;
    EXPECT_EQ(kUnusable, a.feed("{'result': False}"));
    EXPECT_EQ(0, a.attach.GetRespondTpye());
    EXPECT_EQ(0, a.feed("{'result': True}"));
    EXPECT_EQ(1, a.attach.GetRespondTpye());
    EXPECT_EQ(kUnusable, a.feed("{'params': {}}"));
    EXPECT_EQ(kUnusable, a.feed("{'method': 'client.notifyBusinfo', 'params': {}}"));
    EXPECT_EQ(0, a.feed(push("[{'Code': 'NoSuchEvent'}, {'Code': 'padshutdown', 'Data': {'DelayTime': 30}}]")));
    ASSERT_EQ(1u, a.got.items.size());
    EXPECT_EQ(12, a.got.items[0].type);
    EXPECT_EQ(55, a.got.items[0].handle);
    const auto pad = as<tagALARM_PAD_SHUTDOWN_INFO>(a.got.items[0]);
    EXPECT_EQ(30, pad.nDelayTime);
    EXPECT_EQ("1970 01 01 00 00 00", fieldsOf(pad.stuTime));

    CReqBusAttach silent;
    silent.SetRequestInfo(tagReqPublicParam{1, 2, 3}, tagNET_IN_BUS_ATTACH{24, nullptr, 0}, 0, 0);
    EXPECT_EQ(0, readPython(silent, push("[{'Code': 'PadShutdown'}]")));
}

TEST(BusSubscription, EntriesFillTheirRecords)
{
    Attached a;
    ASSERT_EQ(0, a.feed(push("["
        "{'Code': 'TiredDriveCheck', 'Action': 'stop', 'Data': {'DriveTime': 7}},"
        "{'Code': 'TiredDriveCheck', 'Action': 'Stop', 'Data': {'UTC': 1700000000}},"
        "{'Code': 'CurMileage', 'Data': {'StartGPS': {'Speed': 12.5}, 'Mileage': 4000000000, 'UTC': 86399}},"
        "{'Code': 'CurMileage', 'Data': {}},"
        "{'Code': 'BusImportSite', 'Data': {'ImportTime': '2026-05-06 07:08:09', 'UTC': 0, 'LineDirection': 'around',"
        " 'State': 'Legal', 'ImportType': 'GPS', 'DataType': 'History', 'EventConfirm': True}},"
        "{'Code': 'BusExportSite', 'Data': {'ExportTime': '2026-05-06 07:08:09'}},"
        "{'Code': 'PassengerCardCheck', 'Data': {'Type': 'normal'}},"
        "{'Code': 'PassengerCardCheck', 'Data': {'Mac': 'ABCDEFGHIJ', 'Type': 'Normal'}},"
        "{'Code': 'BusAbnormal', 'Data': {'EventType': 'Help'}},"
        "{'Code': 'BusAbnormal', 'Data': {'EventType': 'help'}},"
        "{'Code': 'BusAbnormal', 'Data': {'EventType': 'Helper'}},"
        "{'Code': 'VehicleDoorOpen', 'Data': {'State': 'close', 'UTC': 1234567890}},"
        "{'Code': 'VehicleStandingOverTime', 'Data': {'Time': '2020-1-2 3:4:5', 'UTC': 4294967295}}"
        "]")));
    const auto& items = a.got.items;
    ASSERT_EQ(13u, items.size());
    EXPECT_EQ(0, as<tagALARM_TIRED_DRIVE_CHECK_INFO>(items[0]).bStop);
    EXPECT_EQ(7, as<tagALARM_TIRED_DRIVE_CHECK_INFO>(items[0]).nDriveTime);
    EXPECT_EQ(1, as<tagALARM_TIRED_DRIVE_CHECK_INFO>(items[1]).bStop);
    EXPECT_EQ(dateOf(1700000000), fieldsOf(as<tagALARM_TIRED_DRIVE_CHECK_INFO>(items[1]).stuTime));
    const auto mileage = as<tagALARM_BUS_CUR_MILEAGE_INFO>(items[2]);
    EXPECT_EQ(sizeof mileage, mileage.dwSize);
    EXPECT_DOUBLE_EQ(12.5, mileage.stuStartGPSStatus.speed);
    EXPECT_EQ(4000000000u, mileage.nMileage);
    EXPECT_EQ(dateOf(86399), fieldsOf(mileage.stuTime));
    EXPECT_DOUBLE_EQ(0.0, as<tagALARM_BUS_CUR_MILEAGE_INFO>(items[3]).stuStartGPSStatus.speed);
    const auto import = as<tagALARM_BUS_IMPORT_SITE_INFO>(items[4]);
    EXPECT_EQ("1970 01 01 00 00 00", fieldsOf(import.stuTime));
    EXPECT_EQ(3, import.emLineDirection);
    EXPECT_EQ(2, import.emState);
    EXPECT_EQ(2, import.emImportType);
    EXPECT_EQ(2, import.emDataType);
    EXPECT_EQ(1, import.bEventConfirm);
    EXPECT_EQ("2026 05 06 07 08 09", fieldsOf(as<tagALARM_BUS_EXPORT_SITE_INFO>(items[5]).stuTime));
    const auto card = as<tagALARM_PASSENGER_CARD_CHECK>(items[6]);
    EXPECT_STREQ("0000", card.szMac);
    EXPECT_EQ(0, card.emType);
    EXPECT_STREQ("ABCDEFG", as<tagALARM_PASSENGER_CARD_CHECK>(items[7]).szMac);
    EXPECT_EQ(3, as<tagALARM_PASSENGER_CARD_CHECK>(items[7]).emType);
    EXPECT_EQ(20, as<tagALARM_BUS_ABNORMAL_INFO>(items[8]).emEventType);
    EXPECT_EQ(20, as<tagALARM_BUS_ABNORMAL_INFO>(items[9]).emEventType);
    EXPECT_EQ(0, as<tagALARM_BUS_ABNORMAL_INFO>(items[10]).emEventType);
    const auto door = as<tagALARM_VEHICLE_DOOR_OPEN_INFO>(items[11]);
    EXPECT_EQ(2, door.emState);
    EXPECT_EQ(dateOf(1234567890), fieldsOf(door.stuTime));
    const auto standing = as<tagALARM_VEHICLE_STANDING_OVER_TIME_INFO>(items[12]);
    EXPECT_EQ("2020 01 02 03 04 05", fieldsOf(standing.stuTime));
    EXPECT_EQ(dateOf(4294967295), fieldsOf(standing.stuUTCTime));
}

TEST(BusSubscription, CodesTurnBackIntoTheirTexts)
{
    char text[8];
    CReqBusAttach::EventCodeToStr(10, text, sizeof text);
    EXPECT_STREQ("Vehicle", text);
    CReqBusAttach::EventCodeToStr(15, text, sizeof text);
    EXPECT_STREQ("", text);
    int type = -1;
    EXPECT_FALSE(CReqBusAttach::GetEventCode(nullptr, type));
    EXPECT_TRUE(CReqBusAttach::GetEventCode("STEALOIL", type));
    EXPECT_EQ(14, type);
}

TEST(BusExchanges, PushReachesTheCallback)
{
    ScriptedLogin device;
    device.scripted.answerJson("bus.attach", "{\"result\": true}");
    device.scripted.start();
    Deliveries got;
    auto* attach = new CReqBusAttach;
    const int sequence = g_Manager.GetPacketSequence();
    attach->SetRequestInfo(tagReqPublicParam{static_cast<int>(device.session()), sequence * 256 + 49, 6},
                           tagNET_IN_BUS_ATTACH{24, &onBus, reinterpret_cast<long>(&got)}, device.login, 91);
    KeptSubscription subscription(device.device(), attach);
    ASSERT_EQ(0, subscription.open(sequence, 49, kWait));
    ASSERT_TRUE(device.scripted.push("bus.attach", devsdktest::pythonJson(push(
                                                       "[{'Code': 'LowOil', 'Data': {'CurOil': 12, 'CarNo': 'B-1'}}]"))));
    ASSERT_TRUE(devsdktest::waitFor([&] {
        std::lock_guard<std::mutex> lock(got.mutex);
        return !got.items.empty();
    }));
    std::lock_guard<std::mutex> lock(got.mutex);
    EXPECT_EQ(8, got.items[0].type);
    EXPECT_EQ(91, got.items[0].handle);
    EXPECT_STREQ("B-1", as<tagALARM_BUS_LOW_OIL_INFO>(got.items[0]).szCarNo);
}
