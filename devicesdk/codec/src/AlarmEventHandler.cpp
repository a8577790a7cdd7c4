#include "codec/AlarmEventHandler.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "BoundedText.h"
#include "ConfigText.h"
#include "ListCounts.h"
#include "Platform/StringFunctions.h"
#include "MonitorTourJson.h"
#include "PtzLinkJson.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;
using Handle = tagCFG_ALARM_MSG_HANDLE;
using configtext::present;
using listcounts::boundedCount;

namespace {

const int kMaxChannel = 512;
const char* const kAccessOperations[] = {"Auto", "Open", "Close", "OpenAlways", "CloseAlways"};

// How a scalar member is read and written. Enables travel as booleans; a
// few of them are integers on our side and count as set only when 1.
enum class Read { Bool, Int, Never };
enum class Write { NonZero, IsOne, Integer };
struct Scalar {
    const char* name;
    uint8_t Handle::*flag;
    int Handle::*field;
    Read read;
    Write write;
    bool flagAlways; // the flag is set whether or not the member came
};
const Scalar kScalars[] = {
    {"RecordEnable", &Handle::abRecordEnable, &Handle::bRecordEnable, Read::Bool, Write::NonZero, true},
    {"RecordLatch", &Handle::abRecordLatch, &Handle::nRecordLatch, Read::Int, Write::Integer, false},
    {"AlarmOutEnable", &Handle::abAlarmOutEn, &Handle::bAlarmOutEn, Read::Bool, Write::NonZero, true},
    {"AlarmOutLatch", &Handle::abAlarmOutLatch, &Handle::nAlarmOutLatch, Read::Int, Write::Integer, false},
    {"TourEnable", &Handle::abTourEnable, &Handle::bTourEnable, Read::Bool, Write::IsOne, false},
    {"ExAlarmOutEnable", &Handle::abExAlarmOutEn, &Handle::bExAlarmOutEn, Read::Bool, Write::NonZero, false},
    {"PtzLinkEnable", &Handle::abPtzLinkEn, &Handle::bPtzLinkEn, Read::Bool, Write::NonZero, false},
    {"SnapshotEnable", &Handle::abSnapshotEn, &Handle::bSnapshotEn, Read::Bool, Write::NonZero, false},
    {"MatrixEnable", &Handle::abMatrixEnable, &Handle::bMatrixEnable, Read::Int, Write::IsOne, false},
    {"SnapshotTimes", &Handle::abSnapshotTimes, &Handle::nSnapshotTimes, Read::Int, Write::Integer, false},
    {"SnapshotPeriod", &Handle::abSnapshotPeriod, &Handle::nSnapshotPeriod, Read::Int, Write::Integer, false},
    {"SnapshotTitleEnable", &Handle::abSnapshotTitleEn, &Handle::bSnapshotTitleEn, Read::Bool, Write::NonZero, false},
    {"MailEnable", &Handle::abMailEnable, &Handle::bMailEnable, Read::Bool, Write::NonZero, false},
    {"TipEnable", &Handle::abTipEnable, &Handle::bTipEnable, Read::Bool, Write::NonZero, false},
    {"MessageEnable", &Handle::abMessageEnable, &Handle::bMessageEnable, Read::Bool, Write::NonZero, false},
    {"BeepEnable", &Handle::abBeepEnable, &Handle::bBeepEnable, Read::Bool, Write::NonZero, false},
    {"VoiceEnable", &Handle::abVoiceEnable, &Handle::bVoiceEnable, Read::Bool, Write::NonZero, false},
    {"LogEnable", &Handle::abLogEnable, &Handle::bLogEnable, Read::Bool, Write::NonZero, false},
    {"MMSEnable", &Handle::abMMSEnable, &Handle::bMMSEnable, Read::Bool, Write::NonZero, false},
    {"MessageToNetEnable", &Handle::abMessageToNetEn, &Handle::bMessageToNetEn, Read::Int, Write::IsOne, false},
    {"Dejitter", &Handle::abEventLatch, &Handle::nEventLatch, Read::Int, Write::Integer, false},
    {"Delay", &Handle::abDelay, &Handle::nDelayTime, Read::Int, Write::Integer, false},
    {"VideoTitleEnable", &Handle::abVideoTitleEn, &Handle::bVideoTitleEn, Read::Bool, Write::NonZero, false},
    {"FlashEnable", &Handle::abFlashEn, &Handle::bFlashEnable, Read::Bool, Write::IsOne, false},
    {"FlashLatch", &Handle::abFlashLatch, &Handle::nFlashLatch, Read::Int, Write::Integer, false},
    {"AlarmBellEnable", &Handle::abAlarmBellEn, &Handle::bAlarmBellEn, Read::Bool, Write::NonZero, false},
    {"AlarmBellLatch", &Handle::abAlarmBellLatch, &Handle::nAlarmBellLatch, Read::Int, Write::Integer, false},
    {"AccessControlEnable", &Handle::abAccessControlEn, &Handle::bAccessControlEn, Read::Bool, Write::NonZero, false},
    {"OnVideoMessageEn", &Handle::abVideoMessageEn, &Handle::bVideoMessageEn, Read::Never, Write::IsOne, false},
};

// Channel masks. Some are taken from any present member (a non-array gives
// no channels); an empty mask is left out or written as null.
struct Mask {
    const char* name;
    uint8_t Handle::*flag;
    uint32_t (Handle::*words)[16];
    bool arrayOnly;
    bool emptyAsNull;
};
const Mask kHandlerMasks[] = {
    {"RecordChannels", &Handle::abRecordMask, &Handle::dwRecordMask, true, false},
    {"AlarmOutChannels", &Handle::abAlarmOutMask, &Handle::dwAlarmOutMask, true, true},
    {"ExAlarmOutChannels", &Handle::abExAlarmOutMask, &Handle::dwExAlarmOutMask, true, true},
    {"TourChannels", &Handle::abTourMask, &Handle::dwTourMask, false, false},
    {"SnapshotChannels", &Handle::abSnapshot, &Handle::dwSnapshot, true, false},
    {"MatrixChannels", &Handle::abMatrixMask, &Handle::dwMatrixMask, false, false},
};

void readMask(const Value& list, uint32_t* words)
{
    if (!list.isArray()) return;
    const int count = std::min(static_cast<int>(list.size()), kMaxChannel);
    for (int i = 0; i < count; ++i) {
        const int channel = CfgAsInt(list.subscript(i));
        if (channel >= 0 && channel < kMaxChannel) words[channel / 32] |= 1u << (channel % 32);
    }
}

void writeMask(Value& target, const Mask& mask, const uint32_t* words)
{
    Value list(::Json::arrayValue);
    for (unsigned int c = 0; c < kMaxChannel; ++c)
        if (words[c / 32] & (1u << (c % 32))) list.append(c);
    if (list.size() != 0)
        target[mask.name] = list;
    else if (mask.emptyAsNull)
        target[mask.name] = Value();
}

void readTextField(const Value& value, char* field, int size)
{
    GetJsonString(value, field, size, true);
}

// An exact-case word of at most `length` bytes; its index, or -1.
int exactWord(const Value& value, int length, const char* const* words, int wordCount)
{
    char text[32] = {};
    GetJsonString(value, text, std::min(length + 1, static_cast<int>(sizeof text)), true);
    for (int i = 0; i < wordCount; ++i)
        if (std::strcmp(text, words[i]) == 0) return i;
    return -1;
}

void readPtzLinks(const Value& list, Handle& handle)
{
    handle.nPtzLinkExNum = std::min(static_cast<int>(list.size()), 256);
    for (int i = 0; i < handle.nPtzLinkExNum; ++i) ptzlink::parse(list.subscript(i), handle.stuPtzLinkEx[i]);
}

void readTitles(const Value& list, CFG_EVENT_HANDLER_TITLE* titles, int& count)
{
    count = std::min(static_cast<int>(list.size()), 256);
    for (int i = 0; i < count; ++i) {
        const Value& entry = list.subscript(i);
        readTextField(CheckedJson::Member(entry, "Text"), titles[i].szText, sizeof titles[i].szText);
        JsonPoint::parse(CheckedJson::Member(entry, "Point"), titles[i].stuPoint);
        JsonSize::parse(CheckedJson::Member(entry, "Size"), titles[i].stuSize);
        JsonColor::parse(CheckedJson::Member(entry, "FrontColor"), titles[i].stuFrontColor);
        JsonColor::parse(CheckedJson::Member(entry, "BackColor"), titles[i].stuBackColor);
    }
}

void packColor(Value& target, const tagQX_COLOR_RGBA& color)
{
    JsonColor::pack(target, tagCFG_RGBA{color.nRed, color.nGreen, color.nBlue, color.nAlpha});
}

void writeTitles(Value& list, const CFG_EVENT_HANDLER_TITLE* titles, int count)
{
    for (int i = 0; i < boundedCount(count, 256); ++i) {
        Value& entry = list.subscript(i);
        setText(entry["Text"], titles[i].szText, true);
        JsonPoint::pack(entry["Point"], titles[i].stuPoint);
        JsonSize::pack(entry["Size"], titles[i].stuSize);
        packColor(entry["FrontColor"], titles[i].stuFrontColor);
        packColor(entry["BackColor"], titles[i].stuBackColor);
    }
}

void readTours(const Value& list, Handle& handle)
{
    handle.nTourNum = std::min(static_cast<int>(list.size()), 256);
    for (int i = 0; i < handle.nTourNum; ++i)
        monitortour::parse(list.subscript(i), handle.stuTour[i], &CFG_EVENT_HANDLER_MONITOR_TOUR::emSplitType);
}

void writeTours(Value& list, const Handle& handle)
{
    for (int i = 0; i < boundedCount(handle.nTourNum, 256); ++i)
        monitortour::pack(handle.stuTour[i], &CFG_EVENT_HANDLER_MONITOR_TOUR::emSplitType, list.subscript(i));
}

void readAccessControls(const Value& list, Handle& handle)
{
    handle.nAccessControlNum = std::min(static_cast<int>(list.size()), 8);
    for (int i = 0; i < handle.nAccessControlNum; ++i) {
        const Value& entry = list.subscript(i);
        if (entry.isNull()) {
            handle.emAccessControlType[i] = 0;
            continue;
        }
        const int word = exactWord(CheckedJson::Member(entry, "Operation"), 31, kAccessOperations, 5);
        if (word >= 0) handle.emAccessControlType[i] = word + 1;
    }
}

void writeAccessControls(Value& list, const Handle& handle)
{
    list = Value(::Json::arrayValue);
    for (int i = 0; i < boundedCount(handle.nAccessControlNum, 8); ++i) {
        const int operation = handle.emAccessControlType[i];
        if (operation < 0 || operation > 5) {
            list.subscript(i) = Value();
            continue;
        }
        Value& entry = list.subscript(i);
        entry["Operation"] = operation == 0 ? Value() : Value(kAccessOperations[operation - 1]);
    }
}

void readTalkback(const Value& talkback, CFG_TALKBACK_INFO& info)
{
    if (present(talkback, "CallEnable")) info.bCallEnable = jsonread::truthy(talkback["CallEnable"]) ? 1 : 0;
    static const char* const device[] = {"Device"};
    static const char* const cellular[] = {"Cellular"};
    if (present(talkback, "Caller") && exactWord(talkback["Caller"], 15, device, 1) == 0) info.emCallerType = 0;
    if (present(talkback, "CallProtocol") && exactWord(talkback["CallProtocol"], 15, cellular, 1) == 0)
        info.emCallProtocol = 0;
}

void readPstn(const Value& server, CFG_PSTN_ALARM_SERVER& info)
{
    if (present(server, "NeedReport")) info.bNeedReport = jsonread::truthy(server["NeedReport"]) ? 1 : 0;
    const Value& destinations = CheckedJson::Member(server, "Destination");
    if (!destinations.isArray()) return;
    info.nServerCount = std::min(static_cast<int>(destinations.size()), 8);
    for (int i = 0; i < info.nServerCount; ++i)
        info.byDestination[i] = static_cast<uint8_t>(CheckedJson::UIntOr(destinations.subscript(i)));
}

void readMailDetail(const Value& detail, Handle& handle)
{
    const std::string type = CheckedJson::StringOrBoolText(CheckedJson::Member(detail, "AttachmentType"));
    if (strcasecmp(type.c_str(), "video") == 0) handle.emAttachmentType = 1;
    if (strcasecmp(type.c_str(), "picture") == 0) handle.emAttachmentType = 0;
    handle.nMaxSize = CfgAsInt(CheckedJson::Member(detail, "MaxSize"));
    handle.nMaxTimeLength = CfgAsInt(CheckedJson::Member(detail, "MaxTimeLength"));
}

void readSchedule(const Value& value, Handle& handle)
{
    const Value& rows = CheckedJson::Member(value, "TimeSection");
    if (!rows.isArray()) return;
    GetJsonTimeSchedule(rows, handle.stuTimeSection);
}

void readScalars(const Value& value, Handle& handle)
{
    for (const Scalar& scalar : kScalars) {
        if (scalar.read == Read::Never) continue;
        if (scalar.flagAlways) handle.*scalar.flag = 1;
        if (!scalar.flagAlways && !present(value, scalar.name)) continue;
        handle.*scalar.flag = 1;
        const Value& member = CheckedJson::Member(value, scalar.name);
        handle.*scalar.field = scalar.read == Read::Bool ? (jsonread::truthy(member) ? 1 : 0) : CfgAsInt(member);
    }
    for (const Mask& mask : kHandlerMasks) {
        const Value& list = CheckedJson::Member(value, mask.name);
        if (list.isNull() || (mask.arrayOnly && !list.isArray())) continue;
        handle.*mask.flag = 1;
        readMask(list, handle.*mask.words);
    }
    if (present(value, "SDK_RecordChannel")) handle.nChannelCount = CfgAsInt(value["SDK_RecordChannel"]);
    if (present(value, "SDK_AlarmOutChannel")) handle.nAlarmOutCount = CfgAsInt(value["SDK_AlarmOutChannel"]);
}

void writeScalars(const Handle& handle, Value& value)
{
    for (const Scalar& scalar : kScalars) {
        if (!(handle.*scalar.flag)) continue;
        const int field = handle.*scalar.field;
        if (scalar.write == Write::Integer)
            value[scalar.name] = field;
        else
            value[scalar.name] = scalar.write == Write::IsOne ? field == 1 : field != 0;
    }
    for (const Mask& mask : kHandlerMasks)
        if (handle.*mask.flag) writeMask(value, mask, handle.*mask.words);
}

void writePtzLinks(const Handle& handle, Value& value)
{
    for (int i = 0; i < boundedCount(handle.nPtzLinkExNum, 256); ++i)
        ptzlink::pack(handle.stuPtzLinkEx[i], 0, value, "PtzLink", i);
}

} // namespace

