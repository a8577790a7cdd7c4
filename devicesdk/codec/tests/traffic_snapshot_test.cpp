// The traffic snapshot configuration through CLIENT_ParseData and
// CLIENT_PacketData: one record, the group of eight and the caller's array.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/TrafficSnapshot.h"

using codectest::pack;
using codectest::parse;
using codectest::reply;

namespace {

using Info = tagCFG_TRAFFICSNAPSHOT_INFO;
const unsigned kInfoSize = sizeof(Info);
// "TrafficSnapshotNew" takes two forms under one name, and the length passed picks between them:
// this size for the group of eight, 16 bytes for the header that points to the caller's own array.
const unsigned kGroupSize = sizeof(CFG_TRAFFICSNAPSHOT_GROUP_INFO);

std::string n(int value)
{
    return std::to_string(value);
}

// Detector k of the hand-written table, every member set; even detectors
// approach, odd ones leave.
std::string detectorText(int k)
{
    // Each detector draws its numbers from its own hundred: detector 0 uses 101 to 168, detector 5
    // uses 601 to 668. Coil j takes b + 10 * j + 1 to + 6, so coil 2 of detector 0 has 121 to 126,
    // below the other members, which start at 141. A value that lands in the wrong member or
    // detector therefore shows.
    const int b = 100 * (k + 1);
    std::string coils;
    for (int j = 0; j < 3; ++j)
        coils += std::string(j ? ", " : "") + "{ \"DelayFlashID\" : " + n(b + 10 * j + 1) + ", \"FlashSerialNum\" : " +
                 n(b + 10 * j + 2) + ", \"FlashSerialNum2\" : " + n(b + 10 * j + 3) + ", \"FlashSerialNum3\" : " +
                 n(b + 10 * j + 4) + ", \"RedDirection\" : " + n(b + 10 * j + 5) + ", \"TriggerMode\" : " +
                 n(b + 10 * j + 6) + " }";
    // Several members have to agree for the text to survive the round trip. The packer derives
    // "DrivingDirection" from the first driving text, 0 for "Approach" and 1 otherwise, and leaves
    // an empty text in "Direction" for a flag that is not set.
    const bool leave = k % 2 != 0;
    // Keys stand in the alphabetical order the packer uses, slashes are escaped and letters such
    // as é are left as they are. Reals have 16 significant digits. A new member has to be put in
    // its sorted place.
    return "{ \"BigCarOverSpeedMargin\" : " + n(b + 41) + ", \"BigCarSpeedLimit\" : [ " + n(b + 42) + ", " + n(b + 43) +
           " ], \"BigCarUnderSpeedMargin\" : " + n(b + 44) + ", \"CarScheme\" : " + n(b + 45) + ", \"CoilConfig\" : [ " +
           coils + " ], \"CoilsDistance\" : [ " + n(b + 46) + ", " + n(b + 47) + ", " + n(b + 48) +
           " ], \"CoilsNumber\" : " + n(b + 49) + ", \"CoilsWidth\" : " + n(b + 50) + ", \"CustomParkNo\" : \"P" + n(k) +
           "-é\", \"DelayMode\" : " + n(b + 51) + ", \"DelayTime\" : " + n(b + 52) + ", \"DetectBreaking\" : " +
           n(b + 53) + ", \"Direction\" : [ " + (leave ? "\"\", \"Reverse\"" : "\"Obverse\", \"Reverse\"") +
           " ], \"DrivingDirection\" : " + (leave ? "1" : "0") + ", \"DrivingDirection1\" : [ " +
           (leave ? "\"Leave\"" : "\"Approach\"") + ", \"North\\/" + n(k) + "\", \"Süd\" ], \"Enable\" : " +
           (leave ? "0" : "1") + ", \"ErrorRange\" : " + n(b + 54) + ", \"MaskRetrograde\" : " +
           (leave ? "false" : "true") + ", \"OperationType\" : " + n(b + 55) + ", \"OverPercentage\" : " + n(b + 56) +
           ", \"OverSpeedMargin\" : " + n(b + 57) + ", \"RedLightCardNum\" : " + n(b + 58) + ", \"RoadType\" : " +
           n(b + 59) + ", \"RoadwayDirection\" : " + n(b + 60) + ", \"RoadwayNumber\" : " + n(k + 1) +
           ", \"SigScheme\" : " + n(b + 61) + ", \"SmallCarSpeedLimit\" : [ " + n(b + 62) + ", " + n(b + 63) +
           " ], \"SnapMode\" : " + n(b + 64) + ", \"SpeedCorrection\" : " + (leave ? "-0.5000000000000000" : "1.250000000000000") +
           ", \"SpeedLimitForSize\" : " + (leave ? "true" : "false") + ", \"TriggerMode\" : " + n(b + 65) +
           ", \"UnderSpeedMargin\" : " + n(b + 66) + ", \"YellowSpeedLimit\" : [ " + n(b + 67) + ", " + n(b + 68) + " ] }";
}

// The counts run from 1 to 33 in key order, so two members swapped in either the parser or the
// packer give a different text.
const char* const kBreakingText =
    R"({ "Backing" : 1, "CrossLane" : 2, "DriverCalling" : 3, "DriverSmoking" : 4, "NoPassing" : 5, "Normal" : 6, "OverLine" : 7, "OverSpeed" : 8, "OverStopLine" : 9, "OverYellowLine" : 10, "Parking" : 11, "ParkingOnYellowBox" : 12, "ParkingSpaceNoParking" : 13, "ParkingSpaceParking" : 14, "PassNotInOrder" : 15, "PedestrainPriority" : 16, "PedestrianRunRedLight" : 17, "RestrictedPlate" : 18, "Retrograde" : 19, "RunRedLight" : 20, "RunYellowLight" : 21, "SpecialRetrograde" : 22, "Stay" : 23, "TurnLeft" : 24, "TurnRight" : 25, "U-Turn" : 26, "UnderSpeed" : 27, "VehicleInBusRoute" : 28, "WaitingArea" : 29, "WithoutSafeBelt" : 30, "WrongRoute" : 31, "WrongRunningRoute" : 32, "YellowInRoute" : 33 })";

// Every overlay member: the whole-attribute scheme with its block, two sort
// entries (the second without elements) and three general flags.
const char* const kOsdText =
    R"({ "OSDAttrScheme" : "Whole", "OSDBlackRegion" : { "Height" : 40, "OSDPosition" : "TOP" }, "OSDContentScheme" : "CustomizeSort", "OSDCustom" : { "General" : [ true, false, true ] }, "OSDCustomizeSort" : [ { "Element" : [ { "Name" : "Time", "NameType" : 1, "Postfix" : "]", "Prefix" : "[", "SeperaterCount" : 2 }, { "Name" : "Lieu é", "NameType" : 7, "Postfix" : "", "Prefix" : "\/", "SeperaterCount" : 0 } ] }, { "Element" : [  ] } ], "OSDOrder" : "Time,Place", "OSDWholeAttr" : { "LoneVehicle" : 1, "NewLine" : 0, "Position" : [ 1, 2, 300, 400 ], "PositionAsBlackRegion" : true }, "RedLightTimeDisplay" : "All", "Seperater" : "" })";
// The counterpart to the overlay above: with "Every Item" there is no "OSDWholeAttr" block, and
// lists without entries are written as brackets with two spaces between them, not as null.
const char* const kMergeOsdText =
    R"({ "OSDAttrScheme" : "Every Item", "OSDBlackRegion" : { "Height" : 0, "OSDPosition" : "BOTTOM" }, "OSDContentScheme" : "Mask", "OSDCustom" : { "General" : [  ] }, "OSDCustomizeSort" : [  ], "OSDOrder" : "", "RedLightTimeDisplay" : "Last", "Seperater" : "" })";

// "DetectBreaking" holds 4294967295, the largest unsigned 32-bit value, which would come back as
// -1 if either direction treated it as signed.
const char* const kRadarText =
    R"({ "Angle" : 25, "AntiJammingValue" : 3, "ComeInValue" : 4, "ComeOutValue" : 5, "DelayTime" : 6, "DetectBreaking" : 4294967295, "DetectMode" : 7, "InstallMode" : 8, "Level" : 9, "MultiTargetFilter" : 10, "WentEndValue" : 11, "WentInValue" : 12, "WentOutValue" : 13 })";

std::string handlerText()
{
    std::string rows = codectest::zeroSectionRows();
    // 19 is the length of "0 00:00:00-00:00:00". The search finds the first such text, so one
    // section alone is changed and the remaining rows stay zero.
    rows.replace(rows.find("0 00:00:00-00:00:00"), 19, "1 08:00:00-18:00:00");
    return "{ \"AlarmOutEnable\" : false, \"RecordEnable\" : true, \"TimeSection\" : " + rows + " }";
}

// A table in the packer's compact form with every member of the record;
// `validUntil` is the "ValidUntilTime" value.
std::string tableText(const std::string& validUntil = "null")
{
    // Six detectors are needed, as the packer writes six whatever the text held; fewer here would
    // not compare equal.
    std::string detectors;
    for (int k = 0; k < 6; ++k) detectors += std::string(k ? ", " : "") + detectorText(k);
    // The table's own "CarScheme" 145 and "SigScheme" 161 are not free choices. The packer takes
    // both from the first detector, whose values are 100 + 45 and 100 + 61. The masks include
    // 2147483648 and 4294967295, which do not fit a signed 32-bit number.
    return "{ \"AdaptiveSpeed\" : [ 30, 90 ], \"BreakingSnapTimes\" : " + std::string(kBreakingText) +
           ", \"CarScheme\" : 145, \"CarThreShold\" : 14, \"CarType\" : 2, \"CustomFrameInterval\" : [ 3, 4, 5 ], "
           "\"Detector\" : [ " + detectors + " ], \"DeviceAddress\" : \"Ring Road, gate é\\/3\", \"EventHandler\" : " +
           handlerText() + ", \"FrameMode\" : 1, \"KeepAlive\" : 60, \"LargeVehicleLengthLevel\" : [ 8.500000000000000, "
           "12.50000000000000 ], \"LongVehicleLengthLevel\" : 12.50000000000000, \"MaxSpeed\" : 120, "
           "\"MediumVehicleLengthLevel\" : [ 5.250000000000000, 8.500000000000000 ], \"MergeOSD\" : " + kMergeOsdText +
           ", \"MergeVideoTitleMask\" : 4, \"MergeVideoTitleMask1\" : 5, \"MergeVideoTitleMask2\" : 2147483648, "
           "\"MotoVehicleLengthLevel\" : 2.750000000000000, \"OSD\" : " + kOsdText + ", \"ParkType\" : 3, \"Radar\" : " +
           kRadarText + ", \"RedLightMargin\" : 2, \"RoadwayCode\" : \"R-01 é\", \"SigScheme\" : 161, "
           "\"SmallVehicleLengthLevel\" : [ 0.5000000000000000, 5.250000000000000 ], \"SnapMode\" : 6, \"SnapType\" : 7, "
           "\"TriggerSource\" : 8, \"ValidUntilTime\" : " + validUntil + ", \"VideoTitleMask\" : 4294967295, "
           "\"VideoTitleMask1\" : 9, \"VideoTitleMask2\" : 10, \"WorkMode\" : 11 }\n";
}

// Records the size of the caller's form, on the heap (one is ~380 KB).
std::vector<unsigned char> buffer(unsigned size)
{
    return std::vector<unsigned char>(size, 0);
}

// Gives a view into the buffer, not a copy: changes made through it are what the next pack sees.
// The buffer has to hold at least kInfoSize bytes and must outlive the reference.
Info& record(std::vector<unsigned char>& bytes)
{
    return *reinterpret_cast<Info*>(bytes.data());
}

// The same kind of view for the group form, so the buffer has to be kGroupSize bytes long.
CFG_TRAFFICSNAPSHOT_GROUP_INFO& group(std::vector<unsigned char>& bytes)
{
    return *reinterpret_cast<CFG_TRAFFICSNAPSHOT_GROUP_INFO*>(bytes.data());
}

// The caller's array of the 16-byte form.
struct ExRecords {
    // The header points into this object's own vector. A copied ExRecords would therefore carry a
    // header that still points at the records of the first one, so the tests use each object in
    // place.
    explicit ExRecords(int capacity) : records(capacity * kInfoSize)
    {
        header.pstInfo = reinterpret_cast<Info*>(records.data());
        header.nMaxInfoNum = capacity;
    }
    // Reaches the records through the header's pointer, as the codec does. There is no bounds
    // check; i has to stay below the capacity given at construction.
    Info& operator[](int i) { return header.pstInfo[i]; }
    std::vector<unsigned char> records;
    // The initializer runs before the constructor body, so the returned count starts at 0 and the
    // body then fills in the pointer and the capacity.
    CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO header{};
};

// A table of a few given members, in a reply.
std::string replyWith(const std::string& members)
{
    // Takes the members without their outer braces, so several can be joined with commas by the
    // caller.
    return reply("{" + members + "}");
}

} // namespace

