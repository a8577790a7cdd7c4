#include "rpc/PosSerializers.h"

#include <algorithm>
#include <iterator>

#include "rpc/JsonSchedule.h"
#include "rpc/FixedText.h"
#include "rpc/NameTable.h"
#include "SerialPortNames.h"

namespace {

const char* const kConnectTypes[] = {"", "Net", "RS232", "RS485"};
using serialport::kParities;
using serialport::kStopBits;
const char* const kProtocols[] = {"", "NONE", "POS"};

const char* const kPtzLinkTypes[] = {"None", "Preset", "Tour", "Pattern", "Zoom", "SingleScene", "QuickFocus"};

const int kNetwork = 1;
const int kRs485 = 3;

// A count the caller set, taken as unsigned: a negative one means all.
int unsignedUpTo(long long count, int capacity)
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

void packPos(const tagNET_POS_INFO& in, DuzADE::Json::Value& pos)
{
    pos["Enable"] = in.bEnable != 0;
    pos["PosID"] = in.nPosID;
    packFixedText(pos["Name"], in.szName);
    pos["ConnectType"] = nametable::nameOfCode(kConnectTypes, in.emConnectType);
    DuzADE::Json::Value& net = pos["NetAtt"];
    if (in.emConnectType == kNetwork) {
        packFixedText(net["SrcIP"], in.szSrcIP);
        net["SrcPort"] = in.nSrcPort;
        packFixedText(net["DstIP"], in.szDstIP);
        net["DstPort"] = in.nDstPort;
    }
    pos["CommChannel"] = in.nCommChannel;
    pos["Address"] = in.nAddress;
    DuzADE::Json::Value& attribute = pos["Attribute"];
    if (in.emConnectType == kRs485) {
        attribute.subscript(0) = in.byBaudRate;
        attribute.subscript(1) = in.byDataBits;
        attribute.subscript(2) = nametable::nameOfCode(kParities, in.byParity);
        attribute.subscript(3) = nametable::nameOfCode(kStopBits, in.byStopBits);
    }
    pos["Protocol"] = nametable::nameOfCode(kProtocols, in.emProtocol);
    DuzADE::Json::Value& custom = pos["Custom"];
    packFixedText(custom["StartStr"], in.szStartStr);
    custom["AnyCharater"] = in.bAnyCharater != 0;
    packFixedText(custom["EndStr"], in.szEndStr);
    packFixedText(custom["LineDelimiter"], in.szLineDelimiter);
    custom["MoreLine"] = in.nMoreLine;
    packFixedText(custom["IgnoreStr"], in.szIgnoreStr);
    custom["CaseSensitive"] = in.bCaseSensitive != 0;
    pos["TimeOut"] = in.nTimeOut;
    for (int i = 0; i < unsignedUpTo(in.nLinkChannelNum, 32); ++i) pos["LinkChannel"].subscript(i) = in.nLinkChannels[i];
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
    if (packMask(records, link.dwRecordChannels)) value["RecordChannels"] = records;
    value["RecordLatch"] = link.nRecordLatch;
    value["AlarmOutEnable"] = link.bAlarmOutEnable != 0;
    packMask(value["AlarmOutChannels"], link.dwAlarmOutChannels); // stays null without a bit
    value["AlarmOutLatch"] = link.nAlarmOutLatch;
    for (int i = 0; i < unsignedUpTo(link.nPtzLinkNum, 256); ++i) {
        const tagNET_POS_PTZ_LINK& ptz = link.stuPtzLinks[i];
        if (ptz.emAction < 0 || ptz.emAction >= static_cast<int>(std::size(kPtzLinkTypes))) continue;
        DuzADE::Json::Value& entry = value["PtzLink"].subscript(i);
        entry.subscript(0) = kPtzLinkTypes[ptz.emAction];
        for (int k = 0; k < 4; ++k) entry.subscript(k + 1) = ptz.nParams[k];
    }
    value["PtzLinkEnable"] = link.bPtzLinkEnable != 0;
    value["PtzLinkDelay"] = link.nPtzLinkDelay;
    value["SnapshotEnable"] = link.bSnapshotEnable != 0;
    value["SnapshotCloudEnable"] = link.bSnapshotCloudEnable != 0;
    DuzADE::Json::Value snapshots;
    if (packMask(snapshots, link.dwSnapshotChannels)) value["SnapshotChannels"] = snapshots;
    value["SnapshotPeriod"] = link.nSnapshotPeriod;
    value["SnapshotTimes"] = link.nSnapshotTimes;
    value["MailEnable"] = link.bMailEnable != 0;
    value["TipEnable"] = link.bTipEnable != 0;
    value["MessageEnable"] = link.bMessageEnable != 0;
    value["BeepEnable"] = link.bBeepEnable != 0;
    value["VoiceEnable"] = link.bVoiceEnable != 0;
    DuzADE::Json::Value& voice = value["Voice"];
    packFixedText(voice["AudioFileName"], link.szAudioFileName);
    voice["PlayTimes"] = link.nPlayTimes;
    DuzADE::Json::Value voiceChannels;
    if (packMask(voiceChannels, link.dwVoiceChannels)) voice["Channels"] = voiceChannels;
    value["Dejitter"] = link.nDejitter;
    value["LogEnable"] = link.bLogEnable != 0;
    for (int i = 0; i < unsignedUpTo(link.nMonitorTourNum, 32); ++i) {
        const tagNET_POS_MONITOR_TOUR& tour = link.stuMonitorTours[i];
        DuzADE::Json::Value& entry = value["MonitorTour"].subscript(i);
        entry["Enable"] = tour.bEnable != 0;
        entry["Channels"] = DuzADE::Json::Value(::Json::arrayValue);
        for (int k = 0; k < unsignedUpTo(tour.nChannelNum, 256); ++k) entry["Channels"].subscript(k) = tour.nChannels[k];
    }
    return true;
}

bool serialize(const tagNET_IN_POS_ADD& in, DuzADE::Json::Value& params)
{
    packPos(in.stuPosInfo, params["pos"]);
    return PacketEventLink(in.stuEventLink, params["EventLink"]);
}
