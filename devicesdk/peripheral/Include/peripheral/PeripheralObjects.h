// The device-side objects of the peripheral services: "<service>.factory.
// instance" whose "result" (unsigned) is the object id, accepted only when
// it is not 0, and "<service>.destroy" without "params".
#pragma once

#include <string>

#include "manager/Ipdu.h"

class CReqPeripheralInstance : public IREQ {
public:
    explicit CReqPeripheralInstance(const char* method) : IREQ(method) {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

// An instance whose "params" hold one integer under `key`.
class CReqPeripheralChannelInstance : public CReqPeripheralInstance {
public:
    CReqPeripheralChannelInstance(const char* method, const char* key, int channel = 0)
        : CReqPeripheralInstance(method), m_key(key), m_nChannel(channel)
    {
    }
    void SetRequestInfo(const tagReqPublicParam& param, int channel)
    {
        IREQ::SetRequestInfo(param);
        m_nChannel = channel;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const char* m_key;
    int m_nChannel;
};

// "DeviceID" of a unit, cut to `maxLength`; where the id is `required`, an
// empty one is refused before anything is sent.
class CReqPeripheralDeviceInstance : public CReqPeripheralInstance {
public:
    CReqPeripheralDeviceInstance(const char* method, const char* deviceId, size_t maxLength, bool required);
    void SetDeviceID(const char* deviceId);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    std::string m_strDeviceID;
    size_t m_nMaxLength;
    bool m_bRequired;
};

struct CReqAccessControlInstance : CReqPeripheralChannelInstance {
    explicit CReqAccessControlInstance(int channel)
        : CReqPeripheralChannelInstance("accessControl.factory.instance", "Channel", channel)
    {
    }
};
// At most 48 characters of the id travel.
struct CReqAirConditionInstance : CReqPeripheralDeviceInstance {
    explicit CReqAirConditionInstance(const char* deviceId)
        : CReqPeripheralDeviceInstance("AirCondition.factory.instance", deviceId, 48, false)
    {
    }
};
struct CReqInfraredIntance : CReqPeripheralChannelInstance {
    CReqInfraredIntance() : CReqPeripheralChannelInstance("Infrared.factory.instance", "channel") {}
};
struct CReqProjectorInstance : CReqPeripheralDeviceInstance {
    CReqProjectorInstance() : CReqPeripheralDeviceInstance("projector.factory.instance", "", std::string::npos, true) {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* deviceId)
    {
        IREQ::SetRequestInfo(param);
        SetDeviceID(deviceId);
    }
};
struct CReqCANInstance : CReqPeripheralChannelInstance {
    CReqCANInstance() : CReqPeripheralChannelInstance("CAN.factory.instance", "channel") {}
};
struct CReqLowRateWPANInstance : CReqPeripheralInstance {
    CReqLowRateWPANInstance() : CReqPeripheralInstance("LowRateWPAN.factory.instance") {}
};
struct CReqMissionCenterInstance : CReqPeripheralInstance {
    CReqMissionCenterInstance() : CReqPeripheralInstance("MissionCenter.factory.instance") {}
};
struct CReqBusInstance : CReqPeripheralInstance {
    CReqBusInstance() : CReqPeripheralInstance("bus.factory.instance") {}
    void SetRequestInfo(const tagReqPublicParam& param) { IREQ::SetRequestInfo(param); }
};

struct CReqAccessControlDestroy : IREQ {
    CReqAccessControlDestroy() : IREQ("accessControl.destroy") {}
};
struct CReqAirConditionDestroy : IREQ {
    CReqAirConditionDestroy() : IREQ("AirCondition.destroy") {}
};
struct CReqInfraredDestroy : IREQ {
    CReqInfraredDestroy() : IREQ("Infrared.destroy") {}
};
struct CReqProjectorDestroy : IREQ {
    CReqProjectorDestroy() : IREQ("projector.destroy") {}
};
struct CReqCANDestroy : IREQ {
    CReqCANDestroy() : IREQ("CAN.destroy") {}
};
struct CReqLowRateWPANDestroy : IREQ {
    CReqLowRateWPANDestroy() : IREQ("LowRateWPAN.destroy") {}
};
struct CReqMissionCenterDestroy : IREQ {
    CReqMissionCenterDestroy() : IREQ("MissionCenter.destroy") {}
};
// Succeeds only on a true "result" (a missing one counts as false).
class CReqBusDestroy : public IREQ {
public:
    CReqBusDestroy() : IREQ("bus.destroy") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};
