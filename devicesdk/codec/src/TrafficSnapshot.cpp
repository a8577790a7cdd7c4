// The traffic snapshot configuration: one record reader and one writer
// shared by the single record, the group of eight and the caller's array.
#include "codec/TrafficSnapshot.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "BoundedText.h"
#include "Platform/StringFunctions.h"
#include "ReplyFields.h"
#include "TrafficSnapshotFields.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using namespace snapshotfields;

namespace {

using Info = tagCFG_TRAFFICSNAPSHOT_INFO;

// A JSON member and the field of record R it fills.
template <class R, class Field = int>
struct SnapshotField {
    // The exact JSON key. One table entry serves both directions, so the readers and writers
    // cannot drift apart in spelling.
    const char* name;
    // A pointer to member, applied to a record as record.*field. `Field` is int unless stated
    // otherwise, which lets the mask and length tables reuse this type.
    Field R::*field;
};
using BreakMember = SnapshotField<tagBREAKINGSNAPTIMES_INFO>;
using RadarMember = SnapshotField<tagRADAR_INFO>;
using CoilMember = SnapshotField<COILCONFIG_INFO>;
using DetectorMember = SnapshotField<tagDETECTOR_INFO>;
using RecordMember = SnapshotField<Info>;
using MaskMember = SnapshotField<Info, uint32_t>;
using LengthPair = SnapshotField<Info, float[2]>;

// Takes the JSON name and the field separately, since a key such as "U-Turn" cannot be built from
// an identifier. The radar, coil and detector macros make both from one word.
#define BREAK(name, field) {name, &tagBREAKINGSNAPTIMES_INFO::field}
// Adding an entry here is enough to have a count read and written. readBreaks singles out four of
// these fields for other handling when the value is missing or of another type.
const BreakMember kBreaks[] = {
    BREAK("Normal", nNormal), BREAK("RunRedLight", nRunRedLight), BREAK("OverLine", nOverLine),
    BREAK("OverYellowLine", nOverYellowLine), BREAK("Retrograde", nRetrograde), BREAK("UnderSpeed", nUnderSpeed),
    BREAK("OverSpeed", nOverSpeed), BREAK("WrongRunningRoute", nWrongRunningRoute),
    BREAK("YellowInRoute", nYellowInRoute), BREAK("SpecialRetrograde", nSpecialRetrograde),
    BREAK("TurnLeft", nTurnLeft), BREAK("TurnRight", nTurnRight), BREAK("CrossLane", nCrossLane),
    BREAK("U-Turn", nU_Turn), BREAK("Parking", nParking), BREAK("WaitingArea", nWaitingArea),
    BREAK("WrongRoute", nWrongRoute), BREAK("ParkingSpaceParking", nParkingSpaceParking),
    BREAK("ParkingSpaceNoParking", nParkingSpaceNoParking), BREAK("RunYellowLight", nRunYellowLight),
    BREAK("Stay", nStay), BREAK("PedestrainPriority", nPedestrainPriority),
    BREAK("VehicleInBusRoute", nVehicleInBusRoute), BREAK("Backing", nBacking), BREAK("OverStopLine", nOverStopLine),
    BREAK("ParkingOnYellowBox", nParkingOnYellowBox), BREAK("RestrictedPlate", nRestrictedPlate),
    BREAK("NoPassing", nNoPassing), BREAK("WithoutSafeBelt", nWithoutSafeBelt), BREAK("DriverSmoking", nDriverSmoking),
    BREAK("DriverCalling", nDriverCalling), BREAK("PedestrianRunRedLight", nPedestrianRunRedLight),
    BREAK("PassNotInOrder", nPassNotInOrder),
};
#undef BREAK

// Every radar member but "DetectBreaking", which is unsigned.
#define RADAR(name) {#name, &tagRADAR_INFO::n##name}
// RADAR(Angle) becomes the key "Angle" with the field nAngle, so a member can be listed only if
// its field is named "n" plus the key.
const RadarMember kRadar[] = {
    RADAR(Angle),      RADAR(AntiJammingValue), RADAR(ComeInValue),  RADAR(ComeOutValue),
    RADAR(DelayTime),  RADAR(DetectMode),       RADAR(InstallMode),  RADAR(Level),
    RADAR(MultiTargetFilter), RADAR(WentEndValue), RADAR(WentInValue), RADAR(WentOutValue),
};
#undef RADAR

// Follows the same naming rule: COIL(TriggerMode) pairs "TriggerMode" with nTriggerMode.
#define COIL(name) {#name, &COILCONFIG_INFO::n##name}
const CoilMember kCoil[] = {COIL(DelayFlashID),     COIL(FlashSerialNum),  COIL(RedDirection),
                            COIL(TriggerMode),      COIL(FlashSerialNum2), COIL(FlashSerialNum3)};
#undef COIL

// The detector's plain integers, read when given and always written.
#define DETECTOR(name) {#name, &tagDETECTOR_INFO::n##name}
// "DetectBreaking" is a plain integer in the detector, so it is listed here, while the radar's
// member of that name is handled apart from its table.
const DetectorMember kDetectorInts[] = {
    DETECTOR(DetectBreaking), DETECTOR(RoadType),          DETECTOR(SnapMode),        DETECTOR(DelayMode),
    DETECTOR(DelayTime),      DETECTOR(TriggerMode),       DETECTOR(ErrorRange),      DETECTOR(RoadwayNumber),
    DETECTOR(RoadwayDirection), DETECTOR(RedLightCardNum), DETECTOR(CoilsNumber),     DETECTOR(OperationType),
    DETECTOR(CoilsWidth),     DETECTOR(OverPercentage),    DETECTOR(OverSpeedMargin), DETECTOR(BigCarOverSpeedMargin),
    DETECTOR(UnderSpeedMargin), DETECTOR(BigCarUnderSpeedMargin),
};
#undef DETECTOR

// The record's plain integers, read when given and always written.
const RecordMember kRecordInts[] = {
    {"RedLightMargin", &Info::nRedLightMargin}, {"CarType", &Info::nCarType},
    {"MaxSpeed", &Info::nMaxSpeed},             {"FrameMode", &Info::nFrameMode},
    {"TriggerSource", &Info::nTriggerSource},   {"SnapMode", &Info::nSnapMode},
    {"WorkMode", &Info::nWorkMode},             {"CarThreShold", &Info::nCarThreShold},
    {"SnapType", &Info::nSnapType},             {"KeepAlive", &Info::nKeepAlive},
    {"ParkType", &Info::nParkType},
};

// The masks are uint32_t, so they cannot sit in kRecordInts, whose entries point to int fields;
// they are read with readMask instead of readInt.
const MaskMember kSnapshotMasks[] = {
    {"VideoTitleMask", &Info::nVideoTitleMask},        {"VideoTitleMask1", &Info::nVideoTitleMask1},
    {"VideoTitleMask2", &Info::nVideoTitleMask2},      {"MergeVideoTitleMask", &Info::nMergeVideoTitleMask},
    {"MergeVideoTitleMask1", &Info::nMergeVideoTitleMask1}, {"MergeVideoTitleMask2", &Info::nMergeVideoTitleMask2},
};

// Each entry points to a whole float[2], so the users write (info.*pair.field)[j]. The parentheses
// are needed because [] binds tighter than .* does.
const LengthPair kLengthPairs[] = {{"LargeVehicleLengthLevel", &Info::arfLargeVehicleLengthLevel},
                                   {"MediumVehicleLengthLevel", &Info::arfMediumVehicleLengthLevel},
                                   {"SmallVehicleLengthLevel", &Info::arfSmallVehicleLengthLevel}};

// The words stored for a numeric "DrivingDirection": 0 is Approach and anything else is Leave. The
// packer compares with the same word to get the number back.
const char* const kApproach = "Approach";
const char* const kLeave = "Leave";

// Walks kBreaks and applies one of three rules, chosen by comparing the entry's member pointer, so
// the special cases do not depend on the order of the table.
void readBreaks(const Value& breaks, tagBREAKINGSNAPTIMES_INFO& times)
{
    for (const BreakMember& member : kBreaks) {
        const Value& value = CheckedJson::Member(breaks, member.name);
        int& field = times.*member.field;
        // This count is assigned without asking whether the member is there, so a missing one
        // replaces the old value with whatever IntOr yields for it.
        if (member.field == &tagBREAKINGSNAPTIMES_INFO::nPedestrianRunRedLight) {
            field = CheckedJson::IntOr(value);
        } else if (member.field == &tagBREAKINGSNAPTIMES_INFO::nDriverSmoking ||
                   member.field == &tagBREAKINGSNAPTIMES_INFO::nDriverCalling ||
                   member.field == &tagBREAKINGSNAPTIMES_INFO::nPassNotInOrder) {
            // Newer members: anything but a whole number leaves the count alone.
            CheckedJson::ToWhole(value, field);
        } else if (!value.isNull()) {
            // The usual rule: a missing or null member keeps the count, and any other value is
            // converted.
            field = CheckedJson::IntOr(value);
        }
    }
}

void readRadar(const Value& radar, tagRADAR_INFO& info)
{
    for (const RadarMember& member : kRadar) readInt(radar, member.name, info.*member.field);
    // Handled apart from the table because the field is unsigned and needs UIntOr.
    if (present(radar, "DetectBreaking")) info.dwDetectBreaking = CheckedJson::UIntOr(radar["DetectBreaking"]);
}

// The two places are fixed: the first is compared with "Obverse", the second with "Reverse",
// without regard to case. ["Obverse", "Reverse"] sets both flags, and the same words swapped clear
// both. A list of another length changes neither flag.
void readDirection(const Value& direction, tagDETECTOR_INFO& detector)
{
    if (!direction.isArray() || direction.size() != 2) return;
    detector.bObverseDirection = _stricmp(CheckedJson::StringOrBoolText(direction[0u]).c_str(), "Obverse") == 0 ? 1 : 0;
    detector.bReverseDirection = _stricmp(CheckedJson::StringOrBoolText(direction[1u]).c_str(), "Reverse") == 0 ? 1 : 0;
}

void readDrivingDirections(const Value& element, tagDETECTOR_INFO& detector)
{
    // The number is handled first and the text list second, so when both are given the list's
    // first text replaces the word derived from the number.
    if (present(element, "DrivingDirection")) {
        // Clears the row so that nothing of a longer earlier text stays behind the new word. The
        // strcpy below is unbounded: the row must hold at least 9 bytes, "Approach" and its
        // closing zero.
        memset(detector.szDrivingDirection[0], 0, sizeof detector.szDrivingDirection[0]);
        strcpy(detector.szDrivingDirection[0], CheckedJson::IntOr(element["DrivingDirection"]) != 0 ? kLeave : kApproach);
    }
    if (!present(element, "DrivingDirection1")) return;
    const Value& texts = element["DrivingDirection1"];
    // The first text is the device's own word, kept byte for byte.
    if (!texts.subscript(0).isNull()) boundedtext::readText(texts.subscript(0), detector.szDrivingDirection[0], false);
    // Slots 1 and 2 have no numeric counterpart; a null one leaves its slot as it was.
    for (int i = 1; i < 3; ++i)
        if (!texts.subscript(i).isNull()) boundedtext::readText(texts.subscript(i), detector.szDrivingDirection[i]);
}

// Returns whether the element carries a scheme of its own.
bool readDetector(const Value& element, tagDETECTOR_INFO& detector)
{
    readBool(element, "Enable", detector.bEnable);
    readBool(element, "MaskRetrograde", detector.bMaskRetrograde);
    readBool(element, "SpeedLimitForSize", detector.bSpeedLimitForSize);
    // The members of the table are all treated alike; those needing a shape, a pair or a
    // conversion are handled one by one in this function.
    for (const DetectorMember& member : kDetectorInts) readInt(element, member.name, detector.*member.field);
    const Value& coils = CheckedJson::Member(element, "CoilConfig");
    // At most three coils are read. A shorter list leaves the other entries of arstCoilCfg alone.
    for (int j = 0; j < fitting(coils, 3); ++j)
        for (const CoilMember& member : kCoil) readInt(coils.subscript(j), member.name, detector.arstCoilCfg[j].*member.field);
    if (present(element, "SpeedCorrection")) detector.dSpeedCorrection = CheckedJson::DoubleOr(element["SpeedCorrection"]);
    const Value& yellow = CheckedJson::Member(element, "YellowSpeedLimit");
    // The yellow light limits are accepted only as a list of exactly two. The distances and car
    // limits below are instead taken one element at a time.
    if (yellow.isArray() && yellow.size() == 2)
        for (int j = 0; j < 2; ++j) detector.nYellowSpeedLimit[j] = CheckedJson::IntOr(yellow.subscript(j));
    readDirection(CheckedJson::Member(element, "Direction"), detector);
    if (present(element, "CustomParkNo")) boundedtext::readText(element["CustomParkNo"], detector.szCustomParkNo);
    readDrivingDirections(element, detector);
    for (int j = 0; j < 3; ++j) readElement(CheckedJson::Member(element, "CoilsDistance"), j, detector.arnCoilsDistance[j]);
    for (int j = 0; j < 2; ++j) {
        readElement(CheckedJson::Member(element, "SmallCarSpeedLimit"), j, detector.arnSmallCarSpeedLimit[j]);
        readElement(CheckedJson::Member(element, "BigCarSpeedLimit"), j, detector.arnBigCarSpeedLimit[j]);
    }
    // One of the two keys is enough, and its value does not matter. TrafficSnapShot_Parse uses
    // this answer to decide whether the schemes belong to the single detectors or to the whole
    // table.
    const bool ownScheme = present(element, "CarScheme") || present(element, "SigScheme");
    readInt(element, "CarScheme", detector.nCarScheme);
    readInt(element, "SigScheme", detector.nSigScheme);
    return ownScheme;
}

// A missing address keeps the field. One that is present but not text counts as an empty text and
// so clears it.
void readDeviceAddress(const Value& table, char (&field)[256])
{
    if (!present(table, "DeviceAddress")) return;
    const Value& value = table["DeviceAddress"];
    const std::string text = value.isString() ? CheckedJson::TextOr(value).substr(0, 384) : std::string();
    // The conversion takes no size: cut the text to the field first.
    const std::string bounded = text.substr(0, sizeof field - 1);
    // Clears the old address first, so a shorter new one is not followed by leftovers. The text is
    // at most 255 bytes by now, for a field of 256.
    memset(field, 0, sizeof field);
    Change_Utf8_Assic(reinterpret_cast<const unsigned char*>(bounded.c_str()), field, sizeof field);
}

// Writes every count of kBreaks, including the ones readBreaks treats specially.
void TrafficSnapShot_PacketBreak(const tagBREAKINGSNAPTIMES_INFO& times, Value& breaks)
{
    for (const BreakMember& member : kBreaks) breaks[member.name] = times.*member.field;
}

void TrafficSnapShot_PacketRadar(const tagRADAR_INFO& info, Value& radar)
{
    for (const RadarMember& member : kRadar) radar[member.name] = info.*member.field;
    // The unsigned member missing from kRadar, added by hand as in readRadar.
    radar["DetectBreaking"] = info.dwDetectBreaking;
}

// `first` is detector 0 of the same record. It is needed for the case where one scheme applies to
// all detectors, and serves no other purpose here.
void TrafficSnapShot_PacketDetector(const tagDETECTOR_INFO& detector, const tagDETECTOR_INFO& first, Value& element,
                                    int schemeRange)
{
    element["Enable"] = static_cast<unsigned int>(detector.bEnable);
    element["MaskRetrograde"] = detector.bMaskRetrograde;
    element["SpeedLimitForSize"] = detector.bSpeedLimitForSize;
    for (const DetectorMember& member : kDetectorInts) element[member.name] = detector.*member.field;
    // Always three coils with all their members, whether or not the device ever sent that many.
    for (int j = 0; j < 3; ++j)
        for (const CoilMember& coil : kCoil)
            element["CoilConfig"].subscript(j)[coil.name] = detector.arstCoilCfg[j].*coil.field;
    setText(element["CustomParkNo"], detector.szCustomParkNo);
    // Anything but "Approach" gives 1. A 5 read from the device is stored as "Leave" and therefore
    // goes back as 1, not as 5.
    element["DrivingDirection"] = _stricmp(detector.szDrivingDirection[0], kApproach) == 0 ? 0 : 1;
    Value& texts = element["DrivingDirection1"];
    // The first text is written with the flag false, as it was read, to match the byte for byte
    // rule of readDrivingDirections. The size of the row goes along as its limit.
    setBoundedText(texts.subscript(0), detector.szDrivingDirection[0], sizeof detector.szDrivingDirection[0], false);
    for (int i = 1; i < 3; ++i) setText(texts.subscript(i), detector.szDrivingDirection[i]);
    for (int j = 0; j < 3; ++j) element["CoilsDistance"].subscript(j) = detector.arnCoilsDistance[j];
    // Three separate lists of two share this loop; the yellow light list thereby gets the exact
    // length that readDetector requires.
    for (int j = 0; j < 2; ++j) {
        element["SmallCarSpeedLimit"].subscript(j) = detector.arnSmallCarSpeedLimit[j];
        element["BigCarSpeedLimit"].subscript(j) = detector.arnBigCarSpeedLimit[j];
        element["YellowSpeedLimit"].subscript(j) = detector.nYellowSpeedLimit[j];
    }
    element["SpeedCorrection"] = detector.dSpeedCorrection;
    // Both places are written whatever the flags are, since readDirection ignores a list that does
    // not have two elements.
    element["Direction"].subscript(0) = detector.bObverseDirection == 1 ? "Obverse" : "";
    element["Direction"].subscript(1) = detector.bReverseDirection == 1 ? "Reverse" : "";
    // With a non-zero range each element gets detector 0's schemes; otherwise each gets its own.
    // With schemes 3 and 7 in detectors 0 and 1, element 1 is written with 3 in the first case and
    // with 7 in the second.
    const tagDETECTOR_INFO& schemes = schemeRange ? first : detector;
    element["SigScheme"] = schemes.nSigScheme;
    element["CarScheme"] = schemes.nCarScheme;
}

void writeDeviceAddress(const char (&field)[256], Value& target)
{
    // Starts as zeros, and the conversion is told one byte less than there is, so the last byte
    // stays zero and ends the text. strnlen keeps the reading inside the field even if all 256
    // bytes are in use.
    char utf8[514] = {};
    Change_Assic_UTF8(field, static_cast<int>(strnlen(field, sizeof field)), utf8, sizeof utf8 - 1);
    target = utf8;
}

} // namespace

