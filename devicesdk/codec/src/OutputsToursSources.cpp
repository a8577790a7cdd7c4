#include "codec/OutputsToursSources.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ListCounts.h"
#include "BoundedText.h"
#include "DisplayNames.h"
#include "Platform/StringFunctions.h"
#include "Utils/Utils_StrParser.h"
#include "VersionedList.h"
#include "WordTables.h"
#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using boundedtext::readText;
using listcounts::boundedCount;
using paramconvert::Member;
using paramconvert::MemberTable;
using paramconvert::tableOf;

namespace {

#define PLAIN(Type, member) PARAMCONVERT_MEMBER(Type, member, Plain)
#define TEXT(Type, member) PARAMCONVERT_MEMBER(Type, member, String)

const Member recordMode[] = {PLAIN(AV_CFG_RecordMode, nMode), PLAIN(AV_CFG_RecordMode, nModeExtra1),
                             PLAIN(AV_CFG_RecordMode, nModeExtra2)};
const Member videoOut[] = {
    PLAIN(AV_CFG_VideoOutAttr, nMargin),    PLAIN(AV_CFG_VideoOutAttr, nBrightness),
    PLAIN(AV_CFG_VideoOutAttr, nContrast),  PLAIN(AV_CFG_VideoOutAttr, nSaturation),
    PLAIN(AV_CFG_VideoOutAttr, nHue),       PLAIN(AV_CFG_VideoOutAttr, nWidth),
    PLAIN(AV_CFG_VideoOutAttr, nHeight),    PLAIN(AV_CFG_VideoOutAttr, nBPP),
    PLAIN(AV_CFG_VideoOutAttr, nFormat),    PLAIN(AV_CFG_VideoOutAttr, nRefreshRate),
    PLAIN(AV_CFG_VideoOutAttr, bIQIMode),   PLAIN(AV_CFG_VideoOutAttr, nScanFormat),
};
const Member tourMask[] = {PLAIN(AV_CFG_MonitorTourMask, emSplitMode), PLAIN(AV_CFG_MonitorTourMask, nValueNum),
                           PLAIN(AV_CFG_MonitorTourMask, nValues)};
const MemberTable kTourMaskMembers{tourMask, sizeof tourMask / sizeof tourMask[0]};
const Member monitorTour[] = {
    PLAIN(AV_CFG_MonitorTour, bEnable),
    PLAIN(AV_CFG_MonitorTour, nInterval),
    PLAIN(AV_CFG_MonitorTour, nMaskNum),
    PARAMCONVERT_MEMBER(AV_CFG_MonitorTour, stuMask, NestedArray, &kTourMaskMembers, 32),
    PLAIN(AV_CFG_MonitorTour, nCollectionNum),
    PARAMCONVERT_MEMBER(AV_CFG_MonitorTour, szCollection, StringArray, nullptr, 64),
};
const Member displaySource[] = {
    PLAIN(AV_CFG_DisplaySource, nWindowID),     PLAIN(AV_CFG_DisplaySource, bEnable),
    TEXT(AV_CFG_DisplaySource, szDevice),       PLAIN(AV_CFG_DisplaySource, nVideoChannel),
    PLAIN(AV_CFG_DisplaySource, nVideoStream),  PLAIN(AV_CFG_DisplaySource, nAudioChannel),
    PLAIN(AV_CFG_DisplaySource, nAudioStream),  PLAIN(AV_CFG_DisplaySource, bWindowEnable),
};
const MemberTable kDisplaySourceMembers{displaySource, sizeof displaySource / sizeof displaySource[0]};
const Member favorite[] = {
    PLAIN(AV_CFG_MonitorFavorite, bDir),
    TEXT(AV_CFG_MonitorFavorite, szName),
    TEXT(AV_CFG_MonitorFavorite, szPath),
    PLAIN(AV_CFG_MonitorFavorite, emSplitMode),
    PLAIN(AV_CFG_MonitorFavorite, nWindowNum),
    PARAMCONVERT_MEMBER(AV_CFG_MonitorFavorite, stuWindow, NestedArray, &kDisplaySourceMembers, 64),
};
const Member collection[] = {PLAIN(AV_CFG_MonitorCollection, pstuFavorite), PLAIN(AV_CFG_MonitorCollection, nMaxCount),
                             PLAIN(AV_CFG_MonitorCollection, nRetCount)};
const Member channelDisplaySource[] = {
    PLAIN(AV_CFG_ChannelDisplaySource, nWindowNum),
    PARAMCONVERT_MEMBER(AV_CFG_ChannelDisplaySource, stuSource, NestedArray, &kDisplaySourceMembers, 128),
};
const Member recordSource[] = {
    PLAIN(AV_CFG_RecordSource, bEnable),       TEXT(AV_CFG_RecordSource, szDevice),
    PLAIN(AV_CFG_RecordSource, nVideoChannel), PLAIN(AV_CFG_RecordSource, nVideoStream),
    PLAIN(AV_CFG_RecordSource, nAudioChannel), PLAIN(AV_CFG_RecordSource, nAudioStream),
};
#undef PLAIN
#undef TEXT

const char* const kOutputFormats[] = {"Auto", "TV", "VGA", "DVI", "HDMI", "SPOT"};

template <class Record>
void resetRecord(Record& record)
{
    memset(&record, 0, sizeof record);
    record.nStructSize = sizeof record;
}

void resetTour(AV_CFG_MonitorTour& tour)
{
    resetRecord(tour);
    for (auto& mask : tour.stuMask) mask.nStructSize = sizeof mask;
}

void resetFavorite(AV_CFG_MonitorFavorite& node)
{
    resetRecord(node);
    for (auto& window : node.stuWindow) window.nStructSize = sizeof window;
}

void resetDisplaySource(AV_CFG_ChannelDisplaySource& record)
{
    resetRecord(record);
    for (auto& window : record.stuSource) window.nStructSize = sizeof window;
}

// The members "Enable", "Device", channels and stream types of a window's
// source (a display source's window or a layout window's "Source").
void readSource(const Value& source, AV_CFG_DisplaySource& window)
{
    window.bEnable = jsonread::truthy(source["Enable"]) ? 1 : 0;
    readText(source["Device"], window.szDevice);
    window.nVideoChannel = CfgAsInt(source["VideoChannel"]);
    displaynames::readStreamType(source["VideoStream"], window.nVideoStream);
    window.nAudioChannel = CfgAsInt(source["AudioChannel"]);
    displaynames::readStreamType(source["AudioStream"], window.nAudioStream);
}

void writeSource(const AV_CFG_DisplaySource& window, Value& source)
{
    source["Enable"] = window.bEnable != 0;
    setText(source["Device"], window.szDevice);
    source["VideoChannel"] = window.nVideoChannel;
    source["VideoStream"] = displaynames::streamNameOf(window.nVideoStream);
    source["AudioChannel"] = window.nAudioChannel;
    source["AudioStream"] = displaynames::streamNameOf(window.nAudioStream);
}

// Windows of a JSON array in order, null positions skipped, each entry
// numbered by its position; `read(element, window)` fills the rest.
template <size_t N, class Read>
int readWindows(const Value& windows, AV_CFG_DisplaySource (&entries)[N], Read read)
{
    int filled = 0;
    if (!windows.isArray()) return 0;
    for (unsigned int i = 0; i < windows.size() && filled < static_cast<int>(N); ++i) {
        const Value& element = windows.subscript(static_cast<int>(i));
        if (element.isNull()) continue;
        AV_CFG_DisplaySource& window = entries[filled++];
        window.nWindowID = static_cast<int>(i);
        read(element, window);
    }
    return filled;
}

// A window number indexes the JSON array it is written to; one beyond any
// wall's window count would only grow a huge array of nulls, so it is left
// out like a negative one.
constexpr int kWindowNumberLimit = 4096;

// Into `owner` itself, or its member `member` once a window is written.
template <size_t N, class Write>
void writeWindows(const AV_CFG_DisplaySource (&entries)[N], int count, Value& owner, const char* member, Write write)
{
    for (int i = 0; i < boundedCount(count, N); ++i) {
        const int id = entries[i].nWindowID;
        if (id < 0 || id >= kWindowNumberLimit) continue;
        Value& windows = member ? owner[member] : owner;
        write(entries[i], windows.subscript(id));
    }
}

void readRecordMode(const Value& entry, AV_CFG_RecordMode& record)
{
    record.nMode = CfgAsInt(entry["Mode"]);
    record.nModeExtra1 = CfgAsInt(entry["ModeExtra1"]);
    record.nModeExtra2 = CfgAsInt(entry["ModeExtra2"]);
}

void writeRecordMode(const AV_CFG_RecordMode& record, Value& entry)
{
    entry["Mode"] = record.nMode;
    entry["ModeExtra1"] = record.nModeExtra1;
    entry["ModeExtra2"] = record.nModeExtra2;
}

void readLayoutWindow(const Value& element, AV_CFG_DisplaySource& window)
{
    readSource(element["Source"], window);
    window.bWindowEnable = jsonread::truthy(element["Enable"]) ? 1 : 0;
}

void writeLayoutWindow(const AV_CFG_DisplaySource& window, Value& element)
{
    element["Enable"] = window.bWindowEnable != 0;
    writeSource(window, element["Source"]);
}

} // namespace

