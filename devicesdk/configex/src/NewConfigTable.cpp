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
#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/DeviceConfigSdk.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/RecordConfigSdk.h"
#include "devicesdk/VehicleConfigSdk.h"
#include "manager/DecoderTypes.h"
#include "devicesdk/AudioConfigSdk.h"
#include "devicesdk/DecoderSdk.h"
#include "devicesdk/PtzSdk.h"
#include "configex/NewConfigStructures.h"
#include "configex/NewConfigTextStructures.h"
#include "devicesdk/ConfigSdk.h"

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
    {QX_DEVCONFIG_IP_FILTER, sizeof(QXDEV_IPIFILTER_CFG), R::Standard, exget::Plain<QXDEV_IPIFILTER_CFG, &X::GetDevNewConfig_IPFilter>, nullptr},
    {QX_DEVCONFIG_TALK_ENCODE, sizeof(QXDEV_TALK_ENCODE_CFG), R::Standard,
     exget::Plain<QXDEV_TALK_ENCODE_CFG, &X::GetDevNewConfig_TalkEncode>, nullptr},
    {QX_DEVCONFIG_RECORD_PACKET, sizeof(QXDEV_RECORD_PACKET_CFG), R::Standard,
     exget::Plain<QXDEV_RECORD_PACKET_CFG, &X::GetDevNewConfig_RecordPacketLen>, nullptr},
    {QX_DEVCONFIG_MMS, sizeof(QXDEV_MMS_CFG), R::Standard, exget::Plain<QXDEV_MMS_CFG, &X::GetDevNewConfig_MMS>, nullptr},
    {QX_DEVCONFIG_SMS_ACTIVATION, sizeof(QXDEV_SMSACTIVATION_CFG), R::Standard,
     exget::Plain<QXDEV_SMSACTIVATION_CFG, &X::GetDevNewConfig_SMSACTIVE>, nullptr},
    {QX_DEVCONFIG_DIAL_IN_ACTIVATION, sizeof(QXDEV_DIALINACTIVATION_CFG), R::Standard,
     exget::Plain<QXDEV_DIALINACTIVATION_CFG, &X::GetDevNewConfig_DIALIN>, nullptr},
    {43, 0, R::Refused, nullptr, nullptr},
    {44, 0, R::Refused, nullptr, nullptr},
    {45, 0, R::Refused, nullptr, nullptr},
    {46, 0, R::Refused, nullptr, nullptr},
    {47, 0, R::Refused, nullptr, nullptr},
    {QX_DEVCONFIG_ATM_SNIFFER, sizeof(QX_ATM_SNIFFER_CFG_EX), R::CopyWhatever,
     exget::ChannelAfter<QX_ATM_SNIFFER_CFG_EX, &X::GetDevNewConfig_Sniffer>, nullptr},
    {QX_DEVCONFIG_DOWNLOAD_RATE, sizeof(int), R::CopyWhatever, exget::Plain<int, &X::GetDevNewConfig_DownloadRate>, nullptr},
    {QX_DEVCONFIG_PANORAMA_SWITCH, sizeof(__ALARM_PANORAMA_SWITCH_CFG), R::Standard,
     exget::Plain<__ALARM_PANORAMA_SWITCH_CFG, &X::GetDevNewConfig_PanoramaSwitch>, nullptr},
    {QX_DEVCONFIG_LOST_FOCUS, sizeof(__ALARM_LOST_FOCUS_CFG), R::Standard,
     exget::Plain<__ALARM_LOST_FOCUS_CFG, &X::GetDevNewConfig_LostFocus>, nullptr},
    {QX_DEVCONFIG_ALARM_DECODER, sizeof(QX_ALARMDEC_CFG), R::AlarmDecoders, exget::ChannelBefore<QX_ALARMDEC_CFG, &X::GetDevNewConfig_AlmDecCfg>,
     nullptr},
    {QX_DEVCONFIG_VIDEO_OUT, sizeof(__DEV_VIDEOOUT_INFO), R::Standard, exget::Plain<__DEV_VIDEOOUT_INFO, &X::GetDevNewConfig_VideoOut>,
     nullptr},
    {QX_DEVCONFIG_PRESET_POINTS, sizeof(_QXDEV_POINT_CFG), R::Standard, exget::Plain<_QXDEV_POINT_CFG, &X::GetDevNewConfig_Point>, nullptr},
    {QX_DEVCONFIG_IP_COLLISION, sizeof(__ALARM_IP_COLLISION_CFG), R::Standard,
     exget::Plain<__ALARM_IP_COLLISION_CFG, &X::GetDevNewConfig_IPCOllisionDetect>, nullptr},
    {QX_DEVCONFIG_OSD_ENABLE, sizeof(QXDEV_OSD_ENABLE_CFG), R::Standard, exget::Plain<QXDEV_OSD_ENABLE_CFG, &X::GetDevNewConfig_OSDEnable>,
     nullptr},
    {QX_DEVCONFIG_LOCAL_ALARM_IN, sizeof(QX_ALARMIN_CFG_EX), R::AlarmInputs, exget::ChannelAfter<QX_ALARMIN_CFG_EX, &X::GetDevNewConfig_LocalALMCfg>,
     exget::All<QX_ALARMIN_CFG_EX, &X::GetDevNewConfig_AllLocalALMCfg>},
    {QX_DEVCONFIG_NET_ALARM_IN, sizeof(QX_ALARMIN_CFG_EX), R::AlarmInputs, exget::ChannelAfter<QX_ALARMIN_CFG_EX, &X::GetDevNewConfig_NetALMCfg>,
     exget::All<QX_ALARMIN_CFG_EX, &X::GetDevNewConfig_AllNetALMCfg>},
    {QX_DEVCONFIG_MOTION_DETECT, sizeof(QX_MOTION_DETECT_CFG_EX), R::Channels,
     exget::ChannelAfter<QX_MOTION_DETECT_CFG_EX, &X::GetDevNewConfig_MotionALMCfg>,
     exget::All<QX_MOTION_DETECT_CFG_EX, &X::GetDevNewConfig_AllMotionALMCfg>},
    {QX_DEVCONFIG_VIDEO_LOST, sizeof(QX_VIDEO_LOST_CFG_EX), R::Channels,
     exget::ChannelAfter<QX_VIDEO_LOST_CFG_EX, &X::GetDevNewConfig_VideoLostALMCfg>,
     exget::All<QX_VIDEO_LOST_CFG_EX, &X::GetDevNewConfig_AllVideoLostALMCfg>},
    {QX_DEVCONFIG_BLIND, sizeof(QX_BLIND_CFG_EX), R::Channels, exget::ChannelAfter<QX_BLIND_CFG_EX, &X::GetDevNewConfig_BlindALMCfg>,
     exget::All<QX_BLIND_CFG_EX, &X::GetDevNewConfig_AllBlindALMCfg>},
    {QX_DEVCONFIG_DISK_ALARM, sizeof(QX_DISK_ALARM_CFG_EX), R::Standard, exget::Plain<QX_DISK_ALARM_CFG_EX, &X::GetDevNewConfig_DiskALMCfg>,
     nullptr},
    {QX_DEVCONFIG_NET_BROKEN, sizeof(QX_NETBROKEN_ALARM_CFG_EX), R::Standard,
     exget::Plain<QX_NETBROKEN_ALARM_CFG_EX, &X::GetDevNewConfig_NetBrokenALMCfg>, nullptr},
    {QX_DEVCONFIG_ENCODER, sizeof(__DEV_ENCODER_CFG), R::Standard, exget::Plain<__DEV_ENCODER_CFG, &X::GetDevNewConfig_EncoderCfg>,
     nullptr},
    {QX_DEVCONFIG_TV_ADJUST, sizeof(__DEV_TVADJUST_CFG), R::ChannelNotAll,
     exget::ChannelBefore<__DEV_TVADJUST_CFG, &X::GetDevNewConfig_TVAdjustCfg>, nullptr},
    {QX_DEVCONFIG_VEHICLE, sizeof(QXDEV_ABOUT_VEHICLE_CFG), R::Standard,
     exget::Plain<QXDEV_ABOUT_VEHICLE_CFG, &X::GetDevNewConfig_VehicleCfg>, nullptr},
    {QX_DEVCONFIG_ATM_OVERLAY_GENERAL, sizeof(QXDEV_ATM_OVERLAY_GENERAL), R::Standard,
     exget::Plain<QXDEV_ATM_OVERLAY_GENERAL, &X::GetDevNewConfig_AtmOverlayGeneral>, nullptr},
    {QX_DEVCONFIG_ATM_OVERLAY, sizeof(QXDEV_ATM_OVERLAY_CONFIG), R::AtmOverlayOlder,
     exget::Plain<QXDEV_ATM_OVERLAY_CONFIG_EX, &X::GetDevNewConfig_AtmOverlayConfig>, nullptr},
    {QX_DEVCONFIG_DECODER_TOUR, sizeof(__DEV_DECODER_TOUR_CFG), R::Standard,
     exget::ChannelBefore<__DEV_DECODER_TOUR_CFG, &X::GetDevNewConfig_DecoderTourConfig>, nullptr},
    {QX_DEVCONFIG_SIP, sizeof(_QXDEV_SIP_CFG), R::ChannelNotNegative, exget::ChannelBefore<_QXDEV_SIP_CFG, &X::GetDevNewConfig_SIPConfig>,
     nullptr},
    {QX_DEVCONFIG_VEHICLE_WIFI_AP, sizeof(QXDEV_VEHICLE_WIFI_AP_CFG), R::Standard,
     exget::Sized<QXDEV_VEHICLE_WIFI_AP_CFG, &X::GetDevNewConfig_WifiApConfig>, nullptr},
    {QX_DEVCONFIG_STATIC_DETECT, sizeof(QX_STATIC_DETECT_CFG_EX), R::StaticDetect,
     exget::ChannelAfter<QX_STATIC_DETECT_CFG_EX, &X::GetDevNewConfig_StaticALMCfg>,
     exget::All<QX_STATIC_DETECT_CFG_EX, &X::GetDevNewConfig_AllStaticALMCfg>},
    {QX_DEVCONFIG_DECODE_POLICY, sizeof(QXDEV_DECODE_POLICY_CFG), R::DecodePolicy, nullptr, nullptr},
    {QX_DEVCONFIG_MACHINE, sizeof(__QXDEV_MACHINE_CFG), R::Standard, exget::Plain<__QXDEV_MACHINE_CFG, &X::GetDevNewConfig_MachineCfg>,
     nullptr},
    {QX_DEVCONFIG_MAC_COLLISION, sizeof(__ALARM_MAC_COLLISION_CFG), R::Standard,
     exget::Plain<__ALARM_MAC_COLLISION_CFG, &X::GetDevNewConfig_MACCOllisionDetect>, nullptr},
    {QX_DEVCONFIG_RTSP, sizeof(QXDEV_RTSP_CFG), R::Standard, exget::Plain<QXDEV_RTSP_CFG, &X::GetDevNewConfig_RTSPCfg>, nullptr},
    {77, 0, R::Refused, nullptr, nullptr},
    {QX_DEVCONFIG_COM_CARD_LINK_78, sizeof(__COM_CARD_SIGNAL_LINK_CFG), R::Standard,
     exget::Valued<__COM_CARD_SIGNAL_LINK_CFG, &X::GetDevNewConfig_ComCardCfg, 78>, nullptr},
    {QX_DEVCONFIG_COM_CARD_LINK_79, sizeof(__COM_CARD_SIGNAL_LINK_CFG), R::Standard,
     exget::Valued<__COM_CARD_SIGNAL_LINK_CFG, &X::GetDevNewConfig_ComCardCfg, 79>, nullptr},
    {QX_DEVCONFIG_FTP_EX, sizeof(QXDEV_FTP_PROTO_CFG_EX), R::Standard, kNone, nullptr},
    {QX_DEVCONFIG_SYSLOG_SERVER, sizeof(QXDEV_SYSLOG_REMOTE_SERVER), R::Standard, legacyget::SyslogCfg, nullptr},
    {QX_DEVCONFIG_SERIAL_EX, sizeof(QXDEV_COMM_CFG_EX), R::Standard, kNone, nullptr},
    {QX_DEVCONFIG_NET_CARDS, sizeof(QXDEV_NETCARD_CFG), R::Standard, exget::Plain<QXDEV_NETCARD_CFG, &X::GetDevNewConfig_NetCardCfg>,
     nullptr},
    {QX_DEVCONFIG_BACKUP_VIDEO_FORMAT, sizeof(QXDEV_BACKUP_VIDEO_FORMAT), R::Standard, legacyget::BackupVideoFormat, nullptr},
    {QX_DEVCONFIG_STREAM_ENCRYPT, sizeof(_QXEDV_STREAM_ENCRYPT), R::Standard,
     exget::Plain<_QXEDV_STREAM_ENCRYPT, &X::GetDevNewConfig_StreamEncryptCfg>, nullptr},
    {QX_DEVCONFIG_IP_FILTER_EX, sizeof(QXDEV_IPIFILTER_CFG_EX), R::Standard,
     exget::Plain<QXDEV_IPIFILTER_CFG_EX, &X::GetDevNewConfig_IPFilter_EX>, nullptr},
    {QX_DEVCONFIG_CUSTOM, sizeof(_QXDEV_CUSTOM_CFG), R::Standard, exget::Plain<_QXDEV_CUSTOM_CFG, &X::GetDevNewConfig_CustomCfg>,
     nullptr},
    {QX_DEVCONFIG_WLAN_DEVICES_EX, sizeof(QXDEV_WLAN_DEVICE_LIST_EX), R::Standard,
     exget::Plain<QXDEV_WLAN_DEVICE_LIST_EX, &X::GetDevConfig_WLANDevCfg_EX>, nullptr},
    {QX_DEVCONFIG_ACC_POWER_OFF, sizeof(_QXDEV_ACC_POWEROFF_CFG), R::Standard,
     exget::Plain<_QXDEV_ACC_POWEROFF_CFG, &X::GetDevNewConfig_AccPowerOffALMCfg>, nullptr},
    {QX_DEVCONFIG_EXPLOSION_PROOF, sizeof(_QXDEV_EXPLOSION_PROOF_CFG), R::Standard,
     exget::Plain<_QXDEV_EXPLOSION_PROOF_CFG, &X::GetDevNewConfig_ExplosionProofALMCfg>, nullptr},
    {QX_DEVCONFIG_NETWORK_MULTI_ETH, sizeof(QXDEV_NET_CFG_MULTI_ETH), R::NetMultiEth, legacyget::NetCfg, nullptr},
    {QX_DEVCONFIG_LIGHT_CONTROL, sizeof(__QXDEV_LIGHTCONTROL_CFG), R::Standard,
     exget::Plain<__QXDEV_LIGHTCONTROL_CFG, &X::GetDevNewConfig_LightControlCfg>, nullptr},
    {QX_DEVCONFIG_FLOW_3G, sizeof(QXDEV_3GFLOW_INFO_CFG), R::Flow3G,
     exget::ChannelAfter<QXDEV_3GFLOW_INFO_CFG, &X::GetDevNewConfig_3GFlowCfg>, legacyget::Flow3GEntries},
    {QX_DEVCONFIG_IPV6, sizeof(QXDEV_IPV6_CFG), R::Standard, exget::Plain<QXDEV_IPV6_CFG, &X::GetDevNewConfig_IPV6Cfg>, nullptr},
    {QX_DEVCONFIG_SNMP, sizeof(QXDEV_NET_SNMP_CFG), R::Standard, exget::Plain<QXDEV_NET_SNMP_CFG, &X::GetDevConfig_SnmpCfg>, nullptr},
    {QX_DEVCONFIG_SNAP_CONTROL, sizeof(_config_snap_control), R::Standard,
     exget::Plain<_config_snap_control, &X::GetDevNewConfig_SnapCtrlCfg>, nullptr},
    {QX_DEVCONFIG_GPS_MODE, sizeof(tagQXDEV_GPS_MODE_CFG), R::Standard, exget::Plain<tagQXDEV_GPS_MODE_CFG, &X::GetDevNewConfig_GPSCfg>,
     nullptr},
    {QX_DEVCONFIG_SNAP_UPLOAD, sizeof(tagQXDEV_SNAP_UPLOAD_CFG), R::Standard,
     exget::Plain<tagQXDEV_SNAP_UPLOAD_CFG, &X::GetDevNewConfig_SnapUploadCfg>, nullptr},
    {QX_DEVCONFIG_SPEED_LIMIT, sizeof(tagQXDEV_SPEED_LIMIT_CFG), R::Standard,
     exget::Plain<tagQXDEV_SPEED_LIMIT_CFG, &X::GetDevNewConfig_SpeedLimitCfg>, nullptr},
    {QX_DEVCONFIG_ISCSI, sizeof(QXDEV_ISCSI_CFG), R::Standard, exget::Plain<QXDEV_ISCSI_CFG, &X::GetDevConfig_ISCSICfg>, nullptr},
    {QX_DEVCONFIG_WIRELESS_ROUTING, sizeof(QXDEV_WIRELESS_ROUTING_CFG), R::Standard,
     exget::Plain<QXDEV_WIRELESS_ROUTING_CFG, &X::GetDevConfig_WirelessRoutingCfg>, nullptr},
    {102, 0, R::Refused, nullptr, nullptr},
    {QX_DEVCONFIG_ENCLOSURE_VERSION, sizeof(_QXDEV_ENCLOSURE_VERSION_CFG), R::ChannelInRecord,
     exget::Plain<_QXDEV_ENCLOSURE_VERSION_CFG, &X::GetDevConfig_EnclosureVersionCfg>, nullptr},
    {QX_DEVCONFIG_RAID_EVENT, sizeof(_QXDEV_RAID_EVENT_CFG), R::Standard,
     exget::Plain<_QXDEV_RAID_EVENT_CFG, &X::GetDevNewConfig_RaidEventALMCfg>, nullptr},
    {QX_DEVCONFIG_FIRE_ALARM, sizeof(QXDEV_FIRE_ALARM_CFG), R::Channels, exget::ChannelAfter<QXDEV_FIRE_ALARM_CFG, &X::GetDevNewConfig_FireALMCfg>,
     exget::All<QXDEV_FIRE_ALARM_CFG, &X::GetDevNewConfig_AllFireALMCfg>},
    {106, 544, R::ConfigText, nullptr, nullptr},
    {107, 0, R::Refused, nullptr, nullptr},
    {108, 0, R::Refused, nullptr, nullptr},
    {109, 0, R::Refused, nullptr, nullptr},
    {110, 0, R::Refused, nullptr, nullptr},
    {111, 0, R::Refused, nullptr, nullptr},
    {QX_DEVCONFIG_URGENCY_RECORD, sizeof(__DEV_URGENCY_RECORD_CFG), R::SizeMemberFirst,
     exget::Plain<__DEV_URGENCY_RECORD_CFG, &X::GetDevNewConfig_UrgencyRecordCfg>, nullptr},
    {QX_DEVCONFIG_ELEVATOR, sizeof(__DEV_ELEVATOR_ATTRI_CFG), R::SizeMemberFirst,
     exget::Plain<__DEV_ELEVATOR_ATTRI_CFG, &X::GetDevNewConfig_ElevatorAttriCfg>, nullptr},
    {QX_DEVCONFIG_ATM_OVERLAY_EX, sizeof(QXDEV_ATM_OVERLAY_CONFIG_EX), R::SizeMemberFirst,
     exget::Plain<QXDEV_ATM_OVERLAY_CONFIG_EX, &X::GetDevNewConfig_AtmOverlayConfig>, nullptr},
    {QX_DEVCONFIG_MAC_FILTER, 0, R::Versioned, nullptr, nullptr},
    {QX_DEVCONFIG_MAC_IP_FILTER, 0, R::Versioned, nullptr, nullptr},
    {QX_DEVCONFIG_STREAM_ENCRYPT_TIME, sizeof(_QXEDV_STREAM_ENCRYPT), R::Standard,
     exget::Plain<_QXEDV_STREAM_ENCRYPT, &X::GetDevNewConfig_StreamEncryptTimeCfg>, nullptr},
    {QX_DEVCONFIG_BIT_RATE_LIMIT, sizeof(_QXDEV_BIT_RATE), R::Standard, exget::Plain<_QXDEV_BIT_RATE, &X::GetLimitBitRateCfg>, nullptr},
    {QX_DEVCONFIG_SNAPSHOT_EX, sizeof(QXDEV_SNAP_CFG_EX), R::SnapChannels, legacyget::SnapCfg, nullptr},
    {QX_DEVCONFIG_DECODER_URL, sizeof(__QXDEV_DECODER_URL_CFG), R::DecoderUrl,
     exget::ChannelBefore<__QXDEV_DECODER_URL_CFG, &X::GetDevNewConfig_RtspUrlCfg>, nullptr},
    {QX_DEVCONFIG_TOUR_ENABLE, sizeof(tagQXDEV_TOUR_ENABLE), R::TourEnable, splittour::Read, nullptr},
    {QX_DEVCONFIG_VEHICLE_WIFI_AP_EX, sizeof(QXDEV_VEHICLE_WIFI_AP_CFG_EX), R::Standard,
     exget::Sized<QXDEV_VEHICLE_WIFI_AP_CFG_EX, &X::GetDevNewConfig_WifiApConfig_EX>, nullptr},
    {QX_DEVCONFIG_ENCODER_EX, sizeof(__DEV_ENCODER_CFG_EX), R::Standard,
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
