#include "codec/WallCollections.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BoundedText.h"
#include "DisplayNames.h"
#include "FixedForm.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonShapes.h"

using DuzADE::Json::Value;
using boundedtext::readText;
using boundedtext::keyText;

namespace {

std::vector<std::string> memberNames(const Value& value)
{
    return value.isObject() ? value.getMemberNames() : std::vector<std::string>();
}

int smallerCount(int capacity, size_t available)
{
    return std::max(0, std::min(capacity, static_cast<int>(std::min<size_t>(available, 1u << 30))));
}

void readWindow(const Value& entry, tagCFG_SPLIT_WINDOW& window)
{
    window.bEnable = CfgAsInt(entry["Enable"]);
    window.nWindowID = CfgAsInt(entry["WindowID"]);
    readText(entry["ControlID"], window.szControlID);
    const Value& position = entry["FreePosition"];
    window.bDirectable = CfgAsInt(position["Directable"]);
    window.nZOrder = CfgAsInt(position["Zorder"]);
    JsonRect::parse(position["Rect"], window.stuRect);
    ParseWindowSource(entry["Source"], window.stuSource);
}

void writeWindow(const tagCFG_SPLIT_WINDOW& window, Value& entry)
{
    entry["Enable"] = window.bEnable != 0;
    entry["WindowID"] = window.nWindowID;
    setText(entry["ControlID"], window.szControlID);
    Value& position = entry["FreePosition"];
    position["Directable"] = window.bDirectable != 0;
    position["Zorder"] = window.nZOrder;
    JsonRect::pack(position["Rect"], window.stuRect);
    if (window.bEnable) PacketWindowSource(window.stuSource, entry["Source"]);
}

template <class Record>
int fixedParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen, void (*read)(const Value&, Record&))
{
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const long filled = fixedform::fill<Record>(codecframe::table(root), out, outSize, read);
    if (retLen) *retLen = filled > 0 ? static_cast<unsigned int>(filled) : 0;
    return 1;
}

// One record packs to an object; more than one, also a part of one more,
// to an array of the whole ones.
template <class Record>
int fixedPack(const void* in, unsigned int inSize, char* json, unsigned int outSize,
              void (*write)(const Record&, Value&))
{
    if (!json || outSize == 0) return 0;
    Value root;
    if (in) fixedform::pack<Record>(in, inSize, sizeof(Record) + 1, root, write);
    return codecframe::copyText(root, json, outSize) ? 1 : 0;
}

void readBoundary(const Value& entry, tagCFG_VIDEO_IN_BOUNDARY& boundary)
{
    boundary.nLeft = CfgAsInt(entry["Left"]);
    boundary.nUp = CfgAsInt(entry["Up"]);
    boundary.nRight = CfgAsInt(entry["Right"]);
    boundary.nBottom = CfgAsInt(entry["Bottom"]);
}

void writeBoundary(const tagCFG_VIDEO_IN_BOUNDARY& boundary, Value& entry)
{
    entry["Left"] = boundary.nLeft;
    entry["Up"] = boundary.nUp;
    entry["Right"] = boundary.nRight;
    entry["Bottom"] = boundary.nBottom;
}

void readTitle(const Value& entry, tagCFG_VIDEO_OUT_TITLE& title)
{
    readText(entry["Name"], title.szName);
}

void writeTitle(const tagCFG_VIDEO_OUT_TITLE& title, Value& entry)
{
    setText(entry["Name"], title.szName);
}

void readTour(const Value& entry, tagCFG_MONITORWALL_COLLECTION_TOUR_INFO& tour)
{
    MonitorWallCollectionTourParse(entry, tour);
}

void writeTour(const tagCFG_MONITORWALL_COLLECTION_TOUR_INFO& tour, Value& entry)
{
    MonitorWallCollectionTourPacket(entry, tour);
}

} // namespace

