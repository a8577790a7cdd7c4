/*
 * Converts monitor walls, splice screens, record backup, download speeds and video inputs between
 * JSON and the caller's structures. The first three carry their own size in nStructSize, so they
 * are worked on in a full-size local record and copied to or from the caller's possibly different
 * size by means of the member tables. Download speeds and video inputs have a fixed layout and are
 * used in place. The Parse and Packet functions without a Media_ prefix handle one entry, while
 * the Media_ functions check the buffers, find the table in the reply and run the entries through
 * them.
 */
#include "codec/WallBackupVideoIn.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ConfigText.h"
#include "ListCounts.h"
#include "BoundedText.h"
#include "FixedForm.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "VersionedList.h"
#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonShapes.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using boundedtext::readText;
using listcounts::boundedCount;
using paramconvert::Member;
using paramconvert::MemberTable;
using paramconvert::tableOf;

namespace {

// These shorthands choose how a member is carried between two sizes of a structure. A member
// without a row in its table is unknown to that conversion, so a new field has to be added to the
// table as well as to the structure.
#define PLAIN(Type, member) PARAMCONVERT_MEMBER(Type, member, Plain)
#define TEXT(Type, member) PARAMCONVERT_MEMBER(Type, member, String)
#define NESTED(Type, member, table) PARAMCONVERT_MEMBER(Type, member, Nested, &table)

const Member tvOut[] = {TEXT(AV_CFG_MonitorWallTVOut, szDevice), PLAIN(AV_CFG_MonitorWallTVOut, nChannel),
                        TEXT(AV_CFG_MonitorWallTVOut, szName)};
const MemberTable kTVOutMembers = tableOf(tvOut);
// Tables are built from the inside out: outputs first, then blocks, then the wall, because an
// outer table points to the inner one. The 128 given for stuTVs is the same limit readBlock and
// writeBlock apply to nTVNum.
const Member block[] = {
    PLAIN(AV_CFG_MonitorWallBlock, nLine),
    PLAIN(AV_CFG_MonitorWallBlock, nColumn),
    NESTED(AV_CFG_MonitorWallBlock, stuRect, kRectMembers),
    PLAIN(AV_CFG_MonitorWallBlock, nTVNum),
    PARAMCONVERT_MEMBER(AV_CFG_MonitorWallBlock, stuTVs, NestedArray, &kTVOutMembers, 128),
    PLAIN(AV_CFG_MonitorWallBlock, stuPowerSchedule),
    TEXT(AV_CFG_MonitorWallBlock, szName),
    TEXT(AV_CFG_MonitorWallBlock, szCompositeID),
};
const MemberTable kBlockMembers = tableOf(block);
const Member wall[] = {
    TEXT(AV_CFG_MonitorWall, szName),
    PLAIN(AV_CFG_MonitorWall, nGridLine),
    PLAIN(AV_CFG_MonitorWall, nGridColumn),
    PLAIN(AV_CFG_MonitorWall, nBlockNum),
    PARAMCONVERT_MEMBER(AV_CFG_MonitorWall, stuBlocks, NestedArray, &kBlockMembers, 128),
    PLAIN(AV_CFG_MonitorWall, bDisable),
    TEXT(AV_CFG_MonitorWall, szDesc),
};
const Member spliceScreen[] = {TEXT(AV_CFG_SpliceScreen, szName), TEXT(AV_CFG_SpliceScreen, szWallName),
                               PLAIN(AV_CFG_SpliceScreen, nBlockIndex), NESTED(AV_CFG_SpliceScreen, stuRect, kRectMembers)};
// pstuDevices is a plain member, so the pointer itself is carried and not the devices behind it.
// The two Media_RecordBackup_ functions convert those one by one with their own table.
const Member recordBackup[] = {PLAIN(tagAV_CFG_RecordBackup, nBitrateLimit), PLAIN(tagAV_CFG_RecordBackup, pstuDevices),
                               PLAIN(tagAV_CFG_RecordBackup, nMaxDevices), PLAIN(tagAV_CFG_RecordBackup, nRetDevices)};
#undef NESTED
#undef TEXT
#undef PLAIN

// Slot 0 holds a real word here, while the signal list below keeps slot 0 empty for "unknown".
// That is why the two lookups start at different positions.
const char* const kRegisterWays[] = {"StandardSIP3261", "PasswordDoubleCertificate", "DigitalDoubleCertificate"};
const char* const kSignalTypes[] = {"", "CVBS", "SDI", "VGA", "DVI", "HDMI", "YPBPR", "SFP", "HDCVI"};

void sizeRect(AV_CFG_Rect& rect)
{
    rect.nStructSize = sizeof rect;
}

// A cleared wall whose every nested record has its complete size.
void resetWall(AV_CFG_MonitorWall& record)
{
    memset(&record, 0, sizeof record);
    record.nStructSize = sizeof record;
    // The memset has zeroed the nested sizes too, so they are set again level by level. They
    // matter later: writeBlock leaves out a rectangle whose size does not match.
    for (auto& b : record.stuBlocks) {
        b.nStructSize = sizeof b;
        sizeRect(b.stuRect);
        for (auto& tv : b.stuTVs) tv.nStructSize = sizeof tv;
    }
}

// ParseVideoOutputComposite does not clear its record, so this is what gives an entry its empty
// starting state.
void resetScreen(AV_CFG_SpliceScreen& record)
{
    memset(&record, 0, sizeof record);
    record.nStructSize = sizeof record;
    sizeRect(record.stuRect);
}

void readBlock(const Value& entry, AV_CFG_MonitorWallBlock& target)
{
    // The sizes are set before anything is read, because ParseMonitorWall clears the record and
    // sets just the size of the wall itself.
    target.nStructSize = sizeof target;
    sizeRect(target.stuRect);
    target.nLine = CfgAsInt(entry["Line"]);
    target.nColumn = CfgAsInt(entry["Column"]);
    JsonColor::parse(entry["Rect"], target.stuRect);
    readText(entry["Name"], target.szName);
    readText(entry["CompositeID"], target.szCompositeID);
    const Value& outputs = entry["VideoOutputs"];
    // Something other than an array counts as no outputs, and a list of 200 is cut to 128, the
    // length of stuTVs.
    target.nTVNum = outputs.isArray() ? static_cast<int>(std::min(outputs.size(), 128u)) : 0;
    for (int t = 0; t < target.nTVNum; ++t) {
        const Value& output = outputs.subscript(t);
        AV_CFG_MonitorWallTVOut& tv = target.stuTVs[t];
        tv.nStructSize = sizeof tv;
        tv.nChannel = CfgAsInt(output["Channel"]);
        readText(output["Name"], tv.szName);
        readText(output["Device"], tv.szDevice);
    }
    // Without this member the schedule keeps its earlier contents, which are zero when
    // ParseMonitorWall has just cleared the record.
    if (!CheckedJson::Has(entry, "PowerSchedule")) return;
    const Value& schedule = entry["PowerSchedule"];
    // The schedule is 7 rows of 6 sections. A null section is skipped and leaves its slot alone,
    // so a shorter row fills just its first slots.
    for (int d = 0; d < 7; ++d) {
        for (int s = 0; s < 6; ++s) {
            const Value& section = schedule.subscript(d).subscript(s);
            if (section.isNull()) continue;
            const std::string text = CheckedJson::StringOrBoolText(section);
            getTimeScheduleFromStr(target.stuPowerSchedule[d][s], text.c_str());
        }
    }
}

void writeBlock(const AV_CFG_MonitorWallBlock& source, Value& entry)
{
    // Present from the start, so a block without outputs still has the member, as null. The first
    // subscript below turns it into a list.
    entry["VideoOutputs"] = Value();
    entry["Line"] = source.nLine;
    entry["Column"] = source.nColumn;
    setText(entry["Name"], source.szName);
    // The size acts as a sign that the rectangle was really supplied; with another size, "Rect" is
    // left out of the JSON.
    if (source.stuRect.nStructSize == static_cast<int>(sizeof source.stuRect)) JsonRect::pack(entry["Rect"], source.stuRect);
    setText(entry["CompositeID"], source.szCompositeID);
    for (int t = 0; t < boundedCount(source.nTVNum, 128); ++t) {
        Value& output = entry["VideoOutputs"].subscript(t);
        setText(output["Device"], source.stuTVs[t].szDevice);
        setText(output["Name"], source.stuTVs[t].szName);
        output["Channel"] = source.stuTVs[t].nChannel;
    }
    Value& schedule = entry["PowerSchedule"];
    // The full 7 by 6 grid goes out, including sections that were not set.
    for (int d = 0; d < 7; ++d)
        for (int s = 0; s < 6; ++s) TimeSection::pack(schedule.subscript(d).subscript(s), source.stuPowerSchedule[d][s]);
}

// Compares exactly, including case, from the given position. Null text ends the loop at once, so
// null and unknown text both give 0.
template <size_t N>
int exactIndexFrom(const char* const (&words)[N], const char* text, int first)
{
    for (size_t i = first; text && i < N; ++i)
        if (strcmp(text, words[i]) == 0) return static_cast<int>(i);
    return 0;
}

} // namespace