// Fills one record without clearing it, so for most members a value missing from the table keeps
// what the record already held. The detectors must be read before the schemes of the table,
// because they decide whether those count.
void TrafficSnapShot_Parse(Info& info, const Value& table)
{
    // Starts by assuming one scheme for all detectors. A single detector with a scheme key of its
    // own is enough to set it to 0 below.
    info.abSchemeRange = 1;
    readBreaks(CheckedJson::Member(table, "BreakingSnapTimes"), info.stBreakingSnapTimes);
    if (present(table, "Radar")) readRadar(table["Radar"], info.stRadar);
    const Value& detectors = CheckedJson::Member(table, "Detector");
    // Six detectors at most; further entries are ignored, and so cannot affect abSchemeRange
    // either.
    for (int i = 0; i < fitting(detectors, 6); ++i)
        if (readDetector(detectors.subscript(i), info.arstDetector[i])) info.abSchemeRange = 0;
    readDeviceAddress(table, info.szDeviceAddress);
    for (const MaskMember& member : kSnapshotMasks) readMask(table, member.name, info.*member.field);
    for (const RecordMember& member : kRecordInts) readInt(table, member.name, info.*member.field);
    if (present(table, "LongVehicleLengthLevel"))
        info.fLongVehicleLengthLevel = CheckedJson::FloatOr(table["LongVehicleLengthLevel"]);
    // Each key is a list of two numbers that fills the matching float pair one element at a time.
    for (const LengthPair& pair : kLengthPairs)
        for (int j = 0; j < 2; ++j) readElement(CheckedJson::Member(table, pair.name), j, (info.*pair.field)[j]);
    if (present(table, "MotoVehicleLengthLevel"))
        info.fMotoVehicleLengthLevel = CheckedJson::FloatOr(table["MotoVehicleLengthLevel"]);
    // The schemes of the table are stored in detector 0 alone, which is where the packer looks for
    // them when abSchemeRange is set. If a detector brought its own, they are passed over so that
    // they cannot overwrite detector 0's.
    if (info.abSchemeRange == 1) {
        readInt(table, "CarScheme", info.arstDetector[0].nCarScheme);
        readInt(table, "SigScheme", info.arstDetector[0].nSigScheme);
    }
    for (int j = 0; j < 2; ++j) readElement(CheckedJson::Member(table, "AdaptiveSpeed"), j, info.arnAdaptiveSpeed[j]);
    const Value& intervals = CheckedJson::Member(table, "CustomFrameInterval");
    // Given an array, all three intervals are assigned, so a shorter list also replaces the later
    // ones with what IntOr yields for a missing element.
    if (intervals.isArray())
        for (int j = 0; j < 3; ++j) info.nCustomFrameInterval[j] = CheckedJson::IntOr(intervals.subscript(j));
    // The time is read only into a record whose nStructSize already equals
    // sizeof(tagCFG_NET_TIME); with another size, 0 included, the member is passed over.
    if (present(table, "ValidUntilTime") && info.stValidUntilTime.nStructSize == sizeof(tagCFG_NET_TIME))
        JsonTime::parse(table["ValidUntilTime"], info.stValidUntilTime);
    // Each overlay block is parsed only when the table has it; otherwise the record's own stays.
    if (present(table, "OSD")) TrafficSnapShot_ParseOSD(info.stOSD, table["OSD"]);
    if (present(table, "MergeOSD")) TrafficSnapShot_ParseOSD(info.stMergeOSD, table["MergeOSD"]);
    boundedtext::readText(CheckedJson::Member(table, "RoadwayCode"), info.szRoadwayCode);
    ParseF6StrtoEventHandle(CheckedJson::Member(table, "EventHandler"), &info.stuEventHandler);
}

