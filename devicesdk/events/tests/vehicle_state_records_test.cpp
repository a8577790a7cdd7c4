// The later vehicle-state, fuel-dispensing and over-limit records, read
// from events python3 wrote.
#include <cstring>

#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/FieldPeripheralSdk.h"

using namespace realpicturetest;

// Decodes ignition, turnover, collision, fuel-dispensing and over-limit events and checks the less
// obvious values in their records. Names are looked up by exact text, but what an unknown name
// gives differs: an ignition state falls to 2, a fuel grade to 0. The tests also cover the GPS
// default used when an event sends none, text longer than its field, and numbers wider than
// theirs. The ignition test calls the GPS reader itself to obtain the expected default, so the two
// stay in step.
TEST(VehicleStateRecords, IgnitionStatesCompareExactly)
{
    // 'On' gives 1, but 'on' gives 2, the value that 'Off' has in the other column. A null or a
    // missing key gives 0, so "not sent" stays distinct from "not on".
    const struct {
        std::string data;
        int status;
        int constant;
    } cases[] = {{"{'Status': 'On', 'ConstantElectricStatus': 'Off'}", 1, 2},
                 {"{'Status': 'on'}", 2, 0},
                 {"{'Status': None}", 0, 0},
                 {"{}", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const Decoded out = oneEvent("VehicleACC", c.data);
        const auto& acc = out.record<tagDEV_EVENT_VEHICLEACC_INFO>(0);
        EXPECT_EQ(acc.nACCStatus, c.status);
        EXPECT_EQ(acc.bConstantElecStatus, c.constant);
    }
    // Without "GPS" the status holds what the reader presets for no value.
    _NET_GPS_STATUS_INFO preset{};
    // A null value is passed to get the presets from the reader itself, which avoids repeating
    // them here.
    ParseGPSStatusInfo(DuzADE::Json::Value(), &preset);
    const Decoded bare = oneEvent("VehicleACC", "{}");
    // The event has no GPS key, so its status must match the presets byte for byte, not simply be
    // zero.
    EXPECT_EQ(memcmp(&bare.record<tagDEV_EVENT_VEHICLEACC_INFO>(0).stuGPSStatusInfo, &preset, sizeof preset), 0);
}

// The collision is read through the turnover structure, so the alarm type on the node is needed to
// know which of the two happened.
TEST(VehicleStateRecords, TurnoverAndCollisionShareARecordToldApartByCode)
{
    const Decoded out = notification("'Repeat': 2, 'Events': [{'Code': 'VehicleTurnover', 'Data': {'GPS': {}}},"
                                     "{'Code': 'VehicleCollision', 'Action': 'Start', 'Data': {}}]");
    ASSERT_EQ(out.nodes.size(), 2u);
    EXPECT_EQ(out.nodes[0]->dwAlarmType, 0x131u);
    EXPECT_EQ(out.nodes[1]->dwAlarmType, 0x132u);
    EXPECT_EQ(out.record<tagDEV_EVENT_VEHICLETURNOVER_INFO>(1).bEventAction, 1u);
    // Repeat stands outside the events and is seen in the second record too, as the image index.
    EXPECT_EQ(out.record<tagDEV_EVENT_VEHICLETURNOVER_INFO>(1).byImageIndex, 2u);
}

TEST(VehicleStateRecords, FuelGradesTextsAndPicture)
{
    // The grade is matched as complete text, including the sign and the '#'. '96#' is not in the
    // table and gives 0, the same as empty text.
    const struct {
        const char* type;
        int grade;
    } grades[] = {{"95#", 3}, {"-35#", 11}, {"98#", 1}, {"-50#", 12}, {"96#", 0}, {"", 0}};
    for (const auto& g : grades) {
        SCOPED_TRACE(g.type);
        EXPECT_EQ(oneEvent("TrafficFcc", std::string("{'Type': '") + g.type + "'}").record<tagDEV_EVENT_TRAFFIC_FCC_INFO>(0).emType,
                  g.grade);
    }
    // Two texts exceed their fields, 20 characters cut to 15 and 40 cut to 31. Forty nines are no
    // valid time, yet they are stored, so Time is copied as text and not parsed.
    const Decoded fcc = oneEvent("TrafficFcc", "{'Text': '" + std::string(20, 't') + "', 'Time': '" + std::string(40, '9') +
                                                   "', 'Object': {'Image': {'Offset': 5, 'Length': 6, 'Width': 65537}}, 'Num': 2}");
    const auto& station = fcc.record<tagDEV_EVENT_TRAFFIC_FCC_INFO>(0);
    EXPECT_EQ(std::string(station.szText), std::string(15, 't'));
    EXPECT_EQ(std::string(station.szTime), std::string(31, '9'));
    EXPECT_EQ(station.nPicOffset, 5);
    EXPECT_EQ(station.nPicLength, 6);
    // 65537 is 65536 + 1, so a 16-bit width keeps 1.
    EXPECT_EQ(station.nPicWidth, 1u);
    EXPECT_EQ(station.nNum, 2);
    // An Object without an Image must leave the picture fields at 0, and a missing Time gives
    // empty text.
    const Decoded noImage = oneEvent("TrafficFcc", "{'Object': {}, 'Text': 'abc'}");
    EXPECT_EQ(noImage.record<tagDEV_EVENT_TRAFFIC_FCC_INFO>(0).nPicLength, 0);
    EXPECT_EQ(noImage.record<tagDEV_EVENT_TRAFFIC_FCC_INFO>(0).szTime[0], '\0');

    const Decoded limit = oneEvent("Transfinite", "{'Text': 12, 'Long': 4, 'Describe': '" + std::string(200, 'd') + "'}");
    const auto& over = limit.record<tagDEV_EVENT_TRANSFINITE_INFO>(0);
    // Text was sent as the number 12. It is not turned into "12"; the field stays empty.
    EXPECT_EQ(over.szText[0], '\0');
    EXPECT_DOUBLE_EQ(over.dbLength, 4.0);
    // The description is cut from 200 characters to 131.
    EXPECT_EQ(std::string(over.szDescribe), std::string(131, 'd'));
}
