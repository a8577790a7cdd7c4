/*
 * Converts alarm host settings between a device's JSON replies and the fixed C records the caller
 * passes, one parse and packet pair per configuration table. A parse call checks its arguments and
 * the reply, then a frame such as parseObject or parseLenient hands the table to a reader, which
 * stores straight into the caller's buffer. That buffer is not cleared first, so fields whose
 * members are absent often keep the caller's values, and some must be filled in before the call. A
 * packet call clears the output text, lets the matching writer build a JSON tree from the record
 * and copies it out as text. Reader and writer of a pair must agree on member names and number
 * codes. State at file level is limited to constant lookup tables.
 */
#include "codec/AlarmHostConfig.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "AlarmFields.h"
#include "AlarmFrames.h"
#include "BoundedText.h"
#include "SerialAttribute.h"
#include "codec/LocalAlarmConfig.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"

using DuzADE::Json::Value;
using namespace alarmfields;
using alarmframe::entryOk;
using alarmframe::fillRecords;
using alarmframe::packObject;
using alarmframe::readResult;
using alarmframe::setLength;

namespace {

// The position is the mode number stored in records, so "AtHome" is 2 and "Custom" is 8; entry 0
// is the empty text for no mode. Reordering would change the meaning of stored numbers.
const char* const kSceneModes[] = {"", "Outdoor", "AtHome", "Whole", "RightNow", "Auto", "Force", "Sleeping", "Custom"};
// Must equal the length of kSceneModes, since both conversion functions use it as their bound.
const int kSceneModeCount = 9;
// Records hold positions in this table, not the rates themselves: 9600 is stored as 5. The three
// tables below work the same way, and serialattribute::write repeats their lengths as its limits.
const int kBauds[] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
const int kDataBits[] = {5, 6, 7, 8};
const char* const kParities[] = {"None", "Odd", "Even"};
const char* const kStopBits[] = {"1", "1.5", "2"};

// The parsers store what they read and never clear first.
template <class Record>
Record& recordAt(void* out, unsigned int i = 0)
{
    // Neither size nor null is checked here; callers run entryOk with the record's size
    // beforehand.
    return static_cast<Record*>(out)[i];
}

// One record as an object, more as an array of the whole records.
template <class Record, class Write>
int packHostRecords(const void* in, unsigned int inSize, char* out, unsigned int outSize, Write write)
{
    // At least one whole record is required, so the division below cannot give zero.
    if (!in || !out || outSize == 0 || inSize < sizeof(Record)) return 0;
    std::memset(out, 0, outSize);
    const Record* records = static_cast<const Record*>(in);
    Value root;
    // Only an exact match gives a plain object. With a record size of 100, an input of 100 bytes
    // gives an object, 250 bytes give an array of two and the last 50 bytes are ignored, and 150
    // bytes give an array of one.
    if (inSize == sizeof(Record)) {
        write(records[0], root);
    } else {
        for (unsigned int i = 0; i < inSize / sizeof(Record); ++i) write(records[i], root.subscript(static_cast<int>(i)));
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// The index of the first entry equal to the text, or -1.
template <size_t N>
int exactPosition(const char* const (&words)[N], const char* text)
{
    // The comparison is case-sensitive, unlike the lookups here that use strcasecmp.
    for (size_t i = 0; i < N; ++i)
        if (std::strcmp(words[i], text) == 0) return static_cast<int>(i);
    // Kept apart from position 0, which is a valid code, so that callers can leave a field alone
    // when the word is unknown.
    return -1;
}

// --- Wireless

void readWireless(const Value& link, tagCFG_WIRELESS_INFO& info)
{
    // Reads the "3G" object. Members that are absent leave their fields untouched, and so does a
    // word that is not recognised.
    readBool(link, "Enable", info.bEnable);
    readInt(link, "KeepAlive", info.nKeepAlive);
    // "CTNET" is the one access point name with a code, 0; another name leaves emAPN as the caller
    // had it.
    if (present(link, "APN") && std::strcmp(ShortText<128>(link["APN"]).text, "CTNET") == 0) info.emAPN = 0;
    readPresent(link, "UserName", info.szUseName);
    readPresent(link, "Password", info.szPassword);
    if (present(link, "Day3GFluxTactic")) {
        // The position is the stored code: "ByFlux" gives 0 and "ByTime" gives 1. The temporary
        // text lives until the end of the full expression, which is long enough for the lookup.
        const int tactic = exactPosition({"ByFlux", "ByTime"}, ShortText<32>(link["Day3GFluxTactic"]).text);
        if (tactic >= 0) info.emDay3GFluxTactic = tactic;
    }
    if (present(link, "Day3GFluxUp")) info.dwDay3GFluxUp = CheckedJson::UIntOr(link["Day3GFluxUp"]);
    if (present(link, "Day3GFluxUse")) info.dwDay3GFluxUse = CheckedJson::UIntOr(link["Day3GFluxUse"]);
    if (present(link, "Day3GFluxAction")) {
        const int action = exactPosition({"Nothing", "3GNetDown"}, ShortText<32>(link["Day3GFluxAction"]).text);
        if (action >= 0) info.emDay3GFluxAction = action;
    }
    // The schedule is passed as a pointer to its first section plus the dimensions, 7 rows of 6,
    // so both numbers must match the array declared in the record.
    GetJsonTimeSchedule<tagCFG_TIME_SECTION>(CheckedJson::Member(link, "TimeSection"), &info.stuTimeSection[0][0], 7, 6,
                                             nullptr);
}

void writeWireless(const tagCFG_WIRELESS_INFO& info, Value& link)
{
    // Members whose code has no known word are left out rather than written with a guess, so a
    // reader at the other end sees them as absent.
    link["Enable"] = info.bEnable != 0;
    link["KeepAlive"] = info.nKeepAlive;
    if (info.emAPN == 0) link["APN"] = "CTNET";
    setText(link["UserName"], info.szUseName);
    setText(link["Password"], info.szPassword);
    // Testing for 0 and 1 first matters because the conditional below would turn any other nonzero
    // code into "ByTime".
    if (info.emDay3GFluxTactic == 0 || info.emDay3GFluxTactic == 1)
        link["Day3GFluxTactic"] = info.emDay3GFluxTactic ? "ByTime" : "ByFlux";
    link["Day3GFluxUp"] = static_cast<int>(info.dwDay3GFluxUp);
    link["Day3GFluxUse"] = static_cast<int>(info.dwDay3GFluxUse);
    if (info.emDay3GFluxAction == 0 || info.emDay3GFluxAction == 1)
        link["Day3GFluxAction"] = info.emDay3GFluxAction ? "3GNetDown" : "Nothing";
    SetJsonTimeSchedule<tagCFG_TIME_SECTION>(link["TimeSection"], &info.stuTimeSection[0][0], 7, 6);
}

// --- Alarm centres

void readServer(const Value& entry, tagCFG_ALARMSERVER_INFO& server)
{
    // Used for the main server and for each backup, which share one layout. Note that the
    // "Password" member is held in szPsw.
    readBool(entry, "Enable", server.bEnable);
    readPresent(entry, "Protocol", server.szProtocol);
    readPresent(entry, "Connection", server.szConnection);
    readPresent(entry, "Address", server.szAddress);
    readInt(entry, "Port", server.nPort);
    readPresent(entry, "UserName", server.szUserName);
    readPresent(entry, "Password", server.szPsw);
    readInt(entry, "ReportWeekDay", server.nReportWeekDay);
    // Each %02d takes at most two digits and reads them as decimal, so "08:30:15" gives 8, 30 and
    // 15. Scanning stops at the first mismatch: "08:30" sets hour and minute and leaves nSecond as
    // it was.
    if (present(entry, "ReportTime"))
        std::sscanf(ShortText<16>(entry["ReportTime"]).text, "%02d:%02d:%02d", &server.nHour, &server.nMinute,
                    &server.nSecond);
}

void writeServer(const tagCFG_ALARMSERVER_INFO& server, Value& entry)
{
    entry["Enable"] = server.bEnable != 0;
    setText(entry["Protocol"], server.szProtocol);
    setText(entry["Connection"], server.szConnection);
    setText(entry["Address"], server.szAddress);
    entry["Port"] = server.nPort;
    setText(entry["UserName"], server.szUserName);
    setText(entry["Password"], server.szPsw);
    entry["ReportWeekDay"] = server.nReportWeekDay;
    // An int prints in at most 11 characters, so three of them, two colons and the terminator need
    // 36 bytes; even numbers that are no valid time fit.
    char time[48];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", server.nHour, server.nMinute, server.nSecond);
    entry["ReportTime"] = time;
}

// --- Arming profiles

void readProfile(const Value& entry, CFG_COMMGLOBAL_PROFILE_INFO& profile)
{
    // Four of the scene modes are accepted as profile names, with the same numbers as in
    // kSceneModes. Another name, such as "Whole", gives 0, and the match is case-sensitive.
    static const struct {
        const char* text;
        int mode;
    } kNames[] = {{"Outdoor", 1}, {"AtHome", 2}, {"Sleeping", 7}, {"Custom", 8}};
    // Reset even when "Name" is absent, so a value the caller left here does not survive.
    profile.emName = 0;
    if (present(entry, "Name")) {
        const ShortText<32> name(entry["Name"]);
        for (const auto& known : kNames)
            if (std::strcmp(name.text, known.text) == 0) profile.emName = known.mode;
    }
    const Value& channels = CheckedJson::Member(entry, "AlarmInChannels");
    // On entry nAlarmInChannels is the capacity of the caller's own array pnAlarmInChannels.
    // Without an array to read, a buffer or a positive capacity, both counts become 0 and nothing
    // is stored through the pointer.
    if (!channels.isArray() || !profile.pnAlarmInChannels || profile.nAlarmInChannels <= 0) {
        profile.nAlarmInChannels = 0;
        profile.nRetAlarmInChannels = 0;
        return;
    }
    // The full number sent goes into nRetAlarmInChannels, and nAlarmInChannels shrinks to the
    // number stored. With room for 4 and 6 channels sent, they end as 6 and 4, which tells the
    // caller that the list was cut. The total must be set first because the next line uses it.
    profile.nRetAlarmInChannels = static_cast<int>(channels.size());
    profile.nAlarmInChannels = std::min(profile.nAlarmInChannels, profile.nRetAlarmInChannels);
    for (int i = 0; i < profile.nAlarmInChannels; ++i) profile.pnAlarmInChannels[i] = CfgAsInt(channels.subscript(i));
}

void writeProfile(const CFG_COMMGLOBAL_PROFILE_INFO& profile, Value& entry)
{
    // Mode 0 is sorted out here because SceneModeToString would give the empty text for it; the
    // name is then written as null, which readProfile turns back into 0.
    const char* name = profile.emName >= 1 ? SceneModeToString(static_cast<tagemCFG_SCENE_MODE>(profile.emName)) : nullptr;
    entry["Name"] = name ? Value(name) : Value();
    Value& channels = entry["AlarmInChannels"];
    // When packing, nAlarmInChannels is the number of channels to write, not a capacity. The
    // buffer must hold that many ints, as no upper limit applies.
    if (profile.nAlarmInChannels > 0 && profile.pnAlarmInChannels)
        for (int i = 0; i < profile.nAlarmInChannels; ++i) channels.subscript(i) = profile.pnAlarmInChannels[i];
}

void readCommGlobal(const Value& table, CFG_COMMGLOBAL_INFO& info)
{
    // The record is not cleared beforehand, so each profile's channel pointer and capacity must
    // already be set by the caller; readProfile relies on them.
    readBool(table, "AlarmEnable", info.bAlarmEnable);
    readBool(table, "ProfileEnable", info.bProfileEnable);
    // Goes through the case-insensitive lookup over all modes, unlike the profile names. A text it
    // does not know gives 0.
    if (present(table, "CurrentProfile")) info.emCurrentProfile = StringToSceneMode(ShortText<32>(table["CurrentProfile"]).text);
    const Value& profiles = CheckedJson::Member(table, "Profiles");
    // Without an array, nProfileNum and the profiles keep what the caller passed.
    if (!profiles.isArray()) return;
    // The record has room for 8 profiles; of 10 sent, the first 8 are read and the count is 8.
    info.nProfileNum = std::min(static_cast<int>(profiles.size()), 8);
    for (int i = 0; i < info.nProfileNum; ++i) readProfile(profiles.subscript(i), info.stuProfiles[i]);
}

void writeCommGlobal(const CFG_COMMGLOBAL_INFO& info, Value& root)
{
    root["AlarmEnable"] = info.bAlarmEnable != 0;
    root["ProfileEnable"] = info.bProfileEnable != 0;
    // Mode 0 comes out as the empty text here; a number outside the table gives a null pointer and
    // is written as JSON null.
    const char* current = SceneModeToString(static_cast<tagemCFG_SCENE_MODE>(info.emCurrentProfile));
    root["CurrentProfile"] = current ? Value(current) : Value();
    // The count comes from the caller and is limited to the size of stuProfiles before it is used
    // as an index bound.
    for (int i = 0; i < bounded(info.nProfileNum, 8); ++i) writeProfile(info.stuProfiles[i], root["Profiles"].subscript(i));
}

// --- Analog inputs. The limit modes travel as one number whose two
// directions are not inverse: each is kept as the device expects it.

void readAnalog(const Value& entry, tagCFG_ANALOGALARM_INFO& info)
{
    // "AlarmLimit" has to be read before "Mode", since the number of limits decides how many mode
    // bits are set.
    readBool(entry, "Enable", info.bEnable);
    readPresent(entry, "Name", info.szChnName);
    if (present(entry, "UpperLimit")) info.fUpperLimit = CheckedJson::FloatOr(entry["UpperLimit"]);
    if (present(entry, "LowerLimit")) info.fLowerLimit = CheckedJson::FloatOr(entry["LowerLimit"]);
    readInt(entry, "Sensitivity", info.nSensitivity);
    if (present(entry, "Compensation")) info.fCompensation = CheckedJson::FloatOr(entry["Compensation"]);
    const Value& limits = CheckedJson::Member(entry, "AlarmLimit");
    if (limits.isArray()) {
        float* firstFour[] = {&info.fLimit1, &info.fLimit2, &info.fLimit3, &info.fLimit4};
        // The four single limits are older-style copies of the first entries of fAlarmLimits. All
        // four are assigned even when the array holds fewer entries, so none keeps the caller's
        // value.
        for (int i = 0; i < 4; ++i) *firstFour[i] = CheckedJson::FloatOr(limits.subscript(i));
        info.nAlarmLimitNum = std::min(static_cast<int>(limits.size()), 8);
        for (int i = 0; i < info.nAlarmLimitNum; ++i) info.fAlarmLimits[i] = CheckedJson::FloatOr(limits.subscript(i));
    }
    if (present(entry, "Mode")) {
        // Only the parity of the tens matters: bit i is set when i and the tens differ in their
        // lowest bit. With two limits, a Mode of 10 gives tens of 1, so bit 0 is set, bit 1 stays
        // clear and byMode is 1.
        const int tens = CfgAsInt(entry["Mode"]) / 10;
        info.byMode = 0;
        // The count is bounded again because, without an "AlarmLimit" array, it is still the
        // caller's number.
        for (int i = 0; i < bounded(info.nAlarmLimitNum, 8); ++i)
            if ((i ^ tens) & 1) info.byMode |= static_cast<uint8_t>(1u << i);
    }
    ParseEventHandler(CheckedJson::Member(entry, "EventHandler"), &info.stuEventHandler);
    if (present(entry, "SenseMethod")) info.emSense = SenseMethodStrToEm(ShortText<32>(entry["SenseMethod"]).text);
    readPresent(entry, "Type", info.szSensorType);
    // These numbers are stored whether or not their members are given: absent means -1, not the
    // caller's old value.
    info.nSlot = numberOrNone(entry, "Slot");
    info.nLevel1 = numberOrNone(entry, "Level1");
    // Records whether the second level was given at all, which writeAnalog uses to decide whether
    // to send it.
    info.abLevel2 = present(entry, "Level2");
    info.nLevel2 = numberOrNone(entry, "Level2");
    readInt(entry, "NotifyInterval", info.nNotifyInterval);
    readInt(entry, "AlarmInterval", info.nAlarmInterval);
}

void writeAnalog(const tagCFG_ANALOGALARM_INFO& info, Value& entry)
{
    entry["Enable"] = info.bEnable != 0;
    setText(entry["Name"], info.szChnName);
    entry["UpperLimit"] = static_cast<double>(info.fUpperLimit);
    entry["LowerLimit"] = static_cast<double>(info.fLowerLimit);
    entry["Sensitivity"] = info.nSensitivity;
    entry["Compensation"] = static_cast<double>(info.fCompensation);
    // One bounded count serves both the mode sum and the limit array, so the two describe the same
    // limits.
    const int limits = bounded(info.nAlarmLimitNum, 8);
    int mode = 0;
    // Each limit adds its index i when its bit is clear and i ^ 10 when it is set. With two limits
    // and byMode 1, that is 10 for the first and 1 for the second, so Mode is 11; readAnalog takes
    // 11 back to byMode 1.
    for (int i = 0; i < limits; ++i) mode += (info.byMode >> i) & 1 ? (i ^ 10) : i;
    entry["Mode"] = mode;
    PacketEventHandler(&info.stuEventHandler, entry["EventHandler"]);
    char method[128] = {};
    // A sense method without a text leaves the member out.
    if (SenseMethodEmToStr(info.emSense, method, sizeof method)) entry["SenseMethod"] = method;
    setText(entry["Type"], info.szSensorType);
    entry["Slot"] = info.nSlot;
    entry["Level1"] = info.nLevel1;
    // Only "Level2" depends on a flag; an absent slot or first level is sent as -1.
    if (flagSet(info.abLevel2)) entry["Level2"] = info.nLevel2;
    for (int i = 0; i < limits; ++i) entry["AlarmLimit"].subscript(i) = static_cast<double>(info.fAlarmLimits[i]);
    entry["NotifyInterval"] = info.nNotifyInterval;
    entry["AlarmInterval"] = info.nAlarmInterval;
}

// --- Outputs, telephone centres, keypads

void readAlarmOut(const Value& entry, tagCFG_ALARMOUT_INFO& info)
{
    // Fields are assigned without first testing whether their members are present, in contrast to
    // readAnalog, so do not count on values the caller put in the record.
    GetJsonString(CheckedJson::Member(entry, "Name"), info.szChnName, sizeof info.szChnName, true);
    GetJsonString(CheckedJson::Member(entry, "Type"), info.szOutputType, sizeof info.szOutputType, true);
    info.nOutputMode = CfgAsInt(CheckedJson::Member(entry, "Mode"));
    info.nPulseDelay = CfgAsInt(CheckedJson::Member(entry, "PulseDelay"));
    info.nSlot = numberOrNone(entry, "Slot");
    info.nLevel1 = numberOrNone(entry, "Level1");
    info.abLevel2 = present(entry, "Level2");
    info.nLevel2 = numberOrNone(entry, "Level2");
}

void writeAlarmOut(const tagCFG_ALARMOUT_INFO& info, Value& entry)
{
    setText(entry["Name"], info.szChnName);
    setText(entry["Type"], info.szOutputType);
    entry["Mode"] = info.nOutputMode;
    entry["PulseDelay"] = info.nPulseDelay;
    entry["Slot"] = info.nSlot;
    entry["Level1"] = info.nLevel1;
    // Goes through flagSet because the byte comes from the caller's memory and may hold something
    // other than 0 or 1.
    if (flagSet(info.abLevel2)) entry["Level2"] = info.nLevel2;
}

// The record's emMode is the position here plus one, which leaves 0 for an unknown mode: "DTMF
// 10/S" is 2.
const char* const kDtmfModes[] = {"DTMF 5/S", "DTMF 10/S"};

void readPstnServer(const Value& entry, tagCFG_PSTN_ALARM_SERVER_INFO& server)
{
    readPresent(entry, "Name", server.szName);
    readPresent(entry, "Number", server.szNumber);
    // The comparison result is the code itself: 1 for "CID" in any letter case, 0 for another
    // text. An absent member leaves the field alone.
    if (present(entry, "Protocol")) server.emProtocol = strcasecmp(ShortText<32>(entry["Protocol"]).text, "CID") == 0;
    if (present(entry, "Mode")) {
        const ShortText<32> mode(entry["Mode"]);
        // Cleared once the member is known to be present, so an unknown mode gives 0 rather than
        // the old value.
        server.emMode = 0;
        for (int i = 0; i < 2; ++i)
            if (strcasecmp(mode.text, kDtmfModes[i]) == 0) server.emMode = i + 1;
    }
    readInt(entry, "TryCount", server.nTryCount);
    readInt(entry, "Delay", server.nDelay);
    readPresent(entry, "Account", server.szAccount);
}

void writePstnServer(const tagCFG_PSTN_ALARM_SERVER_INFO& server, Value& entry)
{
    setText(entry["Name"], server.szName);
    setText(entry["Number"], server.szNumber);
    entry["Protocol"] = server.emProtocol == 1 ? "CID" : "";
    // The range test guards the table index; codes other than 1 and 2 are written as an empty
    // text, which reads back as 0.
    entry["Mode"] = server.emMode == 1 || server.emMode == 2 ? kDtmfModes[server.emMode - 1] : "";
    entry["TryCount"] = server.nTryCount;
    entry["Delay"] = server.nDelay;
    setText(entry["Account"], server.szAccount);
}

template <class Table, class Key>
int attributeIndex(const Table& table, const Key& key)
{
    // The table must be passed as a real array, not a pointer, because its length is taken from
    // its size. For kBauds, 115200 gives 9 and a rate not listed gives -1.
    for (size_t i = 0; i < sizeof table / sizeof table[0]; ++i)
        if (table[i] == key) return static_cast<int>(i);
    return -1;
}

void readKeyboard(const Value& entry, tagCFG_ALARMKEYBOARD_INFO& info)
{
    // Name, port and address are assigned without a presence test, while a serial setting that is
    // not recognised keeps its old byte.
    info.bEnable = jsonread::truthy(CheckedJson::Member(entry, "Enable")) ? 1 : 0;
    GetJsonString(CheckedJson::Member(entry, "ProtocolName"), info.szProtocolName, sizeof info.szProtocolName, true);
    info.nPort = CfgAsInt(CheckedJson::Member(entry, "Port"));
    info.nAddress = CfgAsInt(CheckedJson::Member(entry, "Address"));
    serialattribute::read(CheckedJson::Member(entry, "Attribute"), info.byBaudRate, info.byDataBit, info.byParity,
                          info.byStopBit);
}

void writeKeyboard(const tagCFG_ALARMKEYBOARD_INFO& info, Value& entry)
{
    entry["Enable"] = info.bEnable != 0;
    setText(entry["ProtocolName"], info.szProtocolName);
    entry["Port"] = info.nPort;
    entry["Address"] = info.nAddress;
    // Takes the whole entry rather than the attribute, because the writer may have to remove the
    // member again.
    serialattribute::write(entry, info.byBaudRate, info.byDataBit, info.byParity, info.byStopBit);
}

// --- The panel's own events

void readPowerItem(const Value& entry, CFG_POWERFAULT_ITEM& item)
{
    item.bEnable = jsonread::truthy(CheckedJson::Member(entry, "Enable")) ? 1 : 0;
    // Power faults and the switches use this handler function together with
    // BuildEventHandletoF6Str, whereas analog inputs use ParseEventHandler and PacketEventHandler.
    // Keep reader and writer on the same pair.
    ParseF6StrtoEventHandle(CheckedJson::Member(entry, "EventHandler"), &item.stuEventHandler);
    item.nDelay = CfgAsInt(CheckedJson::Member(entry, "CheckInterval"));
    item.bEncodeBlend = jsonread::truthy(CheckedJson::Member(entry, "EncodeBlend")) ? 1 : 0;
    JsonRect::parse(CheckedJson::Member(entry, "Rect"), item.stuPosition);
}

void writePowerItem(const CFG_POWERFAULT_ITEM& item, Value& entry)
{
    entry["Enable"] = item.bEnable != 0;
    BuildEventHandletoF6Str(&item.stuEventHandler, entry["EventHandler"]);
    entry["CheckInterval"] = item.nDelay;
    entry["EncodeBlend"] = item.bEncodeBlend != 0;
    JsonRect::pack(entry["Rect"], item.stuPosition);
}

// Chassis intrusion and the emergency button: an enable and a handler; a
// missing table fails.
template <class Record>
int parseSwitch(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    // The Record type must have the fields bEnable and stuEventHandler. Failures before the table
    // lookup leave the caller's buffer and length as they were.
    if (!entryOk(json, out, outSize, sizeof(Record))) return 0;
    Value root;
    if (!readResult(json, root)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) {
        // The length is set to 0 although the call fails, so the caller does not take an old
        // length for data.
        setLength(retLen, 0);
        return 0;
    }
    Record& info = recordAt<Record>(out);
    info.bEnable = jsonread::truthy(CheckedJson::Member(table, "Enable")) ? 1 : 0;
    ParseF6StrtoEventHandle(CheckedJson::Member(table, "EventHandler"), &info.stuEventHandler);
    setLength(retLen, sizeof(Record));
    return 1;
}

template <class Record>
int packSwitch(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    // The packObject frame refuses short input or an empty output buffer and clears the text
    // before this writer runs.
    return packObject<Record>(in, inSize, out, outSize, [](const Record& info, Value& root) {
        root["Enable"] = info.bEnable != 0;
        BuildEventHandletoF6Str(&info.stuEventHandler, root["EventHandler"]);
    });
}

// The frame of the records read from the table object (or a member of it)
// where a missing table still succeeds.
template <class Record, class Fill>
int parseObject(const char* json, void* out, unsigned int outSize, unsigned int* retLen, Fill fill)
{
    if (!entryOk(json, out, outSize, sizeof(Record))) return 0;
    Value root;
    if (!readResult(json, root)) return 0;
    const Value& table = codecframe::table(root);
    // With no table the record is left exactly as the caller passed it, yet the call succeeds and
    // reports a full record. Callers who need defaults must put them there first.
    if (!table.isNull()) fill(table, recordAt<Record>(out));
    setLength(retLen, sizeof(Record));
    return 1;
}

// The frame of the per-channel tables that succeed whatever the text holds.
template <class Record, class Fill>
int parseLenient(const char* json, void* out, unsigned int outSize, unsigned int* retLen, Fill fill)
{
    if (!entryOk(json, out, outSize, sizeof(Record))) return 0;
    Value root;
    // Succeeds without touching the length, as the missing table below does. A caller has to set
    // its length to 0 beforehand to tell this from records that were read.
    if (!readResult(json, root)) return 1;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 1;
    const long filled = fillRecords<Record>(table, out, outSize, fill);
    // A table that is neither an object nor an array is refused, even in this frame.
    if (filled < 0) return 0;
    setLength(retLen, static_cast<unsigned int>(filled));
    return 1;
}

} // namespace

namespace serialattribute {

void read(const Value& attribute, uint8_t& baud, uint8_t& dataBits, uint8_t& parity, uint8_t& stopBits)
{
    // Without the test, an index of -1 would be stored as 255 in the byte. An unknown setting
    // therefore keeps the value already in the field.
    const auto store = [](int index, uint8_t& field) {
        if (index >= 0) field = static_cast<uint8_t>(index);
    };
    // The attribute is a list in fixed order: baud rate, data bits, parity, stop bits. The first
    // two are numbers, the last two texts, so [9600, 8, "None", "1"] is stored as 5, 3, 0 and 0.
    store(attributeIndex(kBauds, CfgAsInt(attribute.subscript(0))), baud);
    store(attributeIndex(kDataBits, CfgAsInt(attribute.subscript(1))), dataBits);
    store(exactPosition(kParities, ShortText<16>(attribute.subscript(2)).text), parity);
    store(exactPosition(kStopBits, ShortText<16>(attribute.subscript(3)).text), stopBits);
}

void write(Value& entry, uint8_t baud, uint8_t dataBits, uint8_t parity, uint8_t stopBits)
{
    Value& attribute = entry["Attribute"];
    // The limits are the lengths of the four tables. A code beyond its table is skipped, while the
    // others keep their fixed positions in the list.
    if (baud < 10) attribute.subscript(0) = kBauds[baud];
    if (dataBits < 4) attribute.subscript(1) = kDataBits[dataBits];
    if (parity < 3) attribute.subscript(2) = kParities[parity];
    if (stopBits < 3) attribute.subscript(3) = kStopBits[stopBits];
    // Looking the member up has already created it as null. If none of the four codes was valid it
    // is still null and is taken out again.
    if (attribute.isNull()) entry.removeMember("Attribute");
}

} // namespace serialattribute

tagemCFG_SCENE_MODE StringToSceneMode(const char* text)
{
    // A null, empty or unknown text gives mode 0, so callers cannot tell these apart. Letter case
    // is ignored.
    if (!text) return tagemCFG_SCENE_MODE(0);
    for (int i = 0; i < kSceneModeCount; ++i)
        if (strcasecmp(text, kSceneModes[i]) == 0) return tagemCFG_SCENE_MODE(i);
    return tagemCFG_SCENE_MODE(0);
}

const char* SceneModeToString(const tagemCFG_SCENE_MODE& mode)
{
    // Returns a pointer into the constant table, which the caller must not free, or null for a
    // number outside it. Mode 0 is valid and gives an empty text, not null.
    const int value = static_cast<int>(mode);
    return value >= 0 && value < kSceneModeCount ? kSceneModes[value] : nullptr;
}

int Wireless_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    // The settings sit one level down, in the "3G" member, and the packet function puts them back
    // there.
    return parseObject<tagCFG_WIRELESS_INFO>(json, out, outSize, retLen, [](const Value& table, tagCFG_WIRELESS_INFO& info) {
        readWireless(CheckedJson::Member(table, "3G"), info);
    });
}

int Wireless_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packObject<tagCFG_WIRELESS_INFO>(in, inSize, out, outSize, [](const tagCFG_WIRELESS_INFO& info, Value& root) {
        writeWireless(info, root["3G"]);
    });
}