const MemberTable kRecordModeMembers = tableOf(recordMode);
const MemberTable kVideoOutAttrMembers = tableOf(videoOut);
const MemberTable kMonitorTourMembers = tableOf(monitorTour);
const MemberTable kMonitorCollectionMembers = tableOf(collection);
const MemberTable kMonitorFavoriteMembers = tableOf(favorite);
const MemberTable kChannelDisplaySourceMembers = tableOf(channelDisplaySource);
const MemberTable kRecordSourceMembers = tableOf(recordSource);

void InterfaceParamConvert(const AV_CFG_RecordMode* src, AV_CFG_RecordMode* dst)
{
    paramconvert::convertRecord(kRecordModeMembers, src, dst);
}
void InterfaceParamConvert(const AV_CFG_VideoOutAttr* src, AV_CFG_VideoOutAttr* dst)
{
    paramconvert::convertRecord(kVideoOutAttrMembers, src, dst);
}
void InterfaceParamConvert(const AV_CFG_MonitorTour* src, AV_CFG_MonitorTour* dst)
{
    paramconvert::convertRecord(kMonitorTourMembers, src, dst);
}
void InterfaceParamConvert(const AV_CFG_MonitorCollection* src, AV_CFG_MonitorCollection* dst)
{
    paramconvert::convertRecord(kMonitorCollectionMembers, src, dst);
}
void InterfaceParamConvert(const AV_CFG_MonitorFavorite* src, AV_CFG_MonitorFavorite* dst)
{
    paramconvert::convertRecord(kMonitorFavoriteMembers, src, dst);
}
void InterfaceParamConvert(const AV_CFG_ChannelDisplaySource* src, AV_CFG_ChannelDisplaySource* dst)
{
    paramconvert::convertRecord(kChannelDisplaySourceMembers, src, dst);
}
void InterfaceParamConvert(const AV_CFG_RecordSource* src, AV_CFG_RecordSource* dst)
{
    paramconvert::convertRecord(kRecordSourceMembers, src, dst);
}