TEST(TrafficSnapshot, HandWrittenTablePacksToTheSameBytes)
{
    const std::string table = tableText();
    // jq checks the hand-written text first. A slip in the long literals is then reported as a bad
    // table and not as a fault of the parser.
    ASSERT_TRUE(codectest::jqAccepts(table));
    for (const std::string& text : {reply(table), codectest::pythonRewritten(reply(table))}) {
        ASSERT_FALSE(text.empty());
        std::vector<unsigned char> one = buffer(kInfoSize);
        codectest::expectPacksBack("TrafficSnapshot", text, table, one);
        // The detectors carry schemes of their own, so the range flag stays 0 and the packer
        // writes each detector's values and not those of the first for all.
        EXPECT_EQ(record(one).abSchemeRange, 0);
        EXPECT_STREQ(record(one).arstDetector[1].szDrivingDirection[0], "Leave");
        EXPECT_EQ(record(one).nVideoTitleMask, 0xFFFFFFFFu);
        EXPECT_EQ(record(one).stOSD.stuOSDCustomSorts[0].nElementNum, 2);

        // The group: two records, an array back.
        const std::string array = "[ " + table.substr(0, table.size() - 1) + ", " + table.substr(0, table.size() - 1) +
                                  " ]\n";
        std::vector<unsigned char> two = buffer(kGroupSize);
        codectest::expectPacksBack("TrafficSnapshotNew", reply(array), array, two);
        // The group holds eight records, but the count follows the array, so the packer writes two
        // and leaves the six cleared ones out.
        EXPECT_EQ(group(two).nInfoCount, 2);
    }
    // The caller's array, with the valid-until time asked for.
    const std::string timed = tableText("\"2027-01-02 03:04:05\"");
    // The packed text ends in a newline, which has to be cut off before the table is placed inside
    // an array; the array gets its own newline at the end.
    const std::string array = "[ " + timed.substr(0, timed.size() - 1) + " ]\n";
    // The capacity is larger than the one entry sent, so that the returned count of 1 cannot be
    // mistaken for the capacity.
    ExRecords ex(3);
    // The time is read for a record whose size member was set beforehand. It is set on each of the
    // three, as the caller need not know how many the text will fill.
    for (int i = 0; i < 3; ++i) ex[i].stValidUntilTime.nStructSize = sizeof(tagCFG_NET_TIME);
    unsigned retLen = 0;
    ASSERT_EQ(parse("TrafficSnapshotNew", reply(array), &ex.header, sizeof ex.header, &retLen), 1);
    // The returned length is that of the header, not of the records behind its pointer. The number
    // of records read is found in nRetInfoNum.
    EXPECT_EQ(retLen, 16u);
    EXPECT_EQ(ex.header.nRetInfoNum, 1);
    EXPECT_EQ(ex[0].stValidUntilTime.dwSecond, 5u);
    // The two directions use the count differently: parsing takes nMaxInfoNum as the capacity,
    // packing as the number of records to write. Without this line three records would be packed,
    // two of them empty.
    ex.header.nMaxInfoNum = ex.header.nRetInfoNum;
    EXPECT_EQ(pack("TrafficSnapshotNew", &ex.header, sizeof ex.header, 1 << 20), array);
}