// Writes the whole record with no test for unset fields. The one condition is the size of the
// valid-until time.
void TrafficSnapShot_Packet(const Info& info, Value& table)
{
    TrafficSnapShot_PacketBreak(info.stBreakingSnapTimes, table["BreakingSnapTimes"]);
    TrafficSnapShot_PacketRadar(info.stRadar, table["Radar"]);
    // All six detectors are written. Since each element then carries scheme members, parsing this
    // output again sets abSchemeRange to 0, even if it was 1 here.
    for (int i = 0; i < 6; ++i)
        TrafficSnapShot_PacketDetector(info.arstDetector[i], info.arstDetector[0], table["Detector"].subscript(i),
                                       info.abSchemeRange);
    writeDeviceAddress(info.szDeviceAddress, table["DeviceAddress"]);
    for (const MaskMember& member : kSnapshotMasks) table[member.name] = info.*member.field;
    for (const RecordMember& member : kRecordInts) table[member.name] = info.*member.field;
    // The lengths are floats in the record and are widened explicitly for the JSON number.
    table["LongVehicleLengthLevel"] = static_cast<double>(info.fLongVehicleLengthLevel);
    for (const LengthPair& pair : kLengthPairs)
        for (int j = 0; j < 2; ++j) table[pair.name].subscript(j) = static_cast<double>((info.*pair.field)[j]);
    table["MotoVehicleLengthLevel"] = static_cast<double>(info.fMotoVehicleLengthLevel);
    for (int j = 0; j < 2; ++j) table["AdaptiveSpeed"].subscript(j) = info.arnAdaptiveSpeed[j];
    for (int j = 0; j < 3; ++j) table["CustomFrameInterval"].subscript(j) = info.nCustomFrameInterval[j];
    // The table's own schemes come from detector 0 in both cases, whatever abSchemeRange says.
    table["SigScheme"] = info.arstDetector[0].nSigScheme;
    table["CarScheme"] = info.arstDetector[0].nCarScheme;
    // Taking the reference creates the member, so "ValidUntilTime" is present as null when the
    // structure size does not match.
    Value& validUntil = table["ValidUntilTime"];
    if (info.stValidUntilTime.nStructSize == sizeof(tagCFG_NET_TIME)) JsonTime::pack(validUntil, info.stValidUntilTime);
    setText(table["RoadwayCode"], info.szRoadwayCode);
    TrafficSnapShot_PacketOSD(info.stOSD, table["OSD"]);
    TrafficSnapShot_PacketOSD(info.stMergeOSD, table["MergeOSD"]);
    BuildEventHandletoF6Str(&info.stuEventHandler, table["EventHandler"]);
}