int ParseVideoOut(const Value& entry, AV_CFG_VideoOutAttr& record)
{
    const Value& margin = entry["Margin"];
    if (margin.isArray() && margin.size() >= 4)
        for (int i = 0; i < 4; ++i) record.nMargin[i] = CfgAsInt(margin.subscript(i));
    const Value& color = entry["Color"];
    record.nBrightness = CfgAsInt(color["Brightness"]);
    record.nContrast = CfgAsInt(color["Contrast"]);
    record.nSaturation = CfgAsInt(color["Saturation"]);
    record.nHue = CfgAsInt(color["Hue"]);
    const Value& mode = entry["Mode"];
    record.nWidth = CfgAsInt(mode["Width"]);
    record.nHeight = CfgAsInt(mode["Height"]);
    record.nBPP = CfgAsInt(mode["BPP"]);
    record.nRefreshRate = CfgAsInt(mode["RefreshRate"]);
    record.nFormat = -1;
    const Value& format = mode["Format"];
    if (format.isString())
        for (int i = 0; i < 6; ++i)
            if (CheckedJson::TextOr(format) == kOutputFormats[i]) record.nFormat = i;
    record.bIQIMode = jsonread::truthy(entry["IQIMode"]) ? 1 : 0;
    const std::string scan = CheckedJson::StringOrBoolText(mode["ScanFormat"]);
    record.nScanFormat = scan == "INTERLACE" ? 1 : 0;
    return 1;
}

