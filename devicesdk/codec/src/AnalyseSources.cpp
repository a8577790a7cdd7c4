/*
 * Converts the video analysis source, rain brush, snapshot source and remote device status
 * settings between JSON and fixed C records. The parsers mostly zero the caller's buffer through
 * enter() and then write into it directly; the analysis source parser works in a separate record
 * because the caller's buffer carries input that must survive. The packers copy members into a
 * JSON root and end in finishPack. Members absent from the JSON generally keep the zero they
 * started with.
 */
#include "codec/AnalyseSources.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "BoundedText.h"
#include "Platform/StringFunctions.h"
#include "Utils/PasswordUtils.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"
#include "ReplyFields.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using namespace replyfields;

namespace {

// The position is the stream number, so 1 is "Main" and 5 is "Object". The packer's bound of 6
// must follow the length of this table.
const char* const kStreams[] = {"Snapshot", "Main", "Extra1", "Extra2", "Extra3", "Object"};
const char* const kSources[] = {"RealStream", "FileStream"};
// "Record" sits at 1 and "Picture" at 2, because the packer indexes the table with the enum's
// value; the order has to follow the enum.
const char* const kFileStreams[] = {"", "Record", "Picture"};

// A parser's entry check and its zeroed buffer.
bool enter(const char* json, void* out, unsigned int outSize, size_t minimum)
{
    // The size is tested before the clearing, so a buffer that is too small is left untouched.
    // After success the whole outSize is zero, including bytes past the record.
    if (!json || !out || outSize < minimum) return false;
    memset(out, 0, outSize);
    return true;
}

} // namespace

int VideoAnalyse_Source_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(CFG_ANALYSESOURCE_INFO)) return 0;
    std::unique_ptr<CFG_ANALYSESOURCE_INFO> work(new (std::nothrow) CFG_ANALYSESOURCE_INFO());
    if (!work) return 0;
    // The remote-device reader fills the caller's video-input list.
    const CFG_ANALYSESOURCE_INFO& caller = *static_cast<const CFG_ANALYSESOURCE_INFO*>(out);
    // The list pointer and its capacity are input from the caller. Without these two copies the
    // final memcpy would replace them with zeros, and the reader would have no list to fill.
    work->stuDeviceInfo.pVideoInputs = caller.stuDeviceInfo.pVideoInputs;
    work->stuDeviceInfo.nMaxVideoInputs = caller.stuDeviceInfo.nMaxVideoInputs;
    Value root;
    // A text that cannot be read returns before the final copy, so the caller's record stays as it
    // was.
    if (!readJson(json, root)) return 0;
    const Value& table = codecframe::table(root);
    if (given(table["Enable"])) work->bEnable = jsonread::truthy(table["Enable"]);
    if (given(table["Channel"])) work->nChannelID = CheckedJson::IntOr(table["Channel"]);
    if (given(table["Stream"])) work->nStreamType = wordIgnoringCase(kStreams, table["Stream"]);
    if (given(table["Device"])) GetJsonString(table["Device"], work->szRemoteDevice, sizeof work->szRemoteDevice, true);
    if (given(table["DeviceInfo"])) {
        // The flag records that device details were present; the packer writes "DeviceInfo" only
        // when it is set.
        work->abDeviceInfo = 1;
        ParseRemoteDevice(table["DeviceInfo"], work->stuDeviceInfo);
    }
    if (given(table["SourceType"])) work->emSourceType = wordIgnoringCase(kSources, table["SourceType"]);
    const Value& file = table["FileStreamInfo"];
    if (given(file["FilePath"])) parseJsonNodeToStr(file["FilePath"], work->szFilePath, sizeof work->szFilePath);
    if (given(file["FileStreamType"])) work->emFileStreamType = wordIgnoringCase(kFileStreams, file["FileStreamType"], 1);
    if (retLen) *retLen = sizeof(CFG_ANALYSESOURCE_INFO);
    memcpy(out, work.get(), sizeof(CFG_ANALYSESOURCE_INFO));
    return 1;
}

