#include "OneRequestControlBinding.h"

#include "ControlBindingSupport.h"

#include <cstring>
#include <string>

#include "Platform/SdkLog.h"
#include "alarm/AlarmDeal.h"
#include "configreq/ReqConfigInstance.h"
#include "configreq/ReqConfigRestore.h"
#include "display/MatrixRecords.h"
#include "display/ReqMatrix.h"
#include "events/EventManagerRequests.h"
#include "events/LowRateWPANControlRequests.h"
#include "manager/Manager.h"
#include "peripheral/PeripheralObjects.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "status/VideoTalkPhoneRequests.h"

namespace {

using namespace ctlbind;

// The caller's record as the current layout, when the size checks passed:
// 0, or the refusal (a size of 0 gives `badSize`).
template <class T>
int currentCopy(long login, const void* param, int badSize, T& out)
{
    if (!login) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!param) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (sizeOf(param) == 0) return badSize;
    out = T{};
    out.dwSize = sizeof out;
    _ParamConvert(*static_cast<const T*>(param), out);
    return 0;
}

bool listed(CManager& manager, long login, const IREQ& request, int waitMs)
{
    return manager.IsMethodSupported(login, request.GetMethod().c_str(), waitMs, nullptr);
}

int restore(CManager& manager, long login, const void* param, int waitMs)
{
    tagNET_CTRL_RESTORE_DEFAULT in{};
    if (const int refused = currentCopy(login, param, static_cast<int>(CLIENT_ERR_INVALID_PARAM), in)) return refused;
    if (!in.szCfgNames || !in.szCfgNames[0]) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqConfigRestore command;
    command.SetRequestInfo(header(login), in.szCfgNames);
    CReqConfigInstanceNew instance;
    CReqConfigDestroyNew destroy;
    return onObject(manager, login, instance, destroy, command, waitMs, false);
}

int restoreExcept(CManager& manager, long login, const void* param, int waitMs)
{
    tagNET_CTRL_RESTORE_EXCEPT in{};
    if (const int refused = currentCopy(login, param, static_cast<int>(CLIENT_ERR_INVALID_PARAM), in)) return refused;
    CReqConfigRestoreExcept::InterfaceParamConvert(static_cast<const tagNET_CTRL_RESTORE_EXCEPT*>(param), &in);
    if (!in.szCfgNames[0]) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqConfigRestoreExcept command;
    command.SetRequestInfo(header(login), in.szCfgNames);
    CReqConfigInstanceNew instance;
    CReqConfigDestroyNew destroy;
    return onObject(manager, login, instance, destroy, command, waitMs, false);
}

// The pairing table's variant: its object is made with the device's default
// wait (adding uses the caller's), a missing object logged.
int onPairingTable(CManager& manager, long login, IREQ& command, int instanceWaitMs, int waitMs,
                   const char* noObjectText)
{
    CReqLowRateWPANInstance instance;
    instance.IREQ::SetRequestInfo(header(login));
    RpcMethodInstance(login, &manager, &instance, instanceWaitMs, nullptr);
    const unsigned int object = instance.GetRequestInfo().nObjectId;
    if (object == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT), "%s", noObjectText);
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    }
    const int result = call(manager, login, command, object, waitMs);
    CReqLowRateWPANDestroy destroy;
    destroy.IREQ::SetRequestInfo(header(login, object));
    manager.JsonRpcCall(deviceOf(login), &destroy, -1, nullptr, 0, nullptr, 0);
    return result;
}

template <class Request, class Record>
int pairingEdit(CManager& manager, long login, const void* param, int waitMs, bool callerWaitForInstance)
{
    if (!login) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "Invalid Handle!");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!param) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "Illegal Param!");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (sizeOf(param) == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_BAD_SIZE), "Param dwSize Error!");
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    Record in{};
    in.dwSize = sizeof in;
    _ParamConvert(*static_cast<const Record*>(param), in);
    Request command;
    command.SetRequestInfo(header(login), in);
    return onPairingTable(manager, login, command, callerWaitForInstance ? waitMs : 0, waitMs, "Get Instance Error!");
}

int pairingWorkMode(CManager& manager, long login, const void* param, int waitMs)
{
    if (!login || manager.IsDeviceValid(deviceOf(login), 0) < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "Invalid Handle");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    // A missing record is refused rather than read.
    if (!param) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE in{};
    in.dwSize = sizeof in;
    _ParamConvert(*static_cast<const tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE*>(param), in);
    CReqLowRateWPANSetWorkMode command;
    command.SetRequestInfo(header(login), in);
    return onPairingTable(manager, login, command, 0, waitMs, "Get Instance Error");
}