// The single and group forms clear the record before reading, so the time's
// size member is never 28 there and the time is never read, while the packer
// writes it whenever the caller set that size: the two directions differ.
TEST(TrafficSnapshot, ValidUntilTimePacksAndParsesUnlike)
{
    const std::string entry = "{\"ValidUntilTime\":\"2030-06-07 08:09:10\"}";
    const std::string text = reply(entry);
    std::vector<unsigned char> one = buffer(kInfoSize);
    ASSERT_EQ(parse("TrafficSnapshot", text, one.data(), kInfoSize), 1);
    // The text holds a valid time, yet the year stays 0 because the cleared size member keeps it
    // from being read. Packing that record then gives null for the time.
    EXPECT_EQ(record(one).stValidUntilTime.dwYear, 0u);
    EXPECT_NE(pack("TrafficSnapshot", one.data(), kInfoSize, 1 << 20).find("\"ValidUntilTime\" : null"),
              std::string::npos);

    // The first value is the size member, followed by year to second. Setting it by hand is what
    // turns the packed null into a text.
    record(one).stValidUntilTime = {static_cast<int>(sizeof(tagCFG_NET_TIME)), 2030, 6, 7, 8, 9, 10};
    EXPECT_NE(pack("TrafficSnapshot", one.data(), kInfoSize, 1 << 20)
                  .find("\"ValidUntilTime\" : \"2030-06-07 08:09:10\""),
              std::string::npos);
    // Parsing that text again clears the time once more.
    ASSERT_EQ(parse("TrafficSnapshot", text, one.data(), kInfoSize), 1);
    EXPECT_EQ(record(one).stValidUntilTime.nStructSize, 0);

    // Through the caller's array the size member decides.
    ExRecords ex(2);
    ex[0].stValidUntilTime.nStructSize = sizeof(tagCFG_NET_TIME);
    // 27 is one less than the size the parser asks for. The comparison has to be exact, so the
    // second record keeps a zero year although both entries hold the same text.
    ex[1].stValidUntilTime.nStructSize = 27;
    ASSERT_EQ(parse("TrafficSnapshotNew", reply("[" + entry + "," + entry + "]"), &ex.header, 16), 1);
    EXPECT_EQ(ex[0].stValidUntilTime.dwYear, 2030u);
    EXPECT_EQ(ex[0].stValidUntilTime.dwSecond, 10u);
    EXPECT_EQ(ex[1].stValidUntilTime.dwYear, 0u);
}