int ParseWindowSource(const Value& source, tagCFG_DISPLAY_SOURCE& out)
{
    out.bEnable = CfgAsInt(source["Enable"]);
    readText(source["Device"], out.szDevice);
    readText(source["ControlID"], out.szControlID);
    out.nVideoChannel = CfgAsInt(source["VideoChannel"]);
    displaynames::readStreamType(source["VideoStream"], out.nVideoStream);
    out.nAudioChannel = CfgAsInt(source["AudioChannel"]);
    displaynames::readStreamType(source["AudioStream"], out.nAudioStream);
    out.bDeviceInfoValid = CheckedJson::Has(source, "DeviceInfo") ? 1 : 0;
    if (out.bDeviceInfoValid) ParseRemoteDevice(source["DeviceInfo"], out.stuDeviceInfo);
    return 1;
}

int PacketWindowSource(const tagCFG_DISPLAY_SOURCE& in, Value& source)
{
    source["Enable"] = in.bEnable != 0;
    setText(source["Device"], in.szDevice);
    setText(source["ControlID"], in.szControlID);
    source["VideoChannel"] = in.nVideoChannel;
    source["VideoStream"] = displaynames::streamNameOf(in.nVideoStream);
    source["AudioChannel"] = in.nAudioChannel;
    source["AudioStream"] = displaynames::streamNameOf(in.nAudioStream);
    if (in.bDeviceInfoValid) PacketRemoteDevice(in.stuDeviceInfo, source["DeviceInfo"]);
    return 1;
}

int ParseBlockCollection(const Value& scene, tagCFG_BLOCK_COLLECTION& block)
{
    readText(scene["ControlID"], block.szControlID);
    block.emSplitMode = displaynames::splitModeOf(CheckedJson::StringOrBoolText(scene["Mode"]));
    const Value& windows = scene["Windows"];
    block.nRetWindows = smallerCount(block.nMaxWindows, windows.isArray() ? windows.size() : 0);
    for (int w = 0; block.pstuWindows && w < block.nRetWindows; ++w) readWindow(windows.subscript(w), block.pstuWindows[w]);
    return 1;
}

int PacketBlockCollection(const tagCFG_BLOCK_COLLECTION& block, Value& scene)
{
    setText(scene["ControlID"], block.szControlID);
    scene["Mode"] = displaynames::splitNameOf(block.emSplitMode);
    for (int w = 0; block.pstuWindows && w < block.nMaxWindows; ++w)
        writeWindow(block.pstuWindows[w], scene["Windows"].subscript(w));
    return 1;
}

int ParseMonitorWallCollection(const Value& list, tagCFG_MONITORWALL_COLLECTION_LIST& out)
{
    if (!out.pstuCollections || out.nMaxCollections < 1) return 0;
    const auto names = memberNames(list);
    out.nRetCollections = smallerCount(out.nMaxCollections, names.size());
    for (int c = 0; c < out.nRetCollections; ++c) {
        const Value& entry = list[names[c].c_str()];
        tagCFG_MONITORWALL_COLLECTION& collection = out.pstuCollections[c];
        readText(Value(names[c]), collection.szName);
        readText(entry["ControlID"], collection.szControlID);
        const Value& blocks = entry["Blocks"];
        const auto blockNames = memberNames(blocks);
        collection.nRetBlockCollections = smallerCount(collection.nMaxBlockCollections, blockNames.size());
        for (int b = 0; collection.pstuBlockCollections && b < collection.nRetBlockCollections; ++b) {
            const Value& scene = blocks[blockNames[b].c_str()]["CompositeScene"];
            if (scene.isNull()) continue;
            tagCFG_BLOCK_COLLECTION& block = collection.pstuBlockCollections[b];
            readText(Value(blockNames[b]), block.szName);
            ParseBlockCollection(scene, block);
        }
        ParseMonitorWall(entry["MonitorWall"], collection.stuMonitorWall);
    }
    return 1;
}

int PacketMonitorWallCollection(const tagCFG_MONITORWALL_COLLECTION_LIST& in, Value& list)
{
    if (!in.pstuCollections || in.nMaxCollections < 1) return 0;
    for (int c = 0; c < in.nMaxCollections; ++c) {
        const tagCFG_MONITORWALL_COLLECTION& collection = in.pstuCollections[c];
        Value& entry = list[keyText(collection.szName).c_str()];
        setText(entry["ControlID"], collection.szControlID);
        PacketMonitorWall(collection.stuMonitorWall, entry["MonitorWall"]);
        Value& blocks = entry["Blocks"];
        blocks = Value();
        for (int b = 0; collection.pstuBlockCollections && b < collection.nMaxBlockCollections; ++b) {
            const tagCFG_BLOCK_COLLECTION& block = collection.pstuBlockCollections[b];
            PacketBlockCollection(block, blocks[keyText(block.szName).c_str()]["CompositeScene"]);
        }
    }
    return 1;
}

