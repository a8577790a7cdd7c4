#include <algorithm>
#include <cstdint>
#include <cstring>

#include "PosReader.h"


#include "Platform/StringFunctions.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/PosSdk.h"
#include "media/DevControlTables.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonSchedule.h"
#include "rpc/NameTable.h"
#include "rpc/ParamConvert.h"
#include "CheckedJson.h"

namespace {

using DuzADE::Json::Value;

const int kMaxPos = 256;
const int kMaskChannels = 512;

int codeOf(const NameTable& table, const Value& value)
{
    return TableTextToValue(table, CheckedJson::StringOrBoolText(value).c_str());
}

template <size_t N>
void text(const Value& value, char (&field)[N])
{
    GetJsonString(value, field, static_cast<int>(N), true);
}

int array(const Value& value, int limit)
{
    return value.isArray() ? std::min(static_cast<int>(value.size()), limit) : 0;
}

void channelMask(const Value& channels, uint32_t (&mask)[16])
{
    const int count = array(channels, kMaskChannels);
    for (int i = 0; i < count; ++i) {
        const Value& element = channels.subscript(i);
        if (!element.isIntegral()) continue;
        const long long c = CheckedJson::Int64Or(element);
        if (c >= 0 && c < kMaskChannels) mask[c / 32] |= 1u << (c % 32);
    }
}

// Names compared without regard to case; 0 for any other.
int ptzActionCode(const Value& name)
{
    static const char* const kActions[] = {"", "Preset", "Tour", "Pattern", "Zoom", "SingleScene", "QuickFocus"};
    const std::string t = CheckedJson::StringOrBoolText(name);
    return t.empty() ? 0 : std::max(0, nametable::find(kActions, t, nametable::Case::Ignore));
}

void readSchedule(const Value& days, tagQX_TSECT (&sections)[8][6])
{
    static_assert(sizeof(tagQX_TSECT) == sizeof(tagCFG_TIME_SECTION), "the same seven numbers");
    tagCFG_TIME_SECTION read[8][6] = {};
    GetJsonTimeSchedule(days, &read[0][0], 8, 6, nullptr);
    memcpy(sections, read, sizeof read);
}

void readPos(const Value& j, tagNET_POS_INFO& pos)
{
    pos.bEnable = jsonread::truthy(j["Enable"]);
    pos.nPosID = CheckedJson::UIntOr(j["PosID"]);
    text(j["Name"], pos.szName);
    pos.emConnectType = codeOf(PosMng::s_connectType, j["ConnectType"]);
    if (pos.emConnectType == 1) {
        const Value& net = j["NetAtt"];
        text(net["SrcIP"], pos.szSrcIP);
        pos.nSrcPort = CheckedJson::IntOr(net["SrcPort"]);
        text(net["DstIP"], pos.szDstIP);
        pos.nDstPort = CheckedJson::IntOr(net["DstPort"]);
    }
    pos.nCommChannel = CheckedJson::IntOr(j["CommChannel"]);
    pos.nAddress = CheckedJson::IntOr(j["Address"]);
    if (pos.emConnectType == 3) {
        const Value& attribute = j["Attribute"];
        pos.byDataBits = static_cast<unsigned char>(CheckedJson::WholeOr<int64_t>(attribute.subscript(1), 0));
        pos.byStopBits = static_cast<unsigned char>(codeOf(PosMng::s_stopBit, attribute.subscript(3)));
        pos.byParity = static_cast<unsigned char>(codeOf(PosMng::s_parity, attribute.subscript(2)));
        pos.byBaudRate = static_cast<unsigned char>(CheckedJson::WholeOr<int64_t>(attribute.subscript(0), 0));
    }
    pos.emProtocol = codeOf(PosMng::s_connectProt, j["Protocol"]);
    const Value& custom = j["Custom"];
    text(custom["StartStr"], pos.szStartStr);
    pos.bAnyCharater = jsonread::truthy(custom["AnyCharater"]);
    text(custom["EndStr"], pos.szEndStr);
    text(custom["LineDelimiter"], pos.szLineDelimiter);
    pos.nMoreLine = CheckedJson::IntOr(custom["MoreLine"]);
    text(custom["IgnoreStr"], pos.szIgnoreStr);
    pos.bCaseSensitive = jsonread::truthy(custom["CaseSensitive"]);
    pos.nTimeOut = CheckedJson::IntOr(j["TimeOut"]);
    const Value& links = j["LinkChannel"];
    pos.nLinkChannelNum = array(links, 32);
    for (int i = 0; i < pos.nLinkChannelNum; ++i) pos.nLinkChannels[i] = CheckedJson::IntOr(links.subscript(i));
    pos.nPlayBackTime = CheckedJson::IntOr(j["PlayBackTime"]);
    pos.bPreviewBlend = jsonread::truthy(j["PreviewBlend"]);
}

// A member read only when present.
void numberIf(const Value& object, const char* name, int& field)
{
    if (CheckedJson::Has(object, name)) field = CheckedJson::IntOr(object[name]);
}
void flagIfPresent(const Value& object, const char* name, int& field)
{
    if (CheckedJson::Has(object, name)) field = jsonread::truthy(object[name]);
}

} // namespace

