// The newer configuration writes by command code: the caller's buffer and
// channel checked against the command's row, older structure forms
// converted, and the structure handed to the command's setter.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "SplitTourConfig.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "TextBuilder.h"
#include "config/DevConfig.h"
#include "config/LegacyAlarmStructures.h"
#include "config/LegacyConfigBlocks.h"
#include "rpc/LegacyEncodeStructures.h"
#include "config/LegacyNetworkStructures.h"
#include "config/LegacySystemStructures.h"
#include "configex/DevConfigEx.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "manager/DecoderTypes.h"
#include "configex/NewConfigStructures.h"
#include "configex/NewConfigTextStructures.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/AtmConfigSdk.h"
#include "devicesdk/AudioConfigSdk.h"
#include "devicesdk/DecoderSdk.h"
#include "devicesdk/DeviceConfigSdk.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/PtzSdk.h"
#include "devicesdk/RecordConfigSdk.h"
#include "devicesdk/VehicleConfigSdk.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/ConfigSdk.h"
#include "RecordWords.h"

using namespace cfgexlog;

namespace {

using X = CDevConfigEx;

// One command's write: the module, the login and the caller's arguments.
struct Write {
    CDevConfigEx& module;
    long login;
    afk_device_s* device;
    unsigned int command;
    int channel;
    void* buffer;
    unsigned int size;
    int waittime;
    size_t records; // the records the call takes (all channels for -1)
    size_t stride;  // the caller's record size
};

using Setter = int (*)(const Write&);

enum class Channel {
    None,        // not checked, not passed
    Passed,      // passed on unchecked
    Inputs,      // per channel, counted by alarm inputs
    Video,       // per channel, counted by video channels
    NotAll,      // any channel but -1
    NotNegative, // 0 or more
};

struct Row {
    unsigned int command;
    unsigned int minimum; // per record for the per-channel commands
    Channel channel;
    Setter setter;
};

int inSizeRefused(unsigned int have, unsigned int expected)
{
    SDK_LOG(0, kLogBadParam, "Error config size. dwInBufferSize=%d, expectedSize=%d", have, expected);
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

int inChannelSizeRefused(unsigned int have, unsigned int expected, int channel)
{
    SDK_LOG(0, kLogBadParam, "Error config size. dwInBufferSize=%d, expectedSize=%d, lChannel=%d", have, expected,
            channel);
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

using cfgexwords::sizeMember;

CDevConfig* legacyOf(const Write& w) { return legacyget::LegacyModule(w.module.Manager()); }

template <class T>
T* as(const Write& w)
{
    return static_cast<T*>(w.buffer);
}

// The caller's records as whole structures: where the caller's layout is
// shorter than the structure, each record is copied into a zeroed one (and
// back after the call), so that nothing is read or written past the buffer.
template <class T>
class Widened {
public:
    explicit Widened(const Write& w) : m_w(w)
    {
        m_part = std::min(w.records == 1 ? static_cast<size_t>(w.size) : w.stride, sizeof(T));
        if (whole()) return;
        m_copy.reset(new (std::nothrow) T[w.records]());
        if (m_copy) move(true);
    }
    ~Widened()
    {
        if (m_copy) move(false);
    }
    Widened(const Widened&) = delete;
    Widened& operator=(const Widened&) = delete;
    // Null when the copy could not be had.
    T* get() const { return whole() ? static_cast<T*>(m_w.buffer) : m_copy.get(); }

private:
    bool whole() const
    {
        const bool laidOut = m_w.records == 1 || m_w.stride == sizeof(T);
        return laidOut && m_w.size >= m_w.records * sizeof(T);
    }
    void move(bool in)
    {
        auto* caller = static_cast<unsigned char*>(m_w.buffer);
        for (size_t i = 0; i < m_w.records; ++i) {
            const size_t at = i * m_w.stride;
            if (at >= m_w.size) break;
            const size_t bytes = std::min(m_part, static_cast<size_t>(m_w.size) - at);
            auto* own = reinterpret_cast<unsigned char*>(&m_copy[i]);
            if (in) memcpy(own, caller + at, bytes);
            else memcpy(caller + at, own, bytes);
        }
    }
    const Write& m_w;
    size_t m_part;
    std::unique_ptr<T[]> m_copy;
};

// Adaptors from the row's call to the setters' own signatures.
template <class T, int (X::*F)(long, T*, int)>
int plain(const Write& w)
{
    Widened<T> cfg(w);
    return cfg.get() ? (w.module.*F)(w.login, cfg.get(), w.waittime) : static_cast<int>(CLIENT_ERR_NO_MEMORY);
}
template <class T, int (X::*F)(long, int, T*, int)>
int channelFirst(const Write& w)
{
    Widened<T> cfg(w);
    return cfg.get() ? (w.module.*F)(w.login, w.channel, cfg.get(), w.waittime)
                     : static_cast<int>(CLIENT_ERR_NO_MEMORY);
}
template <class T, int (X::*F)(long, T*, int, int)>
int channelAfter(const Write& w)
{
    Widened<T> cfg(w);
    return cfg.get() ? (w.module.*F)(w.login, cfg.get(), w.channel, w.waittime)
                     : static_cast<int>(CLIENT_ERR_NO_MEMORY);
}

int downloadRate(const Write& w) { return w.module.SetDevNewConfig_DownloadRate(w.login, as<int>(w), w.waittime); }

int alarmDecoders(const Write& w)
{
    Widened<QX_ALARMDEC_CFG> decoders(w);
    if (!decoders.get()) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    if (w.channel != -1) return w.module.SetDevNewConfig_AlmDecCfg(w.login, decoders.get(), w.channel, w.waittime);
    int result = 0;
    for (int i = 0; i < 8; ++i) result = w.module.SetDevNewConfig_AlmDecCfg(w.login, decoders.get() + i, i, w.waittime);
    return result;
}

int comCard(const Write& w)
{
    return w.module.SetDevNewConfig_ComCardCfg(w.login, as<__COM_CARD_SIGNAL_LINK_CFG>(w), w.command, w.waittime);
}

// The older overlay in the extended form, everything it lacks zero.
int olderOverlay(const Write& w)
{
    const auto& from = *as<const QXDEV_ATM_OVERLAY_CONFIG>(w);
    QXDEV_ATM_OVERLAY_CONFIG_EX to{};
    to.dwSize = sizeof to;
    to.dwDataSource = from.dwDataSource;
    memcpy(to.szProtocol, from.szProtocol, sizeof to.szProtocol);
    to.byReserved = from.byReserved;
    to.dwChannelMask[0] = from.dwChannelMask;
    to.bMode = from.bMode;
    to.bLocation = from.bLocation;
    to.dwLatchTime = from.dwLatchTime;
    to.nOverlayIdNum = from.nOverlayIdNum;
    memcpy(to.dwOverlayIds, from.dwOverlayIds, sizeof from.dwOverlayIds);
    return w.module.SetDevNewConfig_AtmOverlayConfig(w.login, &to, w.waittime);
}

int overlay(const Write& w)
{
    const auto* cfg = as<QXDEV_ATM_OVERLAY_CONFIG_EX>(w);
    if (cfg->dwSize == 0) {
        SDK_LOG(0, kLogBadParam, "Error config size. dwInBufferSize=%d, expectedSize=%d, pAtmConfig->dwSize=%d", w.size,
                static_cast<unsigned int>(sizeof *cfg), cfg->dwSize);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return w.module.SetDevNewConfig_AtmOverlayConfig(w.login, as<QXDEV_ATM_OVERLAY_CONFIG_EX>(w), w.waittime);
}

int staticDetection(const Write& w)
{
    const int channels = w.device->channelcount ? std::max(w.device->channelcount(w.device), 0) : 0;
    const size_t older = kStaticDetectOlderSize;
    size_t records = 0;
    if (channels > 0 && w.size == channels * older) records = static_cast<size_t>(channels);
    else if (w.size == older) records = 1;
    if (!records) {
        Write current = w;
        current.stride = sizeof(QX_STATIC_DETECT_CFG_EX);
        return channelAfter<QX_STATIC_DETECT_CFG_EX, &X::SetDevNewConfig_StaticALMCfg>(current);
    }
    std::unique_ptr<QX_STATIC_DETECT_CFG_EX[]> current(new (std::nothrow) QX_STATIC_DETECT_CFG_EX[records]());
    if (!current) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const auto* from = static_cast<const unsigned char*>(w.buffer);
    for (size_t i = 0; i < records; ++i) {
        // The older record is the current one without its trailing members.
        memcpy(&current[i], from + i * older, older);
        current[i].dwStaticSetting = current[i].byStaticSetting;
    }
    return w.module.SetDevNewConfig_StaticALMCfg(w.login, current.get(), w.channel, w.waittime);
}

int decodePolicy(const Write& w)
{
    if (w.channel < 0) return inChannelSizeRefused(w.size, sizeof(QXDEV_DECODE_POLICY_CFG), w.channel);
    auto* decoder = dynamic_cast<CDecoderDevice*>(w.module.Manager()->Module(ModuleSlot::DecoderDevice));
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    textbuild::Text t;
    t.Add("Method:SetParameterValues\r\nParameterName:Velkor.Device.Decode.Policy\r\nDisChn:%d\r\nBufTime:%d\r\n\r\n",
          w.channel + 1, as<QXDEV_DECODE_POLICY_CFG>(w)->nBufTime);
    std::string body = t.Str();
    return static_cast<int>(decoder->SysSetupInfo(w.login, 326, &body[0], w.waittime));
}

int machine(const Write& w)
{
    __QXDEV_MACHINE_CFG copy;
    memcpy(&copy, w.buffer, sizeof copy);
    return w.module.SetDevNewConfig_MachineCfg(w.login, &copy, w.waittime);
}

int rtsp(const Write& w) { return w.module.SetDevNewConfig_RTSPCfg(w.login, as<QXDEV_RTSP_CFG>(w), w.waittime); }

int syslog(const Write& w)
{
    CDevConfig* legacy = legacyOf(w);
    return legacy ? legacy->SetDevConfig_SyslogCfg(w.device, as<QXDEV_SYSLOG_REMOTE_SERVER>(w), w.waittime)
                  : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

int serialPorts(const Write& w)
{
    CDevConfig* legacy = legacyOf(w);
    return legacy ? legacy->SetDevConfig_ComCfg_EX(w.device, as<QXDEV_COMM_CFG_EX>(w), w.waittime)
                  : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

int backupFormat(const Write& w)
{
    CDevConfig* legacy = legacyOf(w);
    return legacy ? legacy->SetDevConfig_BackupVideoFormat(w.device, as<QXDEV_BACKUP_VIDEO_FORMAT>(w), w.waittime)
                  : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

// The text fields of the older network configuration, each up to its terminator.
void copyTextField(const void* from, void* to, size_t width)
{
    memcpy(to, from, strnlen(static_cast<const char*>(from), width));
}

int olderNetwork(const Write& w)
{
    CDevConfig* legacy = legacyOf(w);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    const auto& from = *as<const QXDEV_NET_CFG_MULTI_ETH>(w);
    NET_CFG_EX to{};
    to.dwSize = sizeof to;
    copyTextField(from.sDevName, to.sDevName, sizeof to.sDevName);
    memcpy(to.reserved0, from.wPorts, sizeof to.reserved0);
    to.dwEthernetNum = from.dwEthernetNum;
    const uint32_t interfaces = std::min<uint32_t>(from.dwEthernetNum, 10);
    for (uint32_t i = 0; i < interfaces; ++i) memcpy(&to.stEtherNet[i], &from.stEtherNet[i], 93);
    const size_t kHost = 116;
    const unsigned char* hosts = from.byHostMembers;
    unsigned char* into = to.reserved1;
    memcpy(into, hosts, 6 * kHost);
    copyTextField(hosts + 6 * kHost, into + 6 * kHost, 16);
    memcpy(into + 6 * kHost + 16, hosts + 6 * kHost + 16, kHost);
    copyTextField(hosts + 7 * kHost + 16, into + 7 * kHost + 16, 64);
    memcpy(into + 7 * kHost + 80, hosts + 7 * kHost + 80, 2 * kHost);
    return legacy->SetDevConfig_NetCfg(w.device, &to, 10, w.waittime);
}

int flowRecords(const Write& w)
{
    int result = 0;
    const unsigned int records = w.size / sizeof(QXDEV_3GFLOW_INFO_CFG);
    for (unsigned int i = 0; i < records; ++i) {
        result = w.module.SetDevNewConfig_3GFlowCfg(w.login, as<QXDEV_3GFLOW_INFO_CFG>(w) + i, static_cast<int>(i),
                                                    w.waittime);
        if (result < 0) return result;
    }
    return result;
}

int configText(const Write& w)
{
    CDevConfig* legacy = legacyOf(w);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    const size_t room = static_cast<size_t>(w.size) * 2 + 2;
    std::unique_ptr<char[]> utf8(new (std::nothrow) char[room]());
    if (!utf8) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    Change_Assic_UTF8(static_cast<const char*>(w.buffer), static_cast<int>(w.size), utf8.get(), static_cast<int>(room));
    return legacy->SetupConfig(w.device, 60, 0, utf8.get(), static_cast<int>(strnlen(utf8.get(), room)));
}

int versionedFilter(const Write& w)
{
    if (sizeMember(w.buffer) == 0) {
        SDK_LOG(0, kLogBadParam, "Error config size. pInBuf->dwSize=0");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

int snapshots(const Write& w)
{
    CDevConfig* legacy = legacyOf(w);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    int records = w.device->channelcount ? std::max(w.device->channelcount(w.device), 0) : 0;
    if (w.device->type && w.device->type(w.device) == 28) records = std::max(records - 4, 0);
    const unsigned int expected = static_cast<unsigned int>(records) * sizeof(QXDEV_SNAP_CFG_EX);
    if (w.size < expected) return inSizeRefused(w.size, expected);
    return legacy->SetDevConfig_SnapCfg(w.device, as<QXDEV_SNAP_CFG_EX>(w), records, w.waittime);
}

int decoderUrl(const Write& w)
{
    auto* cfg = as<__QXDEV_DECODER_URL_CFG>(w);
    if (cfg->dwSize == 0) cfg->dwSize = w.size;
    if (cfg->dwSize < sizeof *cfg) {
        SDK_LOG(0, kLogBadParam, "Error config size. dwSize=%d, nOrignalLength=%d", cfg->dwSize,
                static_cast<int>(sizeof *cfg));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (cfg->dwSize > w.size) {
        SDK_LOG(0, kLogBadParam, "Error config size. dwInBufferSize=%d, dwSize=%d", w.size, cfg->dwSize);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    __QXDEV_DECODER_URL_CFG local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(cfg, &local);
    return w.module.SetDevNewConfig_RtspUrlCfg(w.login, w.channel, &local, w.waittime);
}

int tourEnable(const Write& w)
{
    if (sizeMember(w.buffer) == 0) memcpy(w.buffer, &w.size, sizeof w.size);
    // The caller's size member never takes the copy past the buffer.
    tagQXDEV_TOUR_ENABLE from{};
    memcpy(&from, w.buffer, std::min<size_t>(w.size, sizeof from));
    from.dwSize = std::min<uint32_t>(from.dwSize, w.size);
    tagQXDEV_TOUR_ENABLE local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(&from, &local);
    return splittour::Write(w.module, w.login, w.channel, local, w.waittime);
}

template <class T, int (X::*F)(long, T*, int)>
constexpr Row row(unsigned int command, unsigned int minimum)
{
    return {command, minimum, Channel::None, plain<T, F>};
}

const Row kWriteRows[] = {
    row<QXDEV_IPIFILTER_CFG, &X::SetDevNewConfig_IPFilter>(QX_DEVCONFIG_IP_FILTER, 6740),
    row<QXDEV_TALK_ENCODE_CFG, &X::SetDevNewConfig_TalkEncode>(QX_DEVCONFIG_TALK_ENCODE, 268),
    row<QXDEV_RECORD_PACKET_CFG, &X::SetDevNewConfig_RecordPacketLen>(QX_DEVCONFIG_RECORD_PACKET, 140),
    row<QXDEV_MMS_CFG, &X::SetDevNewConfig_MMS>(QX_DEVCONFIG_MMS, 3468),
    row<QXDEV_SMSACTIVATION_CFG, &X::SetDevNewConfig_SMSACTIVE>(QX_DEVCONFIG_SMS_ACTIVATION, 3468),
    row<QXDEV_DIALINACTIVATION_CFG, &X::SetDevNewConfig_DIALIN>(QX_DEVCONFIG_DIAL_IN_ACTIVATION, 3468),
    {QX_DEVCONFIG_ATM_SNIFFER, 2400, Channel::Passed, channelAfter<QX_ATM_SNIFFER_CFG_EX, &X::SetDevNewConfig_Sniffer>},
    {QX_DEVCONFIG_DOWNLOAD_RATE, 4, Channel::None, downloadRate},
    row<__ALARM_PANORAMA_SWITCH_CFG, &X::SetDevNewConfig_PanoramaSwitch>(QX_DEVCONFIG_PANORAMA_SWITCH, 24644),
    row<__ALARM_LOST_FOCUS_CFG, &X::SetDevNewConfig_LostFocus>(QX_DEVCONFIG_LOST_FOCUS, 24644),
    {QX_DEVCONFIG_ALARM_DECODER, 6816, Channel::Passed, alarmDecoders},
    row<__DEV_VIDEOOUT_INFO, &X::SetDevNewConfig_VideoOut>(QX_DEVCONFIG_VIDEO_OUT, 272),
    row<_QXDEV_POINT_CFG, &X::SetDevNewConfig_Point>(QX_DEVCONFIG_PRESET_POINTS, 9796),
    row<__ALARM_IP_COLLISION_CFG, &X::SetDevNewConfig_IPCOllisionDetect>(QX_DEVCONFIG_IP_COLLISION, 1544),
    row<QXDEV_OSD_ENABLE_CFG, &X::SetDevNewConfig_OSDEnable>(QX_DEVCONFIG_OSD_ENABLE, 72),
    {QX_DEVCONFIG_LOCAL_ALARM_IN, 2136, Channel::Inputs, channelAfter<QX_ALARMIN_CFG_EX, &X::SetDevNewConfig_LocalALMCfg>},
    {QX_DEVCONFIG_NET_ALARM_IN, 2136, Channel::Inputs, channelAfter<QX_ALARMIN_CFG_EX, &X::SetDevNewConfig_NetALMCfg>},
    {QX_DEVCONFIG_MOTION_DETECT, 3164, Channel::Video, channelAfter<QX_MOTION_DETECT_CFG_EX, &X::SetDevNewConfig_MotionALMCfg>},
    {QX_DEVCONFIG_VIDEO_LOST, 2136, Channel::Video, channelAfter<QX_VIDEO_LOST_CFG_EX, &X::SetDevNewConfig_VideoLostALMCfg>},
    {QX_DEVCONFIG_BLIND, 2136, Channel::Video, channelAfter<QX_BLIND_CFG_EX, &X::SetDevNewConfig_BlindALMCfg>},
    row<QX_DISK_ALARM_CFG_EX, &X::SetDevNewConfig_DiskALMCfg>(QX_DEVCONFIG_DISK_ALARM, 6408),
    row<QX_NETBROKEN_ALARM_CFG_EX, &X::SetDevNewConfig_NetBrokenALMCfg>(QX_DEVCONFIG_NET_BROKEN, 960),
    row<__DEV_ENCODER_CFG, &X::SetDevNewConfig_EncoderCfg>(QX_DEVCONFIG_ENCODER, 7956),
    {QX_DEVCONFIG_TV_ADJUST, 144, Channel::NotAll, channelFirst<__DEV_TVADJUST_CFG, &X::SetDevNewConfig_TVAdjustCfg>},
    row<QXDEV_ABOUT_VEHICLE_CFG, &X::SetDevNewConfig_VehicleCfg>(QX_DEVCONFIG_VEHICLE, 532),
    {QX_DEVCONFIG_ATM_OVERLAY, 304, Channel::None, olderOverlay},
    {QX_DEVCONFIG_DECODER_TOUR, 17668, Channel::Passed, channelFirst<__DEV_DECODER_TOUR_CFG, &X::SetDevNewConfig_DecoderTourConfig>},
    {QX_DEVCONFIG_SIP, 1560, Channel::NotNegative, channelFirst<_QXDEV_SIP_CFG, &X::SetDevNewConfig_SIPConfig>},
    row<QXDEV_VEHICLE_WIFI_AP_CFG, &X::SetDevNewConfig_WifiApConfig>(QX_DEVCONFIG_VEHICLE_WIFI_AP, 110856),
    {QX_DEVCONFIG_STATIC_DETECT, 3164, Channel::Video, staticDetection},
    {QX_DEVCONFIG_DECODE_POLICY, 140, Channel::Passed, decodePolicy},
    {QX_DEVCONFIG_MACHINE, 256, Channel::None, machine},
    row<__ALARM_MAC_COLLISION_CFG, &X::SetDevNewConfig_MACCOllisionDetect>(QX_DEVCONFIG_MAC_COLLISION, 1544),
    {QX_DEVCONFIG_RTSP, 64, Channel::None, rtsp},
    {QX_DEVCONFIG_COM_CARD_LINK_78, 460, Channel::None, comCard},
    {QX_DEVCONFIG_COM_CARD_LINK_79, 460, Channel::None, comCard},
    row<QXDEV_FTP_PROTO_CFG_EX, &X::SetDevNewConfig_FtpCfgEX>(QX_DEVCONFIG_FTP_EX, 19416),
    {QX_DEVCONFIG_SYSLOG_SERVER, 324, Channel::None, syslog},
    {QX_DEVCONFIG_SERIAL_EX, 2032, Channel::None, serialPorts},
    row<QXDEV_NETCARD_CFG, &X::SetDevNewConfig_NetCardCfg>(QX_DEVCONFIG_NET_CARDS, 4132),
    {QX_DEVCONFIG_BACKUP_VIDEO_FORMAT, 512, Channel::None, backupFormat},
    row<_QXEDV_STREAM_ENCRYPT, &X::SetDevNewConfig_StreamEncryptCfg>(QX_DEVCONFIG_STREAM_ENCRYPT, 2560),
    row<QXDEV_IPIFILTER_CFG_EX, &X::SetDevNewConfig_IPFilter_EX>(QX_DEVCONFIG_IP_FILTER_EX, 16724),
    row<_QXDEV_CUSTOM_CFG, &X::SetDevNewConfig_CustomCfg>(QX_DEVCONFIG_CUSTOM, 4096),
    row<_QXDEV_ACC_POWEROFF_CFG, &X::SetDevNewConfig_AccPowerOffALMCfg>(QX_DEVCONFIG_ACC_POWER_OFF, 1092),
    row<_QXDEV_EXPLOSION_PROOF_CFG, &X::SetDevNewConfig_ExplosionProofALMCfg>(QX_DEVCONFIG_EXPLOSION_PROOF, 1088),
    {QX_DEVCONFIG_NETWORK_MULTI_ETH, 3040, Channel::None, olderNetwork},
    row<__QXDEV_LIGHTCONTROL_CFG, &X::SetDevNewConfig_LightControlCfg>(QX_DEVCONFIG_LIGHT_CONTROL, 3840),
    {QX_DEVCONFIG_FLOW_3G, 96, Channel::None, flowRecords},
    row<QXDEV_IPV6_CFG, &X::SetDevNewConfig_IPV6Cfg>(QX_DEVCONFIG_IPV6, 468),
    row<QXDEV_NET_SNMP_CFG, &X::SetDevConfig_SnmpCfg>(QX_DEVCONFIG_SNMP, 332),
    row<_config_snap_control, &X::SetDevNewConfig_SnapCtrlCfg>(QX_DEVCONFIG_SNAP_CONTROL, 512),
    row<tagQXDEV_GPS_MODE_CFG, &X::SetDevNewConfig_GPSCfg>(QX_DEVCONFIG_GPS_MODE, 256),
    row<tagQXDEV_SNAP_UPLOAD_CFG, &X::SetDevNewConfig_SnapUploadCfg>(QX_DEVCONFIG_SNAP_UPLOAD, 256),
    row<tagQXDEV_SPEED_LIMIT_CFG, &X::SetDevNewConfig_SpeedLimitCfg>(QX_DEVCONFIG_SPEED_LIMIT, 128),
    row<QXDEV_ISCSI_CFG, &X::SetDevConfig_ISCSICfg>(QX_DEVCONFIG_ISCSI, 608),
    row<QXDEV_WIRELESS_ROUTING_CFG, &X::SetDevConfig_WirelessRoutingCfg>(QX_DEVCONFIG_WIRELESS_ROUTING, 172),
    row<_QXDEV_ENCLOSURE_CFG, &X::SetDevConfig_EnclosureCfg>(QX_DEVCONFIG_ENCLOSURE, 1112),
    row<_QXDEV_ENCLOSURE_VERSION_CFG, &X::SetDevConfig_EnclosureVersionCfg>(QX_DEVCONFIG_ENCLOSURE_VERSION, 136),
    row<_QXDEV_RAID_EVENT_CFG, &X::SetDevNewConfig_RaidEventALMCfg>(QX_DEVCONFIG_RAID_EVENT, 1088),
    {QX_DEVCONFIG_FIRE_ALARM, 1088, Channel::Video, channelAfter<QXDEV_FIRE_ALARM_CFG, &X::SetDevNewConfig_FireALMCfg>},
    {QX_DEVCONFIG_TEXT, 0, Channel::None, configText},
    row<__DEV_URGENCY_RECORD_CFG, &X::SetDevNewConfig_UrgencyRecordCfg>(QX_DEVCONFIG_URGENCY_RECORD, 12),
    row<__DEV_ELEVATOR_ATTRI_CFG, &X::SetDevNewConfig_ElevatorAttriCfg>(QX_DEVCONFIG_ELEVATOR, 16),
    {QX_DEVCONFIG_ATM_OVERLAY_EX, 1112, Channel::None, overlay},
    {QX_DEVCONFIG_MAC_FILTER, 4, Channel::None, versionedFilter},
    {QX_DEVCONFIG_MAC_IP_FILTER, 4, Channel::None, versionedFilter},
    row<_QXEDV_STREAM_ENCRYPT, &X::SetDevNewConfig_StreamEncryptTimeCfg>(QX_DEVCONFIG_STREAM_ENCRYPT_TIME, 2560),
    row<_QXDEV_BIT_RATE, &X::SetLimitBitRateCfg>(QX_DEVCONFIG_BIT_RATE_LIMIT, 68),
    {QX_DEVCONFIG_SNAPSHOT_EX, 0, Channel::None, snapshots},
    {QX_DEVCONFIG_DECODER_URL, 524, Channel::Passed, decoderUrl},
    {QX_DEVCONFIG_TOUR_ENABLE, 8, Channel::Passed, tourEnable},
    row<QXDEV_VEHICLE_WIFI_AP_CFG_EX, &X::SetDevNewConfig_WifiApConfig_EX>(QX_DEVCONFIG_VEHICLE_WIFI_AP_EX, 2072),
    row<__DEV_ENCODER_CFG_EX, &X::SetDevNewConfig_EncoderCfgEx>(QX_DEVCONFIG_ENCODER_EX, 32008),
};

const Row* findRow(unsigned int command)
{
    for (const Row& r : kWriteRows)
        if (r.command == command) return &r;
    return nullptr;
}

using cfgexwords::count;

// The size and channel rules of the row; 0 when the call may go on.
int checked(const Row& row, const Write& w)
{
    switch (row.channel) {
    case Channel::Inputs:
    case Channel::Video: {
        const int c = row.channel == Channel::Inputs ? count(w.device, &afk_device_s::alarminputcount)
                                                     : count(w.device, &afk_device_s::channelcount);
        if (w.channel < -1 || w.channel > 31 || w.channel >= c) {
            SDK_LOG(0, kLogBadParam, "error channel number. lChannel=%d, iAlarmNum=%d", w.channel, c);
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        const unsigned int expected = w.channel == -1 ? row.minimum * static_cast<unsigned int>(c) : row.minimum;
        return w.size < expected ? inSizeRefused(w.size, expected) : 0;
    }
    case Channel::NotAll:
    case Channel::NotNegative: {
        const bool channelOk = row.channel == Channel::NotAll ? w.channel != -1 : w.channel >= 0;
        return w.size < row.minimum || !channelOk ? inChannelSizeRefused(w.size, row.minimum, w.channel) : 0;
    }
    default: break;
    }
    if (w.command == 52) {
        if (w.channel != -1 && (w.channel < 0 || w.channel > 7)) {
            SDK_LOG(0, kLogBadParam, "error channel number. lChannel=%d, nMaxChlNum=%d", w.channel, 8);
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        const unsigned int expected = w.channel == -1 ? 8 * row.minimum : row.minimum;
        return w.size < expected ? inSizeRefused(w.size, expected) : 0;
    }
    if (w.command == 73) return w.size < row.minimum ? inChannelSizeRefused(w.size, row.minimum, w.channel) : 0;
    if (w.command == 93) {
        const unsigned int record = sizeof(QXDEV_3GFLOW_INFO_CFG);
        return w.size < record || w.size % record ? inSizeRefused(w.size, record) : 0;
    }
    if (w.command == 121 && w.size < row.minimum) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (w.command == 114 && w.size < row.minimum) {
        SDK_LOG(0, kLogBadParam, "Error config size. dwInBufferSize=%d, expectedSize=%d, pAtmConfig->dwSize=%d",
                w.size, row.minimum, w.size >= 4 ? sizeMember(w.buffer) : 0);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if ((w.command == 115 || w.command == 116) && w.size >= 4 && sizeMember(w.buffer) == 0)
        return versionedFilter(w);
    return w.size < row.minimum ? inSizeRefused(w.size, row.minimum) : 0;
}

bool refusedCommand(unsigned int command)
{
    return command < 37 || command > 123 || (command >= 43 && command <= 47) || command == 67 || command == 77 ||
           command == 88 || (command >= 107 && command <= 111);
}

} // namespace

int CDevConfigEx::SetDevNewConfig(long lLoginID, unsigned int dwCommand, int lChannel, void* lpInBuffer,
                                  unsigned int dwInBufferSize, int waittime)
{
    if (!lpInBuffer) {
        SDK_LOG(0, kLogBadParam, "SetDevNewConfig lpInBuffer is null");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const Row* row = refusedCommand(dwCommand) ? nullptr : findRow(dwCommand);
    if (!row) {
        SDK_LOG(0, kLogBadCommand, "invalid config command: %d", dwCommand);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    size_t records = 1;
    if (lChannel == -1 && (row->channel == Channel::Inputs || row->channel == Channel::Video))
        records = static_cast<size_t>(count(device, row->channel == Channel::Inputs ? &afk_device_s::alarminputcount
                                                                                    : &afk_device_s::channelcount));
    if (lChannel == -1 && dwCommand == 52) records = 8;
    const size_t stride = row->minimum ? row->minimum : dwInBufferSize;
    const Write w{*this, lLoginID, device, dwCommand, lChannel, lpInBuffer, dwInBufferSize, waittime,
                  std::max<size_t>(records, 1), stride};
    if (const int refused = checked(*row, w)) return refused;
    return row->setter(w);
}
