#include "rpc/PosSerializers.h"

#include <algorithm>
#include <iterator>

#include "rpc/JsonSchedule.h"
#include "rpc/JsonValueTables.h"
#include "rpc/NameTable.h"

namespace PosMng {
const char* const s_connectType[] = {"", "Net", "RS232", "RS485"};
const char* const s_parity[] = {"None", "Odd", "Even", "Mark", "Space"};
const char* const s_stopBit[] = {"1", "1.5", "2"};
const char* const s_connectProt[] = {"", "NONE", "POS"};
} // namespace PosMng

namespace {

const char* const kPtzLinkTypes[] = {"None", "Preset", "Tour", "Pattern", "Zoom", "SingleScene", "QuickFocus"};

const int kNetwork = 1;
const int kRs485 = 3;

template <size_t N>
void text(DuzADE::Json::Value& value, const char (&field)[N])
{
    packetAssicToUtf8Jason(value, field, static_cast<int>(N));
}

// A code inside [first, table end) gives its name; anything else the empty text.
template <size_t N>
const char* nameFrom(const char* const (&names)[N], long long code, long long first)
{
    return code >= first ? nametable::at(names, code) : "";
}

// A count the caller set, taken as unsigned: a negative one means all.
int upTo(long long count, int capacity)
{
    return static_cast<int>(std::min<unsigned long long>(static_cast<uint32_t>(count), capacity));
}

// One number per set bit; false (nothing written) when no bit is set.
bool packMask(DuzADE::Json::Value& value, const uint32_t (&mask)[16])
{
    DuzADE::Json::Value channels(::Json::arrayValue);
    for (unsigned int word = 0; word < 16; ++word)
        for (unsigned int bit = 0; bit < 32; ++bit)
            if (mask[word] & (1u << bit)) channels.append(word * 32 + bit);
    if (channels.empty()) return false;
    value = channels;
    return true;
}

void packPos(const tagNET_IN_POS_ADD& in, DuzADE::Json::Value& pos)
{
    pos["Enable"] = in.bEnable != 0;
    pos["PosID"] = in.nPosID;
    text(pos["Name"], in.szName);
    pos["ConnectType"] = nameFrom(PosMng::s_connectType, in.emConnectType, 1);
    DuzADE::Json::Value& net = pos["NetAtt"];
    if (in.emConnectType == kNetwork) {
        text(net["SrcIP"], in.szSrcIP);
        net["SrcPort"] = in.nSrcPort;
        text(net["DstIP"], in.szDstIP);
        net["DstPort"] = in.nDstPort;
    }
    pos["CommChannel"] = in.nCommChannel;
    pos["Address"] = in.nAddress;
    DuzADE::Json::Value& attribute = pos["Attribute"];
    if (in.emConnectType == kRs485) {
        attribute.subscript(0) = in.byAttribute0;
        attribute.subscript(1) = in.byAttribute1;
        attribute.subscript(2) = nameFrom(PosMng::s_parity, in.byParity, 1);
        attribute.subscript(3) = nameFrom(PosMng::s_stopBit, in.byStopBit, 1);
    }
    pos["Protocol"] = nameFrom(PosMng::s_connectProt, in.emProtocol, 1);
    DuzADE::Json::Value& custom = pos["Custom"];
    text(custom["StartStr"], in.szStartStr);
    custom["AnyCharater"] = in.bAnyCharater != 0;
    text(custom["EndStr"], in.szEndStr);
    text(custom["LineDelimiter"], in.szLineDelimiter);
    custom["MoreLine"] = in.nMoreLine;
    text(custom["IgnoreStr"], in.szIgnoreStr);
    custom["CaseSensitive"] = in.bCaseSensitive != 0;
    pos["TimeOut"] = in.nTimeOut;
    for (int i = 0; i < upTo(in.nLinkChannelNum, 32); ++i) pos["LinkChannel"].subscript(i) = in.nLinkChannel[i];
    pos["PlayBackTime"] = in.nPlayBackTime;
    pos["PreviewBlend"] = in.bPreviewBlend != 0;
}

} // namespace

bool PacketEventLink(const tagNET_POS_EVENT_LINK& link, DuzADE::Json::Value& value)
{
    SetJsonTimeSchedule<tagQX_TSECT>(value["TimeSection"], &link.stuTimeSection[0][0], 8, 6);
    value["RecordEnable"] = link.bRecordEnable != 0;
    value["RecordCloudEnable"] = link.bRecordCloudEnable != 0;
    DuzADE::Json::Value records;
    if (packMask(records, link.dwRecordMask)) value["RecordChannels"] = records;
    value["RecordLatch"] = link.nRecordLatch;
    value["AlarmOutEnable"] = link.bAlarmOutEnable != 0;
    packMask(value["AlarmOutChannels"], link.dwAlarmOutMask); // stays null without a bit
    value["AlarmOutLatch"] = link.nAlarmOutLatch;
    for (int i = 0; i < upTo(link.nPtzLinkNum, 256); ++i) {
        const tagNET_POS_PTZ_LINK& ptz = link.stuPtzLink[i];
        if (ptz.emType < 0 || ptz.emType >= static_cast<int>(std::size(kPtzLinkTypes))) continue;
        DuzADE::Json::Value& entry = value["PtzLink"].subscript(i);
        entry.subscript(0) = kPtzLinkTypes[ptz.emType];
        for (int k = 0; k < 4; ++k) entry.subscript(k + 1) = ptz.nValue[k];
    }
    value["PtzLinkEnable"] = link.bPtzLinkEnable != 0;
    value["PtzLinkDelay"] = link.nPtzLinkDelay;
    value["SnapshotEnable"] = link.bSnapshotEnable != 0;
    value["SnapshotCloudEnable"] = link.bSnapshotCloudEnable != 0;
    DuzADE::Json::Value snapshots;
    if (packMask(snapshots, link.dwSnapshotMask)) value["SnapshotChannels"] = snapshots;
    value["SnapshotPeriod"] = link.nSnapshotPeriod;
    value["SnapshotTimes"] = link.nSnapshotTimes;
    value["MailEnable"] = link.bMailEnable != 0;
    value["TipEnable"] = link.bTipEnable != 0;
    value["MessageEnable"] = link.bMessageEnable != 0;
    value["BeepEnable"] = link.bBeepEnable != 0;
    value["VoiceEnable"] = link.bVoiceEnable != 0;
    DuzADE::Json::Value& voice = value["Voice"];
    text(voice["AudioFileName"], link.szAudioFileName);
    voice["PlayTimes"] = link.nPlayTimes;
    DuzADE::Json::Value voiceChannels;
    if (packMask(voiceChannels, link.dwVoiceMask)) voice["Channels"] = voiceChannels;
    value["Dejitter"] = link.nDejitter;
    value["LogEnable"] = link.bLogEnable != 0;
    for (int i = 0; i < upTo(link.nMonitorTourNum, 32); ++i) {
        const tagNET_POS_MONITOR_TOUR& tour = link.stuMonitorTour[i];
        DuzADE::Json::Value& entry = value["MonitorTour"].subscript(i);
        entry["Enable"] = tour.bEnable != 0;
        entry["Channels"] = DuzADE::Json::Value(::Json::arrayValue);
        for (int k = 0; k < upTo(tour.nChannelCount, 256); ++k) entry["Channels"].subscript(k) = tour.nChannels[k];
    }
    return true;
}

bool serialize(const tagNET_IN_POS_ADD& in, DuzADE::Json::Value& params)
{
    packPos(in, params["pos"]);
    return PacketEventLink(in.stuEventLink, params["EventLink"]);
}
