// Requests of a building-control device's room equipment, each on an object
// of its service: air-conditioning units ("AirCondition", by device id), an
// infrared transmitter playing remote-control keys ("Infrared", by channel)
// and a motorised projector screen ("projector", by device id).
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "devicesdk/AccessControlSdk.h"

enum __EM_AIRCONDITION_MODE { EM_AIRCONDITION_MODE_UNKNOWN = 0, EM_AIRCONDITION_MODE_AUTO, EM_AIRCONDITION_MODE_HOT,
                              EM_AIRCONDITION_MODE_COLD, EM_AIRCONDITION_MODE_WET, EM_AIRCONDITION_MODE_WIND };
enum __EM_AIRCONDITION_WINDMODE { EM_AIRCONDITION_WINDMODE_UNKNOWN = 0, EM_AIRCONDITION_WINDMODE_STOP,
                                  EM_AIRCONDITION_WINDMODE_AUTO, EM_AIRCONDITION_WINDMODE_HIGH,
                                  EM_AIRCONDITION_WINDMODE_MIDDLE, EM_AIRCONDITION_WINDMODE_LOW };

using tagNET_CTRL_CLOSE_AIRCONDITION = tagNET_CTRL_OPEN_AIRCONDITION;

struct CReqAirConditionOpen : IREQ {
    CReqAirConditionOpen() : IREQ("AirCondition.open") {}
};
struct CReqAirConditionClose : IREQ {
    CReqAirConditionClose() : IREQ("AirCondition.close") {}
};

// One integer under `key`.
class CReqRoomEquipmentValue : public IREQ {
public:
    CReqRoomEquipmentValue(const char* method, const char* key) : IREQ(method), m_key(key) {}
    void SetRequestInfo(const tagReqPublicParam& param, const int& value)
    {
        IREQ::SetRequestInfo(param);
        m_nValue = value;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const char* m_key;
    int m_nValue = 0;
};
struct CReqAirConditionsSetTemperature : CReqRoomEquipmentValue {
    CReqAirConditionsSetTemperature() : CReqRoomEquipmentValue("AirCondition.setTemperature", "temperature") {}
};
struct CReqAirConditionsAdjustTemperature : CReqRoomEquipmentValue {
    CReqAirConditionsAdjustTemperature() : CReqRoomEquipmentValue("AirCondition.adjustTemperature", "Scale") {}
};

class CReqAirConditionsSetMode : public IREQ {
public:
    CReqAirConditionsSetMode();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CTRL_AIRCONDITION_SETMODE& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_CTRL_AIRCONDITION_SETMODE m_stuIn{};
};

// The wind mode travels under "Mode" too.
class CReqAirConditionsSetWindMode : public IREQ {
public:
    CReqAirConditionsSetWindMode() : IREQ("AirCondition.setWindMode") {}
    void SetRequestInfo(const tagReqPublicParam& param, const __EM_AIRCONDITION_WINDMODE& mode);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_emWindMode = 0;
};

// Succeeds exactly when "result" is true, with "params"."State" read.
class CReqAirConditionsGetState : public IREQ {
public:
    CReqAirConditionsGetState();
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_GET_AIRCONDITION_STATE& in);
    const tagNET_GET_AIRCONDITION_STATE& GetState() const { return m_stuState; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_GET_AIRCONDITION_STATE m_stuState{};
};

// "id" as the unsigned key number.
class CReqInfraredKeyCmd : public IREQ {
public:
    CReqInfraredKeyCmd() : IREQ("Infrared.keyCommand") {}
    void SetRequestInfo(const tagReqPublicParam& param, unsigned int keyId);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    unsigned int m_nKeyID = 0;
};

struct CReqProjectorRise : IREQ {
    CReqProjectorRise() : IREQ("projector.rise") {}
};
struct CReqProjectorFall : IREQ {
    CReqProjectorFall() : IREQ("projector.fall") {}
};
struct CReqProjectorStop : IREQ {
    CReqProjectorStop() : IREQ("projector.stop") {}
};

// The mode texts: 1 to 5, any other value the empty text; reading ignores
// letter case and gives 0 for another text.
const char* AirConditionModeText(int mode);
const char* AirConditionWindModeText(int mode);

bool InterfaceParamConvert(const tagNET_CTRL_OPEN_AIRCONDITION* source, tagNET_CTRL_OPEN_AIRCONDITION* destination);
bool InterfaceParamConvert(const tagNET_CTRL_SET_TEMPERATURE* source, tagNET_CTRL_SET_TEMPERATURE* destination);
bool InterfaceParamConvert(const tagNET_CTRL_ADJUST_TEMPERATURE* source, tagNET_CTRL_ADJUST_TEMPERATURE* destination);
bool InterfaceParamConvert(const tagNET_CTRL_AIRCONDITION_SETMODE* source, tagNET_CTRL_AIRCONDITION_SETMODE* destination);
bool InterfaceParamConvert(const tagNET_CTRL_AIRCONDITION_SETWINDMODE* source,
                           tagNET_CTRL_AIRCONDITION_SETWINDMODE* destination);
bool InterfaceParamConvert(const tagNET_AIRCONDITION_STATE_INFO* source, tagNET_AIRCONDITION_STATE_INFO* destination);
bool InterfaceParamConvert(const tagNET_GET_AIRCONDITION_STATE* source, tagNET_GET_AIRCONDITION_STATE* destination);
bool InterfaceParamConvert(const tagNET_CTRL_INFRARED_KEY_PARAM* source, tagNET_CTRL_INFRARED_KEY_PARAM* destination);
bool InterfaceParamConvert(const tagNET_CTRL_PROJECTOR_PARAM* source, tagNET_CTRL_PROJECTOR_PARAM* destination);