template <>
bool JsonSize::parse<tagCFG_SIZE>(const Value& value, tagCFG_SIZE& size)
{
    if (!value.isArray() || value.size() != 2) return false;
    size.nWidth = static_cast<float>(CfgAsInt(value[0u]));
    size.nHeight = static_cast<float>(CfgAsInt(value[1u]));
    return true;
}

template <>
bool JsonSize::pack<tagCFG_SIZE>(Value& value, const tagCFG_SIZE& size)
{
    value.subscript(0) = static_cast<double>(size.nWidth);
    value.subscript(1) = static_cast<double>(size.nHeight);
    return true;
}

int ParseF6StrtoEventHandle(const Value& value, tagCFG_ALARM_MSG_HANDLE* handle)
{
    if (!handle) return 0;
    Handle& h = *handle;
    readSchedule(value, h);
    readScalars(value, h);
    const Value& ptzLinks = CheckedJson::Member(value, "PtzLink");
    if (ptzLinks.isArray()) {
        h.abPtzLinkEx = 1;
        readPtzLinks(ptzLinks, h);
    }
    const Value& tourSplit = CheckedJson::Member(value, "TourSplit");
    if (!tourSplit.isNull()) {
        h.abTourSplit = 1;
        const std::string split = CheckedJson::StringOrBoolText(tourSplit);
        if (strcasecmp(split.c_str(), "Split1") == 0) h.nTourSplit = 0;
        if (strcasecmp(split.c_str(), "Split8") == 0) h.nTourSplit = 1;
    }
    const Value& snapshotTitles = CheckedJson::Member(value, "SnapshotTitle");
    if (snapshotTitles.isArray()) {
        h.abSnapshotTitle = 1;
        readTitles(snapshotTitles, h.stuSnapshotTitle, h.nSnapTitleNum);
    }
    const Value& videoTitles = CheckedJson::Member(value, "VideoTitle");
    if (videoTitles.isArray()) {
        h.abVideoTitle = 1;
        readTitles(videoTitles, h.stuVideoTitle, h.nVideoTitleNum);
    }
    if (present(value, "MailDetail")) {
        h.abMailDetail = 1;
        readMailDetail(value["MailDetail"], h);
    }
    const Value& tours = CheckedJson::Member(value, "MonitorTour");
    if (tours.isArray()) {
        h.abTour = 1;
        readTours(tours, h);
    }
    if (present(value, "DB")) {
        h.abDBKeys = 1;
        const Value& names = value["DB"];
        h.nDBKeysNum = names.isArray() ? std::min(static_cast<int>(names.size()), 64) : 0;
        for (int i = 0; i < h.nDBKeysNum; ++i) readTextField(names.subscript(i), h.szDBKeys[i], sizeof h.szDBKeys[i]);
    }
    if (present(value, "JpegSummary")) {
        h.abJpegSummary = 1;
        GetJsonString(value["JpegSummary"], h.szJpegSummary, sizeof h.szJpegSummary, false);
    }
    const Value& accessControls = CheckedJson::Member(value, "AccessControls");
    if (accessControls.isArray()) {
        h.abAccessControl = 1;
        readAccessControls(accessControls, h);
    }
    const Value& audioFile = CheckedJson::Member(CheckedJson::Member(value, "Voice"), "AudioFileName");
    if (!audioFile.isNull()) {
        h.abAudioFileName = 1;
        readTextField(audioFile, h.szAudioFileName, sizeof h.szAudioFileName);
    }
    if (present(value, "Talkback")) {
        h.abTalkback = 1;
        readTalkback(value["Talkback"], h.stuTalkback);
    }
    if (present(value, "PSTNAlarmServer")) {
        h.abPSTNAlarmServer = 1;
        readPstn(value["PSTNAlarmServer"], h.stuPSTNAlarmServer);
    }
    return 1;
}