// "Seperater" is read as a number but written as a one-character text.
TEST(TrafficSnapshot, SeparatorPacksAndParsesUnlike)
{
    std::vector<unsigned char> one = buffer(kInfoSize);
    // 45 is the character code of '-'. The first overlay gets it as a number and stores the
    // character; the second gets the text "-", which is not a number and reads as 0.
    ASSERT_EQ(parse("TrafficSnapshot", replyWith("\"OSD\":{\"Seperater\":45},\"MergeOSD\":{\"Seperater\":\"-\"}"),
                    one.data(), kInfoSize),
              1);
    EXPECT_EQ(record(one).stOSD.cSeperater, '-');
    EXPECT_EQ(record(one).stMergeOSD.cSeperater, 0);
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("TrafficSnapshot", one.data(), kInfoSize, 1 << 20));
    // The stored character goes out as the text "-", which would read back as 0. That is why both
    // overlays of the hand-written table keep an empty "Seperater": it is the value that survives
    // a round trip.
    EXPECT_EQ(packed["OSD"]["Seperater"].asString(), "-");
    EXPECT_EQ(packed["MergeOSD"]["Seperater"].asString(), "");
}

TEST(TrafficSnapshot, DetectorsAndSchemes)
{
    // Each case pairs the members of a table with a check that sees both the parsed record and the
    // text packed from it. The check is a plain function pointer, so the lambdas cannot capture
    // anything and have to work from their two arguments.
    struct Case {
        const char* members;
        void (*check)(const Info&, const DuzADE::Json::Value& packed);
    } cases[] = {
        // Eight detectors fill six; six are always written.
        {R"("Detector":[{"RoadwayNumber":1},{"RoadwayNumber":2},{},{},{},{"RoadwayNumber":6},{"RoadwayNumber":7},{"RoadwayNumber":8}])",
         [](const Info& info, const DuzADE::Json::Value& packed) {
             // Slot 5 holds the 6, so the first six detectors are kept in order and the 7 and 8
             // are dropped, not written over earlier ones.
             EXPECT_EQ(info.arstDetector[5].nRoadwayNumber, 6);
             EXPECT_EQ(packed["Detector"].size(), 6u);
             EXPECT_EQ(packed["Detector"][5u]["RoadwayNumber"].asInt(), 6);
         }},
        // Schemes only on the table: they land in the first detector and
        // every detector is written with them.
        {R"("Detector":[{},{"RoadwayNumber":2}],"CarScheme":4,"SigScheme":5)",
         [](const Info& info, const DuzADE::Json::Value& packed) {
             // No detector names a scheme, so the flag is set to 1. The packer then repeats the
             // first detector's schemes for all six; a value set in a later detector has no effect
             // while the flag stands.
             EXPECT_EQ(info.abSchemeRange, 1);
             EXPECT_EQ(info.arstDetector[0].nCarScheme, 4);
             EXPECT_EQ(info.arstDetector[0].nSigScheme, 5);
             for (unsigned i = 0; i < 6; ++i) {
                 EXPECT_EQ(packed["Detector"][i]["CarScheme"].asInt(), 4) << i;
                 EXPECT_EQ(packed["Detector"][i]["SigScheme"].asInt(), 5) << i;
             }
             EXPECT_EQ(packed["CarScheme"].asInt(), 4);
         }},
        // One detector with a scheme of its own: the table's are not read.
        {R"("Detector":[{},{"SigScheme":9}],"CarScheme":4,"SigScheme":5)",
         [](const Info& info, const DuzADE::Json::Value& packed) {
             // One scheme in one detector is enough to set the flag to 0, even when the first
             // detector has none. The table's 4 and 5 are then ignored for both schemes, including
             // the car scheme that no detector gave.
             EXPECT_EQ(info.abSchemeRange, 0);
             EXPECT_EQ(info.arstDetector[0].nCarScheme, 0);
             EXPECT_EQ(packed["Detector"][1u]["SigScheme"].asInt(), 9);
             // The table's value is written from the first detector, which has no scheme: 0 goes
             // out, neither the 5 that was sent nor the 9 of the second detector.
             EXPECT_EQ(packed["SigScheme"].asInt(), 0);
         }},
        // Driving direction 1 alone is "Leave"; three texts fill all three,
        // the first overriding; anything but "Approach" writes back 1.
        {R"("Detector":[{"DrivingDirection":1},{"DrivingDirection":1,"DrivingDirection1":["approach","B","C"]},{"DrivingDirection":0,"DrivingDirection1":["Other",null,7]}])",
         [](const Info& info, const DuzADE::Json::Value& packed) {
             // With no texts given, the number 1 supplies the word "Leave". A given list replaces
             // that word, as the second detector shows.
             EXPECT_STREQ(info.arstDetector[0].szDrivingDirection[0], "Leave");
             EXPECT_EQ(packed["Detector"][0u]["DrivingDirection"].asInt(), 1);
             EXPECT_STREQ(info.arstDetector[1].szDrivingDirection[0], "approach");
             EXPECT_STREQ(info.arstDetector[1].szDrivingDirection[2], "C");
             // The stored text keeps its lower case, but the comparison with "Approach" ignores
             // case, so 0 is written although the text sent 1.
             EXPECT_EQ(packed["Detector"][1u]["DrivingDirection"].asInt(), 0);
             EXPECT_STREQ(info.arstDetector[2].szDrivingDirection[0], "Other");
             EXPECT_STREQ(info.arstDetector[2].szDrivingDirection[1], "");
             EXPECT_STREQ(info.arstDetector[2].szDrivingDirection[2], "");
             // The number sent was 0, but it is not stored as such. On packing it is worked out
             // again from "Other", which is not "Approach", and becomes 1.
             EXPECT_EQ(packed["Detector"][2u]["DrivingDirection"].asInt(), 1);
         }},
        // Directions differing in case set both flags; three elements, and a
        // one-element yellow limit, change nothing.
        {R"("Detector":[{"Direction":["OBVERSE","reverse"]},{"Direction":["Obverse","Reverse","x"],"YellowSpeedLimit":[40]},{"YellowSpeedLimit":[40,50]}])",
         [](const Info& info, const DuzADE::Json::Value& packed) {
             EXPECT_EQ(info.arstDetector[0].bObverseDirection, 1);
             EXPECT_EQ(info.arstDetector[0].bReverseDirection, 1);
             // The texts are reduced to two flags, so the case used by the sender is lost and the
             // packer's own spelling returns.
             EXPECT_EQ(packed["Detector"][0u]["Direction"][0u].asString(), "Obverse");
             EXPECT_EQ(info.arstDetector[1].bObverseDirection, 0);
             EXPECT_EQ(info.arstDetector[1].nYellowSpeedLimit[0], 0);
             EXPECT_EQ(info.arstDetector[2].nYellowSpeedLimit[1], 50);
             // Both places of the pair are written, with "Obverse" first and "Reverse" second. A
             // flag that is not set leaves an empty text, so the position still tells which one is
             // missing.
             EXPECT_EQ(packed["Detector"][1u]["Direction"][1u].asString(), "");
         }},
        // Reals are cut to whole counts, texts read as 0; the pedestrian
        // count is always read, absent giving 0.
        {R"("BreakingSnapTimes":{"DriverSmoking":2.5,"DriverCalling":"3","PassNotInOrder":4,"Normal":2.5})",
         [](const Info& info, const DuzADE::Json::Value&) {
             EXPECT_EQ(info.stBreakingSnapTimes.nDriverSmoking, 2);
             EXPECT_EQ(info.stBreakingSnapTimes.nDriverCalling, 0);
             EXPECT_EQ(info.stBreakingSnapTimes.nPassNotInOrder, 4);
             EXPECT_EQ(info.stBreakingSnapTimes.nNormal, 2);
         }},
        // Wrong types are no errors: texts read as 0, a text field given a
        // number stays empty, a mask sent signed keeps its bits.
        {R"("MaxSpeed":"120","RoadwayCode":5,"DeviceAddress":true,"VideoTitleMask":-1,"Radar":{"Angle":"x","DetectBreaking":7},"CustomFrameInterval":[1])",
         [](const Info& info, const DuzADE::Json::Value& packed) {
             EXPECT_EQ(info.nMaxSpeed, 0);
             EXPECT_STREQ(info.szRoadwayCode, "");
             EXPECT_STREQ(info.szDeviceAddress, "");
             EXPECT_EQ(info.nVideoTitleMask, 0xFFFFFFFFu);
             EXPECT_EQ(info.stRadar.dwDetectBreaking, 7u);
             // One element is enough here, unlike the yellow speed limit above, which is read as a
             // pair or not at all.
             EXPECT_EQ(info.nCustomFrameInterval[0], 1);
             // -1 and 4294967295 share the same 32 bits; the mask goes out in the unsigned form,
             // so it does not return as it was sent.
             EXPECT_EQ(packed["VideoTitleMask"].asUInt(), 0xFFFFFFFFu);
         }},
    };
    for (const Case& c : cases) {
        // The checks run inside lambdas shared by one loop, so a failure would name the line but
        // not the case. The trace adds the members that were parsed.
        SCOPED_TRACE(c.members);
        // A new zeroed record for each case keeps one case's values out of the next.
        std::vector<unsigned char> one = buffer(kInfoSize);
        ASSERT_EQ(parse("TrafficSnapshot", replyWith(c.members), one.data(), kInfoSize), 1);
        c.check(record(one), codectest::jsonOf(pack("TrafficSnapshot", one.data(), kInfoSize, 1 << 20)));
    }
}

