/*
 * Translates door access settings between JSON replies and C records in buffers supplied by the
 * caller. A Parse function checks the reply and the buffer size through readReply, picks out the
 * part it needs, fills one or more records and reports the bytes used through retLen. A Packet
 * function builds a JSON value from the records and copies its text out through packFirst or
 * packOneOrMany. Many fields are paired with an "ab" flag: the parser sets it when the member was
 * present, and the packer writes the member only when it is set. Enumerated values are positions
 * in the word tables at the top, some shifted by one.
 */
#include "codec/AccessControlConfig.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "AlarmFields.h"
#include "AlarmFrames.h"
#include "BoundedText.h"
#include "codec/CodecFrame.h"

using DuzADE::Json::Value;
using namespace alarmfields;
using alarmframe::entryOk;
using alarmframe::fillRecords;
using alarmframe::packObject;
using alarmframe::readResult;
using alarmframe::setLength;
using Door = tagCFG_ACCESS_EVENT_INFO;

namespace {

// Stored as position plus one: 1 is "bidirect", 2 is "unidirect", and 0 means absent or not
// recognised.
const char* const kAccessProperties[] = {"bidirect", "unidirect"};
// The index is the value of emState, so the order is part of the record's meaning. An unknown word
// is stored as 5, one past the end.
const char* const kAccessStates[] = {"Normal", "CloseAlways", "OpenAlways", "NoPersonNC", "NoPersonNO"};
// The index is the value of emMode. Unlike the states, an unknown word is stored as -1.
const char* const kAccessModes[] = {"HandProtected", "SafeRoom", "Other"};
// The first slot occupies 0, the value for an unknown mode, so "Normal" is 1 and "Outstanding" is
// 5.
const char* const kWorkModes[] = {"", "Normal", "Clean", "Decoration", "Unused", "Outstanding"};
// Slot 0 again stands apart from the real methods: "Card" is 1 and "C|P|F" is 4.
const char* const kGroupMethods[] = {"", "Card", "Password", "Fingerprint", "C|P|F"};
// Must keep the same order as the sounds arrays in readGeneral and writeGeneral, which are matched
// to these names by index alone.
const char* const kSounds[] = {"OpenDoor", "CloseDoor", "InUsed", "NotInUsed", "NotClosed", "Waiting"};

// Index of the first matching word, or -1 when none matches. The table length is deduced from the
// array, so words can be added without touching the callers' bounds. anyCase chooses a comparison
// that ignores case.
template <size_t N>
int position(const char* const (&words)[N], const char* text, bool anyCase)
{
    for (size_t i = 0; i < N; ++i)
        if ((anyCase ? strcasecmp(text, words[i]) : std::strcmp(text, words[i])) == 0) return static_cast<int>(i);
    return -1;
}

// The inverse of position. Values outside the table are tolerated, so the 5 of an unknown state
// and the -1 of an unknown mode both give an empty word instead of reading past the array.
template <size_t N>
const char* wordAt(const char* const (&words)[N], int value)
{
    return value >= 0 && value < static_cast<int>(N) ? words[value] : "";
}

// Every parser's entry: a reply whose "result" is true.
bool readReply(const char* json, const void* out, unsigned int outSize, size_t minimum, Value& root)
{
    // Callers pass the size of one whole record as minimum, so after success they may write a
    // first record without checking the size again.
    if (!json || json[0] == 0 || !out || outSize < minimum) return false;
    return codecframe::readReply(json, root, codecframe::Result::Required);
}

// One record: an object; more: an array of the whole records; less: null.
template <class Record, class Write>
int packOneOrMany(const void* in, unsigned int inSize, char* out, unsigned int outSize, Write write)
{
    if (!in || !out || outSize == 0) return 0;
    const Record* records = static_cast<const Record*>(in);
    Value root;
    if (inSize == sizeof(Record)) {
        write(records[0], root);
    } else if (inSize > sizeof(Record)) {
        // Integer division drops a trailing partial record: a size of two and a half records packs
        // two. Any size above one record gives an array, even when just one whole record fits.
        for (unsigned int i = 0; i < inSize / sizeof(Record); ++i) write(records[i], root.subscript(static_cast<int>(i)));
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// The first record only; a shorter input fails.
template <class Record, class Write>
int packFirst(const void* in, unsigned int inSize, char* out, unsigned int outSize, Write write)
{
    // Bytes beyond the first record are ignored, so a larger input gives the same text.
    if (!in || !out || outSize == 0 || inSize < sizeof(Record)) return 0;
    Value root;
    write(*static_cast<const Record*>(in), root);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// --- The controller

void readGeneral(const Value& table, CFG_ACCESS_GENERAL_INFO& info)
{
    info.abAccessProperty = present(table, "AccessProperty");
    // An unknown word gives -1 + 1 = 0 while the flag stays true; writeGeneral then leaves the
    // member out, as it accepts 1 and 2 only.
    info.emAccessProperty = info.abAccessProperty
                                ? position(kAccessProperties, ShortText<16>(table["AccessProperty"]).text, true) + 1
                                : 0;
    // Destinations in the order of kSounds. "NotInUsed" therefore lands in szPauseUsedAudioPath.
    char* sounds[] = {info.szOpenDoorAudioPath, info.szCloseDoorAudioPath, info.szInUsedAuidoPath,
                      info.szPauseUsedAudioPath, info.szNotClosedAudioPath, info.szWaitingAudioPath};
    const Value& sound = CheckedJson::Member(table, "Sound");
    // A sound that is absent leaves its path untouched. The arrays have become plain pointers, so
    // their length has to be given as 256 by hand.
    for (int i = 0; i < 6; ++i)
        if (present(sound, kSounds[i])) GetJsonString(sound[kSounds[i]], sounds[i], 256, true);
    readInt(table, "UnlockReloadInterval", info.nUnlockReloadTime);
    readInt(table, "UnlockHoldInterval", info.nUnlockHoldTime);
    info.abProjectPassword = present(table, "ProjectPassword");
    if (info.abProjectPassword) GetJsonString(table["ProjectPassword"], info.szProjectPassword, sizeof info.szProjectPassword, true);
    info.abABLockInfo = present(table, "ABLock");
    if (info.abABLockInfo) {
        const Value& lock = table["ABLock"];
        readBool(lock, "Enable", info.stuABLockInfo.bEnable);
        const Value& doors = CheckedJson::Member(lock, "Doors");
        if (doors.isArray()) {
            // Up to 8 groups of up to 4 doors. If Doors is not an array, the count keeps its
            // earlier value.
            info.stuABLockInfo.nDoors = std::min(static_cast<int>(doors.size()), 8);
            for (int g = 0; g < info.stuABLockInfo.nDoors; ++g) {
                const Value& group = doors.subscript(g);
                // A malformed group is skipped but keeps its place, so later groups do not shift:
                // [[1, 2], 7, [3]] gives nDoors 3, with stuDoors[1] untouched and door 3 in
                // stuDoors[2].
                if (!group.isArray()) continue;
                CFG_ABLOCK_GROUP_INFO& target = info.stuABLockInfo.stuDoors[g];
                target.nDoor = std::min(static_cast<int>(group.size()), 4);
                for (int d = 0; d < target.nDoor; ++d) target.anDoor[d] = CfgAsInt(group.subscript(d));
            }
        }
    }
    readBool(table, "DuressEnable", info.bDuressEnable);
    readPresent(table, "DuressPassword", info.szDuressPassword);
}

void writeGeneral(const CFG_ACCESS_GENERAL_INFO& info, Value& root)
{
    // The same order as in readGeneral and kSounds; all six paths are written, whether or not they
    // were ever read.
    const char* sounds[] = {info.szOpenDoorAudioPath, info.szCloseDoorAudioPath, info.szInUsedAuidoPath,
                            info.szPauseUsedAudioPath, info.szNotClosedAudioPath, info.szWaitingAudioPath};
    for (int i = 0; i < 6; ++i) setBoundedText(root["Sound"][kSounds[i]], sounds[i], 256);
    root["UnlockReloadInterval"] = info.nUnlockReloadTime;
    root["UnlockHoldInterval"] = info.nUnlockHoldTime;
    if (flagSet(info.abProjectPassword)) setText(root["ProjectPassword"], info.szProjectPassword);
    // The range test keeps the index inside the two-word table, since the value comes from the
    // caller's record.
    if (flagSet(info.abAccessProperty) && (info.emAccessProperty == 1 || info.emAccessProperty == 2))
        root["AccessProperty"] = kAccessProperties[info.emAccessProperty - 1];
    if (flagSet(info.abABLockInfo)) {
        Value& lock = root["ABLock"];
        lock["Enable"] = info.stuABLockInfo.bEnable != 0;
        Value& doors = lock["Doors"];
        // Both counts are limited to the array sizes before use, as the caller may have filled the
        // record by hand.
        for (int g = 0; g < bounded(info.stuABLockInfo.nDoors, 8); ++g) {
            const CFG_ABLOCK_GROUP_INFO& group = info.stuABLockInfo.stuDoors[g];
            for (int d = 0; d < bounded(group.nDoor, 4); ++d) doors.subscript(g).subscript(d) = group.anDoor[d];
        }
    }
    root["DuressEnable"] = info.bDuressEnable != 0;
    // The password goes out only while the duress function is enabled.
    if (info.bDuressEnable) setText(root["DuressPassword"], info.szDuressPassword);
}

// --- Doors

enum class Kind { Method, Int, Bool };
const struct {
    const char* name;
    // Presence flag for the member, refreshed on each parse and tested before packing.
    bool Door::*flag;
    // Every field in this table is an int, booleans included, so a single pointer type covers all
    // rows.
    int Door::*field;
    // Selects the conversion: Method shifts the number by one, Int copies it, Bool reduces it to 0
    // or 1.
    Kind kind;
} kFlagged[] = {
    {"Method", &Door::abDoorOpenMethod, &Door::emDoorOpenMethod, Kind::Method},
    {"UnlockHoldInterval", &Door::abUnlockHoldInterval, &Door::nUnlockHoldInterval, Kind::Int},
    {"CloseTimeout", &Door::abCloseTimeout, &Door::nCloseTimeout, Kind::Int},
    {"OpenAlwaysTime", &Door::abOpenAlwaysTimeIndex, &Door::nOpenAlwaysTimeIndex, Kind::Int},
    {"CloseAlwaysTime", &Door::abCloseAlwaysTimeIndex, &Door::nCloseAlwaysTimeIndex, Kind::Int},
    {"HolidayTime", &Door::abHolidayTimeIndex, &Door::nHolidayTimeRecoNo, Kind::Int},
    {"BreakInAlarmEnable", &Door::abBreakInAlarmEnable, &Door::bBreakInAlarmEnable, Kind::Bool},
    {"RepeatEnterAlarm", &Door::abRepeatEnterAlarmEnable, &Door::bRepeatEnterAlarm, Kind::Bool},
    {"DoorNotClosedAlarmEnable", &Door::abDoorNotClosedAlarmEnable, &Door::bDoorNotClosedAlarmEnable, Kind::Bool},
    {"DuressAlarmEnable", &Door::abDuressAlarmEnable, &Door::bDuressAlarmEnable, Kind::Bool},
};

// A flagged boolean: the flag says whether it came.
bool readFlaggedBool(const Value& table, const char* name, int& field)
{
    // When the member is absent the field keeps its old value; callers store the returned false in
    // the matching flag.
    if (!present(table, name)) return false;
    field = jsonread::truthy(table[name]) ? 1 : 0;
    return true;
}

// Expects an array, which ParseAccessControl checks first. Takes up to 7 days of up to 4 sections;
// a day that is not an array is skipped, and sections not mentioned stay as they were.
void readSchedule(const Value& days, Door& door)
{
    for (int d = 0; d < std::min(static_cast<int>(days.size()), 7); ++d) {
        const Value& day = days.subscript(d);
        if (!day.isArray()) continue;
        for (int s = 0; s < std::min(static_cast<int>(day.size()), 4); ++s) {
            const Value& entry = day.subscript(s);
            CFG_DOOR_TIME_SECTION_INFO& section = door.stuDoorTimeSection[d][s];
            // "08:30:00-17:45:00" fills begin with 8, 30, 0 and end with 17, 45, 0. Scanning stops
            // at the first mismatch, and the fields after it keep their values. The temporary
            // ShortText lives until the whole call ends, so its text is valid throughout.
            if (present(entry, "TimeSection"))
                std::sscanf(ShortText<128>(entry["TimeSection"]).text, "%02d:%02d:%02d-%02d:%02d:%02d", &section.nBeginHour,
                            &section.nBeginMin, &section.nBeginSec, &section.nEndHour, &section.nEndMin, &section.nEndSec);
            if (present(entry, "Method")) section.emDoorOpenMethod = ConvertStringToDoorOpenMethod(CfgAsInt(entry["Method"]));
        }
    }
}

// Fills one door from one JSON entry; fillRecords calls it through Access_Event_Parse. Members
// without a flag are read if present, while flagged ones also record whether they came.
void ParseAccessControl(const Value& entry, Door& door)
{
    GetJsonString(CheckedJson::Member(entry, "Name"), door.szChannelName, sizeof door.szChannelName, true);
    readBool(entry, "SnapshotEnable", door.bSnapshotEnable);
    if (present(entry, "State")) {
        // States are compared with exact case, modes below without regard to case.
        const int state = position(kAccessStates, ShortText<32>(entry["State"]).text, false);
        door.emState = state < 0 ? 5 : state;
    }
    if (present(entry, "Mode")) door.emMode = position(kAccessModes, ShortText<32>(entry["Mode"]).text, true);
    if (present(entry, "EnableMode")) door.nEnableMode = static_cast<int>(CheckedJson::UIntOr(entry["EnableMode"]));
    for (const auto& member : kFlagged) {
        // The flag is assigned before the test, so an absent member clears a flag left from
        // earlier use of the record, while the field itself is not touched.
        door.*member.flag = present(entry, member.name);
        if (!(door.*member.flag)) continue;
        const Value& value = entry[member.name];
        // Methods are stored one higher than sent: 0 becomes 1, 11 becomes 12, and numbers outside
        // that range become 0.
        door.*member.field = member.kind == Kind::Method ? ConvertStringToDoorOpenMethod(CfgAsInt(value))
                             : member.kind == Kind::Int  ? CfgAsInt(value)
                                                         : (jsonread::truthy(value) ? 1 : 0);
    }
    const Value& schedule = CheckedJson::Member(entry, "TimeSchedule");
    // An empty array also sets the flag, and the packer will then write the full week from
    // whatever the record holds.
    door.abDoorTimeSection = schedule.isArray();
    if (door.abDoorTimeSection) readSchedule(schedule, door);
    door.abSensorEnable = readFlaggedBool(entry, "SensorEnable", door.bSensorEnable);
    door.abFirstEnterEnable = present(entry, "FirstEnter");
    if (door.abFirstEnterEnable) {
        const Value& first = entry["FirstEnter"];
        door.bFirstEnterEnable = jsonread::truthy(CheckedJson::Member(first, "Enable")) ? 1 : 0;
        // A word other than these two, compared with exact case, leaves emFirstEnterStatus
        // unchanged.
        if (present(first, "Status")) {
            const ShortText<32> status(first["Status"]);
            if (std::strcmp(status.text, "KeepOpen") == 0) door.emFirstEnterStatus = 1;
            if (std::strcmp(status.text, "Normal") == 0) door.emFirstEnterStatus = 2;
        }
        door.nFirstEnterTimeIndex = CfgAsInt(CheckedJson::Member(first, "Time"));
    }
    door.abRemoteCheck = readFlaggedBool(entry, "RemoteCheck", door.bRemoteCheck);
    door.abRemoteDetail = present(entry, "RemoteDetail");
    if (door.abRemoteDetail) {
        const Value& detail = entry["RemoteDetail"];
        door.nRemoteCheckTimeOut = CfgAsInt(CheckedJson::Member(detail, "TimeOut"));
        // The comparison result is stored directly: 1 for "Open" in any case, 0 for anything else.
        door.nTimeOutDoorStatus = strcasecmp(ShortText<128>(CheckedJson::Member(detail, "TimeOutDoorStatus")).text, "Open") == 0;
    }
    door.abHandicapTimeOut = present(entry, "Handicap");
    if (door.abHandicapTimeOut) {
        door.nHandicapCloseTimeout = CfgAsInt(CheckedJson::Member(entry["Handicap"], "CloseTimeout"));
        door.nHandicapUnlockHoldInterval = CfgAsInt(CheckedJson::Member(entry["Handicap"], "UnlockHoldInterval"));
    }
    door.abCheckCloseSensor = readFlaggedBool(entry, "CloseCheckSensor", door.bCloseCheckSensor);
    door.abAutoRemoteCheck = present(entry, "AutoRemoteCheck");
    if (door.abAutoRemoteCheck) {
        door.bAutoRemoteCheckEnable = jsonread::truthy(CheckedJson::Member(entry["AutoRemoteCheck"], "Enable")) ? 1 : 0;
        door.nAutoRemoteCheckTime = CfgAsInt(CheckedJson::Member(entry["AutoRemoteCheck"], "Time"));
    }
    readBool(entry, "LocalControlEnable", door.bLocalControlEnable);
    readBool(entry, "RemoteControlEnable", door.bRemoteControlEnable);
    // This group has no presence flag in the record, so PacketAccessControl writes all three
    // values every time.
    if (present(entry, "SensorDetect")) {
        const Value& sensor = entry["SensorDetect"];
        door.nSensorDelay = CfgAsInt(CheckedJson::Member(sensor, "SensorDelay"));
        door.nHumanStatusSensitivity = CfgAsInt(CheckedJson::Member(sensor, "HumanStatusSensitivity"));
        door.nDetectSensitivity = CfgAsInt(CheckedJson::Member(sensor, "DetectSensitivity"));
    }
    readBool(entry, "LockTongueEnable", door.bLockTongueEnable);
    readInt(entry, "ABLockRoute", door.nABLockRoute);
}

// The reverse of ParseAccessControl. Members without a flag are written in every case; the rest
// depend on flagSet, so a caller who changes a flagged field must set its flag too.
void PacketAccessControl(const Door& door, Value& entry)
{
    setText(entry["Name"], door.szChannelName);
    entry["State"] = wordAt(kAccessStates, door.emState);
    entry["Mode"] = wordAt(kAccessModes, door.emMode);
    entry["EnableMode"] = door.nEnableMode;
    entry["SnapshotEnable"] = door.bSnapshotEnable == 1;
    for (const auto& member : kFlagged) {
        if (!flagSet(door.*member.flag)) continue;
        const int value = door.*member.field;
        // Booleans need a branch of their own so that the JSON gets true or false and not a
        // number. Methods lose the one added when parsing: 3 goes out as 2. An unknown 0 goes out
        // as -1, which is outside 0..11 and so reads back as 0.
        if (member.kind == Kind::Bool)
            entry[member.name] = value != 0;
        else
            entry[member.name] = member.kind == Kind::Method ? value - 1 : value;
    }
    if (flagSet(door.abDoorTimeSection)) {
        // The flag covers the whole schedule, so all 28 sections are written even if fewer were
        // parsed.
        for (int d = 0; d < 7; ++d)
            for (int s = 0; s < 4; ++s) {
                const CFG_DOOR_TIME_SECTION_INFO& section = door.stuDoorTimeSection[d][s];
                // Large enough for any contents: six ints of at most 11 characters, five
                // separators and the terminator make 72.
                char text[96];
                std::snprintf(text, sizeof text, "%02d:%02d:%02d-%02d:%02d:%02d", section.nBeginHour, section.nBeginMin,
                              section.nBeginSec, section.nEndHour, section.nEndMin, section.nEndSec);
                Value& target = entry["TimeSchedule"].subscript(d).subscript(s);
                target["TimeSection"] = text;
                // Shifted back by one, as for the door's own method.
                target["Method"] = section.emDoorOpenMethod - 1;
            }
    }
    if (flagSet(door.abSensorEnable)) entry["SensorEnable"] = door.bSensorEnable != 0;
    if (flagSet(door.abFirstEnterEnable)) {
        Value& first = entry["FirstEnter"];
        first["Enable"] = door.bFirstEnterEnable != 0;
        // Status is omitted for other values, which the parser then treats as no change.
        if (door.emFirstEnterStatus == 1 || door.emFirstEnterStatus == 2)
            first["Status"] = door.emFirstEnterStatus == 1 ? "KeepOpen" : "Normal";
        first["Time"] = door.nFirstEnterTimeIndex;
    }
    if (flagSet(door.abRemoteCheck)) entry["RemoteCheck"] = door.bRemoteCheck != 0;
    if (flagSet(door.abRemoteDetail)) {
        entry["RemoteDetail"]["TimeOut"] = door.nRemoteCheckTimeOut;
        // Anything other than 1 is sent as "Close", so a status that was missing when parsed is
        // explicit after packing.
        entry["RemoteDetail"]["TimeOutDoorStatus"] = door.nTimeOutDoorStatus == 1 ? "Open" : "Close";
    }
    if (flagSet(door.abHandicapTimeOut)) {
        entry["Handicap"]["UnlockHoldInterval"] = door.nHandicapUnlockHoldInterval;
        entry["Handicap"]["CloseTimeout"] = door.nHandicapCloseTimeout;
    }
    if (flagSet(door.abCheckCloseSensor)) entry["CloseCheckSensor"] = door.bCloseCheckSensor == 1;
    if (flagSet(door.abAutoRemoteCheck)) {
        entry["AutoRemoteCheck"]["Enable"] = door.bAutoRemoteCheckEnable == 1;
        entry["AutoRemoteCheck"]["Time"] = door.nAutoRemoteCheckTime;
    }
    entry["LocalControlEnable"] = door.bLocalControlEnable != 0;
    entry["RemoteControlEnable"] = door.bRemoteControlEnable != 0;
    entry["LockTongueEnable"] = door.bLockTongueEnable != 0;
    entry["ABLockRoute"] = door.nABLockRoute;
    entry["SensorDetect"]["SensorDelay"] = door.nSensorDelay;
    entry["SensorDetect"]["HumanStatusSensitivity"] = door.nHumanStatusSensitivity;
    entry["SensorDetect"]["DetectSensitivity"] = door.nDetectSensitivity;
}

// --- Groups, routes, work modes

void ParseOpenDoorGroup(const Value& table, tagCFG_OPEN_DOOR_GROUP_INFO& info)
{
    // Up to 4 groups of up to 64 users. If Group is not an array the function returns with the
    // record unchanged.
    const Value& groups = CheckedJson::Member(table, "Group");
    if (!groups.isArray()) return;
    info.nGroup = std::min(static_cast<int>(groups.size()), 4);
    for (int g = 0; g < info.nGroup; ++g) {
        const Value& group = groups.subscript(g);
        CFG_OPEN_DOOR_GROUP_ITEM& item = info.stuGroupInfo[g];
        // Count is kept apart from nUserCount, which comes from the length of Detail; the two need
        // not agree.
        readInt(group, "Count", item.nGroupNum);
        const Value& users = CheckedJson::Member(group, "Detail");
        if (!users.isArray()) continue;
        item.nUserCount = std::min(static_cast<int>(users.size()), 64);
        for (int u = 0; u < item.nUserCount; ++u) {
            const Value& user = users.subscript(u);
            readPresent(user, "UserID", item.stuGroupDetail[u].szUserID);
            if (!present(user, "Method")) continue;
            const int method = position(kGroupMethods, ShortText<64>(user["Method"]).text, true);
            // An unknown word leaves the stored method alone, so the -1 from position never
            // reaches the record. "Password" gives 2.
            if (method >= 0) item.stuGroupDetail[u].emMethod = method;
        }
    }
}

void PacketOpenDoorGroup(const tagCFG_OPEN_DOOR_GROUP_INFO& info, Value& root)
{
    for (int g = 0; g < bounded(info.nGroup, 4); ++g) {
        const CFG_OPEN_DOOR_GROUP_ITEM& item = info.stuGroupInfo[g];
        Value& group = root["Group"].subscript(g);
        group["Count"] = item.nGroupNum;
        for (int u = 0; u < bounded(item.nUserCount, 64); ++u) {
            Value& user = group["Detail"].subscript(u);
            setText(user["UserID"], item.stuGroupDetail[u].szUserID);
            const int method = item.stuGroupDetail[u].emMethod;
            // The test keeps the index within the five words. For other values the user is written
            // without a Method.
            if (method >= 0 && method <= 4) user["Method"] = kGroupMethods[method];
        }
    }
}

// Reads up to 16 door lists, each with up to 8 doors of which only the reader ID is kept.
void ParseOpenDoorRoute(const Value& table, tagCFG_OPEN_DOOR_ROUTE_INFO& info)
{
    const Value& lists = CheckedJson::Member(table, "DoorList");
    if (!lists.isArray()) return;
    info.nDoorList = std::min(static_cast<int>(lists.size()), 16);
    for (int i = 0; i < info.nDoorList; ++i) {
        const Value& doors = CheckedJson::Member(lists.subscript(i), "Doors");
        if (!doors.isArray()) continue;
        CFG_OPEN_DOOR_ROUTE_ITEM& item = info.stuDoorList[i];
        // Counts doors by array length, so an entry without a ReaderID still takes a slot and
        // keeps the ones after it in position.
        item.nDoors = std::min(static_cast<int>(doors.size()), 8);
        for (int d = 0; d < item.nDoors; ++d) readPresent(doors.subscript(d), "ReaderID", item.szReaderID[d]);
    }
}

// Rebuilds the same nesting that ParseOpenDoorRoute reads: each reader ID is wrapped in an object
// of its own inside Doors.
void PacketOpenDoorRoute(const tagCFG_OPEN_DOOR_ROUTE_INFO& info, Value& root)
{
    for (int i = 0; i < bounded(info.nDoorList, 16); ++i) {
        Value& list = root["DoorList"].subscript(i);
        const CFG_OPEN_DOOR_ROUTE_ITEM& item = info.stuDoorList[i];
        for (int d = 0; d < bounded(item.nDoors, 8); ++d) setText(list["Doors"].subscript(d)["ReaderID"], item.szReaderID[d]);
    }
}

// Compares with exact case and turns "not found" into 0, so the result is between 0 and 5.
void readWorkMode(const Value& entry, EM_ACCESS_WORK_MODE& mode)
{
    const int found = position(kWorkModes, ShortText<32>(CheckedJson::Member(entry, "Mode")).text, false);
    mode = found < 0 ? 0 : found;
}

// Takes the mode by reference to fit the write call in packOneOrMany, where a record here is a
// single mode value.
void writeWorkMode(const EM_ACCESS_WORK_MODE& mode, Value& entry)
{
    entry["Mode"] = mode >= 1 && mode <= 5 ? kWorkModes[mode] : "";
}

} // namespace

// Works on a number, despite its name. Adding one frees 0 to mean unknown: 0..11 become 1..12 and
// anything else becomes 0. The packer subtracts one again, so the two must change together.
int ConvertStringToDoorOpenMethod(int method)
{
    return method >= 0 && method <= 11 ? method + 1 : 0;
}

int Access_General_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readReply(json, out, outSize, sizeof(CFG_ACCESS_GENERAL_INFO), root)) return 0;
    const Value& table = codecframe::table(root);
    // A reply without a table counts as success with length 0, and the record is left untouched.
    // Callers have to look at the length as well as the return value.
    if (table.isNull()) {
        setLength(retLen, 0);
        return 1;
    }
    readGeneral(table, *static_cast<CFG_ACCESS_GENERAL_INFO*>(out));
    setLength(retLen, sizeof(CFG_ACCESS_GENERAL_INFO));
    return 1;
}

// Handles exactly one record; extra input is ignored, unlike the door packer.
int Access_General_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packFirst<CFG_ACCESS_GENERAL_INFO>(in, inSize, out, outSize, writeGeneral);
}