namespace {

// The reply's table, or null when the text is not JSON or has no table.
const Value* replyTable(const char* json, Value& root)
{
    // The result points into `root`, so the caller must keep `root` alive and unchanged while it
    // uses the table.
    if (!replyfields::readJson(json, root)) return nullptr;
    const Value& table = codecframe::table(root);
    return table.isNull() ? nullptr : &table;
}

// The records of an array table: at most `capacity`, in order.
int parseSnapshots(const Value& table, Info* records, int capacity)
{
    // A table that is not an array gives 0 records, which the callers still report as success.
    // `capacity` must not be negative: it is compared as an unsigned number, and -1 would count as
    // a huge limit.
    const int count = table.isArray() ? static_cast<int>(std::min<Value::ArrayIndex>(table.size(), capacity)) : 0;
    for (int i = 0; i < count; ++i) TrafficSnapShot_Parse(records[i], table.subscript(i));
    return count;
}

// An array of the first `count` records; JSON null for none.
int packSnapshots(const Info* records, int count, char* out, unsigned int outSize)
{
    Value root;
    // A count of 0 or below never enters the loop, which leaves `root` null.
    for (int i = 0; i < count; ++i) TrafficSnapShot_Packet(records[i], root.subscript(i));
    return replyfields::finishPack(root, out, outSize);
}

} // namespace

