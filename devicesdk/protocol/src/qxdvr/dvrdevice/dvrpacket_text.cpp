#include "qxdvr/dvrdevice/dvrpacket_text.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Utils/NameTables.h"
#include "devicesdk/LiveViewSdk.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

namespace {

const size_t kHead = dvrproto::kHeaderLength;

// The argument lines of a request. A value with a line break of its own
// would let the caller add lines of their choosing, so it spoils the text.
class Lines {
public:
    void text(const char* key, const char* value, size_t width = SIZE_MAX)
    {
        const std::string v = value ? std::string(value, strnlen(value, width)) : std::string();
        if (!dvrproto::isOneLine(v.c_str())) m_ok = false;
        m_text.append(key).append(":").append(v).append("\r\n");
    }
    void number(const char* key, long long value) { text(key, std::to_string(value).c_str()); }
    void flag(const char* key, bool value) { text(key, value ? "True" : "False"); }
    void raw(const std::string& bytes) { m_text += bytes; }
    // Entries of `width` bytes each, one line apiece.
    void entries(const char* key, const char* list, int count, size_t width)
    {
        for (int i = 0; list && i < count; ++i) text(key, list + i * width, width);
    }
    void refuse() { m_ok = false; }
    bool ok() const { return m_ok; }
    const std::string& str() const { return m_text; }

private:
    std::string m_text;
    bool m_ok = true;
};

struct Request {
    int type;
    int transaction;
    int subType;
    const void* params;
    template <class T>
    const T& block() const { return *static_cast<const T*>(params); }
    long long argument() const { return static_cast<long long>(reinterpret_cast<intptr_t>(params)); }
    int blockInt() const { return *static_cast<const int*>(params); }
};

enum class Form { Get, Set, GetNames, SetNames, Add, Delete, ConfigQuery, ConfigSet, Logout };

const char* methodName(Form form)
{
    switch (form) {
    case Form::Get: return "GetParameterValues";
    case Form::Set: return "SetParameterValues";
    case Form::GetNames: return "GetParameterNames";
    case Form::SetNames: return "SetParameterNames";
    case Form::Add: return "AddObject";
    case Form::Delete: return "DeleteObject";
    default: return "";
    }
}

// Writes the argument lines (and the parameter path of a row without one);
// refusing sends nothing.
typedef void (*ArgumentWriter)(Lines&, const Request&);

enum Input { kNone, kBlock, kArgument };

struct TextRow {
    int type;
    Form form;
    const char* path; // parameter path, or the ProtocolType name of a configuration form
    Input input;
    ArgumentWriter arguments;
    size_t buffer; // the whole packet, header included
};

const size_t kDefaultBuffer = 1056;
const size_t kSingleRequest = 288;
const size_t kFilterBuffer = 160032;
const size_t kMessageBuffer = 10032;

std::string dashedTimeText(const NET_TIME& t)
{
    char out[80];
    snprintf(out, sizeof out, "%u-%u-%u-%u-%u-%u", t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond);
    return out;
}

long long low24(uint32_t id) { return id & 0xFFFFFF; }

void channelList(Lines& l, const char* key, int count, const int* channels)
{
    for (int i = 0; i < count && i < 64; ++i) l.number(key, channels[i]);
}

void tvCombinSet(Lines& l, const Request& r)
{
    const auto& b = r.block<afk_tv_combin_cfg_s>();
    l.number("DisTV", b.nTV);
    l.number("DisMode", b.nDisMode);
    if (b.nGroupFlag == 2) {
        l.number("GroupNo", b.nGroupNo);
        l.text("DisplayType", "PIP");
    } else {
        channelList(l, "DisChn", b.nChannelCount, b.anChannels);
    }
    l.flag("Enable", b.bEnable != 0);
}

const char* pick(const char* const* names, size_t count, long long index, const char* otherwise = "")
{
    return index >= 0 && static_cast<size_t>(index) < count ? names[index] : otherwise;
}

// The one form that is a single fixed layout of many values.
void digitalChannelSet(Lines& l, const Request& r)
{
    const auto& b = r.block<afk_digital_chn_cfg_s>();
    static const char* const pictures[] = {"main", "second", "snap", "second2"};
    static const char* const protocols[] = {"",
                                            "ProtoType:VelkorII\r\n",
                                            "ProtoType:VelkorZUZE\r\n",
                                            "ProtoType:VelkorHalvex\r\n",
                                            "ProtoType:VelkorRtsp\r\n",
                                            "ProtoType:TS\r\n"};
    static const char* const policies[] = {"",
                                           "DecodePolicy:LatencyLevel3\r\n",
                                           "DecodePolicy:LatencyLevel2\r\n",
                                           "DecodePolicy:LatencyLevel1\r\n",
                                           "DecodePolicy:MiddleLevel\r\n",
                                           "DecodePolicy:FluencyLevel3\r\n",
                                           "DecodePolicy:FluencyLevel2\r\n",
                                           "DecodePolicy:FluencyLevel1\r\n"};
    const char* service = b.nServiceType == 255 ? "AUTO"
                          : b.nServiceType == 0 ? "TCP"
                          : b.nServiceType == 1 ? "UDP"
                          : b.nServiceType == 2 ? "MCAST"
                                                : "";
    char maker[64] = {};
    TranslateIPCTypeTostr(b.byMaker, maker);
    l.number("DisChn", b.nDisChn);
    l.flag("Enable", b.bEnable != 0);
    l.text("IP", b.szIP, sizeof b.szIP);
    l.number("Port", b.nPort);
    l.number("DstChn", b.nDstChn);
    l.text("DstPicType", pick(pictures, 4, b.nStreamIndex, "main"));
    l.text("UserName", b.szUserName, sizeof b.szUserName);
    l.text("PassWord", b.szPassword, sizeof b.szPassword);
    l.text("Mode", b.byMode == 0 ? "DirectConn" : "Transmit");
    l.text("ServiceType", service);
    l.text("ServiceIP", b.szServiceIP, sizeof b.szServiceIP);
    l.number("ServicePort", b.nServicePort);
    l.raw(pick(protocols, 6, b.nProtocol));
    l.text("DeviceName", b.szDeviceName, sizeof b.szDeviceName);
    l.raw(b.nVideoInType == 1 ? "VideoIn_Type:HD\r\n" : b.nVideoInType == 0 ? "VideoIn_Type:SD\r\n" : "");
    l.number("SnapMode", b.nSnapMode);
    l.number("HttpPort", b.nHttpPort);
    l.number("RtspPort", b.nRtspPort);
    l.text("ManuFactory", maker, sizeof maker);
    l.text("DeviceType", "IPC");
    l.raw(pick(policies, 8, b.nDecodePolicy));
    l.raw(b.nTipEnable == 0 ? "TVTipEnable:False\r\n" : b.nTipEnable == 1 ? "TVTipEnable:True\r\n" : "");
    l.text("DstChnName", b.szDstChnName, sizeof b.szDstChnName);
}

void playbackStart(Lines& l, const Request& r)
{
    const bool byTime = r.subType == 2;
    if (!byTime && r.subType != 1) return l.refuse();
    const auto& b = r.block<afk_dec_playback_s>();
    l.text("ProtoType", "VelkorII");
    l.text("Mode", byTime ? "ByTime" : "ByFile");
    l.number("DisChn", b.nDisChn);
    l.text("IP", b.szIP, sizeof b.szIP);
    l.number("Port", b.nPort);
    l.number("DstChn", b.nDstChn);
    l.text("DstPicType", "main");
    l.text("UserName", b.szUserName, sizeof b.szUserName);
    l.text("PassWord", b.szPassword, sizeof b.szPassword);
    l.number("RecChn", b.nRecChn);
    l.number("RecDiskNO", byTime ? 0 : b.nDiskNo);
    l.number("RecClusNo", byTime ? 0 : b.nClusterNo);
    l.text("RecStartTime", dashedTimeText(unpackDeviceTime(b.nStartTime)).c_str());
    l.text("RecEndTime", dashedTimeText(unpackDeviceTime(b.nEndTime)).c_str());
    l.number("RecHint", byTime ? 0 : b.nHint);
    if (byTime) return;
    l.number("RecFileLength", b.nFileLength);
    l.text("RecFileType", b.szFileType, sizeof b.szFileType);
}

void playbackControl(Lines& l, const Request& r)
{
    static const char* const actions[] = {"", "Resume", "Pause", "Stop"};
    const auto& b = r.block<afk_dec_playback_ctrl_s>();
    if (b.nAction < 1 || b.nAction > 3) return l.refuse();
    // The path varies with the action, so this row writes it itself.
    l.raw(std::string("ParameterName:Velkor.Device.Decode.ControlPlayback.") + actions[b.nAction] + "\r\n");
    l.text("ProtoType", "VelkorII");
    l.number("DisChn", b.nDisChn);
}

void tourControl(Lines& l, const Request& r)
{
    const auto& b = r.block<afk_dec_tour_ctrl_s>();
    if (b.nFirst != 0) return l.refuse();
    static const char* const actions[] = {"Stop", "Start", "Pause", "Resume"};
    l.text("OperateType", "Tour");
    l.text("Action", pick(actions, 4, b.nAction, "Stop"));
    l.number("DisChn", b.nChannel + 1);
}

void filterList(Lines& l, const Request& r, const char* trust, const char* banned, size_t width)
{
    const auto& b = r.block<afk_address_filter_s>();
    // The address filter takes its switch as a number, the MAC filters as a word.
    if (r.type == 258) l.number("Enable", b.bEnable);
    else l.flag("Enable", b.bEnable != 0);
    l.number("Type", b.nType);
    l.entries(trust, b.pTrust, b.nTrustCount, width);
    l.entries(banned, b.pBanned, b.nBannedCount, width);
}

void filterItem(Lines& l, const Request& r)
{
    const auto& b = r.block<afk_address_filter_item_s>();
    l.flag("Enable", b.bEnable != 0);
    l.number("Type", b.nType);
    l.text("Ip", b.szIp, sizeof b.szIp);
    const std::string list = std::string(b.szListFirst, strnlen(b.szListFirst, sizeof b.szListFirst)) + "," +
                             std::string(b.szListSecond, strnlen(b.szListSecond, sizeof b.szListSecond));
    l.text("List", list.c_str());
}

void mobileList(Lines& l, const Request& r, const char* key)
{
    const auto& b = r.block<afk_mobile_list_s>();
    l.number("Enable", b.bEnable);
    if (r.type == 272) {
        l.number("Type", b.nType);
        l.text("Title", b.szTitle, sizeof b.szTitle);
    }
    l.entries(key, b.pEntries, b.nCount, 32);
}

const char* recordAlarm(int fileType)
{
    switch (fileType) {
    case 1: return "1";
    case 2: return "2";
    case 3: return "3";
    case 5: return "5";
    default: return "0";
    }
}

void backupStart(Lines& l, const Request& r)
{
    const auto& b = r.block<afk_backup_start_s>();
    l.text("DeviceName", b.szDeviceName, sizeof b.szDeviceName);
    for (int i = 0; b.pFiles && i < b.nCount; ++i) {
        const NET_RECORDFILE_INFO& f = b.pFiles[i];
        const bool picture = f.nRecordFileType == CLIENT_FOUND_RECORD_PICTURE;
        char block[512];
        snprintf(block, sizeof block,
                 "Record.Channel[%d]:%u\r\nRecord.Type[%d]:%s\r\nRecord.Alarm[%d]:%s\r\nRecord.StartTime[%d]:%s\r\n"
                 "Record.EndTime[%d]:%s\r\nRecord.FileSize[%d]:%u\r\nRecord.DriveNo[%d]:%u\r\nRecord.Cluster[%d]:%u\r\n"
                 "Record.Hint[%d]:%d\r\nRecord.ImportantRecID[%d]:%d\r\nRecord.StreamType:%d\r\n",
                 i, f.ch, i, picture ? "2" : "1", i, picture ? "0" : recordAlarm(f.nRecordFileType), i,
                 dashedTimeText(f.starttime).c_str(), i, dashedTimeText(f.endtime).c_str(), i, f.size, i, f.driveno, i,
                 f.startcluster, i, f.bHint, i, f.bImportantRecID, f.bRecType - 1);
        l.raw(block);
    }
}

void talkGeneral(Lines& l, const Request& r)
{
    const auto& b = r.block<afk_talk_general_s>();
    l.number("Channel", b.nChannel);
    l.number("EncodeFormat", b.nEncodeFormat);
    l.number("State", b.nState >= 1 ? 1 : 0);
    l.number("ConnectionID", low24(b.nConnectionID));
    l.number("TalkMode", b.nTalkMode == 1 ? 1 : 0);
    if (b.nType >= 1) l.number("Type", b.nType - 1);
}

void monitorPolicy(Lines& l, const Request& r)
{
    const auto& b = r.block<afk_monitor_policy_s>();
    // The device's stream numbers: 0 main, 1 extra, -1 none.
    const int stream = b.nStream == CLIENT_RTYPE_REALPLAY_STREAM_255 ? 255
                       : b.nStream >= CLIENT_RTYPE_REALPLAY && b.nStream <= CLIENT_RTYPE_REALPLAY_MAIN ? 0
                       : b.nStream >= CLIENT_RTYPE_REALPLAY_EXTRA1 && b.nStream <= CLIENT_RTYPE_REALPLAY_EXTRA3 ? 1
                                                                                                   : -1;
    l.number("ConnectionID", low24(b.nConnectionID));
    l.number("channel", b.nChannel);
    l.number("stream", stream);
    l.number("policy", b.nPolicy);
}

// Capture-less lambdas below become plain function pointers.
#define ARGS [](Lines & l, const Request & r)

const TextRow kTextRows[] = {
    {1, Form::ConfigSet, "CfgTVCombin", kBlock, tvCombinSet, kDefaultBuffer},
    {2, Form::ConfigSet, "CfgDigitalChn", kBlock, digitalChannelSet, 544},
    {3, Form::ConfigQuery, "CfgTVCombin", kBlock, ARGS { l.number("DisTV", r.block<afk_tv_combin_cfg_s>().nTV); },
     kDefaultBuffer},
    {4, Form::ConfigQuery, "CfgDigitalChn", kBlock,
     ARGS { l.number("DisChn", r.block<afk_digital_chn_cfg_s>().nDisChn); }, kDefaultBuffer},
    {5, Form::Get, "VideoOut.TV.CfgTv", kNone, nullptr, kDefaultBuffer},
    {6, Form::Get, "Decode.Cfg", kNone, nullptr, kDefaultBuffer},
    {350, Form::Get, "Decode.Cfg", kNone, nullptr, kDefaultBuffer},
    {7, Form::Add, "VideoOut.TV.MultiCombin", kBlock,
     ARGS {
         const auto& b = r.block<afk_multi_combin_s>();
         l.number("TV", b.nTV);
         l.number("DisMode", b.nDisMode);
         channelList(l, "DisChn", b.nChannelCount, b.anChannels);
     },
     kDefaultBuffer},
    {8, Form::Delete, "VideoOut.TV.MultiCombin", kBlock,
     ARGS {
         l.number("TV", r.block<afk_multi_combin_s>().nTV);
         l.number("CombinID", r.block<afk_multi_combin_s>().nCombinID);
     },
     kDefaultBuffer},
    {9, Form::Add, "VideoOut.TV.MultiCombin", kBlock,
     ARGS {
         const auto& b = r.block<afk_multi_combin_s>();
         l.number("TV", b.nTV);
         l.number("CombinID", b.nCombinID);
         l.number("DisMode", b.nDisMode);
         channelList(l, "DisChn", b.nChannelCount, b.anChannels);
     },
     kDefaultBuffer},
    {10, Form::Get, "VideoOut.TV.MultiCombin", kBlock,
     ARGS {
         l.number("TV", r.block<afk_multi_combin_s>().nTV);
         l.number("CombinID", r.block<afk_multi_combin_s>().nCombinID);
     },
     kDefaultBuffer},
    {11, Form::Set, "VideoOut.TV.Scout.CfgScout", kBlock,
     ARGS {
         const auto& b = r.block<afk_tour_cfg_s>();
         l.number("TV", b.nTV);
         l.number("Interval", b.nInterval);
         channelList(l, "ComBinID", b.nCount, b.anCombinIDs);
         for (int i = 0; i < b.nCount && i < 64; ++i) l.flag("CombinState", b.abStates[i] != 0);
     },
     kDefaultBuffer * 2},
    {12, Form::Get, "VideoOut.TV.Scout.CfgScout", kArgument, ARGS { l.number("TV", r.argument()); }, kSingleRequest},
    {13, Form::Set, "VideoOut.TV.CfgTv", kBlock,
     ARGS {
         const auto& b = r.block<afk_tv_enable_s>();
         for (int i = 0; i < b.nCount && i < 64; ++i) l.flag("TVEnable", b.abEnable[i] != 0);
     },
     kDefaultBuffer},
    {14, Form::Set, "Decode.ControlPlayback.Start", kBlock, playbackStart, kDefaultBuffer},
    {15, Form::Set, nullptr, kBlock, playbackControl, kSingleRequest},
    {16, Form::Get, "Decode.ChannelState", kBlock, ARGS { l.number("DisChn", r.blockInt()); }, kDefaultBuffer},
    {17, Form::SetNames, "VideoOut.General", kBlock,
     ARGS {
         l.number("DefaultItem", r.block<afk_video_out_default_s>().nDefaultItem);
         l.number("DefaultResolution", r.block<afk_video_out_default_s>().nDefaultResolution);
     },
     kDefaultBuffer},
    {18, Form::Set, "Decode.Control", kBlock, tourControl, kSingleRequest},
    {19, Form::Get, "Decode.TipLayout", kBlock, ARGS { l.number("DisChn", r.blockInt()); }, kDefaultBuffer},
    {20, Form::Set, "Decode.TipLayout", kBlock,
     ARGS {
         const auto& b = r.block<afk_tip_layout_s>();
         l.number("DisChn", b.nDisChn);
         l.text("LayoutEnable", b.byEnable == 0 ? "False" : b.byEnable == 1 ? "True" : "");
     },
     kDefaultBuffer},
    {21, Form::ConfigQuery, "CfgRtspUrl", kBlock, ARGS { l.number("DisChn", r.block<afk_rtsp_url_cfg_s>().nDisChn); },
     kDefaultBuffer},
    {22, Form::ConfigSet, "CfgRtspUrl", kBlock,
     ARGS {
         const auto& b = r.block<afk_rtsp_url_cfg_s>();
         l.number("DisChn", b.nDisChn);
         l.text("MainStreamUrl", b.szMainStreamUrl, sizeof b.szMainStreamUrl);
         l.text("ExtraStreamUrl", b.szExtraStreamUrl, sizeof b.szExtraStreamUrl);
     },
     kDefaultBuffer},
    {257, Form::Get, "Network.IPFilter", kNone, nullptr, kDefaultBuffer},
    {258, Form::Set, "Network.IPFilter", kBlock, ARGS { filterList(l, r, "TrustIp", "BannedIp", 16); },
     kFilterBuffer},
    {259, Form::Add, "Network.IPFilter", kBlock, filterItem, kDefaultBuffer},
    {260, Form::Delete, "Network.IPFilter", kBlock, filterItem, kDefaultBuffer},
    {261, Form::Get, "Audio.Talkback.Cfg", kNone, nullptr, kDefaultBuffer},
    {262, Form::Set, "Audio.Talkback.Cfg", kBlock,
     ARGS {
         l.raw("\t\t\t\t");
         l.number("Compression", r.block<afk_talkback_cfg_s>().nCompression);
         l.number("Mode", r.block<afk_talkback_cfg_s>().nMode);
     },
     kDefaultBuffer},
    {263, Form::Get, "Record.General.RecordLen", kNone, nullptr, kDefaultBuffer},
    {264, Form::Set, "Record.General.RecordLen", kBlock,
     ARGS {
         l.number("nType", r.block<afk_record_len_s>().nType);
         l.number("nValue", r.block<afk_record_len_s>().nValue);
     },
     kDefaultBuffer},
    {266, Form::Get, "Network.CtrolRegister.Choose", kNone, nullptr, kDefaultBuffer},
    {267, Form::Get, "Network.ControlConnection.Port", kArgument,
     ARGS { l.number("ConnectionID", low24(static_cast<uint32_t>(r.argument()))); }, kSingleRequest},
    {268, Form::Set, "Network.CtrolRegister.Choose", kArgument,
     ARGS { l.number("ConnectionID", static_cast<uint32_t>(r.argument())); }, kSingleRequest},
    {270, Form::GetNames, "VideoOut.General", kNone, nullptr, kDefaultBuffer},
    {271, Form::Get, "Network.Mobile.EventMessageSending.Cfg", kNone, nullptr, kSingleRequest},
    {272, Form::Set, "Network.Mobile.EventMessageSending.Cfg", kBlock, ARGS { mobileList(l, r, "Receivers"); },
     kMessageBuffer},
    {273, Form::Get, "Network.Mobile.SMSActivation.Cfg", kNone, nullptr, kDefaultBuffer},
    {274, Form::Set, "Network.Mobile.SMSActivation.Cfg", kBlock, ARGS { mobileList(l, r, "Senders"); },
     kMessageBuffer},
    {275, Form::Get, "Network.Mobile.DialInActivation.Cfg", kNone, nullptr, kDefaultBuffer},
    {276, Form::Set, "Network.Mobile.DialInActivation.Cfg", kBlock, ARGS { mobileList(l, r, "Callers"); },
     kMessageBuffer},
    {277, Form::Add, "Network.ControlConnection.Passive", kBlock,
     ARGS {
         const auto& b = r.block<afk_passive_connection_s>();
         l.number("ConnectProtocol", b.nConnectProtocol);
         if (b.nConnectProtocol == 2) l.number("StreamType", b.nStreamType);
     },
     kDefaultBuffer},
    {278, Form::Delete, "Network.ControlConnection.Passive", kArgument,
     ARGS { l.number("ConnectionID", low24(static_cast<uint32_t>(r.argument()))); }, kDefaultBuffer},
    {279, Form::Get, "Record.Backup.Extra", kNone, nullptr, kDefaultBuffer},
    {280, Form::Set, "Record.Backup.Extra", kBlock,
     ARGS {
         const auto& b = r.block<afk_backup_extra_s>();
         l.number("ConnectionID", low24(b.nConnectionID));
         l.text("FileName", b.szFileName, sizeof b.szFileName);
         l.number("FileSize", b.nFileSize);
     },
     kDefaultBuffer},
    {281, Form::Get, "Record.Backup.Extra.Option", kNone, nullptr, kDefaultBuffer},
    {282, Form::Set, "Record.Backup.Extra.Option", kBlock,
     ARGS { l.number("EnableExBackup", r.blockInt() != 0 ? 1 : 0); }, kDefaultBuffer},
    {285, Form::Set, "NetWork.DownloadBitrate.Cfg", kBlock, ARGS { l.number("DownloadRate", r.blockInt()); },
     kDefaultBuffer},
    {286, Form::Get, "NetWork.DownloadBitrate.Cfg", kNone, nullptr, kDefaultBuffer},
    {291, Form::Logout, nullptr, kNone, nullptr, kHead},
    {292, Form::Get, "VideoOut.TV.Cfg.Adjust", kBlock, ARGS { l.number("TVNo", r.blockInt()); }, kDefaultBuffer},
    {293, Form::Set, "VideoOut.TV.Cfg.Adjust", kBlock,
     ARGS {
         const auto& b = r.block<afk_tv_adjust_s>();
         l.number("TVNo", b.nTVNo);
         l.number("Top", b.nTop);
         l.number("Bottom", b.nBottom);
         l.number("Right", b.nRight);
         l.number("Left", b.nLeft);
     },
     kDefaultBuffer},
    {300, Form::Get, "Record.Backup.General", kNone, nullptr, kDefaultBuffer},
    {301, Form::Get, "Record.Backup.Device", kBlock,
     ARGS { l.text("DeviceName", static_cast<const char*>(r.params), 256); }, kDefaultBuffer},
    {302, Form::Get, "Record.Backup.Control.Start", kBlock, backupStart, 0},
    {303, Form::Get, "Record.Backup.Control.Stop", kBlock,
     ARGS { l.text("DeviceName", static_cast<const char*>(r.params), 256); }, kDefaultBuffer},
    {304, Form::Get, "Record.Backup.Control.Progress", kBlock,
     ARGS { l.text("DeviceName", static_cast<const char*>(r.params), 256); }, kDefaultBuffer},
    {305, Form::Get, "ATM.General", kNone, nullptr, kDefaultBuffer},
    {319, Form::Get, "StreamMedia.SIP.State", kBlock, ARGS { l.number("Chan", r.blockInt() + 1LL); },
     kDefaultBuffer},
    {320, Form::GetNames, "OnVehicle.Wifi.State", kNone, nullptr, kDefaultBuffer},
    {327, Form::GetNames, "Network.Talk.General", kBlock, talkGeneral, kDefaultBuffer},
    {336, Form::Get, "SysInfo.Query.SubModules", kNone, nullptr, kDefaultBuffer},
    {337, Form::GetNames, "IDEInfo.Query.ExtInfo", kNone, nullptr, kDefaultBuffer},
    {338, Form::Get, "StreamMedia.SIP.HardKey", kNone, nullptr, kDefaultBuffer},
    {339, Form::Set, "Record.Backup.FormatDevice", kBlock,
     ARGS { l.text("Name", static_cast<const char*>(r.params), 256); }, kDefaultBuffer},
    {342, Form::Get, "Network.MacFilter", kNone, nullptr, kDefaultBuffer},
    {343, Form::Set, "Network.MacFilter", kBlock, ARGS { filterList(l, r, "TrustMac", "BannedMac", 40); },
     kFilterBuffer},
    {344, Form::Get, "Network.IPMacFilter", kNone, nullptr, kDefaultBuffer},
    {345, Form::Set, "Network.IPMacFilter", kBlock, ARGS { filterList(l, r, "TrustIPMac", "BannedIPMac", 64); },
     kFilterBuffer},
    {346, Form::Add, "Network.RegSubLink.Port", kBlock,
     ARGS {
         const auto& b = r.block<afk_reg_sublink_s>();
         l.number("Use", b.nUse);
         l.text("IP", b.szIP, sizeof b.szIP);
         l.number("Port", b.nPort);
         l.text("Token", b.szToken, sizeof b.szToken);
     },
     kDefaultBuffer},
    {348, Form::Set, "PlaybackCompress.Control", kBlock,
     ARGS {
         const auto& b = r.block<afk_playback_compress_s>();
         l.text("SubChannels", b.szSubChannels, sizeof b.szSubChannels);
         l.number("ConnectionID", low24(b.nConnectionID));
     },
     kDefaultBuffer},
    {349, Form::GetNames, "PlaybackCompress.Control", kNone, nullptr, kDefaultBuffer},
    {351, Form::Set, "Network.Monitor.Policy", kBlock, monitorPolicy, kDefaultBuffer},
};

#undef ARGS

// The caller's own texts and the buffer each is allowed (0: its length + 160).
struct FreeTextRow {
    int first;
    int last;
    size_t buffer;
};
const FreeTextRow kFreeTexts[] = {
    {283, 284, 16416}, {287, 290, 2080}, {294, 296, 1056}, {297, 299, 4096}, {306, 307, 0},
    {316, 317, 4128},  {318, 318, 288},  {321, 324, 102400}, {325, 326, 1024}, {340, 341, 102400},
};

const TextRow* findRow(int type)
{
    for (const TextRow& row : kTextRows)
        if (row.type == type) return &row;
    return nullptr;
}

const FreeTextRow* findFreeText(int type)
{
    for (const FreeTextRow& row : kFreeTexts)
        if (type >= row.first && type <= row.last) return &row;
    return nullptr;
}

// Header and text into one packet no bigger than `buffer` (header included,
// one byte kept for the terminating NUL the text had in its buffer).
bool sendTextPacket(CDvrDevice* device, unsigned char command, bool configForm, const std::string& text,
                    size_t buffer)
{
    if (buffer && text.size() + kHead + 1 > buffer) return false;
    std::vector<unsigned char> packet(kHead + text.size(), 0);
    packet[0] = command;
    if (configForm) packet[16] = 0xF7;
    dvrproto::setExtensionLength(packet.data(), static_cast<uint32_t>(text.size()));
    memcpy(packet.data() + kHead, text.data(), text.size());
    return sendcammand_dvr2(device, packet.data(), static_cast<int>(packet.size())) >= 0;
}

bool sendLogoutPacket(CDvrDevice* device)
{
    int session = 0;
    device->device_get_info(5, &session);
    unsigned char packet[32] = {};
    packet[0] = dvrproto::kLogout;
    dvrproto::putLe32(packet + 8, static_cast<uint32_t>(session));
    return sendcammand_dvr2(device, packet, sizeof packet) >= 0;
}

bool sendPlaybackSeek(CDvrDevice* device, const afk_dec_playback_ctrl_s& control)
{
    unsigned char packet[32] = {};
    packet[0] = dvrproto::kPlaybackSeek;
    dvrproto::setWideChannel(packet, control.nDisChn + 1);
    dvrproto::putLe32(packet + 9, static_cast<uint32_t>(control.nValue));
    dvrproto::putLe32(packet + 16, static_cast<uint32_t>(control.nValue));
    return sendcammand_dvr2(device, packet, sizeof packet) >= 0;
}

std::string transactionLine(int transaction)
{
    return "TransactionID:" + std::to_string(transaction) + "\r\n";
}

} // namespace