int VideoAnalyse_Source_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(CFG_ANALYSESOURCE_INFO)) return 0;
    const CFG_ANALYSESOURCE_INFO& info = *static_cast<const CFG_ANALYSESOURCE_INFO*>(in);
    Value root;
    root["Enable"] = info.bEnable;
    root["Channel"] = info.nChannelID;
    // A stream number outside the table leaves "Stream" out, and the packing goes on.
    if (info.nStreamType >= 0 && info.nStreamType < 6) root["Stream"] = kStreams[info.nStreamType];
    setText(root["Device"], info.szRemoteDevice);
    if (info.abDeviceInfo) PacketRemoteDevice(info.stuDeviceInfo, root["DeviceInfo"]);
    // File details go out only for a file source. A source type that is neither of the two writes
    // no "SourceType" at all.
    if (info.emSourceType == EM_ANALYSE_SOURCE_FILESTREAM) {
        root["SourceType"] = kSources[1];
        setText(root["FileStreamInfo"]["FilePath"], info.szFilePath);
        // The test also guards the table index in the next line: any other value leaves the file
        // stream type out.
        if (info.emFileStreamType == EM_FILE_STREAM_RECORD || info.emFileStreamType == EM_FILE_STREAM_PICTURE)
            root["FileStreamInfo"]["FileStreamType"] = kFileStreams[info.emFileStreamType];
    } else if (info.emSourceType == EM_ANALYSE_SOURCE_REALSTREAM) {
        root["SourceType"] = kSources[0];
    }
    return finishPack(root, out, outSize);
}

int VideoAnalyse_RainBrush_Parse(const char* json, void* out, unsigned int outSize, unsigned int*)
{
    if (!enter(json, out, outSize, sizeof(CFG_RAINBRUSH_INFO))) return 0;
    CFG_RAINBRUSH_INFO& info = *static_cast<CFG_RAINBRUSH_INFO*>(out);
    Value root;
    if (!readJson(json, root)) return 0;
    const Value& table = codecframe::table(root);
    if (given(table["Enable"])) info.bEnable = jsonread::truthy(table["Enable"]);
    // The field is one byte, so a larger number keeps its low eight bits: 300 is stored as 44.
    if (given(table["SpeedRate"])) info.bSpeedRate = static_cast<uint8_t>(CheckedJson::UIntOr(table["SpeedRate"]));
    const Value& days = table["TimeSchedule"];
    // The schedule holds 7 days of 6 sections. Longer lists are cut, and shorter ones leave the
    // remaining sections zeroed.
    const Value::ArrayIndex dayCount = days.isArray() ? std::min<Value::ArrayIndex>(days.size(), 7) : 0;
    for (Value::ArrayIndex d = 0; d < dayCount; ++d) {
        const Value& day = days[d];
        const Value::ArrayIndex sections = day.isArray() ? std::min<Value::ArrayIndex>(day.size(), 6) : 0;
        // A section that is not a string is passed over without shifting later ones, so its place
        // in the day stays zeroed.
        for (Value::ArrayIndex s = 0; s < sections; ++s)
            if (day[s].isString()) getTimeScheduleFromStr(info.stuTimeSchedule[d][s], CheckedJson::TextPtr(day[s]));
    }
    return 1;
}

int VideoAnalyse_RainBrush_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(CFG_RAINBRUSH_INFO)) return 0;
    const CFG_RAINBRUSH_INFO& info = *static_cast<const CFG_RAINBRUSH_INFO*>(in);
    Value root;
    root["Enable"] = info.bEnable;
    root["SpeedRate"] = static_cast<int>(info.bSpeedRate);
    // The two-dimensional schedule is handed over as a pointer to its first section plus its
    // dimensions, so 7 and 6 must match the array's declaration.
    SetJsonTimeSchedule(root["TimeSchedule"], &info.stuTimeSchedule[0][0], 7, 6);
    return finishPack(root, out, outSize);
}

int VideoAnalyse_Device_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int*)
{
    if (!enter(json, out, outSize, sizeof(CFG_ANALYSEDEVICE_CHANNELS_INFO))) return 0;
    CFG_ANALYSEDEVICE_CHANNELS_INFO& info = *static_cast<CFG_ANALYSEDEVICE_CHANNELS_INFO*>(out);
    Value root;
    if (!readJson(json, root)) return 0;
    const Value& result = root["result"];
    // A numeric "result" serves as the count, while a boolean one is ignored by the type test.
    // "channels" is read afterwards and wins: a result of 4 with channels of 8 gives 8.
    if (result.type() == ::Json::intValue || result.type() == ::Json::uintValue) info.nCount = CheckedJson::IntOr(result);
    const Value& channels = root["params"]["channels"];
    if (given(channels)) info.nCount = CheckedJson::IntOr(channels);
    return 1;
}

