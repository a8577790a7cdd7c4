/*
 * Converts the global video analysis configuration between its JSON table and
 * tagCFG_ANALYSEGLOBAL_INFO. VideoAnalyse_Global_Parse unwraps a reply and hands the table to
 * ParseAnalyseGlobal, which fills periods, the main scene, calibration areas and then the numbered
 * scenes; the packet functions go the same way in reverse. Before parsing, the caller must set the
 * pstuTimePeriod and pstuCalibrateAreaGroup buffers and their capacities, since the parser reads
 * these from the output struct and reports what it found in the nRet counts. Many absent members
 * leave their fields untouched, so the struct should hold sensible values beforehand.
 */
#include "codec/AnalyseGlobal.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string>

#include "AnalyseJson.h"
#include "BoundedText.h"
#include "Platform/Md5.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"

namespace {

using Value = DuzADE::Json::Value;

// Bounds the numbered "TimePeriod", "CalibrateArea" and "Scene" members alike. stuMultiScene is
// indexed up to this limit minus one, so the limit must not outgrow that array.
constexpr int kMaxNumbered = 32;
constexpr int kMaxTypeList = 8;
constexpr int kMaxStaffs = 20;
constexpr int kMaxAreas = 10;
// Limits the copies into and out of byCustomData, so it must not exceed the size of that field.
constexpr int kMaxCustomData = 1024;

// The order is part of the format: emSwitchMode holds the index plus one, so "ByColor" is 1 and
// "ByPos" is 3. Adding a word also means widening the range check in writePeriod.
const char* const kSwitchModes[] = {"ByColor", "ByBrightness", "ByPos"};
using analysejson::kDepths;
using analysejson::presentMember;

// The longest prefix in use, "CalibrateArea", makes 15 characters with a two-digit number, well
// within the buffer; snprintf would cut a longer name instead of overrunning.
std::string numbered(const char* prefix, int number)
{
    char name[48];
    snprintf(name, sizeof name, "%s%d", prefix, number);
    return name;
}

// Day and night ranges, switch mode and position of the main "TimePeriod"
// or of a numbered one.
template <class Period>
void readPeriod(const Value& period, Period& out)
{
    // Element 0 is the beginning and element 1 the end. Without the member, both times stay as
    // they were.
    if (const Value* day = presentMember(period, "Day")) {
        GetJsonTime(day->subscript(0), out.stuDayTimeBegin);
        GetJsonTime(day->subscript(1), out.stuDayTimeEnd);
    }
    if (const Value* night = presentMember(period, "Night")) {
        GetJsonTime(night->subscript(0), out.stuNightTimeBegin);
        GetJsonTime(night->subscript(1), out.stuNightTimeEnd);
    }
    if (const Value* mode = presentMember(period, "SwitchMode")) {
        const int index = analysejson::wordIndex(*mode, kSwitchModes);
        // An unknown word gives a negative index and keeps the previous mode.
        if (index >= 0) out.emSwitchMode = index + 1;
    }
    if (const Value* longitude = presentMember(period, "Longitude")) out.nLongitude = CfgAsInt(*longitude);
    if (const Value* latitude = presentMember(period, "Latitude")) out.nLatitude = CfgAsInt(*latitude);
}

// Serves both the main struct and the numbered records, which share these field names. The ranges
// and position are always written, but "SwitchMode" only for 1 to 3: a value of 2 gives
// "ByBrightness", and 0 adds no member.
template <class Period>
void writePeriod(Value& period, const Period& in)
{
    SetJsonTime(period["Day"].subscript(0), in.stuDayTimeBegin);
    SetJsonTime(period["Day"].subscript(1), in.stuDayTimeEnd);
    SetJsonTime(period["Night"].subscript(0), in.stuNightTimeBegin);
    SetJsonTime(period["Night"].subscript(1), in.stuNightTimeEnd);
    if (in.emSwitchMode >= 1 && in.emSwitchMode <= 3) period["SwitchMode"] = kSwitchModes[in.emSwitchMode - 1];
    period["Longitude"] = static_cast<unsigned int>(in.nLongitude);
    period["Latitude"] = static_cast<unsigned int>(in.nLatitude);
}

// The numbered members "<prefix>1".. into the caller's records, at most
// `capacity` and 32; the count is the unbroken run from the first, though
// records after a gap are filled too. A zero capacity leaves the count.
template <class Record, class Read>
void readNumbered(const Value& table, const char* prefix, unsigned int capacity, Record* records,
                  unsigned int& count, Read read)
{
    if (capacity == 0) return;
    count = 0;
    // The count is already zero here, so a capacity given without a buffer reports no records.
    if (!records) return;
    int firstGap = -1;
    for (unsigned int k = 0; k < capacity && k < kMaxNumbered; ++k) {
        const std::string name = numbered(prefix, static_cast<int>(k) + 1);
        if (CheckedJson::Has(table, name.c_str())) {
            read(table[name], records[k]);
            ++count;
        } else if (firstGap < 0) {
            firstGap = static_cast<int>(k);
        }
    }
    // With capacity 5 and members 1, 2 and 4, records 0, 1 and 3 are filled and count reaches 3,
    // but the first gap is at index 2, so 2 is reported. Without a gap the running count stands.
    if (firstGap >= 0) count = static_cast<unsigned int>(firstGap);
}

void readCustomData(const Value& data, tagCFG_ANALYSEGLOBAL_INFO& info)
{
    const std::string text = CheckedJson::StringOrBoolText(data);
    const int length = DuzAde::Utils::base64DecodeLen(text.c_str());
    // The trailing parentheses zero the buffer. The copy below takes the length from
    // base64DecodeLen, which can exceed the decoded data, so those extra bytes must be defined.
    std::unique_ptr<char[]> decoded(new (std::nothrow) char[static_cast<size_t>(length) + 1]());
    if (!decoded) return;
    DuzAde::Utils::base64Decode(decoded.get(), text.c_str());
    // The decode length counts the zero bytes after the data, as devices expect back.
    info.nCustomDataLen = std::min(length, kMaxCustomData);
    // A decoded length of 1500 stores 1024 bytes and drops the rest; nCustomDataLen always matches
    // what is copied.
    memcpy(info.byCustomData, decoded.get(), static_cast<size_t>(info.nCustomDataLen));
}

void writeCustomData(Value& scene, const tagCFG_ANALYSEGLOBAL_INFO& info)
{
    const int length = std::min(info.nCustomDataLen, kMaxCustomData);
    // A zero or negative length leaves the scene without "CustomData".
    if (length <= 0) return;
    std::unique_ptr<char[]> text(new (std::nothrow) char[DuzAde::Utils::base64EncodeLen(length) + 1]());
    if (!text) return;
    DuzAde::Utils::base64Encode(text.get(), reinterpret_cast<const char*>(info.byCustomData), length);
    scene["CustomData"] = text.get();
}

void readStaffs(const Value& staffs, tagCFG_ANALYSEGLOBAL_INFO& info)
{
    info.nStaffCount = 0;
    // Anything but an array counts as empty, and entries past the twentieth are ignored.
    const int n = std::min<int>(staffs.isArray() ? static_cast<int>(staffs.size()) : 0, kMaxStaffs);
    for (int i = 0; i < n; ++i) {
        const Value& entry = staffs.subscript(i);
        if (entry.isNull()) continue;
        ++info.nStaffCount;
        tagCFG_STAFF& staff = info.stuStaffs[i];
        // Start and end share one body. Both pairs must have the same type for the braced list to
        // compile, so the two locations need the same point type.
        for (auto [name, point] : {std::make_pair("Start", &staff.stuStartLocation),
                                   std::make_pair("End", &staff.stuEndLocation)}) {
            const Value* pair = presentMember(entry, name);
            // A point is replaced only when both coordinates are there; a shorter array leaves the
            // old point whole instead of changing just nX.
            if (pair && pair->isArray() && pair->size() >= 2) {
                point->nX = CheckedJson::IntOr(pair->subscript(0));
                point->nY = CheckedJson::IntOr(pair->subscript(1));
            }
        }
        if (const Value* length = presentMember(entry, "Length")) staff.nLenth = CheckedJson::FloatOr(*length);
    }
}

void writeStaffs(Value& scene, const tagCFG_ANALYSEGLOBAL_INFO& info)
{
    if (info.nStaffCount == 0) return;
    // A count of 25 writes 20 entries, and a negative one writes none, so stuStaffs is never
    // indexed outside the limit.
    const int n = std::clamp(info.nStaffCount, 0, kMaxStaffs);
    for (int i = 0; i < n; ++i) {
        const tagCFG_STAFF& staff = info.stuStaffs[i];
        Value& entry = scene["Staffs"].subscript(i);
        entry["Start"].subscript(0) = staff.stuStartLocation.nX;
        entry["Start"].subscript(1) = staff.stuStartLocation.nY;
        entry["End"].subscript(0) = staff.stuEndLocation.nX;
        entry["End"].subscript(1) = staff.stuEndLocation.nY;
        entry["Length"] = static_cast<double>(staff.nLenth);
    }
}

// A scene type name of the list, never read past its field.
template <size_t N>
std::string typeName(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// Order matters: the type names must be stored before "Detail" is parsed, because they are what
// ParseSceneInfo is called with, once for the main type and once for each listed type.
void readScene(const Value& scene, tagCFG_ANALYSEGLOBAL_INFO& info)
{
    if (const Value* type = presentMember(scene, "Type")) GetJsonString(*type, info.szSceneType, sizeof info.szSceneType, true);
    if (const Value* list = presentMember(scene, "TypeList")) {
        info.nSceneCount = std::min<int>(list->isArray() ? static_cast<int>(list->size()) : 0, kMaxTypeList);
        for (int i = 0; i < info.nSceneCount; ++i)
            GetJsonString(list->subscript(i), info.szSceneTypeList[i], sizeof info.szSceneTypeList[i], true);
    }
    if (const Value* preset = presentMember(scene, "PtzPresetId")) info.nPtzPresetId = CheckedJson::IntOr(*preset);
    if (const Value* jitter = presentMember(scene, "Jitter")) {
        info.nJitter = CheckedJson::IntOr(*jitter);
        // Records that the member was present, so a jitter of 0 can be told from a missing one.
        // The flag is only ever set here, so the caller must clear it beforehand.
        info.abJitter = true;
    }
    if (const Value* dejitter = presentMember(scene, "Dejitter")) {
        info.bDejitter = jsonread::truthy(*dejitter) ? 1 : 0;
        info.abDejitter = true;
    }
    if (const Value* depth = presentMember(scene, "Depth")) {
        const std::string text = CheckedJson::StringOrBoolText(*depth);
        // Reset first so that an unknown depth ends as 0. A match stores the table index itself,
        // without the plus one used for switch modes.
        info.emDepthType = 0;
        for (size_t i = 0; i < std::size(kDepths); ++i)
            if (text == kDepths[i]) info.emDepthType = static_cast<int>(i);
    }
    if (const Value* data = presentMember(scene, "CustomData")) readCustomData(*data, info);
    const Value& detail = CheckedJson::Member(scene, "Detail");
    ParseSceneInfo(detail, typeName(info.szSceneType).c_str(), info);
    // The second bound is needed when "TypeList" is absent: nSceneCount then still holds the
    // caller's value, which nothing above has limited.
    for (int i = 0; i < info.nSceneCount && i < kMaxTypeList; ++i)
        ParseSceneInfo(detail, typeName(info.szSceneTypeList[i]).c_str(), info);
    if (const Value* staffs = presentMember(scene, "Staffs")) readStaffs(*staffs, info);
}

void writeScene(Value& scene, const tagCFG_ANALYSEGLOBAL_INFO& info)
{
    setText(scene["Type"], info.szSceneType);
    const int types = std::clamp(info.nSceneCount, 0, kMaxTypeList);
    // Assigning an array first makes an empty list appear as an empty array, and drops entries the
    // scene already had.
    scene["TypeList"] = Value(::Json::arrayValue);
    for (int i = 0; i < types; ++i) setText(scene["TypeList"].subscript(i), info.szSceneTypeList[i]);
    scene["Jitter"] = info.nJitter;
    scene["Dejitter"] = info.bDejitter != 0;
    // Only 1 to 4 may index kDepths; the check keeps any other value away from the table.
    SetJsonString(scene["Depth"], info.emDepthType >= 1 && info.emDepthType <= 4 ? kDepths[info.emDepthType] : "", true);
    scene["PtzPresetId"] = info.nPtzPresetId;
    writeCustomData(scene, info);
    // Every scene type is packed into this one object, so the details of the main type and of the
    // listed types end up side by side.
    Value& detail = scene["Detail"];
    PacketSceneInfo(detail, typeName(info.szSceneType).c_str(), info);
    for (int i = 0; i < types; ++i) PacketSceneInfo(detail, typeName(info.szSceneTypeList[i]).c_str(), info);
    writeStaffs(scene, info);
}

} // namespace

// Fills the struct from a bare table and always returns 1, since missing parts are not errors. The
// main "TimePeriod" and "CalibrateArea" go into the struct itself, their numbered variants into
// the caller's buffers.
int ParseAnalyseGlobal(const Value& table, tagCFG_ANALYSEGLOBAL_INFO& info)
{
    const Value& period = CheckedJson::Member(table, "TimePeriod");
    readPeriod(period, info);
    readNumbered(table, "TimePeriod", info.nTimePeriodNum, info.pstuTimePeriod, info.nRetTimePeriodNum,
                 [](const Value& member, tagCFG_TIME_PERIOD_INFO& record) { readPeriod(member, record); });
    readScene(CheckedJson::Member(table, "Scene"), info);
    if (const Value* areas = presentMember(table, "CalibrateArea"))
        parseCalibrateArea(*areas, info.stuCalibrateArea, kMaxAreas, &info.nCalibrateAreaNum);
    readNumbered(table, "CalibrateArea", info.nCalibrateAreaGroupNum, info.pstuCalibrateAreaGroup,
                 info.nRetCalibrateAreaGroupNum,
                 [](const Value& member, tagCFG_CALIBRATEAREA_GROUP_INFO& group) {
                     parseCalibrateArea(member, group.stuCalibrateArea, kMaxAreas, &group.nCalibrateAreaNum);
                 });
    info.nSceneNum = 0;
    for (int j = 1; j <= kMaxNumbered; ++j) {
        const std::string name = numbered("Scene", j);
        // The first missing number ends the scan. With "Scene1", "Scene2" and "Scene4", nSceneNum
        // is 2 and "Scene4" is not read at all, whereas readNumbered would still fill a record
        // after a gap.
        if (!CheckedJson::Has(table, name.c_str())) break;
        VideoAnalyse_Global_Scene_Parse(table[name], info.stuMultiScene[j - 1]);
        ++info.nSceneNum;
    }
    return 1;
}

int PacketAnalyseGlobal(Value& table, const tagCFG_ANALYSEGLOBAL_INFO& info)
{
    writePeriod(table["TimePeriod"], info);
    const unsigned int periods = info.nRetTimePeriodNum;
    // The returned count must fit the capacity, otherwise no numbered period is written at all: a
    // count of 6 with capacity 4 writes none, not four. This keeps the loop inside the caller's
    // buffer.
    if (info.pstuTimePeriod && periods != 0 && info.nTimePeriodNum >= periods)
        for (unsigned int k = 0; k < periods && k < kMaxNumbered; ++k)
            writePeriod(table[numbered("TimePeriod", static_cast<int>(k) + 1)], info.pstuTimePeriod[k]);
    writeScene(table["Scene"], info);
    // The last argument is 0 for the main list; the groups below pass their number from 1 up.
    PacketCalibrateArea(table, info.stuCalibrateArea, static_cast<int>(std::min<unsigned int>(info.nCalibrateAreaNum, kMaxAreas)), 0);
    const unsigned int groups = info.nRetCalibrateAreaGroupNum;
    // Same rule as for the periods: a missing buffer, or a count above its capacity, skips all
    // groups.
    if (info.pstuCalibrateAreaGroup && groups != 0 && groups <= info.nCalibrateAreaGroupNum)
        for (unsigned int k = 0; k < groups && k < kMaxNumbered; ++k) {
            const tagCFG_CALIBRATEAREA_GROUP_INFO& group = info.pstuCalibrateAreaGroup[k];
            // An empty group is written as the text "null", as devices expect.
            if (group.nCalibrateAreaNum == 0)
                table[numbered("CalibrateArea", static_cast<int>(k) + 1)] = "null";
            else
                PacketCalibrateArea(table, group.stuCalibrateArea,
                                    static_cast<int>(std::min<unsigned int>(group.nCalibrateAreaNum, kMaxAreas)), k + 1);
        }
    // A zero or negative count leaves the loop without a pass, so no numbered scene is added.
    const int scenes = std::min(info.nSceneNum, kMaxNumbered);
    for (int j = 1; j <= scenes; ++j) VideoAnalyse_Global_Scene_Packet(table[numbered("Scene", j)], info.stuMultiScene[j - 1]);
    return 1;
}

// Returns 0 before touching the output if an argument is unusable or the reply is not accepted.
// The output is not cleared, because the buffers and capacities the caller put in it are needed by
// the parser.
int VideoAnalyse_Global_Parse(const char* text, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!text || !out || outSize < sizeof(tagCFG_ANALYSEGLOBAL_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(text, root, codecframe::Result::CheckedWhenPresent)) return 0;
    ParseAnalyseGlobal(codecframe::table(root), *static_cast<tagCFG_ANALYSEGLOBAL_INFO*>(out));
    // Optional, and set only on success; it is the size of the struct and does not include the
    // caller's separate buffers.
    if (retLen) *retLen = sizeof(tagCFG_ANALYSEGLOBAL_INFO);
    return 1;
}

int VideoAnalyse_Global_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    // Checked before the memset, so a refused call leaves the output buffer as it was.
    if (inSize < sizeof(tagCFG_ANALYSEGLOBAL_INFO) || !in || !out) return 0;
    memset(out, 0, outSize);
    Value table;
    PacketAnalyseGlobal(table, *static_cast<const tagCFG_ANALYSEGLOBAL_INFO*>(in));
    // Success depends on copyText alone, as PacketAnalyseGlobal always returns 1 and its result is
    // not looked at.
    return codecframe::copyText(table, out, outSize) ? 1 : 0;
}