const MemberTable kMonitorWallMembers = tableOf(wall);
const MemberTable kSpliceScreenMembers = tableOf(spliceScreen);
const MemberTable kRecordBackupMembers = tableOf(recordBackup);

// This overload and the two after it differ just in the table they pass, which decides what
// reaches the destination.
void InterfaceParamConvert(const AV_CFG_MonitorWall* src, AV_CFG_MonitorWall* dst)
{
    paramconvert::convertRecord(kMonitorWallMembers, src, dst);
}
void InterfaceParamConvert(const AV_CFG_SpliceScreen* src, AV_CFG_SpliceScreen* dst)
{
    paramconvert::convertRecord(kSpliceScreenMembers, src, dst);
}
void InterfaceParamConvert(const tagAV_CFG_RecordBackup* src, tagAV_CFG_RecordBackup* dst)
{
    paramconvert::convertRecord(kRecordBackupMembers, src, dst);
}

int ConvertVideoSignalType(const char* text)
{
    // Starting at 1 skips the empty slot: "SDI" gives 2, and 0 remains free to mean "unknown".
    return exactIndexFrom(kSignalTypes, text, 1);
}
const char* ConvertVideoSignalType(int type)
{
    return type >= 0 && type <= 8 ? kSignalTypes[type] : "";
}
int ConvertRegisterWay(const char* text)
{
    // The first word is at 0, so unknown or missing text gives the same result as
    // "StandardSIP3261" and callers cannot tell them apart.
    return exactIndexFrom(kRegisterWays, text, 0);
}
const char* ConvertRegisterWay(int way)
{
    return way >= 0 && way <= 2 ? kRegisterWays[way] : "";
}