int Access_Event_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readReply(json, out, outSize, sizeof(Door), root)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) {
        setLength(retLen, 0);
        return 1;
    }
    // Lets the reply fill as many doors as the buffer holds, calling ParseAccessControl for the
    // entries.
    const long filled = fillRecords<Door>(table, out, outSize, ParseAccessControl);
    // A negative result leaves the caller's length as it was, yet the call still returns 1.
    if (filled >= 0) setLength(retLen, filled);
    return 1;
}

int Access_Event_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    // One door gives a JSON object, several give an array.
    return packOneOrMany<Door>(in, inSize, out, outSize, PacketAccessControl);
}

int AccessControlManager_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readReply(json, out, outSize, sizeof(CFG_CAP_ACCESSCONTROL_INFO), root)) return 0;
    CFG_CAP_ACCESSCONTROL_INFO& caps = *static_cast<CFG_CAP_ACCESSCONTROL_INFO*>(out);
    // Capabilities are found under params.caps, not in the configuration table that the other
    // parsers use.
    const Value& found = CheckedJson::Member(CheckedJson::Member(root, "params"), "caps");
    readInt(found, "AccessControlChannels", caps.nAccessControlGroups);
    readBool(found, "AccessControlAlarmRecord", caps.bSupAccessControlAlarmRecord);
    setLength(retLen, sizeof caps);
    return 1;
}