int AlarmDevice_AlarmServer_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseObject<CFG_ALARMSERVER_TABLE_INFO>(
        json, out, outSize, retLen, [](const Value& table, CFG_ALARMSERVER_TABLE_INFO& info) {
            // The main server's members lie directly in the table, beside the list of backups, not
            // in an object of their own.
            readServer(table, info.stuMainServer);
            const Value& backups = CheckedJson::Member(table, "BackupAlarmServers");
            if (!backups.isArray()) return;
            // Counted on from what the caller passed, as devices expect a 0.
            for (int i = 0; i < std::min(static_cast<int>(backups.size()), 8); ++i, ++info.nBackupAlarmServerNum)
                readServer(backups.subscript(i), info.stuBackupAlarmServer[i]);
        });
}

int AlarmDevice_AlarmServer_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packObject<CFG_ALARMSERVER_TABLE_INFO>(in, inSize, out, outSize,
                                               [](const CFG_ALARMSERVER_TABLE_INFO& info, Value& root) {
                                                   // Mirrors the parse layout. Without backups the
                                                   // "BackupAlarmServers" member is not created.
                                                   writeServer(info.stuMainServer, root);
                                                   for (int i = 0; i < bounded(info.nBackupAlarmServerNum, 8); ++i)
                                                       writeServer(info.stuBackupAlarmServer[i],
                                                                   root["BackupAlarmServers"].subscript(i));
                                               });
}