// Clears the record itself, so the caller need not. If "Blocks" is not an array it returns 0,
// although the name, grid and description have been filled by then.
int ParseMonitorWall(const Value& entry, AV_CFG_MonitorWall& record)
{
    memset(&record, 0, sizeof record);
    record.nStructSize = sizeof record;
    readText(entry["Name"], record.szName);
    record.nGridLine = CfgAsInt(entry["GridLine"]);
    record.nGridColumn = CfgAsInt(entry["GridColumn"]);
    // The structure stores the opposite of the JSON: "Enable" true becomes bDisable 0.
    // PacketMonitorWall turns it round again.
    record.bDisable = jsonread::truthy(entry["Enable"]) ? 0 : 1;
    readText(entry["Desc"], record.szDesc);
    const Value& blocks = entry["Blocks"];
    if (!blocks.isArray()) return 0;
    // Limited to the length of stuBlocks, so 200 blocks in the JSON become 128.
    record.nBlockNum = static_cast<int>(std::min(blocks.size(), 128u));
    for (int b = 0; b < record.nBlockNum; ++b) readBlock(blocks.subscript(b), record.stuBlocks[b]);
    return 1;
}

int PacketMonitorWall(const AV_CFG_MonitorWall& record, Value& entry)
{
    setText(entry["Name"], record.szName);
    entry["GridLine"] = record.nGridLine;
    entry["GridColumn"] = record.nGridColumn;
    entry["Enable"] = record.bDisable == 0;
    setText(entry["Desc"], record.szDesc);
    // With a count of 0 the loop does not run, and the entry gets no "Blocks" member at all.
    // ParseMonitorWall refuses such an entry.
    for (int b = 0; b < boundedCount(record.nBlockNum, 128); ++b)
        writeBlock(record.stuBlocks[b], entry["Blocks"].subscript(b));
    return 1;
}