int PacketVideoOut(const AV_CFG_VideoOutAttr& record, Value& entry)
{
    for (int i = 0; i < 4; ++i) entry["Margin"].subscript(i) = record.nMargin[i];
    Value& color = entry["Color"];
    color["Brightness"] = record.nBrightness;
    color["Contrast"] = record.nContrast;
    color["Saturation"] = record.nSaturation;
    color["Hue"] = record.nHue;
    Value& mode = entry["Mode"];
    mode["Width"] = record.nWidth;
    mode["Height"] = record.nHeight;
    mode["BPP"] = record.nBPP;
    mode["Format"] = record.nFormat >= 1 && record.nFormat <= 5 ? kOutputFormats[record.nFormat] : "Auto";
    mode["RefreshRate"] = record.nRefreshRate;
    mode["ScanFormat"] = record.nScanFormat == 1 ? "INTERLACE" : "PROGRESSIVE";
    entry["IQIMode"] = record.bIQIMode != 0;
    return 1;
}

int ParseMonitorTour(const Value& entry, AV_CFG_MonitorTour& record)
{
    record.bEnable = jsonread::truthy(entry["Enable"]) ? 1 : 0;
    record.nInterval = CfgAsInt(entry["Interval"]);
    const Value& masks = entry["Mask"];
    record.nMaskNum = 0;
    if (masks.isObject()) {
        for (const std::string& name : masks.getMemberNames()) {
            if (record.nMaskNum >= 32) break;
            AV_CFG_MonitorTourMask& mask = record.stuMask[record.nMaskNum++];
            mask.nStructSize = sizeof mask;
            mask.emSplitMode = displaynames::splitModeOf(name);
            const Value& values = masks[name.c_str()];
            mask.nValueNum = values.isArray() ? static_cast<int>(std::min(values.size(), 64u)) : 0;
            for (int i = 0; i < mask.nValueNum; ++i) mask.nValues[i] = CfgAsInt(values.subscript(i));
        }
    }
    const Value& names = entry["Collections"];
    record.nCollectionNum = names.isArray() ? static_cast<int>(std::min(names.size(), 64u)) : 0;
    for (int i = 0; i < record.nCollectionNum; ++i) readText(names.subscript(i), record.szCollection[i]);
    return 1;
}

int PacketMonitorTour(const AV_CFG_MonitorTour& record, Value& entry)
{
    entry["Enable"] = record.bEnable != 0;
    entry["Interval"] = record.nInterval;
    for (int m = 0; m < boundedCount(record.nMaskNum, 32); ++m) {
        const AV_CFG_MonitorTourMask& mask = record.stuMask[m];
        const std::string name = displaynames::splitNameOf(mask.emSplitMode);
        if (name.empty()) continue;
        Value& values = entry["Mask"][name.c_str()];
        for (int i = 0; i < boundedCount(mask.nValueNum, 64); ++i) values.subscript(i) = mask.nValues[i];
    }
    for (int i = 0; i < boundedCount(record.nCollectionNum, 64); ++i)
        setText(entry["Collections"].subscript(i), record.szCollection[i]);
    return 1;
}