int CommGlobal_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseObject<CFG_COMMGLOBAL_INFO>(json, out, outSize, retLen, readCommGlobal);
}

int CommGlobal_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packObject<CFG_COMMGLOBAL_INFO>(in, inSize, out, outSize, writeCommGlobal);
}

int AnalogAlarm_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    // Accepts one object or an array of channels, filling as many whole records as the buffer
    // holds.
    return parseLenient<tagCFG_ANALOGALARM_INFO>(json, out, outSize, retLen, readAnalog);
}

int AnalogAlarm_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    // Packs the first record only, as a plain object, even when the input holds more.
    return packObject<tagCFG_ANALOGALARM_INFO>(in, inSize, out, outSize, writeAnalog);
}

int AlarmOut_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!entryOk(json, out, outSize, sizeof(tagCFG_ALARMOUT_INFO))) return 0;
    Value root;
    if (!readResult(json, root)) return 0;
    const long filled = fillRecords<tagCFG_ALARMOUT_INFO>(codecframe::table(root), out, outSize, readAlarmOut);
    // No separate test for a missing table is made; the result of fillRecords decides, and -1
    // fails with the length untouched. An empty array succeeds with a length of 0.
    if (filled < 0) return 0;
    setLength(retLen, static_cast<unsigned int>(filled));
    return 1;
}