TEST(TrafficSnapshot, OverlayBounds)
{
    std::string sorts = "[";
    // Ten sort entries of ten elements each go past both limits of eight, so the outer and the
    // inner list are cut in the same parse.
    for (int i = 0; i < 10; ++i) sorts += std::string(i ? "," : "") + "{\"Element\":" + codectest::arrayOf("{\"NameType\":3}", 10) + "}";
    sorts += "]";
    std::vector<unsigned char> one = buffer(kInfoSize);
    ASSERT_EQ(parse("TrafficSnapshot",
                    replyWith("\"OSD\":{\"OSDCustomizeSort\":" + sorts +
                              ",\"OSDCustom\":{\"General\":[1,1,1,1,1,1,1,1,1,1]},\"OSDAttrScheme\":\"every item\","
                              "\"OSDWholeAttr\":{\"NewLine\":true},\"OSDBlackRegion\":{\"OSDPosition\":\"Left\"},"
                              "\"OSDContentScheme\":3,\"Seperater\":300,\"OSDOrder\":\"" + std::string(300, 'o') + "\"}"),
                    one.data(), kInfoSize),
              1);
    const tagOSD_INFO& osd = record(one).stOSD;
    // Checking the last element of the last entry, 7 in 7, shows that the lists are filled up to
    // their limits and not merely counted.
    EXPECT_EQ(osd.nOSDCustomSortNum, 8);
    EXPECT_EQ(osd.stuOSDCustomSorts[7].nElementNum, 8);
    EXPECT_EQ(osd.stuOSDCustomSorts[7].stuElements[7].nNameType, 3);
    EXPECT_EQ(osd.nOSDCustomGeneralNum, 8);
    EXPECT_EQ(osd.emOSDAttrScheme, EM_OSD_ATTR_SCHEME_EVERYITEM);
    EXPECT_EQ(osd.bNewLine, 0); // the whole-attribute block belongs to "Whole" only
    // "Left" is not a known position and 3 is a number where a word is expected. Both give 0 and
    // the parse still succeeds.
    EXPECT_EQ(osd.emOSDBlackRegionPosition, 0);
    EXPECT_EQ(osd.emOSDContentScheme, 0);
    // The separator is one character wide, so 300 keeps its low byte: 300 - 256 = 44.
    EXPECT_EQ(osd.cSeperater, static_cast<char>(300 & 0xFF));
    // 255 of the 300 characters are kept, followed by the terminator that strlen relies on.
    EXPECT_EQ(strlen(osd.szOSDOrder), 255u);

    // The packer writes "Every Item" without the whole block; caller counts
    // beyond the arrays, or negative, stay inside them.
    record(one).stOSD.nOSDCustomSortNum = 1000;
    record(one).stOSD.stuOSDCustomSorts[0].nElementNum = -3;
    record(one).stOSD.nOSDCustomGeneralNum = 99;
    record(one).stMergeOSD.emOSDAttrScheme = 7;
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("TrafficSnapshot", one.data(), kInfoSize, 1 << 20));
    EXPECT_EQ(packed["OSD"]["OSDAttrScheme"].asString(), "Every Item");
    EXPECT_FALSE(packed["OSD"].isMember("OSDWholeAttr"));
    EXPECT_FALSE(packed["MergeOSD"].isMember("OSDAttrScheme"));
    EXPECT_EQ(packed["OSD"]["OSDCustomizeSort"].size(), 8u);
    EXPECT_EQ(packed["OSD"]["OSDCustomizeSort"][0u]["Element"].size(), 0u);
    EXPECT_EQ(packed["OSD"]["OSDCustom"]["General"].size(), 8u);
}

