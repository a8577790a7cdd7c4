// The control dispatch's own JSON-RPC rows: an alarm output on the "alarm"
// object, a storage device's eject, load, partition format and hot spares
// on its "devStorage" object, and a channel's video analysis on its
// "devVideoAnalyse" object.
#include <cstring>

#include "BlockExchange.h"
#include "Platform/SdkLog.h"
#include "devicesdk/DeviceControlSdk.h"
#include "control/DevControl.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"

namespace {

// A request whose "params" are given whole.
class ParamsRequest : public IREQ {
public:
    ParamsRequest(const char* method, DuzADE::Json::Value params) : IREQ(method), m_params(std::move(params)) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        root["params"] = m_params;
        return true;
    }

private:
    DuzADE::Json::Value m_params;
};

template <size_t N>
std::string fieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

} // namespace

int CDevControl::storageCommand(long lLoginID, const void* param, const char* method, int waitMs)
{
    const auto* storage = static_cast<const QXCTRL_STORAGE_DEVICE*>(param);
    if (!storage || storage->dwSize == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "pInfo=%p", param);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    // The name is the command's one member: a record too short for it is refused.
    if (!SizeCovers(storage, &QXCTRL_STORAGE_DEVICE::pszStorageName)) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "dwSize=%u holds no pszStorageName", storage->dwSize);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!storage->pszStorageName || !storage->pszStorageName[0]) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "pszStorageName=%s",
                storage->pszStorageName ? storage->pszStorageName : "");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    IREQ request(method);
    return onStorageDevice(lLoginID, storage->pszStorageName, request, waitMs);
}

int CDevControl::formatPartition(long lLoginID, const void* param, int waitMs)
{
    const auto* given = static_cast<const QXCTRL_STORAGE_DEVICE*>(param);
    if (!given || given->dwSize == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "pInfo=%p", param);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    QXCTRL_STORAGE_DEVICE part{};
    part.dwSize = sizeof part;
    _ParamConvert(*given, part);
    if (!part.pszStorageName || !part.pszStorageName[0] || !part.pszPartitionName || !part.pszPartitionName[0]) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "pszStorageName=%s, pszPatitionName=%s",
                part.pszStorageName ? part.pszStorageName : "", part.pszPartitionName ? part.pszPartitionName : "");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    DuzADE::Json::Value params;
    SetJsonString(params["part"], part.pszPartitionName, true);
    if (part.pszFileSystem) SetJsonString(params["fs"], part.pszFileSystem, true);
    ParamsRequest request("devStorage.formatPatition", params);
    return onStorageDevice(lLoginID, part.pszStorageName, request, waitMs);
}

int CDevControl::onStorageDevice(long lLoginID, const char* storageName, IREQ& request, int waitMs)
{
    CMatrixFunMdl* matrix = ctlrpc::Matrix(m_pManager);
    if (!matrix) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    if (!matrix->IsMethodSupported(lLoginID, request.GetMethod().c_str(), waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned int object = 0;
    const int made = matrix->StorageDevInstance(lLoginID, storageName, object, waitMs);
    if (made < 0) return made;
    if (object == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    const int result = ctlrpc::Exchange(m_pManager, lLoginID, request, object, waitMs);
    matrix->StorageDevDestroy(lLoginID, object, waitMs);
    return result < 0 ? result : 0;
}

int CDevControl::hotSpares(long lLoginID, const void* param, int waitMs)
{
    const auto& list = *static_cast<const QXCTRL_HOT_SPARE_LIST*>(param);
    const int count = list.nCount < 0 ? 0 : list.nCount > 32 ? 32 : list.nCount;
    for (int i = 0; i < count; ++i) {
        const QXCTRL_HOT_SPARE& disk = list.stuDisks[i];
        DuzADE::Json::Value params;
        params["enable"] = _stricmp(fieldText(disk.szAction).c_str(), "Enable") == 0;
        params["global"] = _stricmp(fieldText(disk.szScope).c_str(), "Global") == 0;
        params["name"] = fieldText(disk.szName);
        ParamsRequest request("devStorage.setAsHotSpare", params);
        // The first refusal ends the list.
        const int result = onStorageDevice(lLoginID, disk.pszStorageName ? disk.pszStorageName : "", request, waitMs);
        if (result < 0) return result;
    }
    return 0;
}

int CDevControl::alarmOut(long lLoginID, const void* param, int waitMs)
{
    const auto* given = static_cast<const _ALARMCTRL_PARAM*>(param);
    _ALARMCTRL_PARAM out{};
    out.dwSize = sizeof out;
    if (given->dwSize >= 4) _ParamConvert(*given, out);
    IREQ instance("alarm.factory.instance");
    IREQ destroy("alarm.destroy");
    CRpcObject alarm(lLoginID, m_pManager, &instance, &destroy, waitMs, true);
    if (alarm.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    DuzADE::Json::Value params;
    params["channel"] = out.nAlarmNo;
    params["action"] = out.nAction == 1 ? "on" : "off";
    ParamsRequest request("alarm.setAlarmOut", params);
    request.SetRequestInfo(GetReqPublicParam(lLoginID, alarm.GetObjectId(), kJsonRpcChannelKind));
    const int result = m_pManager->JsonRpcCall(reinterpret_cast<afk_device_s*>(lLoginID), &request, waitMs, nullptr, 0,
                                               nullptr, 0);
    return result > 0 ? 0 : result;
}

int CDevControl::videoAnalyseCommand(long lLoginID, const void* param, const char* method, int waitMs)
{
    const auto* analyse = static_cast<const QXCTRL_VIDEO_ANALYSE*>(param);
    if (!SizeCovers(analyse, &QXCTRL_VIDEO_ANALYSE::nChannel)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The method question is asked without a wait of its own.
    if (!m_pManager->IsMethodSupported(lLoginID, method, 0, nullptr)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    ManagerModuleHooks& hooks = m_pManager->ModuleHooks();
    const unsigned int object =
        hooks.GetInstance(*m_pManager, lLoginID, "devVideoAnalyse.factory.instance", analyse->nChannel, waitMs);
    if (object == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    IREQ request(method);
    const int result = ctlrpc::Exchange(m_pManager, lLoginID, request, object, waitMs);
    IREQ destroy("devVideoAnalyse.destroy");
    ctlrpc::Exchange(m_pManager, lLoginID, destroy, object, waitMs);
    return result < 0 ? result : 0;
}