int ParseDisplaySource(const Value& windows, AV_CFG_ChannelDisplaySource& record)
{
    record.nWindowNum = readWindows(windows, record.stuSource, [](const Value& element, AV_CFG_DisplaySource& window) {
        readSource(element, window);
    });
    return 1;
}

int PacketDisplaySource(const AV_CFG_ChannelDisplaySource& record, Value& windows)
{
    writeWindows(record.stuSource, record.nWindowNum, windows, nullptr,
                 [](const AV_CFG_DisplaySource& window, Value& element) { writeSource(window, element); });
    return 1;
}

int ParseRecordSource(const Value& entry, AV_CFG_RecordSource& record)
{
    AV_CFG_DisplaySource source{};
    readSource(entry, source);
    record.bEnable = source.bEnable;
    memcpy(record.szDevice, source.szDevice, sizeof record.szDevice);
    record.nVideoChannel = source.nVideoChannel;
    record.nVideoStream = source.nVideoStream;
    record.nAudioChannel = source.nAudioChannel;
    record.nAudioStream = source.nAudioStream;
    return 1;
}

int PacketRecordSource(const AV_CFG_RecordSource& record, Value& entry)
{
    AV_CFG_DisplaySource source{};
    source.bEnable = record.bEnable;
    memcpy(source.szDevice, record.szDevice, sizeof source.szDevice);
    source.nVideoChannel = record.nVideoChannel;
    source.nVideoStream = record.nVideoStream;
    source.nAudioChannel = record.nAudioChannel;
    source.nAudioStream = record.nAudioStream;
    writeSource(source, entry);
    return 1;
}

int Media_RecordMode_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    AV_CFG_RecordMode work;
    return versionedlist::parse(json, out, outSize, retLen, kRecordModeMembers, {}, work,
                                resetRecord<AV_CFG_RecordMode>, [](const Value& entry, AV_CFG_RecordMode& record) {
                                    readRecordMode(entry, record);
                                    return true;
                                });
}

int Media_RecordMode_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    AV_CFG_RecordMode work;
    return versionedlist::pack(in, inSize, out, outSize, kRecordModeMembers, versionedlist::PackShape::ObjectWhenExact,
                               work, resetRecord<AV_CFG_RecordMode>, writeRecordMode);
}

int Media_VideoOut_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    versionedlist::ParseShape shape;
    shape.nullTableAccepted = false;
    shape.objectLength = sizeof(AV_CFG_VideoOutAttr);
    AV_CFG_VideoOutAttr work;
    return versionedlist::parse(json, out, outSize, retLen, kVideoOutAttrMembers, shape, work,
                                resetRecord<AV_CFG_VideoOutAttr>, [](const Value& entry, AV_CFG_VideoOutAttr& record) {
                                    return ParseVideoOut(entry, record) != 0;
                                });
}

int Media_VideoOut_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in) return 0;
    AV_CFG_VideoOutAttr work;
    return versionedlist::pack(in, inSize, out, outSize, kVideoOutAttrMembers, versionedlist::PackShape::ObjectWhenOne,
                               work, resetRecord<AV_CFG_VideoOutAttr>, PacketVideoOut);
}

int Media_MonitorTour_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    AV_CFG_MonitorTour work;
    return versionedlist::parse(json, out, outSize, retLen, kMonitorTourMembers, {}, work, resetTour,
                                [](const Value& entry, AV_CFG_MonitorTour& record) {
                                    return ParseMonitorTour(entry, record) != 0;
                                });
}

int Media_MonitorTour_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    // The first record is held against the output buffer, as the device
    // software always has; a record that large packs as "null".
    if (in && inSize >= sizeof(int32_t) && paramconvert::declaredSize(in) > outSize) inSize = 0;
    AV_CFG_MonitorTour work;
    return versionedlist::pack(in, inSize, out, outSize, kMonitorTourMembers, versionedlist::PackShape::ObjectWhenExact,
                               work, resetTour, PacketMonitorTour);
}