int MonitorWallCollectionTourParse(const Value& tour, tagCFG_MONITORWALL_COLLECTION_TOUR_INFO& out)
{
    out.nInterval = CfgAsInt(tour["Interval"]);
    const Value& group = tour["Group"];
    out.nCollectionCount = group.isArray() ? static_cast<int>(std::min(group.size(), 64u)) : 0;
    for (int k = 0; k < out.nCollectionCount; ++k) readText(group.subscript(k), out.szCollectionGroup[k]);
    return 1;
}

int MonitorWallCollectionTourPacket(Value& tour, const tagCFG_MONITORWALL_COLLECTION_TOUR_INFO& in)
{
    Value& group = tour["Group"];
    group = Value();
    const unsigned int count = std::min(static_cast<unsigned int>(in.nCollectionCount), 64u);
    for (unsigned int k = 0; k < count; ++k) setText(group.subscript(static_cast<int>(k)), in.szCollectionGroup[k]);
    tour["Interval"] = in.nInterval;
    return 1;
}

int MonitorWallCollectionParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || json[0] == 0 || outSize < sizeof(tagCFG_MONITORWALL_COLLECTION_LIST)) return 0;
    if (retLen) *retLen = 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& lists = codecframe::table(root);
    if (!lists.isArray()) return 1;
    auto* records = static_cast<tagCFG_MONITORWALL_COLLECTION_LIST*>(out);
    const unsigned int count = std::min<unsigned int>(outSize / sizeof *records, lists.size());
    for (unsigned int i = 0; i < count; ++i) ParseMonitorWallCollection(lists.subscript(static_cast<int>(i)), records[i]);
    if (retLen) *retLen = count * sizeof *records;
    return 1;
}

int MonitorWallCollectionPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!json || outSize == 0) return 0;
    Value root;
    const auto* lists = static_cast<const tagCFG_MONITORWALL_COLLECTION_LIST*>(in);
    for (unsigned int i = 0; lists && i < inSize / sizeof *lists; ++i)
        PacketMonitorWallCollection(lists[i], root.subscript(static_cast<int>(i)));
    return codecframe::copyText(root, json, outSize) ? 1 : 0;
}

int MonitorWallCollectionTourParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || json[0] == 0 || outSize < sizeof(tagCFG_MONITORWALL_COLLECTION_TOUR_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& table = codecframe::table(root);
    if (table.isNull()) {
        if (retLen) *retLen = 0;
        return 1;
    }
    const long filled = fixedform::fill<tagCFG_MONITORWALL_COLLECTION_TOUR_INFO>(table, out, outSize, readTour);
    if (filled < 0) return 0;
    if (retLen) *retLen = static_cast<unsigned int>(filled);
    return 1;
}

int MonitorWallCollectionTourPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return fixedPack<tagCFG_MONITORWALL_COLLECTION_TOUR_INFO>(in, inSize, json, outSize, writeTour);
}

int VideoInBoundaryParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || json[0] == 0 || outSize < sizeof(tagCFG_VIDEO_IN_BOUNDARY)) return 0;
    if (retLen) *retLen = 0;
    memset(out, 0, outSize);
    return fixedParse<tagCFG_VIDEO_IN_BOUNDARY>(json, out, outSize, retLen, readBoundary);
}

int VideoInBoundaryPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return fixedPack<tagCFG_VIDEO_IN_BOUNDARY>(in, inSize, json, outSize, writeBoundary);
}

int VideoOutTitleParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || json[0] == 0 || outSize < sizeof(tagCFG_VIDEO_OUT_TITLE)) return 0;
    return fixedParse<tagCFG_VIDEO_OUT_TITLE>(json, out, outSize, retLen, readTitle);
}

int VideoOutTitlePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return fixedPack<tagCFG_VIDEO_OUT_TITLE>(in, inSize, json, outSize, writeTitle);
}