bool sendRequestPacket_dvr2(CDvrDevice* device, int type, int transactionId, int subType, void* params)
{
    if (!device) return false;
    if (const FreeTextRow* free = findFreeText(type)) {
        if (!params) return false;
        const char* text = static_cast<const char*>(params);
        const size_t buffer = free->buffer ? free->buffer : strlen(text) + 160;
        return sendTextPacket(device, dvrproto::kTextRequest, false, transactionLine(transactionId) + text, buffer);
    }
    const TextRow* row = findRow(type);
    if (!row) return false;
    if (row->input == kBlock && !params) return false;
    const Request request{type, transactionId, subType, params};
    if (row->form == Form::Logout) return sendLogoutPacket(device);
    if (type == 15 && request.block<afk_dec_playback_ctrl_s>().nAction == 0)
        return sendPlaybackSeek(device, request.block<afk_dec_playback_ctrl_s>());

    Lines lines;
    const bool configForm = row->form == Form::ConfigQuery || row->form == Form::ConfigSet;
    if (configForm) {
        lines.text("ProtocolType", row->path);
        lines.number("PacketSequence", transactionId);
    } else {
        lines.raw(transactionLine(transactionId));
        lines.raw(std::string("Method:") + methodName(row->form) + "\r\n");
        if (row->path) lines.raw(std::string("ParameterName:Velkor.Device.") + row->path + "\r\n");
    }
    if (row->arguments) row->arguments(lines, request);
    lines.raw("\r\n");
    if (!lines.ok()) return false;

    size_t buffer = row->buffer;
    if (type == 302) buffer = kHead + 512 * (static_cast<size_t>(request.block<afk_backup_start_s>().nCount) + 1);
    const unsigned char command = row->form == Form::ConfigQuery ? dvrproto::kConfigQuery
                                  : row->form == Form::ConfigSet ? dvrproto::kConfigSetup
                                                                 : dvrproto::kTextRequest;
    return sendTextPacket(device, command, configForm, lines.str(), buffer);
}