int Media_DisplaySource_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    const uint32_t stride = versionedlist::checkedStride(json, out, outSize);
    if (stride == 0) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& outputs = codecframe::table(root);
    unsigned char* records = static_cast<unsigned char*>(out);
    AV_CFG_ChannelDisplaySource work;
    unsigned int filled = 0;
    if (outputs.isNull()) {
        filled = 0;
    } else if (outputs.isArray() && outputs.size() > 0 && outputs.subscript(0).isArray()) {
        const unsigned int count = std::min(outSize / stride, outputs.size());
        for (unsigned int i = 0; i < count; ++i) {
            const Value& windows = outputs.subscript(static_cast<int>(i));
            if (!windows.isArray()) continue;
            resetDisplaySource(work);
            ParseDisplaySource(windows, work);
            versionedlist::store(kChannelDisplaySourceMembers, work, records + i * stride, stride);
        }
        filled = count * stride;
    } else if (outputs.isArray() && outputs.size() > 0 && outputs.subscript(0).isObject()) {
        resetDisplaySource(work);
        ParseDisplaySource(outputs, work);
        versionedlist::store(kChannelDisplaySourceMembers, work, records, stride);
        filled = stride;
    } else {
        return 0;
    }
    if (retLen) *retLen = filled;
    return 1;
}

int Media_DisplaySource_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!out || outSize == 0) return 0;
    Value root;
    const uint32_t size = in && inSize >= sizeof(int32_t) ? paramconvert::declaredSize(in) : 0;
    if (size != 0 && inSize >= size) {
        AV_CFG_ChannelDisplaySource work;
        resetDisplaySource(work);
        versionedlist::load(kChannelDisplaySourceMembers, static_cast<const unsigned char*>(in), size, work);
        PacketDisplaySource(work, root);
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Media_RecordSource_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    AV_CFG_RecordSource work;
    return versionedlist::parse(json, out, outSize, retLen, kRecordSourceMembers, {}, work,
                                resetRecord<AV_CFG_RecordSource>, [](const Value& entry, AV_CFG_RecordSource& record) {
                                    if (!entry.isObject()) return false;
                                    return ParseRecordSource(entry, record) != 0;
                                });
}