int AlarmOut_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packHostRecords<tagCFG_ALARMOUT_INFO>(in, inSize, out, outSize, writeAlarmOut);
}

int AlarmDevice_PSTN_Alarm_Server_Prase(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!entryOk(json, out, outSize, sizeof(CFG_PSTNALARMSERVER_TABLE_INFO))) return 0;
    Value root;
    if (!readResult(json, root)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    CFG_PSTNALARMSERVER_TABLE_INFO& info = recordAt<CFG_PSTNALARMSERVER_TABLE_INFO>(out);
    info.bEnable = jsonread::truthy(CheckedJson::Member(table, "Enable")) ? 1 : 0;
    const Value& servers = CheckedJson::Member(table, "Servers");
    // "Enable" is already stored at this point, so a table without a server list fails with the
    // record partly written.
    if (!servers.isArray()) return 0;
    info.nServerCount = std::min(static_cast<int>(servers.size()), 8);
    for (int i = 0; i < info.nServerCount; ++i) readPstnServer(servers.subscript(i), info.stuPSTNAlarmServer[i]);
    setLength(retLen, sizeof info);
    return 1;
}

int AlarmDevice_PSTN_Alarm_Server_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packObject<CFG_PSTNALARMSERVER_TABLE_INFO>(
        in, inSize, out, outSize, [](const CFG_PSTNALARMSERVER_TABLE_INFO& info, Value& root) {
            root["Enable"] = info.bEnable != 0;
            // With a count of 0 no "Servers" member is written, and the parse function would
            // refuse such a table.
            for (int i = 0; i < bounded(info.nServerCount, 8); ++i)
                writePstnServer(info.stuPSTNAlarmServer[i], root["Servers"].subscript(i));
        });
}