int VideoAnalyze_IntellectiveTrafficSnapShot_Parse(const char* json, void* out, unsigned int outSize,
                                                   unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(Info)) return 0;
    // Cleared before the text is parsed, so after bad JSON the caller finds zeros, not old data.
    // The refusals above leave the buffer as it was.
    memset(out, 0, outSize);
    Value root;
    const Value* table = replyTable(json, root);
    if (!table) return 0;
    TrafficSnapShot_Parse(*static_cast<Info*>(out), *table);
    if (retLen) *retLen = sizeof(Info);
    return 1;
}

int VideoAnalyze_IntellectiveTrafficSnapShot_Packet(const void* in, unsigned int inSize, char* out,
                                                    unsigned int outSize)
{
    // A larger input is accepted, but only its first record is written.
    if (!in || !out || inSize < sizeof(Info)) return 0;
    Value root;
    TrafficSnapShot_Packet(*static_cast<const Info*>(in), root);
    return replyfields::finishPack(root, out, outSize);
}

int VideoAnalyze_TrafficSnapShot_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    // The exact size tells which structure the caller passed. This has to come before the memset
    // below, which would wipe the array pointer and capacity that the extended structure carries
    // in.
    if (outSize == sizeof(CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO))
        return VideoAnalyze_TrafficSnapShotEx_Parse(json, out, outSize, retLen);
    if (!json || !out || outSize < sizeof(CFG_TRAFFICSNAPSHOT_GROUP_INFO)) return 0;
    memset(out, 0, outSize);
    Value root;
    const Value* table = replyTable(json, root);
    if (!table) return 0;
    CFG_TRAFFICSNAPSHOT_GROUP_INFO& group = *static_cast<CFG_TRAFFICSNAPSHOT_GROUP_INFO*>(out);
    // Takes up to 8 records, so a table of 10 gives a count of 8. The reported length is the whole
    // structure regardless of the count.
    group.nInfoCount = parseSnapshots(*table, group.stInfo, 8);
    if (retLen) *retLen = sizeof(CFG_TRAFFICSNAPSHOT_GROUP_INFO);
    return 1;
}