TEST(TrafficSnapshot, GroupCounts)
{
    std::vector<unsigned char> eight = buffer(kGroupSize);
    unsigned retLen = 0;
    // Ten entries are sent and eight stored; the rest are dropped without failing the call.
    ASSERT_EQ(parse("TrafficSnapshotNew", reply(codectest::arrayOf("{\"KeepAlive\":5}", 10)), eight.data(), kGroupSize,
                    &retLen),
              1);
    EXPECT_EQ(group(eight).nInfoCount, 8);
    EXPECT_EQ(group(eight).stInfo[7].nKeepAlive, 5);
    // The length is that of the whole group however many records were filled. The count to use is
    // nInfoCount.
    EXPECT_EQ(retLen, kGroupSize);
    // An empty array counts as success. The same buffer held eight records a moment ago, so the 0
    // also shows that the old count does not stay. A group without records packs as null.
    ASSERT_EQ(parse("TrafficSnapshotNew", reply("[]"), eight.data(), kGroupSize), 1);
    EXPECT_EQ(group(eight).nInfoCount, 0);
    EXPECT_EQ(pack("TrafficSnapshotNew", eight.data(), kGroupSize), "null\n");
    // A caller's count above eight is held to the eight records of the group when packing.
    group(eight).nInfoCount = 12;
    EXPECT_EQ(codectest::jsonOf(pack("TrafficSnapshotNew", eight.data(), kGroupSize, 1 << 22)).size(), 8u);
    // A group buffer one byte short is refused both ways.
    EXPECT_EQ(parse("TrafficSnapshotNew", reply("[]"), eight.data(), kGroupSize - 1), 0);
    EXPECT_EQ(pack("TrafficSnapshotNew", eight.data(), kGroupSize - 1), "<failed>");
}

