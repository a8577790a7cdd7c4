#include "RemoteInstanceBinding.h"

#include <cstddef>
#include <cstring>

#include "ControlBindingSupport.h"
#include "RecordSetBinding.h"
#include "Platform/SdkLog.h"
#include "events/AnalogAlarmRequests.h"
#include "manager/NetParam.h"
#include "newconfig/DevNewConfig.h"
#include "peripheral/AccessControlRequests.h"
#include "peripheral/PeripheralObjects.h"
#include "peripheral/RoomEquipmentRequests.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "status/CommDeviceRequests.h"
#include "status/VideoTalkPhoneRequests.h"

namespace {

using namespace ctlbind;
const int kSensorListSize = 8200;

// The caller's air-conditioner record in the current layout, or the refusal.
template <class T>
int airRecord(long login, const void* param, T& in)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!param || sizeOf(param) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    in = T{};
    in.dwSize = sizeof in;
    _ParamConvert(*static_cast<const T*>(param), in);
    in.szDeviceID[sizeof in.szDeviceID - 1] = '\0';
    return 0;
}

int onAirConditioner(CManager& manager, long login, const char* deviceId, IREQ& command, int waitMs)
{
    CReqAirConditionInstance instance(deviceId);
    CReqAirConditionDestroy destroy;
    return onObject(manager, login, instance, destroy, command, waitMs, false);
}

template <class Record, class Request>
int airValue(CManager& manager, long login, const void* param, int Record::*member, int waitMs)
{
    Record in;
    if (const int refused = airRecord(login, param, in)) return refused;
    Request command;
    command.SetRequestInfo(header(login), in.*member);
    return onAirConditioner(manager, login, in.szDeviceID, command, waitMs);
}

template <class Request>
int airSwitch(CManager& manager, long login, const void* param, int waitMs)
{
    tagNET_CTRL_OPEN_AIRCONDITION in;
    if (const int refused = airRecord(login, param, in)) return refused;
    Request command;
    return onAirConditioner(manager, login, in.szDeviceID, command, waitMs);
}

int airMode(CManager& manager, long login, const void* param, int waitMs)
{
    tagNET_CTRL_AIRCONDITION_SETMODE in;
    if (const int refused = airRecord(login, param, in)) return refused;
    CReqAirConditionsSetMode command;
    command.SetRequestInfo(header(login), in);
    return onAirConditioner(manager, login, in.szDeviceID, command, waitMs);
}

int airWindMode(CManager& manager, long login, const void* param, int waitMs)
{
    tagNET_CTRL_AIRCONDITION_SETWINDMODE in;
    if (const int refused = airRecord(login, param, in)) return refused;
    CReqAirConditionsSetWindMode command;
    command.SetRequestInfo(header(login), static_cast<__EM_AIRCONDITION_WINDMODE>(in.emWindMode));
    return onAirConditioner(manager, login, in.szDeviceID, command, waitMs);
}

int airState(CManager& manager, long login, char* buffer, int* returned, int waitMs)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    auto* caller = reinterpret_cast<tagNET_GET_AIRCONDITION_STATE*>(buffer);
    if (!caller || !returned || caller->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The state needs its own size: a record too short to hold it has none.
    const size_t stateAt = offsetof(tagNET_GET_AIRCONDITION_STATE, stuState);
    if (caller->dwSize < stateAt + sizeof(uint32_t) || caller->stuState.dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_GET_AIRCONDITION_STATE in{};
    in.dwSize = sizeof in;
    in.stuState.dwSize = sizeof in.stuState;
    InterfaceParamConvert(caller, &in);
    in.szDeviceID[sizeof in.szDeviceID - 1] = '\0';
    CReqAirConditionsGetState command;
    command.SetRequestInfo(header(login), in);
    const int result = onAirConditioner(manager, login, in.szDeviceID, command, waitMs);
    if (result < 0) return result;
    InterfaceParamConvert(&command.GetState(), caller);
    *returned = sizeof(tagNET_GET_AIRCONDITION_STATE);
    return result;
}

int callState(CManager& manager, long login, char* buffer, int waitMs)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    auto* caller = reinterpret_cast<tagNET_GET_VTP_CALLSTATE*>(buffer);
    if (!caller) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (caller->dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    tagNET_GET_VTP_CALLSTATE in{};
    in.dwSize = sizeof in;
    _ParamConvert(*caller, in);
    const char* target = in.pszTarget && in.pszTarget[0] ? in.pszTarget : nullptr;
    if (target && !MatrixFunMdl().IsMethodSupportedTarget(login, target, waitMs))
        return static_cast<int>(CLIENT_ERR_TARGET_LACKS_METHOD);
    CReqVTPInstance instance;
    instance.SetSubClassID(in.emSubClassID);
    CReqVTPDestroy destroy;
    CReqVTPCallState command;
    command.SetRequestInfo(header(login), in);
    addressTo(target, {&instance, &destroy, &command});
    const int result = onObject(manager, login, instance, destroy, command, waitMs, false, target);
    if (result >= 0) {
        in.emCallState = command.GetCallState().emCallState;
        _ParamConvert(in, *caller);
    }
    return result;
}

int doorStatus(CManager& manager, long login, char* buffer, int waitMs)
{
    auto* caller = reinterpret_cast<tagNET_DOOR_STATUS_INFO*>(buffer);
    if (!login) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "Invalid login handle:%p",
                reinterpret_cast<void*>(login));
        manager.SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!caller || caller->dwSize == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Invalid pointer pBuf:%p",
                static_cast<void*>(buffer));
        manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (waitMs <= 0) {
        NET_PARAM net{};
        manager.GetNetParameter(deviceOf(login), &net);
        waitMs = net.nGetDevInfoTime;
    }
    tagNET_DOOR_STATUS_INFO in{};
    in.dwSize = sizeof in;
    _ParamConvert(*caller, in);
    CReqAccessControlInstance instance(in.nChannelID);
    CReqAccessControlDestroy destroy;
    CRpcObject object(login, &manager, &instance, &destroy, waitMs);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqAccessControlGetDoorStatus command;
    const int result = call(manager, login, command, object.GetObjectId(), waitMs);
    in.emStateType = command.GetResult()->emStateType;
    _ParamConvert(in, *caller);
    return result;
}