int VideoAnalyze_TrafficSnapShot_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    // Same choice by size as in the parser, made before `in` is read as the smaller structure.
    if (inSize == sizeof(CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO))
        return VideoAnalyze_TrafficSnapShotEx_Packet(in, inSize, out, outSize);
    if (!in || !out || inSize < sizeof(CFG_TRAFFICSNAPSHOT_GROUP_INFO)) return 0;
    const CFG_TRAFFICSNAPSHOT_GROUP_INFO& group = *static_cast<const CFG_TRAFFICSNAPSHOT_GROUP_INFO*>(in);
    // The upper bound protects the fixed array of 8; a negative count writes no record.
    return packSnapshots(group.stInfo, std::min(group.nInfoCount, 8), out, outSize);
}

int VideoAnalyze_TrafficSnapShotEx_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO)) return 0;
    // Input and output at once: the caller sets pstInfo and nMaxInfoNum, and the array stays the
    // caller's. Nothing is cleared here, so members missing from the JSON keep what the caller's
    // records held.
    CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO& group = *static_cast<CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO*>(out);
    // A capacity without an array to hold it is the caller's mistake, not an empty list.
    if (group.nMaxInfoNum > 0 && !group.pstInfo) return 0;
    Value root;
    const Value* table = replyTable(json, root);
    if (!table) return 0;
    // A negative capacity becomes 0, because parseSnapshots compares it as unsigned. With 0 no
    // record is touched and the count returned is 0, even when the table has entries.
    group.nRetInfoNum = parseSnapshots(*table, group.pstInfo, std::max(group.nMaxInfoNum, 0));
    if (retLen) *retLen = sizeof(CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO);
    return 1;
}

int VideoAnalyze_TrafficSnapShotEx_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || inSize < sizeof(CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO)) return 0;
    const CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO& group = *static_cast<const CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO*>(in);
    // A count without an array is refused. The output is cleared first, so the caller does not
    // find an earlier text there.
    if (group.nMaxInfoNum > 0 && !group.pstInfo) {
        memset(out, 0, outSize);
        return 0;
    }
    // The number of records written is nMaxInfoNum, not nRetInfoNum. After a parse that filled
    // fewer records than the capacity, the caller has to lower nMaxInfoNum, or the unfilled
    // records are written too.
    return packSnapshots(group.pstInfo, group.nMaxInfoNum, out, outSize);
}