// The caller's array: only min(length, capacity) records are touched, and
// absent members keep the caller's values but for those always written.
TEST(TrafficSnapshot, CallerArrayKeepsWhatTheTextLeaves)
{
    ExRecords ex(2);
    // The presets are chosen to differ from what the parser would write, so that each one shows
    // whether its member was kept or overwritten.
    for (int i = 0; i < 2; ++i) {
        ex[i].nKeepAlive = 77;
        ex[i].stBreakingSnapTimes.nPedestrianRunRedLight = 9;
        strcpy(ex[i].szRoadwayCode, "kept?");
        ex[i].abSchemeRange = 5;
        ex[i].stuEventHandler.abRecordEnable = 0;
    }
    ASSERT_EQ(parse("TrafficSnapshotNew", reply("[{\"MaxSpeed\":80}]"), &ex.header, 16), 1);
    EXPECT_EQ(ex.header.nRetInfoNum, 1);
    EXPECT_EQ(ex[0].nMaxSpeed, 80);
    // "KeepAlive" is absent from the text, so the 77 stays. The pedestrian count, the roadway
    // code, the scheme flag and the handler's record flag below are written regardless, which
    // replaces the presets of the first record.
    EXPECT_EQ(ex[0].nKeepAlive, 77);
    EXPECT_EQ(ex[0].stBreakingSnapTimes.nPedestrianRunRedLight, 0);
    EXPECT_STREQ(ex[0].szRoadwayCode, "");
    // With no detector in the text there is no detector scheme either, so the flag becomes 1 in
    // place of the preset 5.
    EXPECT_EQ(ex[0].abSchemeRange, 1);
    EXPECT_EQ(ex[0].stuEventHandler.abRecordEnable, 1);
    // The text has one element, so the second record is not touched at all, not even in the
    // members that are otherwise written each time.
    EXPECT_STREQ(ex[1].szRoadwayCode, "kept?");

    // More records than the capacity: the capacity holds.
    ASSERT_EQ(parse("TrafficSnapshotNew", reply(codectest::arrayOf("{\"MaxSpeed\":60}", 5)), &ex.header, 16), 1);
    // Five entries meet a capacity of two: the returned count is 2, and the second record now has
    // its value.
    EXPECT_EQ(ex.header.nRetInfoNum, 2);
    EXPECT_EQ(ex[1].nMaxSpeed, 60);

    // Packing writes as many records as the array's count; none is null.
    EXPECT_EQ(codectest::jsonOf(pack("TrafficSnapshotNew", &ex.header, 16, 1 << 21)).size(), 2u);
    // Zero and negative counts both pack as null. Parsing with the capacity still at -4 also
    // succeeds and returns a count of 0, so a caller has to look at the count and not just at the
    // result.
    ex.header.nMaxInfoNum = 0;
    EXPECT_EQ(pack("TrafficSnapshotNew", &ex.header, 16), "null\n");
    ex.header.nMaxInfoNum = -4;
    EXPECT_EQ(pack("TrafficSnapshotNew", &ex.header, 16), "null\n");
    ASSERT_EQ(parse("TrafficSnapshotNew", reply("[{}]"), &ex.header, 16), 1);
    EXPECT_EQ(ex.header.nRetInfoNum, 0);

    // A count without an array is refused, not read as none.
    CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO missing{nullptr, 3, 0};
    EXPECT_EQ(parse("TrafficSnapshotNew", reply("[{}]"), &missing, 16), 0);
    EXPECT_EQ(pack("TrafficSnapshotNew", &missing, 16), "<failed>");
    CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO none{nullptr, 0, 0};
    EXPECT_EQ(parse("TrafficSnapshotNew", reply("[{}]"), &none, 16), 1);
    EXPECT_EQ(none.nRetInfoNum, 0);
}

