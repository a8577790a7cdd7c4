// A traffic device's camera-state subscription ("TrafficDeviceFunc"): the
// attach and detach requests, and the pushed state of the camera and of the
// peripherals behind it with the readers that fill it.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "rpc/TrafficWorkState.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"

using tagNET_RS485_STROBOSCOPIC_LAMP_INFO = tagNET_RS485_LAMP_INFO;
using tagNET_RS485_FLASH_LAMP_INFO = tagNET_RS485_LAMP_INFO;
using tagNET_RS485_STEADY_LAMP_INFO = tagNET_RS485_LAMP_INFO;

// Each false for a null node (nothing filled), true otherwise.
bool ParseDeviecCommonInfo(const DuzADE::Json::Value& node, tagNET_DEVICE_COMMON_INFO& info);
bool ParseDetectorInfo(const DuzADE::Json::Value& node, tagNET_VEHICLE_DETECTOR_INFO& info);
bool ParseStroboscopicLampInfo(const DuzADE::Json::Value& node, tagNET_STROBOSCOPIC_LAMP_INFO& info);
bool ParseFlashLampInfo(const DuzADE::Json::Value& node, tagNET_FLASH_LAMP_INFO& info);
bool ParseRS485StroboscopicLampInfo(const DuzADE::Json::Value& node, tagNET_RS485_STROBOSCOPIC_LAMP_INFO& info);
bool ParseRS485FlashLampInfo(const DuzADE::Json::Value& node, tagNET_RS485_FLASH_LAMP_INFO& info);
bool ParseRS485SteadyLampInfo(const DuzADE::Json::Value& node, tagNET_RS485_STEADY_LAMP_INFO& info);

class CReqRemoteCameraAttach : public IREQ {
public:
    CReqRemoteCameraAttach() : IREQ("TrafficDeviceFunc.attachCameraState") {}
};

class CReqRemoteCameraDetach : public IREQ {
public:
    CReqRemoteCameraDetach() : IREQ("TrafficDeviceFunc.detachCameraState") {}
    void SetSID(int sid) { m_nSID = sid; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nSID = 0;
};

// One pushed camera state, parsed into a record of its own.
class CReqRemoteCameraStateNotityObject : public IREQ {
public:
    CReqRemoteCameraStateNotityObject();
    ~CReqRemoteCameraStateNotityObject() override;
    CReqRemoteCameraStateNotityObject(const CReqRemoteCameraStateNotityObject&) = delete;
    CReqRemoteCameraStateNotityObject& operator=(const CReqRemoteCameraStateNotityObject&) = delete;
    // Null when it could not be allocated.
    const tagNET_REMOTECAMERA_NOTIFY_INFO* GetInfo() const { return m_pInfo; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_REMOTECAMERA_NOTIFY_INFO* m_pInfo;
};