bool parseEventLink(const Value& e, tagNET_POS_EVENT_LINK& link)
{
    if (CheckedJson::Has(e, "TimeSection")) readSchedule(e["TimeSection"], link.stuTimeSection);
    link.bRecordEnable = jsonread::truthy(e["RecordEnable"]);
    link.bRecordCloudEnable = jsonread::truthy(e["RecordCloudEnable"]);
    channelMask(e["RecordChannels"], link.dwRecordChannels);
    numberIf(e, "RecordLatch", link.nRecordLatch);
    link.bAlarmOutEnable = jsonread::truthy(e["AlarmOutEnable"]);
    channelMask(e["AlarmOutChannels"], link.dwAlarmOutChannels);
    numberIf(e, "AlarmOutLatch", link.nAlarmOutLatch);
    flagIfPresent(e, "PtzLinkEnable", link.bPtzLinkEnable);
    const Value& ptz = e["PtzLink"];
    link.nPtzLinkNum = array(ptz, 256);
    for (int i = 0; i < link.nPtzLinkNum; ++i) {
        const Value& one = ptz.subscript(i);
        if (!one.isArray() || one.size() != 5) continue;
        link.stuPtzLinks[i].emAction = ptzActionCode(one.subscript(0));
        for (int k = 0; k < 4; ++k) link.stuPtzLinks[i].nParams[k] = CheckedJson::IntOr(one.subscript(k + 1));
    }
    numberIf(e, "PtzLinkDelay", link.nPtzLinkDelay);
    flagIfPresent(e, "SnapshotEnable", link.bSnapshotEnable);
    flagIfPresent(e, "SnapshotCloudEnable", link.bSnapshotCloudEnable);
    channelMask(e["SnapshotChannels"], link.dwSnapshotChannels);
    numberIf(e, "SnapshotPeriod", link.nSnapshotPeriod);
    numberIf(e, "SnapshotTimes", link.nSnapshotTimes);
    flagIfPresent(e, "MailEnable", link.bMailEnable);
    flagIfPresent(e, "TipEnable", link.bTipEnable);
    flagIfPresent(e, "MessageEnable", link.bMessageEnable);
    flagIfPresent(e, "BeepEnable", link.bBeepEnable);
    flagIfPresent(e, "VoiceEnable", link.bVoiceEnable);
    const Value& voice = e["Voice"];
    channelMask(voice["Channels"], link.dwVoiceChannels);
    if (CheckedJson::Has(voice, "AudioFileName")) text(voice["AudioFileName"], link.szAudioFileName);
    numberIf(voice, "PlayTimes", link.nPlayTimes);
    numberIf(e, "Dejitter", link.nDejitter);
    flagIfPresent(e, "LogEnable", link.bLogEnable);
    const Value& tours = e["MonitorTour"];
    link.nMonitorTourNum = array(tours, 32);
    for (int i = 0; i < link.nMonitorTourNum; ++i) {
        const Value& tour = tours.subscript(i);
        tagNET_POS_MONITOR_TOUR& out = link.stuMonitorTours[i];
        out.bEnable = jsonread::truthy(tour["Enable"]);
        const Value& channels = tour["Channels"];
        out.nChannelNum = array(channels, 256);
        for (int k = 0; k < out.nChannelNum; ++k) out.nChannels[k] = CheckedJson::IntOr(channels.subscript(k));
    }
    return true;
}

bool deserialize(const Value& params, tagNET_POS_ALL_INFO& info)
{
    const Value& terminals = params["pos"];
    const int count = std::min(array(terminals, kMaxPos), std::max(0, info.nCapacity));
    info.nRetPosNum = count;
    for (int i = 0; i < count; ++i) {
        const Value& j = terminals.subscript(i);
        readPos(j, info.stuPosInfo[i]);
        if (!info.pstuEventLinks) continue;
        tagNET_POS_EVENT_LINK link{};
        link.dwSize = sizeof link;
        parseEventLink(j["EventLink"], link);
        // The caller's record takes what its own size holds; a refused copy leaves it.
        _ParamConvert(link, info.pstuEventLinks[i]);
    }
    return true;
}