TEST(TrafficSnapshot, RefusedInputLeavesTheBufferCleared)
{
    // The four texts fail at different depths: no JSON at all, "params" without a table, a table
    // that is null, and no "params".
    const struct {
        const char* text;
    } refused[] = {{"not json"}, {"{\"params\":{}}"}, {"{\"params\":{\"table\":null}}"}, {"{\"result\":true}"}};
    for (const auto& c : refused) {
        for (const char* name : {"TrafficSnapshot", "TrafficSnapshotNew"}) {
            const unsigned size = strcmp(name, "TrafficSnapshot") == 0 ? kInfoSize : kGroupSize;
            // The filler is not zero, so a count of zero bytes equal to the full size shows that
            // the whole buffer was cleared, although the call returned 0. A caller cannot expect
            // earlier settings to outlive a refused reply.
            std::vector<unsigned char> bytes(size, 0x5A);
            EXPECT_EQ(parse(name, c.text, bytes.data(), size), 0) << name << " " << c.text;
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), static_cast<long>(size)) << name << " " << c.text;
        }
        // For the caller's array the test asks for the refusal alone and makes no claim about the
        // records.
        ExRecords ex(1);
        EXPECT_EQ(parse("TrafficSnapshotNew", c.text, &ex.header, 16), 0) << c.text;
    }
    // "result" is not looked at; a table that is not an object reads as empty.
    std::vector<unsigned char> one = buffer(kInfoSize);
    // Both oddities are in one call: "result" is false and the table is an array, yet the parse
    // returns 1. Code that needs to know whether the device accepted the request has to look at
    // "result" itself.
    EXPECT_EQ(parse("TrafficSnapshot", reply("[1,2]", "false"), one.data(), kInfoSize), 1);
    // The single form needs the full record size, so one byte less is refused when parsing and
    // when packing.
    EXPECT_EQ(parse("TrafficSnapshot", reply("{}"), one.data(), kInfoSize - 1), 0);
    EXPECT_EQ(pack("TrafficSnapshot", one.data(), kInfoSize - 1), "<failed>");

    // A text that does not fit leaves the caller's buffer cleared.
    std::vector<char> out(64, 'x');
    // The library call is used directly, not the helper, because the output buffer itself has to
    // be looked at. 64 bytes cannot hold the text of a record; the result is 0 and the 'x' filler
    // is gone, with no partial text left behind.
    EXPECT_EQ(CLIENT_PacketData("TrafficSnapshot", one.data(), kInfoSize, out.data(), 64), 0);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0), 64);
}