int ParseVideoOutputComposite(const Value& entry, AV_CFG_SpliceScreen& record)
{
    record.nBlockIndex = CfgAsInt(entry["BlockIndex"]);
    readText(entry["Name"], record.szName);
    readText(entry["MonitorWallName"], record.szWallName);
    JsonColor::parse(entry["Rect"], record.stuRect);
    return 1;
}

int PacketVideoOutputComposite(const AV_CFG_SpliceScreen& record, Value& entry)
{
    entry["BlockIndex"] = record.nBlockIndex;
    setText(entry["Name"], record.szName);
    setText(entry["MonitorWallName"], record.szWallName);
    if (record.stuRect.nStructSize == static_cast<int>(sizeof record.stuRect)) JsonRect::pack(entry["Rect"], record.stuRect);
    return 1;
}

int ParseVideoIn(const Value& entry, tagCFG_VIDEO_IN_INFO& record)
{
    readText(entry["Type"], record.szType);
    readText(entry["ID"], record.szID);
    readText(entry["Name"], record.szName);
    readText(entry["Manufacturer"], record.szManufacturer);
    readText(entry["Model"], record.szModel);
    readText(entry["Address"], record.szAddress);
    readText(entry["CivilCode"], record.szCivilCode);
    readText(entry["Owner"], record.szOwner);
    readText(entry["RemoteName"], record.szRemoteName);
    // The three flags are stored as the integers read, and PacketVideoIn writes them as true for
    // anything but 0. A 2 in the JSON therefore comes back as true.
    record.bParental = CfgAsInt(entry["Parental"]);
    record.bEnable = CfgAsInt(entry["Enable"]);
    record.bSecrecy = CfgAsInt(entry["Secrecy"]);
    // The temporary string lives until the end of the full expression, so its text stays valid
    // during the lookup.
    record.nRegisterWay = ConvertRegisterWay(CheckedJson::StringOrBoolText(entry["RegisterWay"]).c_str());
    // Without this object the upper device ID and channel keep their earlier values.
    if (CheckedJson::Has(entry, "UpperDevice")) {
        const Value& upper = entry["UpperDevice"];
        readText(upper["Device"], record.szUpperDeviceID);
        record.nUpperDeviceOutChannel = CfgAsInt(upper["OutputChannel"]);
    }
    record.emSignalType = ConvertVideoSignalType(CheckedJson::StringOrBoolText(entry["SignalType"]).c_str());
    return 1;
}

int PacketVideoIn(const tagCFG_VIDEO_IN_INFO& record, Value& entry)
{
    setText(entry["Type"], record.szType);
    setText(entry["ID"], record.szID);
    setText(entry["Name"], record.szName);
    setText(entry["Manufacturer"], record.szManufacturer);
    setText(entry["Model"], record.szModel);
    setText(entry["Address"], record.szAddress);
    setText(entry["CivilCode"], record.szCivilCode);
    setText(entry["Owner"], record.szOwner);
    setText(entry["RemoteName"], record.szRemoteName);
    entry["Parental"] = record.bParental != 0;
    entry["Enable"] = record.bEnable != 0;
    entry["Secrecy"] = record.bSecrecy != 0;
    entry["RegisterWay"] = ConvertRegisterWay(record.nRegisterWay);
    setText(entry["UpperDevice"]["Device"], record.szUpperDeviceID);
    entry["UpperDevice"]["OutputChannel"] = record.nUpperDeviceOutChannel;
    // The range test keeps the index inside kSignalTypes and omits the member when the type is
    // unknown. "RegisterWay" is treated differently: a value out of range is written as empty
    // text.
    if (record.emSignalType >= 1 && record.emSignalType <= 8) entry["SignalType"] = kSignalTypes[record.emSignalType];
    return 1;
}