int RecordFinderCap_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readReply(json, out, outSize, sizeof(CFG_CAP_RECORDFINDER_INFO), root)) return 0;
    readInt(CheckedJson::Member(CheckedJson::Member(root, "params"), "caps"), "MaxPageSize", static_cast<CFG_CAP_RECORDFINDER_INFO*>(out)->nMaxPageSize);
    setLength(retLen, sizeof(CFG_CAP_RECORDFINDER_INFO));
    return 1;
}

// The length is reported as for the other single records.
int Access_Time_Schedule_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readReply(json, out, outSize, sizeof(CFG_ACCESS_TIMESCHEDULE_INFO), root)) return 0;
    // A missing table is not treated separately here: the call still succeeds and reports the full
    // record size.
    const Value& table = codecframe::table(root);
    CFG_ACCESS_TIMESCHEDULE_INFO& info = *static_cast<CFG_ACCESS_TIMESCHEDULE_INFO*>(out);
    const Value& days = CheckedJson::Member(table, "TimeSchedule");
    // Visits all 7 by 4 sections, however many the reply holds.
    if (days.isArray())
        for (int d = 0; d < 7; ++d)
            for (int s = 0; s < 4; ++s) TimeSection::parse(days.subscript(d).subscript(s), info.stuTime[d][s]);
    readBool(table, "Enable", info.bEnable);
    setLength(retLen, sizeof info);
    return 1;
}