int VideoAnalyse_SnapSource_Parse(const char* json, void* out, unsigned int outSize, unsigned int*)
{
    if (!enter(json, out, outSize, sizeof(CFG_SNAPSOURCE_INFO))) return 0;
    CFG_SNAPSOURCE_INFO& info = *static_cast<CFG_SNAPSOURCE_INFO*>(out);
    Value root;
    if (!readJson(json, root)) return 0;
    const Value& table = codecframe::table(root);
    // A reply without a table is a success with a count of 0, which the zeroed buffer already
    // holds.
    if (!given(table)) return 1;
    // One record, whatever the table holds; an array reads as no members.
    info.nCount = 1;
    CFG_SNAPSOURCE_CHANNEL_INFO& source = info.stuSnapSource[0];
    if (given(table["Enable"])) source.bEnable = jsonread::truthy(table["Enable"]);
    if (given(table["Device"])) GetJsonString(table["Device"], source.szDeviceID, sizeof source.szDeviceID, false);
    if (given(table["Channel"])) source.nChannel = CheckedJson::IntOr(table["Channel"]);
    if (given(table["LinkVideoChannel"])) source.nLinkVideoChannel = CheckedJson::IntOr(table["LinkVideoChannel"]);
    return 1;
}

int VideoAnalyse_SnapSource_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(CFG_SNAPSOURCE_INFO)) return 0;
    const CFG_SNAPSOURCE_INFO& info = *static_cast<const CFG_SNAPSOURCE_INFO*>(in);
    // Clearing comes before the count is judged, so a refused count leaves an empty text rather
    // than old contents.
    memset(out, 0, outSize);
    // The unsigned form lets one comparison catch both ends: -1 becomes 4294967295 and is refused
    // along with 257.
    const unsigned int count = static_cast<unsigned int>(info.nCount);
    if (count > 256) return 0;
    const auto write = [](const CFG_SNAPSOURCE_CHANNEL_INFO& source, Value& target) {
        target["Enable"] = source.bEnable;
        setText(target["Device"], source.szDeviceID, false);
        target["Channel"] = source.nChannel;
        target["LinkVideoChannel"] = source.nLinkVideoChannel;
    };
    Value root;
    // A single record is written as a bare object, the form the parser above reads; two or more
    // become an array. A count of 0 adds nothing to the root.
    if (count == 1) {
        write(info.stuSnapSource[0], root);
    } else {
        for (unsigned int i = 0; count > 1 && i < count; ++i) write(info.stuSnapSource[i], root.subscript(static_cast<int>(i)));
    }
    return finishPack(root, out, outSize);
}

int VideoAnalyse_RemoteDeviceStatus_Parse(const char* json, void* out, unsigned int outSize, unsigned int*)
{
    if (!enter(json, out, outSize, sizeof(CFG_REMOTEDEVICE_STATUS_INFO))) return 0;
    CFG_REMOTEDEVICE_STATUS_INFO& info = *static_cast<CFG_REMOTEDEVICE_STATUS_INFO*>(out);
    Value root;
    if (!readJson(json, root)) return 0;
    // A reply without "result" carries nothing to read.
    if (!CheckedJson::Has(root, "result")) return 1;
    // Only a result that is given and not truthy refuses the reply; other replies go on to the
    // status list.
    if (given(root["result"]) && !jsonread::truthy(root["result"])) return 0;
    const Value& statuses = root["params"]["status"];
    if (!given(statuses)) return 1;
    info.nCount = statuses.isArray() ? static_cast<int>(std::min<Value::ArrayIndex>(statuses.size(), 256)) : 0;
    for (int i = 0; i < info.nCount; ++i) {
        const Value& status = statuses.subscript(i);
        // An entry lacking either member fails the whole reply. The count and the earlier entries
        // are already in the buffer by then, so the caller must check the return value before
        // reading them.
        if (!given(status["Online"])) return 0;
        info.stuStatus[i].bOnline = jsonread::truthy(status["Online"]);
        if (!given(status["Device"])) return 0;
        GetJsonString(status["Device"], info.stuStatus[i].szDeviceID, sizeof info.stuStatus[i].szDeviceID, false);
    }
    return 1;
}
