#include "configex/NewConfigTable.h"

#include <algorithm>

#include "LegacyGetters.h"
#include "NewConfigGetters.h"
#include "config/LegacyAlarmStructures.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyEncodeStructures.h"
#include "config/LegacyNetworkStructures.h"
#include "config/LegacySystemStructures.h"
#include "configex/NewConfigStructures.h"
#include "configex/NewConfigTextStructures.h"

int NewConfigNotBuilt(CDevConfigEx&, afk_device_s*, int, void*, int, unsigned int, int)
{
    return static_cast<int>(0x80000017);
}

namespace {

using R = NewConfigRule;
using X = CDevConfigEx;
const NewConfigGetter kNone = NewConfigNotBuilt;

// Every code from 37 to 123, in order.
const NewConfigRow kRows[] = {
    {37, sizeof(QXDEV_IPIFILTER_CFG), R::Standard, exget::Plain<QXDEV_IPIFILTER_CFG, &X::GetDevNewConfig_IPFilter>, nullptr},
    {38, 0, R::Standard, kNone, nullptr},
    {39, 0, R::Standard, kNone, nullptr},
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
    {49, sizeof(int), R::CopyWhatever, kNone, nullptr},
    {50, 0, R::Standard, kNone, nullptr},
    {51, 0, R::Standard, kNone, nullptr},
    {52, 0, R::AlarmDecoders, kNone, nullptr},
    {53, 0, R::Standard, kNone, nullptr},
    {54, 0, R::Standard, kNone, nullptr},
    {55, sizeof(__ALARM_IP_COLLISION_CFG), R::Standard, kNone, nullptr},
    {56, 0, R::Standard, kNone, nullptr},
    {57, sizeof(QX_ALARMIN_CFG_EX), R::AlarmInputs, kNone, kNone},
    {58, sizeof(QX_ALARMIN_CFG_EX), R::AlarmInputs, kNone, kNone},
    {59, sizeof(QX_MOTION_DETECT_CFG_EX), R::Channels, kNone, kNone},
    {60, sizeof(QX_VIDEO_LOST_CFG_EX), R::Channels, kNone, kNone},
    {61, sizeof(QX_BLIND_CFG_EX), R::Channels, kNone, kNone},
    {62, sizeof(QX_DISK_ALARM_CFG_EX), R::Standard, kNone, nullptr},
    {63, sizeof(QX_NETBROKEN_ALARM_CFG_EX), R::Standard, kNone, nullptr},
    {64, sizeof(__DEV_ENCODER_CFG), R::Standard, kNone, nullptr},
    {65, 0, R::ChannelNotAll, kNone, nullptr},
    {66, 0, R::Standard, kNone, nullptr},
    {67, 0, R::Standard, kNone, nullptr},
    {68, sizeof(QXDEV_ATM_OVERLAY_CONFIG), R::AtmOverlayOlder, kNone, nullptr},
    {69, 0, R::Standard, kNone, nullptr},
    {70, sizeof(_QXDEV_SIP_CFG), R::ChannelNotNegative, exget::ChannelBefore<_QXDEV_SIP_CFG, &X::GetDevNewConfig_SIPConfig>,
     nullptr},
    {71, sizeof(QXDEV_VEHICLE_WIFI_AP_CFG), R::Standard,
     exget::Sized<QXDEV_VEHICLE_WIFI_AP_CFG, &X::GetDevNewConfig_WifiApConfig>, nullptr},
    {72, sizeof(QX_STATIC_DETECT_CFG_EX), R::StaticDetect, kNone, kNone},
    {73, sizeof(QXDEV_DECODE_POLICY_CFG), R::DecodePolicy, nullptr, nullptr},
    {74, sizeof(__QXDEV_MACHINE_CFG), R::Standard, kNone, nullptr},
    {75, sizeof(__ALARM_MAC_COLLISION_CFG), R::Standard, kNone, nullptr},
    {76, sizeof(QXDEV_RTSP_CFG), R::Standard, kNone, nullptr},
    {77, 0, R::Refused, nullptr, nullptr},
    {78, 0, R::Standard, kNone, nullptr},
    {79, 0, R::Standard, kNone, nullptr},
    {80, sizeof(QXDEV_FTP_PROTO_CFG_EX), R::Standard, kNone, nullptr},
    {81, sizeof(QXDEV_SYSLOG_REMOTE_SERVER), R::Standard, legacyget::SyslogCfg, nullptr},
    {82, sizeof(QXDEV_COMM_CFG_EX), R::Standard, kNone, nullptr},
    {83, 0, R::Standard, kNone, nullptr},
    {84, sizeof(QXDEV_BACKUP_VIDEO_FORMAT), R::Standard, legacyget::BackupVideoFormat, nullptr},
    {85, 0, R::Standard, kNone, nullptr},
    {86, sizeof(QXDEV_IPIFILTER_CFG_EX), R::Standard,
     exget::Plain<QXDEV_IPIFILTER_CFG_EX, &X::GetDevNewConfig_IPFilter_EX>, nullptr},
    {87, 0, R::Standard, kNone, nullptr},
    {88, 0, R::Standard, kNone, nullptr},
    {89, 0, R::Standard, kNone, nullptr},
    {90, 0, R::Standard, kNone, nullptr},
    {91, 0, R::NetMultiEth, kNone, nullptr},
    {92, 0, R::Standard, kNone, nullptr},
    {93, sizeof(QXDEV_3GFLOW_INFO_CFG), R::Flow3G, kNone, legacyget::Flow3GEntries},
    {94, sizeof(QXDEV_IPV6_CFG), R::Standard, kNone, nullptr},
    {95, 0, R::Standard, kNone, nullptr},
    {96, 0, R::Standard, kNone, nullptr},
    {97, 0, R::Standard, kNone, nullptr},
    {98, 0, R::Standard, kNone, nullptr},
    {99, 0, R::Standard, kNone, nullptr},
    {100, 0, R::Standard, kNone, nullptr},
    {101, 0, R::Standard, kNone, nullptr},
    {102, 0, R::Refused, nullptr, nullptr},
    {103, 0, R::ChannelInRecord, kNone, nullptr},
    {104, 0, R::Standard, kNone, nullptr},
    {105, 0, R::Channels, kNone, kNone},
    {106, 544, R::ConfigText, nullptr, nullptr},
    {107, 0, R::Refused, nullptr, nullptr},
    {108, 0, R::Refused, nullptr, nullptr},
    {109, 0, R::Refused, nullptr, nullptr},
    {110, 0, R::Refused, nullptr, nullptr},
    {111, 0, R::Refused, nullptr, nullptr},
    {112, 0, R::SizeMemberFirst, kNone, nullptr},
    {113, 0, R::SizeMemberFirst, kNone, nullptr},
    {114, sizeof(QXDEV_ATM_OVERLAY_CONFIG_EX), R::SizeMemberFirst, kNone, nullptr},
    {115, 0, R::Versioned, nullptr, nullptr},
    {116, 0, R::Versioned, nullptr, nullptr},
    {117, 0, R::Standard, kNone, nullptr},
    {118, 0, R::Standard, kNone, nullptr},
    {119, sizeof(QXDEV_SNAP_CFG_EX), R::SnapChannels, legacyget::SnapCfg, nullptr},
    {120, sizeof(__QXDEV_DECODER_URL_CFG), R::DecoderUrl,
     exget::ChannelBefore<__QXDEV_DECODER_URL_CFG, &X::GetDevNewConfig_RtspUrlCfg>, nullptr},
    {121, sizeof(tagQXDEV_TOUR_ENABLE), R::TourEnable, kNone, nullptr},
    {122, sizeof(QXDEV_VEHICLE_WIFI_AP_CFG_EX), R::Standard,
     exget::Sized<QXDEV_VEHICLE_WIFI_AP_CFG_EX, &X::GetDevNewConfig_WifiApConfig_EX>, nullptr},
    {123, 0, R::Standard, kNone, nullptr},
};

} // namespace

NewConfigTable::NewConfigTable() : m_rows(std::begin(kRows), std::end(kRows)) {}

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