int AlarmKeyboard_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!entryOk(json, out, outSize, sizeof(tagCFG_ALARMKEYBOARD_INFO))) return 0;
    Value root;
    // After the entry check this call succeeds whatever the reply holds; the length is set only
    // when the table could be read, so the caller should preset it.
    if (!readResult(json, root)) return 1;
    const long filled = fillRecords<tagCFG_ALARMKEYBOARD_INFO>(codecframe::table(root), out, outSize, readKeyboard);
    if (filled >= 0) setLength(retLen, static_cast<unsigned int>(filled));
    return 1;
}

int AlarmKeyboard_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packHostRecords<tagCFG_ALARMKEYBOARD_INFO>(in, inSize, out, outSize, writeKeyboard);
}

// An array table reports the bytes filled: the one record.
int AlarmDevice_PowerFault_Prase(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!entryOk(json, out, outSize, sizeof(CFG_POWERFAULT_INFO))) return 0;
    Value root;
    if (!readResult(json, root)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) {
        // A missing table is a success with nothing filled, told apart from a read one by the
        // length of 0.
        setLength(retLen, 0);
        return 1;
    }
    if (!table.isArray()) return 0;
    CFG_POWERFAULT_INFO& info = recordAt<CFG_POWERFAULT_INFO>(out);
    // At most 8 items are read. The reported length below is the whole record whatever the count,
    // so nPowerCount is what tells how many items are valid.
    info.nPowerCount = std::min(static_cast<int>(table.size()), 8);
    for (int i = 0; i < info.nPowerCount; ++i) readPowerItem(table.subscript(i), info.stuPowerFault[i]);
    setLength(retLen, sizeof info);
    return 1;
}

int AlarmDevice_PowerFault_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(CFG_POWERFAULT_INFO)) return 0;
    std::memset(out, 0, outSize);
    const CFG_POWERFAULT_INFO& info = *static_cast<const CFG_POWERFAULT_INFO*>(in);
    // Starts as null and becomes an array with the first item, since this table is a bare list
    // without an object around it.
    Value root;
    for (int i = 0; i < bounded(info.nPowerCount, 8); ++i) writePowerItem(info.stuPowerFault[i], root.subscript(i));
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int AlarmDevice_ChassisIntrusion_Prase(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    // Shares its code with the urgency pair below; only the record type differs, so a change to
    // parseSwitch or packSwitch affects both tables.
    return parseSwitch<CFG_CHASSISINTRUSION_INFO>(json, out, outSize, retLen);
}

int AlarmDevice_ChassisIntrusion_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packSwitch<CFG_CHASSISINTRUSION_INFO>(in, inSize, out, outSize);
}

int AlarmDevice_Urgency_Prase(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return parseSwitch<CFG_EMERGENCY_INFO>(json, out, outSize, retLen);
}

int AlarmDevice_Urgency_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    return packSwitch<CFG_EMERGENCY_INFO>(in, inSize, out, outSize);
}