int videoTalkDisconnect(CManager& manager, long login, const void* param, int waitMs)
{
    tagNET_CTRL_VTP_DISCONNECT in{};
    if (const int refused = currentCopy(login, param, static_cast<int>(CLIENT_ERR_BAD_SIZE), in)) return refused;
    const char* target = in.pszTarget && in.pszTarget[0] ? in.pszTarget : nullptr;
    if (target && !MatrixFunMdl().IsMethodSupportedTarget(login, target, waitMs))
        return static_cast<int>(CLIENT_ERR_TARGET_LACKS_METHOD);
    CReqVTPInstance instance;
    instance.SetSubClassID(in.emSubClassID);
    CReqVTPDestroy destroy;
    CReqVTPDisconnect command;
    command.SetRequestInfo(header(login), in);
    addressTo(target, {&instance, &destroy, &command});
    return onObject(manager, login, instance, destroy, command, waitMs, false, target);
}

int videoTalkDivertAck(CManager& manager, long login, const void* param, int waitMs)
{
    tagNET_CTRL_VTP_DIVERTACK in{};
    if (const int refused = currentCopy(login, param, static_cast<int>(CLIENT_ERR_BAD_SIZE), in)) return refused;
    CReqVTPInstance instance;
    instance.SetSubClassID(in.emSubClassID);
    CReqVTPDestroy destroy;
    CReqVTPDivertAck command;
    command.SetRequestInfo(header(login), in);
    return onObject(manager, login, instance, destroy, command, waitMs, false);
}

template <class Request, class Record>
int matrixSwitch(CManager& manager, long login, const void* param, int waitMs)
{
    Record in{};
    if (const int refused = currentCopy(login, param, static_cast<int>(CLIENT_ERR_BAD_SIZE), in)) return refused;
    if (!in.pszName || !in.pszName[0]) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    Request command;
    if (!listed(manager, login, command, waitMs)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    command.SetRequestInfo(header(login), in.pszName);
    return call(manager, login, command, 0, waitMs);
}

int alarmAck(CManager& manager, long login, const void* param, int waitMs)
{
    tagNET_CTRL_ALARM_ACK in{};
    if (const int refused = currentCopy(login, param, static_cast<int>(CLIENT_ERR_INVALID_PARAM), in)) return refused;
    unsigned int object = 0;
    auto* alarm = static_cast<CAlarmDeal*>(manager.Module(ModuleSlot::AlarmDeal));
    if (alarm) alarm->GetEventIntanceByDevice(login, &object);
    CReqEventManagerReceipt command;
    command.SetRequestInfo(header(login), &in);
    return call(manager, login, command, object, waitMs);
}

} // namespace

int OneRequestControl(CManager& manager, long login, int type, void* param, int waitMs)
{
    switch (type) {
    case 407: return restore(manager, login, param, waitMs);
    case 435: return restoreExcept(manager, login, param, waitMs);
    case 420:
        return pairingEdit<CReqLowRateWPANRemove, tagNET_CTRL_LOWRATEWPAN_REMOVE>(manager, login, param, waitMs, false);
    case 421:
        return pairingEdit<CReqLowRateWPANModify, tagNET_CTRL_LOWRATEWPAN_MODIFY>(manager, login, param, waitMs, false);
    case 0x10011:
        return pairingEdit<CReqLowRateWPANAdd, tagNET_CTRL_LOWRATEWPAN_ADD>(manager, login, param, waitMs, true);
    case 0x10012:
        return pairingEdit<CReqLowRateWPANRemoveAll, tagNET_CTRL_LOWRATEWPAN_REMOVEALL>(manager, login, param, waitMs,
                                                                                     false);
    case 0x10016: return pairingWorkMode(manager, login, param, waitMs);
    case 423: return videoTalkDisconnect(manager, login, param, waitMs);
    case 427: return videoTalkDivertAck(manager, login, param, waitMs);
    case 425: return matrixSwitch<CReqMatrixSave, tagNET_CTRL_MATRIX_SAVE_SWITCH>(manager, login, param, waitMs);
    case 426: return matrixSwitch<CReqMatrixRestore, tagNET_CTRL_MATRIX_RESTORE_SWITCH>(manager, login, param, waitMs);
    case 431: return alarmAck(manager, login, param, waitMs);
    default:
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "invalid param. type: %d", type);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
}