int sensorList(CManager& manager, long login, char* buffer, int length, int* returned, int waitMs)
{
    if (!login || !buffer || !returned || length < kSensorListSize || sizeOf(buffer) == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqAnalogAlarmGetSensorList command;
    if (!MatrixFunMdl().IsMethodSupported(login, command.GetMethod().c_str(), waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    auto* config = static_cast<CDevNewConfig*>(manager.Module(ModuleSlot::DevNewConfig));
    if (!config) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    char instanceMethod[] = "AnalogAlarm.factory.instance";
    const unsigned int object = config->GetInstance(login, instanceMethod, -1, waitMs);
    if (object == 0) {
        manager.SetLastError(CLIENT_ERR_NO_REMOTE_OBJECT);
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    }
    const tagReqPublicParam pub = header(login, object);
    command.IREQ::SetRequestInfo(pub);
    const int result = MatrixFunMdl().BlockCommunicate(deviceOf(login), &command,
                                                       static_cast<int>(static_cast<unsigned int>(pub.nRequestId) >> 8),
                                                       waitMs, kReplyLimit, nullptr, 0, 1);
    if (result == 0) {
        CReqAnalogAlarmGetSensorList::InterfaceParamConvert(&command.GetResult(),
                                                            reinterpret_cast<tagNET_SENSOR_LIST*>(buffer));
        *returned = kSensorListSize;
    }
    char destroyMethod[] = "AnalogAlarm.destroy";
    config->DestroyInstance(login, destroyMethod, object, waitMs);
    return result;
}

} // namespace

int AirConditionControl(CManager& manager, long login, int type, void* param, int waitMs)
{
    switch (type) {
    case 401: return airSwitch<CReqAirConditionOpen>(manager, login, param, waitMs);
    case 402: return airSwitch<CReqAirConditionClose>(manager, login, param, waitMs);
    case 403:
        return airValue<tagNET_CTRL_SET_TEMPERATURE, CReqAirConditionsSetTemperature>(
            manager, login, param, &tagNET_CTRL_SET_TEMPERATURE::nTemperature, waitMs);
    case 404:
        return airValue<tagNET_CTRL_ADJUST_TEMPERATURE, CReqAirConditionsAdjustTemperature>(
            manager, login, param, &tagNET_CTRL_ADJUST_TEMPERATURE::nScale, waitMs);
    case 405: return airMode(manager, login, param, waitMs);
    case 406: return airWindMode(manager, login, param, waitMs);
    default: return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
}

int RemoteInstanceState(CManager& manager, afk_device_s* device, int type, char* buffer, int length, int* returned,
                        int waitMs)
{
    const long login = reinterpret_cast<long>(device);
    // Every type but the sensor list takes one versioned record: it must lie
    // inside the caller's buffer before any of its members is read.
    const bool oneRecord = type != 0x1561;
    if (oneRecord && buffer &&
        (length < static_cast<int>(sizeof(uint32_t)) || sizeOf(buffer) > static_cast<uint32_t>(length)))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    switch (type) {
    case 0x1564: return airState(manager, login, buffer, returned, waitMs);
    case 0x156F: return callState(manager, login, buffer, waitMs);
    case 0x159: return doorStatus(manager, login, buffer, waitMs);
    case 0x1561: return sensorList(manager, login, buffer, length, returned, waitMs);
    case 0x158: case 0x1572: return RecordSetState(manager, device, type, buffer, length, returned, waitMs);
    default: return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }
}