int Access_Time_Schedule_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packFirst<CFG_ACCESS_TIMESCHEDULE_INFO>(in, inSize, out, outSize,
                                                   [](const CFG_ACCESS_TIMESCHEDULE_INFO& info, Value& root) {
                                                       // Writes all 28 sections with no presence flag to
                                                       // consult, in the same day and section order as the
                                                       // parser.
                                                       for (int d = 0; d < 7; ++d)
                                                           for (int s = 0; s < 4; ++s)
                                                               TimeSection::pack(root["TimeSchedule"].subscript(d).subscript(s),
                                                                                 info.stuTime[d][s]);
                                                       root["Enable"] = info.bEnable != 0;
                                                   });
}

int Access_Word_Mode_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readReply(json, out, outSize, sizeof(EM_ACCESS_WORK_MODE), root)) return 0;
    const Value& table = codecframe::table(root);
    // Here a missing table is a failure, whereas Access_General_Parse reports success with length
    // 0.
    if (table.isNull()) return 0;
    EM_ACCESS_WORK_MODE* modes = static_cast<EM_ACCESS_WORK_MODE*>(out);
    // Stands for the single-object reply; an array replaces it with its own count.
    unsigned int filled = 1;
    if (table.isArray()) {
        // The smaller of the entries sent and the whole modes that fit. If a mode takes 4 bytes, a
        // 10-byte buffer holds 2. An empty array gives 0 modes, length 0 and success.
        filled = std::min(table.size(), outSize / static_cast<unsigned int>(sizeof *modes));
        for (unsigned int i = 0; i < filled; ++i) readWorkMode(table.subscript(static_cast<int>(i)), modes[i]);
    } else {
        readWorkMode(table, modes[0]);
    }
    setLength(retLen, filled * sizeof *modes);
    return 1;
}

