// The sizes the configuration writes state for their command buffers, held
// at compile time. Two records are larger than their rows: the static
// detection row names the older per-channel layout (the current one ends
// 68 bytes later) and the tour-enable row the smallest caller version.
#include <cstdint>

#include "config/LegacyAlarmStructures.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"
#include "config/LegacySystemStructures.h"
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

// Each assertion compares sizeof with a literal while this file compiles, so a mismatch stops the
// build and prints the record's name; no test body has to run. sizeof counts alignment padding as
// well as members, so a changed member type or packing setting can trip it too. Only the total is
// held: swapping two members of equal width passes here although their offsets have changed.
static_assert(sizeof(QXDEV_ABOUT_VEHICLE_CFG) == 532, "QXDEV_ABOUT_VEHICLE_CFG");
static_assert(sizeof(QXDEV_ATM_OVERLAY_CONFIG_EX) == 1112, "QXDEV_ATM_OVERLAY_CONFIG_EX");
static_assert(sizeof(QXDEV_BACKUP_VIDEO_FORMAT) == 512, "QXDEV_BACKUP_VIDEO_FORMAT");
static_assert(sizeof(QXDEV_COMM_CFG_EX) == 2032, "QXDEV_COMM_CFG_EX");
// 3468 is also the size asserted for QXDEV_MMS_CFG and QXDEV_SMSACTIVATION_CFG. Each has its own
// assertion, so growth in one of the three is reported under its own name.
static_assert(sizeof(QXDEV_DIALINACTIVATION_CFG) == 3468, "QXDEV_DIALINACTIVATION_CFG");
static_assert(sizeof(QXDEV_FIRE_ALARM_CFG) == 1088, "QXDEV_FIRE_ALARM_CFG");
static_assert(sizeof(QXDEV_FTP_PROTO_CFG_EX) == 19416, "QXDEV_FTP_PROTO_CFG_EX");
static_assert(sizeof(QXDEV_IPIFILTER_CFG) == 6740, "QXDEV_IPIFILTER_CFG");
// The _EX record is a separate layout with its own total, 16724 against 6740 for the plain one. A
// length taken from one name does not describe the other.
static_assert(sizeof(QXDEV_IPIFILTER_CFG_EX) == 16724, "QXDEV_IPIFILTER_CFG_EX");
static_assert(sizeof(QXDEV_IPV6_CFG) == 468, "QXDEV_IPV6_CFG");
static_assert(sizeof(QXDEV_ISCSI_CFG) == 608, "QXDEV_ISCSI_CFG");
static_assert(sizeof(QXDEV_MMS_CFG) == 3468, "QXDEV_MMS_CFG");
static_assert(sizeof(QXDEV_NETCARD_CFG) == 4132, "QXDEV_NETCARD_CFG");
static_assert(sizeof(QXDEV_NET_SNMP_CFG) == 332, "QXDEV_NET_SNMP_CFG");
static_assert(sizeof(QXDEV_OSD_ENABLE_CFG) == 72, "QXDEV_OSD_ENABLE_CFG");
static_assert(sizeof(QXDEV_RECORD_PACKET_CFG) == 140, "QXDEV_RECORD_PACKET_CFG");
static_assert(sizeof(QXDEV_RTSP_CFG) == 64, "QXDEV_RTSP_CFG");
static_assert(sizeof(QXDEV_SMSACTIVATION_CFG) == 3468, "QXDEV_SMSACTIVATION_CFG");
static_assert(sizeof(QXDEV_SYSLOG_REMOTE_SERVER) == 324, "QXDEV_SYSLOG_REMOTE_SERVER");
static_assert(sizeof(QXDEV_TALK_ENCODE_CFG) == 268, "QXDEV_TALK_ENCODE_CFG");
static_assert(sizeof(QXDEV_VEHICLE_WIFI_AP_CFG) == 110856, "QXDEV_VEHICLE_WIFI_AP_CFG");
// Here the _EX record is the smaller one, 2072 bytes against 110856, so the suffix says nothing
// about which buffer is larger.
static_assert(sizeof(QXDEV_VEHICLE_WIFI_AP_CFG_EX) == 2072, "QXDEV_VEHICLE_WIFI_AP_CFG_EX");
static_assert(sizeof(QXDEV_WIRELESS_ROUTING_CFG) == 172, "QXDEV_WIRELESS_ROUTING_CFG");
static_assert(sizeof(QX_ALARMDEC_CFG) == 6816, "QX_ALARMDEC_CFG");
static_assert(sizeof(QX_ALARMIN_CFG_EX) == 2136, "QX_ALARMIN_CFG_EX");
static_assert(sizeof(QX_ATM_SNIFFER_CFG_EX) == 2400, "QX_ATM_SNIFFER_CFG_EX");
static_assert(sizeof(QX_BLIND_CFG_EX) == 2136, "QX_BLIND_CFG_EX");
static_assert(sizeof(QX_DISK_ALARM_CFG_EX) == 6408, "QX_DISK_ALARM_CFG_EX");
static_assert(sizeof(QX_MOTION_DETECT_CFG_EX) == 3164, "QX_MOTION_DETECT_CFG_EX");
static_assert(sizeof(QX_NETBROKEN_ALARM_CFG_EX) == 960, "QX_NETBROKEN_ALARM_CFG_EX");
// This holds the full current record. Taking off the 68 bytes named at the top of the file gives
// 3232 - 68 = 3164, the length of the older layout and the same total as QX_MOTION_DETECT_CFG_EX.
// Changing the record therefore means looking at both lengths.
static_assert(sizeof(QX_STATIC_DETECT_CFG_EX) == 3232, "QX_STATIC_DETECT_CFG_EX");
static_assert(sizeof(QX_VIDEO_LOST_CFG_EX) == 2136, "QX_VIDEO_LOST_CFG_EX");
static_assert(sizeof(_QXDEV_ACC_POWEROFF_CFG) == 1092, "_QXDEV_ACC_POWEROFF_CFG");
static_assert(sizeof(_QXDEV_BIT_RATE) == 68, "_QXDEV_BIT_RATE");
static_assert(sizeof(_QXDEV_CUSTOM_CFG) == 4096, "_QXDEV_CUSTOM_CFG");
static_assert(sizeof(_QXDEV_ENCLOSURE_CFG) == 1112, "_QXDEV_ENCLOSURE_CFG");
static_assert(sizeof(_QXDEV_ENCLOSURE_VERSION_CFG) == 136, "_QXDEV_ENCLOSURE_VERSION_CFG");
static_assert(sizeof(_QXDEV_EXPLOSION_PROOF_CFG) == 1088, "_QXDEV_EXPLOSION_PROOF_CFG");
static_assert(sizeof(_QXDEV_POINT_CFG) == 9796, "_QXDEV_POINT_CFG");
static_assert(sizeof(_QXDEV_RAID_EVENT_CFG) == 1088, "_QXDEV_RAID_EVENT_CFG");
static_assert(sizeof(_QXDEV_SIP_CFG) == 1560, "_QXDEV_SIP_CFG");
static_assert(sizeof(_QXEDV_STREAM_ENCRYPT) == 2560, "_QXEDV_STREAM_ENCRYPT");
static_assert(sizeof(__ALARM_IP_COLLISION_CFG) == 1544, "__ALARM_IP_COLLISION_CFG");
// The total equals that of __ALARM_PANORAMA_SWITCH_CFG, 24644, yet they are distinct types and
// must be kept in step separately.
static_assert(sizeof(__ALARM_LOST_FOCUS_CFG) == 24644, "__ALARM_LOST_FOCUS_CFG");
static_assert(sizeof(__ALARM_MAC_COLLISION_CFG) == 1544, "__ALARM_MAC_COLLISION_CFG");
static_assert(sizeof(__ALARM_PANORAMA_SWITCH_CFG) == 24644, "__ALARM_PANORAMA_SWITCH_CFG");
static_assert(sizeof(__COM_CARD_SIGNAL_LINK_CFG) == 460, "__COM_CARD_SIGNAL_LINK_CFG");
static_assert(sizeof(__DEV_DECODER_TOUR_CFG) == 17668, "__DEV_DECODER_TOUR_CFG");
static_assert(sizeof(__DEV_ELEVATOR_ATTRI_CFG) == 16, "__DEV_ELEVATOR_ATTRI_CFG");
static_assert(sizeof(__DEV_ENCODER_CFG) == 7956, "__DEV_ENCODER_CFG");
// 32008 bytes against 7956 for the record without _EX: a buffer sized for the plain record cannot
// hold this one.
static_assert(sizeof(__DEV_ENCODER_CFG_EX) == 32008, "__DEV_ENCODER_CFG_EX");
static_assert(sizeof(__DEV_TVADJUST_CFG) == 144, "__DEV_TVADJUST_CFG");
static_assert(sizeof(__DEV_URGENCY_RECORD_CFG) == 12, "__DEV_URGENCY_RECORD_CFG");
static_assert(sizeof(__DEV_VIDEOOUT_INFO) == 272, "__DEV_VIDEOOUT_INFO");
static_assert(sizeof(__QXDEV_DECODER_URL_CFG) == 524, "__QXDEV_DECODER_URL_CFG");
static_assert(sizeof(__QXDEV_LIGHTCONTROL_CFG) == 3840, "__QXDEV_LIGHTCONTROL_CFG");
static_assert(sizeof(__QXDEV_MACHINE_CFG) == 256, "__QXDEV_MACHINE_CFG");
static_assert(sizeof(_config_snap_control) == 512, "_config_snap_control");
// To keep the total at 256, a new member has to take over bytes the record already has; appending
// one makes the build stop here.
static_assert(sizeof(tagQXDEV_GPS_MODE_CFG) == 256, "tagQXDEV_GPS_MODE_CFG");
static_assert(sizeof(tagQXDEV_SNAP_UPLOAD_CFG) == 256, "tagQXDEV_SNAP_UPLOAD_CFG");
static_assert(sizeof(tagQXDEV_SPEED_LIMIT_CFG) == 128, "tagQXDEV_SPEED_LIMIT_CFG");
// The 12 bytes are the whole current record. The length stated for the command is smaller, so this
// number must not be copied there: callers with the smallest version would no longer fit it.
static_assert(sizeof(tagQXDEV_TOUR_ENABLE) == 12, "tagQXDEV_TOUR_ENABLE");
