// The name tables behind the choice of request form: names that exist only in
// the older text protocol, names the older protocol knows, and names whose
// configuration has no channel.
#include <strings.h>

#include <cstring>
#include <iterator>

#include "newconfig/DevNewConfig.h"

namespace {

const char* const kOlderTextOnly[] = {
    "SnapInfo",      "WaterMark",       "FetchMoneyOverTime", "DeviceStatus",         "HardDiskTank",
    "RaidGroup",     "StoragePoolGroup", "StoragePositionGroup", "VideoInDevGroup",   "IpsServer",
    "SpotMatrix",    "DspEncodeCap",    "SystemAttr",         "HolidaySchedule",      "HealthMail",
    "SplitTour",     "HDMIMatrix",      "DevRecordGroup",     "IntelliMoveDetect",    "StorageDevGroup",
    "RecordToGroup",
};

const char* const kOlderProtocolNames[] = {
    "Record",         "Encode",          "MotionDetect",   "Alarm",          "BlindDetect",      "LossDetect",
    "NetAlarm",       "StorageNotExist", "StorageFailure", "StorageLowSpace", "NetAbort",        "IPConflict",
    "SnapInfo",       "NAS",             "Ptz",            "WaterMark",      "RainBrush",        "SpotMatrix",
    "HolidaySchedule", "HealthMail",     "SplitTour",      "DspEncodeCap",   "SystemAttr",       "FetchMoneyOverTime",
    "HardDiskTank",   "RaidGroup",       "AudioDetect",    "MacConflict",    "FireAlarm",        "IntelliMoveDetect",
    "DeviceStatus",   "StoragePoolGroup", "StoragePositionGroup", "VideoInDevGroup", "DevRecordGroup", "IpsServer",
    "StorageDevGroup", "RecordToGroup",  "PicInPic",       "MonitorTourCfg", "SpotTourCfg",      "RecordSource",
    "VideoWidget",    "VideoWaterMark",  "VideoColor",     "RemoteStorageLimit",
};

const char* const kWithoutChannel[] = {
    "RainBrush",        "TrafficSnapshot",  "TrafficGlobal",   "General",
    "VelkorRadar",      "TransRadar",       "LanDunRadar",     "LanDunCoils",
    "RTSP",             "Multicast",        "videoDiagnosisServer.getCaps", "VideoDiagnosisProfile",
    "VideoDiagnosisTask", "VideoDiagnosisProject", "Comm",     "Network",
    "NAS",              "VideoOutputComposite", "MonitorCollection", "MetaDataServer",
    "LDAP",             "ActiveDirectory",  "FlashLight",      "Judicature",
    "EncodePlan",       "PicInPic",         "VideoAnalyseWhole", "BurnFull",
    "DVRIP",            "RemoteStorageLimit", "IPConflict",    "PtzPreset",
    "TrafficTransferOffline", "VSP_GAYS",   "ParkingSpaceLightState", "RemoteDevice",
    "ParkingSpaceAccessFilter", "ParkingSpaceLightGroup", "G3G4AutoChange", "CheckCode",
    "VSP_SCYDKD",       "AudioMixChannel",  "AudioTouch",      "VTHRemoteIPCInfo",
    "PSTNPersonServer", "ArmLink",          "MasterSlaveGroup", "AlarmLamp",
    "RadarSpeedMeasure", "AIOAppConfig",
};
static_assert(std::size(kOlderTextOnly) == 21 && std::size(kOlderProtocolNames) == 46 &&
                  std::size(kWithoutChannel) == 50,
              "the name tables");

template <size_t N>
bool listed(const char* const (&table)[N], const char* name)
{
    for (const char* entry : table)
        if (strcmp(entry, name) == 0) return true;
    return false;
}

} // namespace

int CDevNewConfig::IsF6Config(long, const char* name) { return name && listed(kOlderTextOnly, name) ? 0 : 1; }

int CDevNewConfig::IsF5Config(const char* name) { return name && listed(kOlderProtocolNames, name) ? 1 : 0; }

int CDevNewConfig::IsConfigWithChannel(const char* name)
{
    if (!name || !*name) return 0;
    for (const char* entry : kWithoutChannel)
        if (strcasecmp(entry, name) == 0) return 0;
    return 1;
}