int Access_Word_Mode_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (inSize < sizeof(EM_ACCESS_WORK_MODE)) return 0;
    // packOneOrMany writes an object only when the size is exactly one record. Rounding down here
    // keeps a size between one and two modes from turning into an array with one entry.
    if (inSize < 2 * sizeof(EM_ACCESS_WORK_MODE)) inSize = sizeof(EM_ACCESS_WORK_MODE);
    return packOneOrMany<EM_ACCESS_WORK_MODE>(in, inSize, out, outSize, writeWorkMode);
}

int Access_OpenDoorGroup_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readReply(json, out, outSize, sizeof(tagCFG_OPEN_DOOR_GROUP_INFO), root)) return 0;
    const Value& table = codecframe::table(root);
    // As with work modes, a missing table fails and the length is not set.
    if (table.isNull()) return 0;
    const long filled = fillRecords<tagCFG_OPEN_DOOR_GROUP_INFO>(table, out, outSize, ParseOpenDoorGroup);
    if (filled >= 0) setLength(retLen, filled);
    return 1;
}

int Access_OpenDoorGroup_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    // One group record becomes an object, several become an array; the size given must cover whole
    // records.
    return packOneOrMany<tagCFG_OPEN_DOOR_GROUP_INFO>(in, inSize, out, outSize, PacketOpenDoorGroup);
}