bool sendDecQueryTourRequest(CDvrDevice* device, int transactionId, int tv)
{
    return sendRequestPacket_dvr2(device, 12, transactionId, 0, reinterpret_cast<void*>(static_cast<intptr_t>(tv)));
}

namespace {
bool sendPlaybackAction(CDvrDevice* device, int transactionId, int action, int disChn)
{
    afk_dec_playback_ctrl_s control{action, disChn, 0};
    return sendRequestPacket_dvr2(device, 15, transactionId, 0, &control);
}
void* asArgument(unsigned int value)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(value));
}
} // namespace

bool sendDecCtrlPlayBackResumeRequest(CDvrDevice* device, int transactionId, int disChn)
{
    return sendPlaybackAction(device, transactionId, 1, disChn);
}

bool sendDecCtrlPlayBackPauseRequest(CDvrDevice* device, int transactionId, int disChn)
{
    return sendPlaybackAction(device, transactionId, 2, disChn);
}

bool sendDecCtrlPlayBackStopRequest(CDvrDevice* device, int transactionId, int disChn)
{
    return sendPlaybackAction(device, transactionId, 3, disChn);
}

bool sendAutoRegisterGetServerRequest(CDvrDevice* device, int transactionId, unsigned int connectionId)
{
    return sendRequestPacket_dvr2(device, 267, transactionId, 0, asArgument(connectionId));
}

bool sendAutoRegisterRegServerRequest(CDvrDevice* device, int transactionId, unsigned int connectionId)
{
    return sendRequestPacket_dvr2(device, 268, transactionId, 0, asArgument(connectionId));
}

bool sendGetMMSInfoRequest(CDvrDevice* device, int transactionId)
{
    return sendRequestPacket_dvr2(device, 271, transactionId, 0, nullptr);
}

bool sendDecControlTourRequest(CDvrDevice* device, int transactionId, const afk_dec_tour_ctrl_s& control)
{
    afk_dec_tour_ctrl_s copy = control;
    return sendRequestPacket_dvr2(device, 18, transactionId, 0, &copy);
}