int Media_RecordSource_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!out || outSize == 0) return 0;
    Value root;
    const uint32_t size = in && inSize >= sizeof(int32_t) ? paramconvert::declaredSize(in) : 0;
    if (size != 0 && inSize >= size) {
        AV_CFG_RecordSource work;
        resetRecord(work);
        versionedlist::load(kRecordSourceMembers, static_cast<const unsigned char*>(in), size, work);
        PacketRecordSource(work, root);
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// ---- the collection tree ----

namespace {

// Depth first, in member order; a directory's record comes before its
// children's. Stops once `limit` records are held.
void walkNodes(const Value& parent, const std::string& path, int limit, std::vector<AV_CFG_MonitorFavorite>& nodes)
{
    for (const std::string& name : parent.getMemberNames()) {
        if (static_cast<int>(nodes.size()) >= limit) return;
        const Value& node = parent[name.c_str()];
        nodes.emplace_back();
        AV_CFG_MonitorFavorite& record = nodes.back();
        resetFavorite(record);
        record.bDir = CfgAsInt(node["Directory"]) != 0 ? 1 : 0;
        GetJsonString(Value(name), record.szName, sizeof record.szName, true);
        memcpy(record.szPath, path.c_str(), std::min(path.size(), sizeof record.szPath - 1));
        if (record.bDir) {
            std::string childPath = path;
            if (!childPath.empty() && childPath.back() != '.') childPath += '.';
            childPath += record.szName;
            Value children = node;
            children.removeMember("Directory");
            if (children.isObject()) walkNodes(children, childPath, limit, nodes);
            continue;
        }
        const Value& mode = node["Mode"];
        if (mode.isString()) record.emSplitMode = displaynames::splitModeOf(CheckedJson::TextOr(mode));
        const Value& windows = node["Windows"];
        Value firstWindows(DuzADE::Json::arrayValue);
        for (unsigned int i = 0; windows.isArray() && i < std::min(windows.size(), 64u); ++i)
            firstWindows.append(windows.subscript(static_cast<int>(i)));
        record.nWindowNum = readWindows(firstWindows, record.stuWindow, readLayoutWindow);
    }
}

} // namespace

Value& GetNodeByPath(Value& root, const char* path)
{
    if (!path || path[0] == 0 || strcmp(path, ".") == 0) return root;
    CStrParse words;
    words.setSpliter(".");
    if (!words.Parse(path)) return root;
    Value* node = &root;
    for (size_t i = 0; i < words.Size(); ++i) {
        const std::string word = ConvertAnsiToUtf8(words.getWord(static_cast<int>(i)));
        if (!word.empty()) node = &(*node)[word.c_str()];
    }
    return *node;
}

int Media_MonitorCollection_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (versionedlist::checkedStride(json, out, outSize) == 0) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    AV_CFG_MonitorCollection* caller = static_cast<AV_CFG_MonitorCollection*>(out);
    const uint32_t callerSize = paramconvert::declaredSize(caller);
    AV_CFG_MonitorCollection local{};
    local.nStructSize = sizeof local;
    versionedlist::load(kMonitorCollectionMembers, static_cast<const unsigned char*>(out), callerSize, local);
    const Value& tree = codecframe::table(root);
    local.nRetCount = 0;
    if (tree.isNull()) {
        versionedlist::store(kMonitorCollectionMembers, local, static_cast<unsigned char*>(out), callerSize);
        if (retLen) *retLen = 0;
        return 1;
    }
    std::vector<AV_CFG_MonitorFavorite> nodes;
    if (tree.isObject() && local.nMaxCount > 0) walkNodes(tree, std::string(), local.nMaxCount, nodes);
    local.nRetCount = std::min(static_cast<int>(nodes.size()), std::max(local.nMaxCount, 0));
    // The nodes are complete records; a caller record of another size is
    // not ours to fill and is left alone.
    for (int i = 0; local.pstuFavorite && i < local.nRetCount; ++i) {
        AV_CFG_MonitorFavorite* target = local.pstuFavorite + i;
        if (paramconvert::declaredSize(target) == sizeof(AV_CFG_MonitorFavorite)) memcpy(target, &nodes[i], sizeof *target);
    }
    versionedlist::store(kMonitorCollectionMembers, local, static_cast<unsigned char*>(out), callerSize);
    if (callerSize >= sizeof local) caller->nStructSize = sizeof local;
    if (retLen) *retLen = sizeof local;
    return 1;
}

int Media_MonitorCollection_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    // The record's own size must lie within the caller's.
    const uint32_t size = in ? paramconvert::declaredSizeWithin(in, inSize) : 0;
    if (!out || outSize == 0 || size == 0 || size < paramconvert::declaredSize(in)) return 0;
    Value root;
    {
        AV_CFG_MonitorCollection local{};
        local.nStructSize = sizeof local;
        versionedlist::load(kMonitorCollectionMembers, static_cast<const unsigned char*>(in), size, local);
        const unsigned char* nodes = reinterpret_cast<const unsigned char*>(local.pstuFavorite);
        const uint32_t stride = nodes ? paramconvert::declaredSize(nodes) : 0;
        AV_CFG_MonitorFavorite node;
        for (int i = 0; stride != 0 && i < local.nMaxCount; ++i) {
            resetFavorite(node);
            versionedlist::load(kMonitorFavoriteMembers, nodes + static_cast<size_t>(i) * stride, stride, node);
            Value& parent = GetNodeByPath(root, node.szPath);
            Value& target = parent[ConvertAnsiToUtf8(std::string(node.szName, strnlen(node.szName, sizeof node.szName))).c_str()];
            if (node.bDir) {
                target["Directory"] = true;
                continue;
            }
            const std::string mode = displaynames::splitNameOf(node.emSplitMode);
            if (mode.empty()) continue;
            target["Mode"] = mode;
            writeWindows(node.stuWindow, node.nWindowNum, target, "Windows", writeLayoutWindow);
        }
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}
