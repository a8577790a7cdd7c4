#include "rpc/DeviceIdentitySerializers.h"

#include <algorithm>

#include "rpc/FixedText.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"

namespace {

// This system's own list of the device kinds its requests address, in a
// fixed order: recorders and cameras, display and matrix devices, traffic
// and parking, intercom and access, alarm, special cameras and mobile
// devices, servers and peripherals. Position 0 means not given; a class a
// device reports that is not listed reads 0.
const char* const kDeviceClasses[] = {
    "",         "DVR",       "NVR",           "HDVR",          "IPC",          "IPC-PTZ",      "SD",
    "NVS",      "NVD",       "Decoder",       "Encoder",       "Matrix",       "VideoWall",    "ATM",
    "POS",      "TrafficCamera", "ParkingCamera", "Radar",     "VTO",          "VTH",          "VTS",
    "AccessController", "Attendance", "AlarmHost", "AlarmBox", "Keyboard",     "Thermal",      "Fisheye",
    "Multisensor", "BodyCamera", "DockStation", "MobileDVR",   "Storage",      "IVS",          "FaceServer",
    "Transcoder", "Switch",  "Gateway",       "LED",           "AIO",          "Burner",       "Intercom",
    "Doorbell", "SmartLock", "Sensor",        "UAV",           "Robot",        "EVS",          "Platform",
};
static_assert(sizeof kDeviceClasses / sizeof kDeviceClasses[0] == 49, "the device-class table");

} // namespace

int DeviceClassOf(const std::string& text)
{
    return nametable::codeOfName(kDeviceClasses, text);
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_DEVICE_CLASS_INFO& out)
{
    out.emDeviceClass = DeviceClassOf(CheckedJson::StringOrBoolText(value["type"]));
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_DEVICE_INFO& out)
{
    readFixedText(value["Serial"], out.szSerial);
    readFixedText(value["Mode"], out.szMode);
    readFixedText(value["Resolution"], out.szResolution);
    readFixedText(value["CameraID"], out.szCameraID);
    return true;
}

bool serialize(const tagNET_IN_SELECT_UPDATE_LOCK_INFO& in, DuzADE::Json::Value& params)
{
    for (int i = 0; i < std::min(in.nLockNum, 32); ++i) params["channel"].subscript(i) = in.nChannel[i];
    return true;
}
