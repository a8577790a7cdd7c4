// The exported structures as the library itself compiles them.
#include <cstddef>
#include <cstdint>
#include "devicesdk/ClientSdk.h"
#include "rpc/JsonSchedule.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "config/DevStateTypes.h"
#include "manager/DeviceStateRecords.h"
#include "config/IOControlTypes.h"
#include "devicesdk/DeviceControlSdk.h"
#include "control/GpsTypes.h"
#include "control/TypedControlTypes.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "display/MatrixRecords.h"
#include "events/LowRateWPANControlRequests.h"
#include "intelligent/NetworkSnapshot.h"
#include "peripheral/BusRequests.h"
#include "peripheral/MissionCenterRequests.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/IntelligentSdk.h"
#include "events/ExternalSensorRequests.h"
#include "events/ReqEventLink.h"
#include "intelligent/PictureSubscription.h"
#include "intelligent/ReqParkingControlAttach.h"
#include "display/MatrixRecords.h"
#include "display/MonitorWallDisplay.h"
#include "display/ReqMonitorWall.h"
#include "display/SplitCollections.h"
#include "display/SplitOsd.h"
#include "display/SplitRequests.h"
#include "display/SplitWindows.h"
#include "rpc/StorageDeviceRecords.h"
#include "status/OrganizationRequests.h"
#include "media/record/FileStream.h"
#include "media/record/MultiFileDownload.h"
#include "media/record/RecBakRestoreMdl.h"
#include "rpc/DetectedObjects.h"
#include "rpc/TrafficLaneRequests.h"
#include "manager/CustomMulticast.h"
#include "manager/DevInit.h"
#include "manager/DevNetInfo.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "media/record/RecordInfoTypes.h"
#include "media/record/RecordMarks.h"
#include "media/record/RecordTypes.h"
#include "codec/NetworkConfig.h"
#include "devicesdk/ConfigSdk.h"
#include "newconfig/DeviceRequests.h"
#include "rpc/ExModuleInfo.h"
#include "rpc/JsonTime.h"
#include "rpc/PositionSerializers.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/PosSdk.h"
#include "status/CourseRequests.h"
#include "codec/EncodeConfig.h"
#include "codec/RecordConfig.h"
#include "control/CourseTypes.h"
#include "display/MonitorWallManager.h"
#include "display/SplitPlayers.h"
#include "display/SplitPrepull.h"
#include "display/SplitScenes.h"
#include "display/WindowManagerTypes.h"
#include "rpc/LegacyOperationTypes.h"
#include "rpc/ReqTrafficLights.h"
#include "rpc/ReqTrafficParking.h"
#include "status/SnapshotRequests.h"
#include "storage/ReqIntelliOperateList.h"
#include "rpc/JsonValueTables.h"
#include "configex/ExtendedOperationTypes.h"
#include "configreq/ReqCascadeSearch.h"
#include "configreq/SplitSourceRecords.h"
#include "display/DecoderDisplay.h"
#include "display/MonitorWallCollection.h"
#include "display/MonitorWallRecords.h"
#include "display/SplitWindowNames.h"
#include "display/VideoOutput.h"
#include "manager/DecoderInfo.h"
#include "matrix/SplitOsdForms.h"
#include "rpc/JsonShapes.h"
#include "rpc/ProductDefinition.h"
#include "status/CascadeRequests.h"
#include "status/DeviceStatusRequests.h"
#include "status/LogicDeviceRequests.h"
#include "status/StorageServiceRequests.h"
#include "events/ReqIntelliTracker.h"
#include "intelligent/StatisticsTypes.h"
#include "rpc/Request.h"
#include "display/SplitMultiWindowSource.h"
#include "display/SplitSubscriptions.h"
#include "display/SplitTourSources.h"
#include "rpc/MasterSlaveGroupRequests.h"
#include "status/CommDeviceRequests.h"
#include "status/SmartLockRequests.h"
#include "status/VideoInputCaps.h"

#include "SdkTypes.h"

#define LAYOUT(type) type internal_##type;
#include "layout_types.inc"

// The documented sizes and offsets of exported records that the library's
// code relies on (the bridge reads the alarm event log's buffer and size at
// their offsets; the record-set members hold these enums as int).
static_assert(sizeof(tagNET_IN_CALIBRATE_BY_POINTS) == 16 && sizeof(tagNET_OUT_CALIBRATE_BY_POINTS) == 16,
              "calibration by points");