int BuildEventHandletoF6Str(const tagCFG_ALARM_MSG_HANDLE* handle, Value& value)
{
    if (!handle) return 0;
    const Handle& h = *handle;
    SetJsonTimeSchedule(value["TimeSection"], h.stuTimeSection);
    writeScalars(h, value);
    if (h.abPtzLinkEx && h.nPtzLinkExNum != 0) writePtzLinks(h, value);
    if (h.abSnapshotTitle) writeTitles(value["SnapshotTitle"], h.stuSnapshotTitle, h.nSnapTitleNum);
    if (h.abVideoTitle) writeTitles(value["VideoTitle"], h.stuVideoTitle, h.nVideoTitleNum);
    if (h.abMailDetail) {
        Value& detail = value["MailDetail"];
        if (h.emAttachmentType == 0 || h.emAttachmentType == 1)
            detail["AttachmentType"] = h.emAttachmentType == 0 ? "picture" : "video";
        detail["MaxSize"] = h.nMaxSize;
        detail["MaxTimeLength"] = h.nMaxTimeLength;
    }
    if (h.abTour) writeTours(value["MonitorTour"], h);
    if (h.abDBKeys)
        for (int i = 0; i < boundedCount(h.nDBKeysNum, 64); ++i) setText(value["DB"].subscript(i), h.szDBKeys[i], true);
    if (h.abJpegSummary) setText(value["JpegSummary"], h.szJpegSummary, false);
    if (h.abAccessControl) writeAccessControls(value["AccessControls"], h);
    if (h.abAudioFileName) setText(value["Voice"]["AudioFileName"], h.szAudioFileName, true);
    if (h.abTalkback) {
        Value& talkback = value["Talkback"];
        talkback["CallEnable"] = h.stuTalkback.bCallEnable != 0;
        talkback["Caller"] = h.stuTalkback.emCallerType == 0 ? Value("Device") : Value();
        talkback["CallProtocol"] = h.stuTalkback.emCallProtocol == 0 ? Value("Cellular") : Value();
    }
    if (h.abPSTNAlarmServer) {
        Value& server = value["PSTNAlarmServer"];
        server["NeedReport"] = h.stuPSTNAlarmServer.bNeedReport != 0;
        for (int i = 0; i < boundedCount(h.stuPSTNAlarmServer.nServerCount, 8); ++i)
            server["Destination"].subscript(i) = h.stuPSTNAlarmServer.byDestination[i];
    }
    return 1;
}

int ParseEventHandler(const Value& value, __CFG_UNION_EVENT_HANDLE* handle)
{
    if (!handle) return 0;
    std::memset(static_cast<void*>(handle), 0, sizeof *handle);
    const Value& rows = CheckedJson::Member(value, "TimeSection");
    if (!rows.isNull())
        for (int d = 0; d < 7; ++d)
            for (int s = 0; s < 6; ++s) TimeSection::parse(rows.subscript(d).subscript(s), handle->stuTimeSection[d][s]);
    return ParseF6StrtoEventHandle(value, &handle->stuEventHandler);
}

int PacketEventHandler(const __CFG_UNION_EVENT_HANDLE* handle, Value& value)
{
    if (!handle) return 0;
    BuildEventHandletoF6Str(&handle->stuEventHandler, value);
    Value& rows = value["TimeSection"];
    for (int d = 0; d < 7; ++d)
        for (int s = 0; s < 6; ++s) TimeSection::pack(rows.subscript(d).subscript(s), handle->stuTimeSection[d][s]);
    return 1;
}
