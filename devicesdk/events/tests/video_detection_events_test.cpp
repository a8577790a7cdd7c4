// The video-detection records from their edge cases.
#include <gtest/gtest.h>

#include "EventStreamTestSupport.h"
#include "rpc/JsonTime.h"
#include "devicesdk/IntelligentSdk.h"

using eventtest::DecodedEvent;

// Decodes video-detection events and checks their records and event types. Most are rows of a
// table, each giving an event text and a check that names its record structure; a loop at the end
// covers three codes with a common structure. The rows probe names that do not match, numbers that
// do not fit, and keys of the same name inside and outside Data.
TEST(VideoDetectionEvents, Table)
{
    eventtest::runCases({
        {"{'Code': 'CrossLineDetection', 'Data': {'Direction': 'leftToRight', 'Count': 2, 'Level': 3}}",
         [](const DecodedEvent& d) {
             EXPECT_EQ(0x2188, d.event.nEventType);
             // 'leftToRight' has the wrong case and gives 0, so the Count beside it is still read
             // but the direction is not known. 'RightToLeft' in the next row matches and gives 2.
             EXPECT_EQ(0, d.as<tagALARM_CROSSLINE_DETECTION_INFO>().emDirection);
             EXPECT_EQ(2, d.as<tagALARM_CROSSLINE_DETECTION_INFO>().nOccurrenceCount);
         }},
        {"{'Code': 'CrossLineDetection', 'Data': {'Direction': 'RightToLeft', 'PTS': 7.0, 'EventID': 12}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_CROSSLINE_DETECTION_INFO>();
             EXPECT_EQ(2, r.emDirection);
             EXPECT_EQ(7.0, r.PTS); // from the general information
             EXPECT_EQ(12, r.nEventID);
         }},
        {"{'Code': 'CrossRegionDetection', 'Action': 'Start', 'Data': {'Action': 'Cross', 'Direction': 'Leave'}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_CROSSREGION_DETECTION_INFO>();
             // There are two actions: the one inside Data says what the object did, and the one
             // beside Code says whether the event started. 'Cross' gives 2 and 'Start' gives 1, so
             // a swap would fail.
             EXPECT_EQ(2, r.emActionType);
             EXPECT_EQ(1, r.nEventAction);
             EXPECT_EQ(2, r.emDirection);
         }},
        {"{'Code': 'LeftDetection', 'Data': {'PresetID': 70000, 'PresetName': '" + std::string(80, 'p') + "'}}",
         [](const DecodedEvent& d) {
             const auto& r = d.as<tagALARM_LEFT_DETECTION_INFO>();
             // 70000 does not fit in 16 bits, and what remains is 70000 - 65536 = 4464.
             EXPECT_EQ(4464, r.nPresetID);
             // The name is cut from 80 characters to 63.
             EXPECT_EQ(std::string(63, 'p'), r.szPresetName);
         }},
        {"{'Code': 'VideoAbnormalDetection', 'Data': {'Type': 'unfocus', 'Value': 9}}",
         [](const DecodedEvent& d) {
             // 'unfocus' gives 14. In the next two rows 'Loss' and 'Sunburn' both give 0, so a 0
             // alone does not prove that the type was 'Loss'.
             EXPECT_EQ(14, d.as<tagALARM_VIDEOABNORMAL_DETECTION_INFO>().nType);
             EXPECT_EQ(9, d.as<tagALARM_VIDEOABNORMAL_DETECTION_INFO>().nValue);
         }},
        {"{'Code': 'VideoAbnormalDetection', 'Data': {'Type': 'Loss'}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_VIDEOABNORMAL_DETECTION_INFO>().nType); }},
        {"{'Code': 'VideoAbnormalDetection', 'Data': {'Type': 'Sunburn'}}",
         [](const DecodedEvent& d) { EXPECT_EQ(0, d.as<tagALARM_VIDEOABNORMAL_DETECTION_INFO>().nType); }},
        {"{'Code': 'AlarmIPC', 'Action': 'Stop', 'Index': 5, 'Data': {'Count': 4}}",
         [](const DecodedEvent& d) {
             // The record states its own size, so adding a member to the structure changes this
             // number.
             EXPECT_EQ(12, d.as<tagALARM_IPC_INFO>().dwSize);
             EXPECT_EQ(5, d.as<tagALARM_IPC_INFO>().nChannelID);
             // 'Stop' is stored as 2 here, together with the channel taken from Index.
             EXPECT_EQ(2, d.as<tagALARM_IPC_INFO>().nEventAction);
         }},
        {"{'Code': 'CrossFenceDetection', 'Action': 'State', 'Data': {'Direction': 'Any', 'Count': 1}}",
         [](const DecodedEvent& d) {
             // Action and direction are both 3, from 'State' and 'Any', so this row would not
             // notice the two being swapped.
             EXPECT_EQ(3, d.as<tagALARM_CROSSFENCE_DETECTION_INFO>().nAction);
             EXPECT_EQ(3, d.as<tagALARM_CROSSFENCE_DETECTION_INFO>().emDirection);
         }},
    });
    // Three codes, one shape: only the code tells them apart.
    int codes[3] = {};
    int i = 0;
    // The order of the names decides which slot each event type goes to, and the three
    // expectations after the loop rely on it.
    for (const char* name : {"MoveDetection", "ParkingDetection", "RioterDetection"}) {
        DecodedEvent d(eventtest::eventText(name, "'Index': 1, 'Data': {'Count': 6}"));
        // The count is read through the same structure for all three codes.
        EXPECT_EQ(6, d.as<tagALARM_DETECTION_COUNT_INFO>().nOccurrenceCount);
        codes[i++] = d.event.nEventType;
    }
    EXPECT_EQ(0x2193, codes[0]);
    EXPECT_EQ(0x2196, codes[1]);
    EXPECT_EQ(0x2197, codes[2]);
}