static_assert(sizeof(tagNET_IN_CALIBRATE_BY_LENGTH) == 32 && sizeof(tagNET_OUT_CALIBRATE_BY_LENGTH) == 8,
              "calibration by length");
static_assert(sizeof(tagNET_OUT_GET_INTERNAL_OPTIONS) == 24 && sizeof(tagNET_IN_TUNE_INTERNAL_OPTIONS) == 16,
              "internal options");
static_assert(sizeof(tagNET_IN_SET_MODULESTATE) == 12 && sizeof(tagNET_IN_SET_PTZ_PRESET_STATUS) == 1032,
              "module and preset states");
static_assert(sizeof(__QXDEV_CAMERA_CFG) == 132 && offsetof(__QXDEV_CAMERA_CFG, fExposureValue1) == 16 &&
                  offsetof(__QXDEV_CAMERA_CFG, bNightSunriseHour) == 25 &&
                  offsetof(__QXDEV_CAMERA_CFG, fNightExposureValue1) == 40 &&
                  offsetof(__QXDEV_CAMERA_CFG, bNightWideDynamicRange) == 49 &&
                  offsetof(__QXDEV_CAMERA_CFG, bGainRed) == 64 && offsetof(__QXDEV_CAMERA_CFG, wExternalSync) == 72 &&
                  offsetof(__QXDEV_CAMERA_CFG, bWideDynamicRange) == 76,
              "camera options");
static_assert(offsetof(QX_ALARMDEC_CFG, stSect) == 76 && offsetof(QX_ALARMDEC_CFG, stuInputs) == 1252 &&
                  sizeof(QX_ALARMDEC_CFG) == 6816,
              "alarm decoder");
static_assert(offsetof(tagNET_OUT_GET_ALARM_EVENT_LOG, byAlarmData) == 8, "where the bridge reads the buffer");
static_assert(offsetof(tagNET_OUT_GET_ALARM_EVENT_LOG, nMaxDataLen) == 16, "where the bridge reads its size");
static_assert(sizeof(QXDEV_RECORD_CFG) == 1184 && offsetof(QXDEV_RECORD_CFG, stSect) == 4 &&
                  offsetof(QXDEV_RECORD_CFG, byPreRecord) == 1180 && offsetof(QXDEV_RECORD_CFG, byStreamType) == 1182,
              "record plan");
static_assert(sizeof(QX_DEVICE_LOG_ENTRY) == 4220 && offsetof(QX_DEVICE_LOG_ENTRY, szOperation) == 92 &&
                  offsetof(QX_DEVICE_LOG_ENTRY, szDetailContext) == 124,
              "the legacy log entry");
static_assert(sizeof(tagNET_IN_TRANSMIT_DIRECTLY) == 56 && sizeof(tagNET_OUT_TRANSMIT_DIRECTLY) == 24,
              "the direct transmission's current versions");
static_assert(sizeof(QX_BURNING_DEV_ENTRY) == 56 && sizeof(QX_BURNING_DEVINFO) == 1796, "the burner list");
static_assert(sizeof(tagNET_DEVSTATE_BURNERDOOR) == 24 && sizeof(tagNET_DEVSTATE_DATA_CHECK) == 152,
              "the burner states");
static_assert(sizeof(tagNET_YUEQING_SUPPLYLIGHTING_INFO) == 12 + 48 * 28, "supplementary lighting");
static_assert(offsetof(tagNET_MEDIA_GLOBAL_INFO, nPacketSize) == 12 && sizeof(tagNET_MEDIA_GLOBAL_INFO) == 28,
              "media global");
static_assert(sizeof(_EM_NET_RECORD_TYPE) == sizeof(int), "the record-set records' int members hold these enums");
static_assert(sizeof(tagNET_NAS_INFO) == 584 && sizeof(tagNET_PPPOE_INFO) == 264 && sizeof(tagNET_EMAIL_INFO) == 1776 &&
                  sizeof(tagNET_DDNS_INFO) == 9448,
              "the secure configuration records");
static_assert(sizeof(tagNET_IN_DELETECFG) == 16 && sizeof(tagNET_OUT_DELETECFG) == 16 && sizeof(tagNET_ARRAY_NAME) == 24 &&
                  sizeof(tagNET_OUT_MEMBERNAME) == 32,
              "the configuration calls' records");
static_assert(sizeof(tagNET_CTRL_RESTORE_DEFAULT) == 16 && sizeof(tagNET_CTRL_RESTORE_EXCEPT) == 132,
              "the restore records");