int Media_MonitorWall_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    // Checked before the allocation, so unusable buffers are refused without building the large
    // work record.
    if (versionedlist::checkedStride(json, out, outSize) == 0) return 0;
    // A wall holds 128 blocks of 128 outputs, 16384 output records, so it is placed on the heap.
    // It starts uninitialised, which is fine as ParseMonitorWall clears it before use.
    std::unique_ptr<AV_CFG_MonitorWall> work(new (std::nothrow) AV_CFG_MonitorWall);
    if (!work) return 0;
    versionedlist::ParseShape shape;
    shape.scalarAsObject = true;
    return versionedlist::parse(json, out, outSize, retLen, kMonitorWallMembers, shape, *work,
                                [](AV_CFG_MonitorWall&) {}, [](const Value& entry, AV_CFG_MonitorWall& record) {
                                    return ParseMonitorWall(entry, record) != 0;
                                });
}

int Media_MonitorWall_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!out || outSize == 0) return 0;
    std::unique_ptr<AV_CFG_MonitorWall> work(new (std::nothrow) AV_CFG_MonitorWall);
    if (!work) return 0;
    // Packing does need resetWall. PacketMonitorWall reads the record without clearing it, so
    // members that a shorter caller structure lacks must already be zero and the nested sizes set.
    return versionedlist::pack(in, inSize, out, outSize, kMonitorWallMembers, versionedlist::PackShape::AlwaysArray,
                               *work, resetWall, PacketMonitorWall);
}

int Media_VideoOutputComposite_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    versionedlist::ParseShape shape;
    // Here a table that is a single object is not accepted, unlike the monitor wall, which leaves
    // this setting at its default.
    shape.objectAccepted = false;
    AV_CFG_SpliceScreen work;
    return versionedlist::parse(json, out, outSize, retLen, kSpliceScreenMembers, shape, work, resetScreen,
                                [](const Value& entry, AV_CFG_SpliceScreen& record) {
                                    return ParseVideoOutputComposite(entry, record) != 0;
                                });
}

int Media_VideoOutputComposite_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    AV_CFG_SpliceScreen work;
    return versionedlist::pack(in, inSize, out, outSize, kSpliceScreenMembers, versionedlist::PackShape::AlwaysArray,
                               work, resetScreen, PacketVideoOutputComposite);
}

