// The health of a device: processors, memory and clock from its "magicBox"
// service, fans, power supplies, batteries and temperature sensors from its
// "faceBoard" service.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/DeviceStateRecords.h"
#include "manager/Ipdu.h"
#include "status/UnsignedEnvelopeRequest.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

// "Off" 0, "On" 1, "OnFault" 2, any other text 0.
int ConvertPowerState(const std::string& state);

// The older requests of these services: "method", "session", "id",
// "object" and "params"; a reply is 0, CLIENT_ERR_BAD_REPLY when it is not JSON, or
// the device's error when "result" is false or missing.
class CReqDeviceStatus : public CUnsignedEnvelopeRequest {
public:
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

protected:
    explicit CReqDeviceStatus(const char* method) : m_pszMethod(method) {}
    virtual DuzADE::Json::Value params() const { return DuzADE::Json::Value(); }
    // Before "result" is looked at: a list request empties its list here.
    virtual void onParsed() {}
    virtual void read(const DuzADE::Json::Value& params) = 0;

private:
    const char* m_pszMethod;
};

class CReqGetCPUCount : public CReqDeviceStatus {
public:
    CReqGetCPUCount() : CReqDeviceStatus("magicBox.getCPUCount") {}
    int GetCount() const { return m_nCount; }

private:
    void read(const DuzADE::Json::Value& params) override;
    int m_nCount = 0;
};

class CReqGetCPUUsage : public CReqDeviceStatus {
public:
    CReqGetCPUUsage() : CReqDeviceStatus("magicBox.getCPUUsage") {}
    using CUnsignedEnvelopeRequest::SetRequestInfo;
    void SetRequestInfo(const tagReqPublicParam& param, int index)
    {
        CUnsignedEnvelopeRequest::SetRequestInfo(param);
        m_nIndex = index;
    }
    int GetUsage() const { return m_nUsage; }

private:
    DuzADE::Json::Value params() const override;
    void read(const DuzADE::Json::Value& params) override;
    int m_nIndex = 0;
    int m_nUsage = 0;
};

class CReqGetMemoryInfo : public CReqDeviceStatus {
public:
    CReqGetMemoryInfo() : CReqDeviceStatus("magicBox.getMemoryInfo") {}
    const tagQX_MEMORY_INFO& GetMemory() const { return m_memory; }

private:
    void read(const DuzADE::Json::Value& params) override;
    tagQX_MEMORY_INFO m_memory{sizeof(tagQX_MEMORY_INFO), 0, 0};
};

class CReqGetFanSpeed : public CReqDeviceStatus {
public:
    CReqGetFanSpeed() : CReqDeviceStatus("faceBoard.getFanSpeed") {}
    const std::list<tagQX_FAN_INFO>& GetFans() const { return m_fans; }

private:
    void onParsed() override { m_fans.clear(); }
    void read(const DuzADE::Json::Value& params) override;
    std::list<tagQX_FAN_INFO> m_fans;
};

class CReqGetTemperature : public CReqDeviceStatus {
public:
    CReqGetTemperature() : CReqDeviceStatus("faceBoard.getTemperature") {}
    const std::list<tagQX_TEMPERATURE_INFO>& GetSensors() const { return m_sensors; }

private:
    void onParsed() override { m_sensors.clear(); }
    void read(const DuzADE::Json::Value& params) override;
    std::list<tagQX_TEMPERATURE_INFO> m_sensors;
};

class CReqGetPowerState : public CReqDeviceStatus {
public:
    CReqGetPowerState() : CReqDeviceStatus("faceBoard.getPowerState") {}
    const std::list<tagQX_POWER_INFO>& GetPowers() const { return m_powers; }
    const std::list<tagQX_BATTERY_INFO>& GetBatteries() const { return m_batteries; }

private:
    void onParsed() override
    {
        m_powers.clear();
        m_batteries.clear();
    }
    void read(const DuzADE::Json::Value& params) override;
    std::list<tagQX_POWER_INFO> m_powers;
    std::list<tagQX_BATTERY_INFO> m_batteries;
};

// "magicBox.getSystemInfoNew": whether the device has a real-time clock.
class CReqGetSystemInfo : public IREQ {
public:
    CReqGetSystemInfo() : IREQ("magicBox.getSystemInfoNew") {}
    int GetHasRTC() const { return m_bHasRTC; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_bHasRTC = 1;
};

bool InterfaceParamConvert(const tagQX_SYSTEM_STATUS* source, tagQX_SYSTEM_STATUS* destination);
bool InterfaceParamConvert(const tagQX_CPU_INFO* source, tagQX_CPU_INFO* destination);
bool InterfaceParamConvert(const tagQX_CPU_STATUS* source, tagQX_CPU_STATUS* destination);
bool InterfaceParamConvert(const tagQX_MEMORY_INFO* source, tagQX_MEMORY_INFO* destination);
bool InterfaceParamConvert(const tagQX_MEMORY_STATUS* source, tagQX_MEMORY_STATUS* destination);
bool InterfaceParamConvert(const tagQX_FAN_INFO* source, tagQX_FAN_INFO* destination);
bool InterfaceParamConvert(const tagQX_FAN_STATUS* source, tagQX_FAN_STATUS* destination);
bool InterfaceParamConvert(const tagQX_POWER_INFO* source, tagQX_POWER_INFO* destination);
bool InterfaceParamConvert(const tagQX_POWER_STATUS* source, tagQX_POWER_STATUS* destination);
bool InterfaceParamConvert(const tagQX_TEMPERATURE_INFO* source, tagQX_TEMPERATURE_INFO* destination);
bool InterfaceParamConvert(const tagQX_TEMPERATURE_STATUS* source, tagQX_TEMPERATURE_STATUS* destination);
