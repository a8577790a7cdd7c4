#include <algorithm>

#include "configex/NewConfigTable.h"

#include "LegacyGetters.h"
#include "NewConfigGetters.h"
#include "SplitTourConfig.h"
#include "config/LegacyAlarmStructures.h"
#include "config/LegacyConfigBlocks.h"
#include "rpc/LegacyEncodeStructures.h"
#include "config/LegacyNetworkStructures.h"
#include "config/LegacySystemStructures.h"
#include "configex/NewConfigAlarmStructures.h"
#include "configex/NewConfigBlockStructures.h"
#include "configex/NewConfigMediaStructures.h"
#include "configex/NewConfigStructures.h"
#include "configex/NewConfigTextStructures.h"

int NewConfigNotBuilt(CDevConfigEx&, afk_device_s*, int, void*, int, unsigned int, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

namespace {

using R = NewConfigRule;
using X = CDevConfigEx;
const NewConfigGetter kNone = NewConfigNotBuilt;

// Every code from 37 to 123, in order.
const NewConfigRow kTableRows[] = {
    {37, sizeof(QXDEV_IPIFILTER_CFG), R::Standard, exget::Plain<QXDEV_IPIFILTER_CFG, &X::GetDevNewConfig_IPFilter>, nullptr},
    {38, sizeof(QXDEV_TALK_ENCODE_CFG), R::Standard,
     exget::Plain<QXDEV_TALK_ENCODE_CFG, &X::GetDevNewConfig_TalkEncode>, nullptr},
    {39, sizeof(QXDEV_RECORD_PACKET_CFG), R::Standard,
     exget::Plain<QXDEV_RECORD_PACKET_CFG, &X::GetDevNewConfig_RecordPacketLen>, nullptr},
    {40, sizeof(QXDEV_MMS_CFG), R::Standard, exget::Plain<QXDEV_MMS_CFG, &X::GetDevNewConfig_MMS>, nullptr},
    {41, sizeof(QXDEV_SMSACTIVATION_CFG), R::Standard,
     exget::Plain<QXDEV_SMSACTIVATION_CFG, &X::GetDevNewConfig_SMSACTIVE>, nullptr},
    {42, sizeof(QXDEV_DIALINACTIVATION_CFG), R::Standard,
     exget::Plain<QXDEV_DIALINACTIVATION_CFG, &X::GetDevNewConfig_DIALIN>, nullptr},
    {43, 0, R::Refused, nullptr, nullptr},
    {44, 0, R::Refused, nullptr, nullptr},
    {45, 0, R::Refused, nullptr, nullptr},
    {46, 0, R::Refused, nullptr, nullptr},
    {47, 0, R::Refused, nullptr, nullptr},
    {48, sizeof(QX_ATM_SNIFFER_CFG_EX), R::CopyWhatever,
     exget::ChannelAfter<QX_ATM_SNIFFER_CFG_EX, &X::GetDevNewConfig_Sniffer>, nullptr},
    {49, sizeof(int), R::CopyWhatever, exget::Plain<int, &X::GetDevNewConfig_DownloadRate>, nullptr},
    {50, sizeof(__ALARM_PANORAMA_SWITCH_CFG), R::Standard,
     exget::Plain<__ALARM_PANORAMA_SWITCH_CFG, &X::GetDevNewConfig_PanoramaSwitch>, nullptr},
    {51, sizeof(__ALARM_LOST_FOCUS_CFG), R::Standard,
     exget::Plain<__ALARM_LOST_FOCUS_CFG, &X::GetDevNewConfig_LostFocus>, nullptr},
    {52, sizeof(QX_ALARMDEC_CFG), R::AlarmDecoders, exget::ChannelBefore<QX_ALARMDEC_CFG, &X::GetDevNewConfig_AlmDecCfg>,
     nullptr},
    {53, sizeof(__DEV_VIDEOOUT_INFO), R::Standard, exget::Plain<__DEV_VIDEOOUT_INFO, &X::GetDevNewConfig_VideoOut>,
     nullptr},
    {54, sizeof(_QXDEV_POINT_CFG), R::Standard, exget::Plain<_QXDEV_POINT_CFG, &X::GetDevNewConfig_Point>, nullptr},
    {55, sizeof(__ALARM_IP_COLLISION_CFG), R::Standard,
     exget::Plain<__ALARM_IP_COLLISION_CFG, &X::GetDevNewConfig_IPCOllisionDetect>, nullptr},
    {56, sizeof(QXDEV_OSD_ENABLE_CFG), R::Standard, exget::Plain<QXDEV_OSD_ENABLE_CFG, &X::GetDevNewConfig_OSDEnable>,
     nullptr},
    {57, sizeof(QX_ALARMIN_CFG_EX), R::AlarmInputs, exget::ChannelAfter<QX_ALARMIN_CFG_EX, &X::GetDevNewConfig_LocalALMCfg>,
     exget::All<QX_ALARMIN_CFG_EX, &X::GetDevNewConfig_AllLocalALMCfg>},
    {58, sizeof(QX_ALARMIN_CFG_EX), R::AlarmInputs, exget::ChannelAfter<QX_ALARMIN_CFG_EX, &X::GetDevNewConfig_NetALMCfg>,
     exget::All<QX_ALARMIN_CFG_EX, &X::GetDevNewConfig_AllNetALMCfg>},
    {59, sizeof(QX_MOTION_DETECT_CFG_EX), R::Channels,
     exget::ChannelAfter<QX_MOTION_DETECT_CFG_EX, &X::GetDevNewConfig_MotionALMCfg>,
     exget::All<QX_MOTION_DETECT_CFG_EX, &X::GetDevNewConfig_AllMotionALMCfg>},
    {60, sizeof(QX_VIDEO_LOST_CFG_EX), R::Channels,
     exget::ChannelAfter<QX_VIDEO_LOST_CFG_EX, &X::GetDevNewConfig_VideoLostALMCfg>,
     exget::All<QX_VIDEO_LOST_CFG_EX, &X::GetDevNewConfig_AllVideoLostALMCfg>},
    {61, sizeof(QX_BLIND_CFG_EX), R::Channels, exget::ChannelAfter<QX_BLIND_CFG_EX, &X::GetDevNewConfig_BlindALMCfg>,
     exget::All<QX_BLIND_CFG_EX, &X::GetDevNewConfig_AllBlindALMCfg>},
    {62, sizeof(QX_DISK_ALARM_CFG_EX), R::Standard, exget::Plain<QX_DISK_ALARM_CFG_EX, &X::GetDevNewConfig_DiskALMCfg>,
     nullptr},
    {63, sizeof(QX_NETBROKEN_ALARM_CFG_EX), R::Standard,
     exget::Plain<QX_NETBROKEN_ALARM_CFG_EX, &X::GetDevNewConfig_NetBrokenALMCfg>, nullptr},
    {64, sizeof(__DEV_ENCODER_CFG), R::Standard, exget::Plain<__DEV_ENCODER_CFG, &X::GetDevNewConfig_EncoderCfg>,
     nullptr},
    {65, sizeof(__DEV_TVADJUST_CFG), R::ChannelNotAll,
     exget::ChannelBefore<__DEV_TVADJUST_CFG, &X::GetDevNewConfig_TVAdjustCfg>, nullptr},
    {66, sizeof(QXDEV_ABOUT_VEHICLE_CFG), R::Standard,
     exget::Plain<QXDEV_ABOUT_VEHICLE_CFG, &X::GetDevNewConfig_VehicleCfg>, nullptr},
    {67, sizeof(QXDEV_ATM_OVERLAY_GENERAL), R::Standard,
     exget::Plain<QXDEV_ATM_OVERLAY_GENERAL, &X::GetDevNewConfig_AtmOverlayGeneral>, nullptr},
    {68, sizeof(QXDEV_ATM_OVERLAY_CONFIG), R::AtmOverlayOlder,
     exget::Plain<QXDEV_ATM_OVERLAY_CONFIG_EX, &X::GetDevNewConfig_AtmOverlayConfig>, nullptr},
    {69, sizeof(__DEV_DECODER_TOUR_CFG), R::Standard,
     exget::ChannelBefore<__DEV_DECODER_TOUR_CFG, &X::GetDevNewConfig_DecoderTourConfig>, nullptr},
    {70, sizeof(_QXDEV_SIP_CFG), R::ChannelNotNegative, exget::ChannelBefore<_QXDEV_SIP_CFG, &X::GetDevNewConfig_SIPConfig>,
     nullptr},
    {71, sizeof(QXDEV_VEHICLE_WIFI_AP_CFG), R::Standard,
     exget::Sized<QXDEV_VEHICLE_WIFI_AP_CFG, &X::GetDevNewConfig_WifiApConfig>, nullptr},
    {72, sizeof(QX_STATIC_DETECT_CFG_EX), R::StaticDetect,
     exget::ChannelAfter<QX_STATIC_DETECT_CFG_EX, &X::GetDevNewConfig_StaticALMCfg>,
     exget::All<QX_STATIC_DETECT_CFG_EX, &X::GetDevNewConfig_AllStaticALMCfg>},
    {73, sizeof(QXDEV_DECODE_POLICY_CFG), R::DecodePolicy, nullptr, nullptr},
    {74, sizeof(__QXDEV_MACHINE_CFG), R::Standard, exget::Plain<__QXDEV_MACHINE_CFG, &X::GetDevNewConfig_MachineCfg>,
     nullptr},
    {75, sizeof(__ALARM_MAC_COLLISION_CFG), R::Standard,
     exget::Plain<__ALARM_MAC_COLLISION_CFG, &X::GetDevNewConfig_MACCOllisionDetect>, nullptr},
    {76, sizeof(QXDEV_RTSP_CFG), R::Standard, exget::Plain<QXDEV_RTSP_CFG, &X::GetDevNewConfig_RTSPCfg>, nullptr},
    {77, 0, R::Refused, nullptr, nullptr},
    {78, sizeof(__COM_CARD_SIGNAL_LINK_CFG), R::Standard,
     exget::Valued<__COM_CARD_SIGNAL_LINK_CFG, &X::GetDevNewConfig_ComCardCfg, 78>, nullptr},
    {79, sizeof(__COM_CARD_SIGNAL_LINK_CFG), R::Standard,
     exget::Valued<__COM_CARD_SIGNAL_LINK_CFG, &X::GetDevNewConfig_ComCardCfg, 79>, nullptr},
    {80, sizeof(QXDEV_FTP_PROTO_CFG_EX), R::Standard, kNone, nullptr},
    {81, sizeof(QXDEV_SYSLOG_REMOTE_SERVER), R::Standard, legacyget::SyslogCfg, nullptr},
    {82, sizeof(QXDEV_COMM_CFG_EX), R::Standard, kNone, nullptr},
    {83, sizeof(QXDEV_NETCARD_CFG), R::Standard, exget::Plain<QXDEV_NETCARD_CFG, &X::GetDevNewConfig_NetCardCfg>,
     nullptr},
    {84, sizeof(QXDEV_BACKUP_VIDEO_FORMAT), R::Standard, legacyget::BackupVideoFormat, nullptr},
    {85, sizeof(_QXEDV_STREAM_ENCRYPT), R::Standard,
     exget::Plain<_QXEDV_STREAM_ENCRYPT, &X::GetDevNewConfig_StreamEncryptCfg>, nullptr},
    {86, sizeof(QXDEV_IPIFILTER_CFG_EX), R::Standard,
     exget::Plain<QXDEV_IPIFILTER_CFG_EX, &X::GetDevNewConfig_IPFilter_EX>, nullptr},
    {87, sizeof(_QXDEV_CUSTOM_CFG), R::Standard, exget::Plain<_QXDEV_CUSTOM_CFG, &X::GetDevNewConfig_CustomCfg>,
     nullptr},
    {88, sizeof(QXDEV_WLAN_DEVICE_LIST_EX), R::Standard,
     exget::Plain<QXDEV_WLAN_DEVICE_LIST_EX, &X::GetDevConfig_WLANDevCfg_EX>, nullptr},
    {89, sizeof(_QXDEV_ACC_POWEROFF_CFG), R::Standard,
     exget::Plain<_QXDEV_ACC_POWEROFF_CFG, &X::GetDevNewConfig_AccPowerOffALMCfg>, nullptr},
    {90, sizeof(_QXDEV_EXPLOSION_PROOF_CFG), R::Standard,
     exget::Plain<_QXDEV_EXPLOSION_PROOF_CFG, &X::GetDevNewConfig_ExplosionProofALMCfg>, nullptr},
    {91, sizeof(QXDEV_NET_CFG_MULTI_ETH), R::NetMultiEth, legacyget::NetCfg, nullptr},
    {92, sizeof(__QXDEV_LIGHTCONTROL_CFG), R::Standard,
     exget::Plain<__QXDEV_LIGHTCONTROL_CFG, &X::GetDevNewConfig_LightControlCfg>, nullptr},
    {93, sizeof(QXDEV_3GFLOW_INFO_CFG), R::Flow3G,
     exget::ChannelAfter<QXDEV_3GFLOW_INFO_CFG, &X::GetDevNewConfig_3GFlowCfg>, legacyget::Flow3GEntries},
    {94, sizeof(QXDEV_IPV6_CFG), R::Standard, exget::Plain<QXDEV_IPV6_CFG, &X::GetDevNewConfig_IPV6Cfg>, nullptr},
    {95, sizeof(QXDEV_NET_SNMP_CFG), R::Standard, exget::Plain<QXDEV_NET_SNMP_CFG, &X::GetDevConfig_SnmpCfg>, nullptr},
    {96, sizeof(_config_snap_control), R::Standard,
     exget::Plain<_config_snap_control, &X::GetDevNewConfig_SnapCtrlCfg>, nullptr},
    {97, sizeof(tagQXDEV_GPS_MODE_CFG), R::Standard, exget::Plain<tagQXDEV_GPS_MODE_CFG, &X::GetDevNewConfig_GPSCfg>,
     nullptr},
    {98, sizeof(tagQXDEV_SNAP_UPLOAD_CFG), R::Standard,
     exget::Plain<tagQXDEV_SNAP_UPLOAD_CFG, &X::GetDevNewConfig_SnapUploadCfg>, nullptr},
    {99, sizeof(tagQXDEV_SPEED_LIMIT_CFG), R::Standard,
     exget::Plain<tagQXDEV_SPEED_LIMIT_CFG, &X::GetDevNewConfig_SpeedLimitCfg>, nullptr},
    {100, sizeof(QXDEV_ISCSI_CFG), R::Standard, exget::Plain<QXDEV_ISCSI_CFG, &X::GetDevConfig_ISCSICfg>, nullptr},
    {101, sizeof(QXDEV_WIRELESS_ROUTING_CFG), R::Standard,
     exget::Plain<QXDEV_WIRELESS_ROUTING_CFG, &X::GetDevConfig_WirelessRoutingCfg>, nullptr},
    {102, 0, R::Refused, nullptr, nullptr},
    {103, sizeof(_QXDEV_ENCLOSURE_VERSION_CFG), R::ChannelInRecord,
     exget::Plain<_QXDEV_ENCLOSURE_VERSION_CFG, &X::GetDevConfig_EnclosureVersionCfg>, nullptr},
    {104, sizeof(_QXDEV_RAID_EVENT_CFG), R::Standard,
     exget::Plain<_QXDEV_RAID_EVENT_CFG, &X::GetDevNewConfig_RaidEventALMCfg>, nullptr},
    {105, sizeof(QXDEV_FIRE_ALARM_CFG), R::Channels, exget::ChannelAfter<QXDEV_FIRE_ALARM_CFG, &X::GetDevNewConfig_FireALMCfg>,
     exget::All<QXDEV_FIRE_ALARM_CFG, &X::GetDevNewConfig_AllFireALMCfg>},
    {106, 544, R::ConfigText, nullptr, nullptr},
    {107, 0, R::Refused, nullptr, nullptr},
    {108, 0, R::Refused, nullptr, nullptr},
    {109, 0, R::Refused, nullptr, nullptr},
    {110, 0, R::Refused, nullptr, nullptr},
    {111, 0, R::Refused, nullptr, nullptr},
    {112, sizeof(__DEV_URGENCY_RECORD_CFG), R::SizeMemberFirst,
     exget::Plain<__DEV_URGENCY_RECORD_CFG, &X::GetDevNewConfig_UrgencyRecordCfg>, nullptr},
    {113, sizeof(__DEV_ELEVATOR_ATTRI_CFG), R::SizeMemberFirst,
     exget::Plain<__DEV_ELEVATOR_ATTRI_CFG, &X::GetDevNewConfig_ElevatorAttriCfg>, nullptr},
    {114, sizeof(QXDEV_ATM_OVERLAY_CONFIG_EX), R::SizeMemberFirst,
     exget::Plain<QXDEV_ATM_OVERLAY_CONFIG_EX, &X::GetDevNewConfig_AtmOverlayConfig>, nullptr},
    {115, 0, R::Versioned, nullptr, nullptr},
    {116, 0, R::Versioned, nullptr, nullptr},
    {117, sizeof(_QXEDV_STREAM_ENCRYPT), R::Standard,
     exget::Plain<_QXEDV_STREAM_ENCRYPT, &X::GetDevNewConfig_StreamEncryptTimeCfg>, nullptr},
    {118, sizeof(_QXDEV_BIT_RATE), R::Standard, exget::Plain<_QXDEV_BIT_RATE, &X::GetLimitBitRateCfg>, nullptr},
    {119, sizeof(QXDEV_SNAP_CFG_EX), R::SnapChannels, legacyget::SnapCfg, nullptr},
    {120, sizeof(__QXDEV_DECODER_URL_CFG), R::DecoderUrl,
     exget::ChannelBefore<__QXDEV_DECODER_URL_CFG, &X::GetDevNewConfig_RtspUrlCfg>, nullptr},
    {121, sizeof(tagQXDEV_TOUR_ENABLE), R::TourEnable, splittour::Read, nullptr},
    {122, sizeof(QXDEV_VEHICLE_WIFI_AP_CFG_EX), R::Standard,
     exget::Sized<QXDEV_VEHICLE_WIFI_AP_CFG_EX, &X::GetDevNewConfig_WifiApConfig_EX>, nullptr},
    {123, sizeof(__DEV_ENCODER_CFG_EX), R::Standard,
     exget::Plain<__DEV_ENCODER_CFG_EX, &X::GetDevNewConfig_EncoderCfgEX>, nullptr},
};

} // namespace

NewConfigTable::NewConfigTable() : m_rows(std::begin(kTableRows), std::end(kTableRows)) {}

const NewConfigRow* NewConfigTable::Find(unsigned int command) const
{
    auto it = std::find_if(m_rows.begin(), m_rows.end(), [&](const NewConfigRow& row) { return row.command == command; });
    return it == m_rows.end() ? nullptr : &*it;
}

void NewConfigTable::Replace(unsigned int command, NewConfigGetter one, NewConfigGetter all)
{
    for (NewConfigRow& row : m_rows)
        if (row.command == command) {
            row.one = one;
            row.all = all;
        }
}