int Access_OpenDoorRoute_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readReply(json, out, outSize, sizeof(tagCFG_OPEN_DOOR_ROUTE_INFO), root)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    // Each record takes a complete set of door lists, so the number filled depends on how many
    // whole route records the buffer holds.
    const long filled = fillRecords<tagCFG_OPEN_DOOR_ROUTE_INFO>(table, out, outSize, ParseOpenDoorRoute);
    if (filled >= 0) setLength(retLen, filled);
    return 1;
}

int Access_OpenDoorRoute_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packOneOrMany<tagCFG_OPEN_DOOR_ROUTE_INFO>(in, inSize, out, outSize, PacketOpenDoorRoute);
}

int Access_TextDisplay_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    if (!readReply(json, out, outSize, sizeof(CFG_ACCESS_TEXT_DISPLAY_INFO), root)) return 0;
    const Value& table = codecframe::table(root);
    CFG_ACCESS_TEXT_DISPLAY_INFO& info = *static_cast<CFG_ACCESS_TEXT_DISPLAY_INFO*>(out);
    // A text that is not in the reply leaves its field alone, but the reported length is the full
    // record either way.
    readPresent(table, "OpenSucceed", info.szOpenSucceedText);
    readPresent(table, "OpenFailed", info.szOpenFailedText);
    setLength(retLen, sizeof info);
    return 1;
}

int Access_TextDisplay_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packFirst<CFG_ACCESS_TEXT_DISPLAY_INFO>(in, inSize, out, outSize,
                                                   [](const CFG_ACCESS_TEXT_DISPLAY_INFO& info, Value& root) {
                                                       // Both texts are written without a condition, since
                                                       // this record carries no presence flags.
                                                       setText(root["OpenSucceed"], info.szOpenSucceedText);
                                                       setText(root["OpenFailed"], info.szOpenFailedText);
                                                   });
}