int Media_RecordBackup_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (versionedlist::checkedStride(json, out, outSize) == 0) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    unsigned char* caller = static_cast<unsigned char*>(out);
    const uint32_t callerSize = paramconvert::declaredSize(caller);
    tagAV_CFG_RecordBackup local{};
    local.nStructSize = sizeof local;
    // Loading the caller's record first brings in the device pointer and its capacity, which the
    // rest of the function needs. Members beyond the caller's size stay zero in the local copy.
    versionedlist::load(kRecordBackupMembers, caller, callerSize, local);
    local.nBitrateLimit = CheckedJson::UIntOr(table["BitrateLimit"]);
    // Cleared after the load, so a reply without a device object reports 0 instead of the count
    // from an earlier call.
    local.nRetDevices = 0;
    const Value& devices = table["BackupDevices"];
    if (devices.isObject() && local.pstuDevices) {
        const auto names = devices.getMemberNames();
        // Bounded by the caller's capacity: 8 devices with room for 5 give 5, and a negative
        // capacity counts as 0.
        local.nRetDevices = std::min(std::max(local.nMaxDevices, 0), static_cast<int>(names.size()));
        unsigned char* records = reinterpret_cast<unsigned char*>(local.pstuDevices);
        // The size declared by the first device is the step for the whole array, so the caller
        // must set it before the call and use one structure size throughout. With a step of 0 the
        // loop does not run.
        const uint32_t stride = paramconvert::declaredSize(records);
        for (int i = 0; stride != 0 && i < local.nRetDevices; ++i) {
            const Value& entry = devices[names[i].c_str()];
            // A null entry leaves its slot unchanged, and the devices after it keep their
            // positions.
            if (entry.isNull()) continue;
            unsigned char* slot = records + static_cast<size_t>(i) * stride;
            const uint32_t slotSize = paramconvert::declaredSizeWithin(slot, stride);
            AV_CFG_RemoteDevice device{};
            device.nStructSize = sizeof device;
            // The caller's video-input list, where its record reaches it.
            const auto* callerDevice = reinterpret_cast<const AV_CFG_RemoteDevice*>(slot);
            // The test uses the end of the member, not its start. A pointer of 8 bytes at offset
            // 200 needs a slot of at least 208 bytes; a shorter one would mean reading into the
            // next device.
            if (slotSize >= offsetof(AV_CFG_RemoteDevice, pVideoInputs) + sizeof device.pVideoInputs)
                memcpy(&device.pVideoInputs, &callerDevice->pVideoInputs, sizeof device.pVideoInputs);
            if (slotSize >= offsetof(AV_CFG_RemoteDevice, nMaxVideoInputs) + sizeof device.nMaxVideoInputs)
                memcpy(&device.nMaxVideoInputs, &callerDevice->nMaxVideoInputs, sizeof device.nMaxVideoInputs);
            // The ID is the name of the JSON member, not a field inside the entry, so it has to be
            // set separately from ParseRemoteDevice.
            GetJsonString(Value(names[i]), device.szID, sizeof device.szID, true);
            ParseRemoteDevice(entry, device);
            versionedlist::store(kRemoteDeviceMembers, device, slot, stride);
        }
    }
    // The results reach the caller's main record here, limited to the size it declared. Up to this
    // point just the device slots have been written.
    versionedlist::store(kRecordBackupMembers, local, caller, callerSize);
    if (retLen) *retLen = callerSize;
    return 1;
}

int Media_RecordBackup_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    // The record's own size must lie within the caller's.
    const uint32_t size = in ? paramconvert::declaredSizeWithin(in, inSize) : 0;
    // A null input gives size 0, and the order of the tests then stops the last one from reading
    // through the null pointer.
    if (!out || outSize == 0 || size == 0 || size < paramconvert::declaredSize(in)) return 0;
    Value root;
    {
        tagAV_CFG_RecordBackup local{};
        local.nStructSize = sizeof local;
        versionedlist::load(kRecordBackupMembers, static_cast<const unsigned char*>(in), size, local);
        root["BitrateLimit"] = local.nBitrateLimit;
        const unsigned char* records = reinterpret_cast<const unsigned char*>(local.pstuDevices);
        // Without a device array the step is 0, the loop is skipped and the JSON carries just the
        // bitrate limit.
        const uint32_t stride = records ? paramconvert::declaredSize(records) : 0;
        // Runs over nMaxDevices, not nRetDevices, so the capacity must match the slots really
        // present. Unused slots are recognised by their empty ID.
        for (int i = 0; stride != 0 && i < local.nMaxDevices; ++i) {
            AV_CFG_RemoteDevice device{};
            device.nStructSize = sizeof device;
            versionedlist::load(kRemoteDeviceMembers, records + static_cast<size_t>(i) * stride, stride, device);
            // The length is bounded because the ID may fill its array without a terminating zero.
            const std::string id(device.szID, strnlen(device.szID, sizeof device.szID));
            if (id.empty()) continue;
            // The ID becomes the member name, in UTF-8. Two devices with the same ID are written
            // into the same member.
            PacketRemoteDevice(device, root["BackupDevices"][ConvertAnsiToUtf8(id).c_str()]);
        }
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Media_RecordDownloadSpeed_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out) {
        SDK_LOG(0, configtext::kLogBadParam, "Media_RecordDownloadSpeed_Parse Function Parameter is invalid");
        return 0;
    }
    if (outSize < sizeof(tagCFG_RECORD_DOWNLOAD_SPEED)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    auto& speeds = *static_cast<tagCFG_RECORD_DOWNLOAD_SPEED*>(out);
    // Reports how many speeds the reply holds, even beyond the room given: 6 speeds with
    // nMaxSpeedNum 4 store 4 values but report 6, which tells the caller how much space to
    // provide.
    speeds.nRetSpeedNum = table.isArray() || table.isObject() ? static_cast<int>(table.size()) : 0;
    if (table.isArray() || table.isIntegral()) {
        if (!speeds.pdwSpeed) {
            SDK_LOG(0, configtext::kLogBadParam, "Media_RecordDownloadSpeed_Parse Function Parameter is invalid");
            return 0;
        }
        if (table.isArray()) {
            const int count = std::min(speeds.nRetSpeedNum, std::max(speeds.nMaxSpeedNum, 0));
            for (int i = 0; i < count; ++i) speeds.pdwSpeed[i] = CheckedJson::UIntOr(table.subscript(i));
        } else {
            speeds.nRetSpeedNum = 1;
            // A bare number fills the first entry, when the array has one.
            if (speeds.nMaxSpeedNum > 0) speeds.pdwSpeed[0] = CheckedJson::UIntOr(table);
        }
    } else {
        SDK_LOG(0, configtext::kLogBadParam, "Media_RecordDownloadSpeed_Parse Function Parameter table is invalid");
        return 0;
    }
    // The length is the dwSize the caller put in the structure, so it must be set before the call.
    if (retLen) *retLen = speeds.dwSize;
    return 1;
}

int Media_RecordDownloadSpeed_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!out || !in || inSize < sizeof(tagCFG_RECORD_DOWNLOAD_SPEED)) {
        SDK_LOG(0, configtext::kLogBadParam, "Media_RecordDownloadSpeed_Packet Function Parameter is invalid");
        return 0;
    }
    memset(out, 0, outSize);
    Value root;
    {
        const auto& speeds = *static_cast<const tagCFG_RECORD_DOWNLOAD_SPEED*>(in);
        // The speeds packed never pass the array's capacity.
        const int count = std::min(std::max(speeds.nRetSpeedNum, 0), std::max(speeds.nMaxSpeedNum, 0));
        if (count > 0 && !speeds.pdwSpeed) {
            SDK_LOG(0, configtext::kLogBadParam, "Media_RecordDownloadSpeed_Packet Function Parameter pdwSpeed is invalid");
            return 0;
        }
        // A single speed is written as a bare number, a form the parser also accepts. Testing
        // nRetSpeedNum as well keeps a list cut down to one entry, such as 3 speeds with room for
        // 1, in array form.
        if (speeds.nRetSpeedNum == 1 && count == 1) {
            root = speeds.pdwSpeed[0];
        } else {
            for (int i = 0; i < count; ++i) root.subscript(i) = speeds.pdwSpeed[i];
        }
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Media_VideoIn_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || json[0] == 0 || outSize < sizeof(tagCFG_VIDEO_IN_INFO)) return 0;
    // Zeroed before the JSON is read, so after an unreadable reply or a table that fills nothing
    // the caller sees 0 and not an old length.
    if (retLen) *retLen = 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const long filled = fixedform::fill<tagCFG_VIDEO_IN_INFO>(
        codecframe::table(root), out, outSize,
        [](const Value& entry, tagCFG_VIDEO_IN_INFO& record) { ParseVideoIn(entry, record); });
    if (retLen && filled > 0) *retLen = static_cast<unsigned int>(filled);
    return 1;
}

int Media_VideoIn_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!out || outSize == 0) return 0;
    Value root;
    // A null input is not an error here: root stays null and is passed on to be written as text.
    if (in) fixedform::pack<tagCFG_VIDEO_IN_INFO>(in, inSize, 2 * sizeof(tagCFG_VIDEO_IN_INFO), root, PacketVideoIn);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}
