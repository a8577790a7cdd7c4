// The device information queries carried out with the status requests:
// storage device names and details, a remote device's information, camera
// states, the disk temperature, a remote channel's audio formats and the
// serial ports. The object queries make the service
// object for the query and destroy it on every way out.
#include "DeviceInfoQueries.h"

#include <cstddef>
#include <memory>

#include "Platform/SdkLog.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ProtocolManager.h"
#include "rpc/RecordSize.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "status/CommDeviceRequests.h"
#include "status/EncodeStateRequests.h"
#include "status/LogicDeviceRequests.h"
#include "status/RemoteDeviceInfoRequests.h"
#include "status/StorageDeviceRequests.h"

namespace {

using recordsize::sizeOf;

// The query request on an object made by `instance` (its own parameters
// already set) and destroyed after:
// CLIENT_ERR_NOT_OFFERED when the device does not list the query, CLIENT_ERR_NO_REMOTE_OBJECT without
// an object.
int onObject(long login, IREQ& instance, IREQ& destroy, IREQ& query, int wait)
{
    if (!MatrixFunMdl().IsMethodSupported(login, query.GetMethod().c_str(), wait))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    instance.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind));
    CRpcObject object(login, &g_Manager, &instance, &destroy, wait, true);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    query.SetRequestInfo(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind));
    return g_Manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &query, wait, nullptr, 0, nullptr, 0);
}

template <class In>
In localCopy(const void* in)
{
    In local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(static_cast<const In*>(in), &local);
    return local;
}

int storageNames(long login, void* in, void* out, int wait)
{
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!sizeOf(in) || !sizeOf(out)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    const auto names = localCopy<tagNET_IN_STORAGE_DEV_NAMES>(in);
    if (static_cast<unsigned int>(names.emVolumeType) > 6) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqStorageDevMgrGetDevNames query;
    query.SetRequestInfo({}, names.emVolumeType);
    CReqStorageDevMgrInstance instance;
    CReqStorageDevMgrDestroy destroy;
    const int result = onObject(login, instance, destroy, query, wait);
    if (result >= 0) InterfaceParamConvert(&query.GetNames(), static_cast<tagNET_OUT_STORAGE_DEV_NAMES*>(out));
    return result;
}

int storageInfos(long login, void* in, void* out, int wait)
{
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!sizeOf(in) || !sizeOf(out)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    auto& caller = *static_cast<tagNET_OUT_STORAGE_DEV_INFOS*>(out);
    // Every device record of the caller must carry its size.
    const size_t stride = caller.dwSize >= offsetof(tagNET_OUT_STORAGE_DEV_INFOS, stuDevInfos) + 4
                              ? sizeOf(caller.stuDevInfos) : 0;
    for (int i = 0; i < 128; ++i) {
        const size_t at = offsetof(tagNET_OUT_STORAGE_DEV_INFOS, stuDevInfos) + i * stride;
        if (!stride || caller.dwSize < at + 4 || !sizeOf(reinterpret_cast<const char*>(&caller) + at))
            return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    const auto infos = localCopy<tagNET_IN_STORAGE_DEV_INFOS>(in);
    auto query = std::make_unique<CReqStorageDevMgrGetDevInfos>();
    if (!query->GetInfos()) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    query->SetRequestInfo({}, infos.emVolumeType);
    CReqStorageDevMgrInstance instance;
    CReqStorageDevMgrDestroy destroy;
    const int result = onObject(login, instance, destroy, *query, wait);
    if (result >= 0) InterfaceParamConvert(query->GetInfos(), &caller);
    return result;
}

int hddTemperature(long login, void* in, void* out, int wait)
{
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const auto& callerIn = *static_cast<const tagNET_IN_HDD_TEMPERATURE*>(in);
    auto& callerOut = *static_cast<tagNET_OUT_HDD_TEMPERATURE*>(out);
    if (callerIn.dwSize < offsetof(tagNET_IN_HDD_TEMPERATURE, szName) + sizeof callerIn.szName ||
        callerOut.dwSize < offsetof(tagNET_OUT_HDD_TEMPERATURE, nSync) + sizeof callerOut.nSync) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_BAD_SIZE), "dwSize invalid!");
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    tagNET_IN_HDD_TEMPERATURE local{};
    local.dwSize = sizeof local;
    memcpy(local.szName, callerIn.szName, sizeof local.szName - 1);
    CReqGetHarddiskTemperature query;
    if (!query.GetTemperature()) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    CReqStorageDevInstance instance;
    CReqStorageDevDestroy destroy;
    instance.SetRequestInfo({}, local.szName);
    const int result = onObject(login, instance, destroy, query, wait);
    if (result >= 0) InterfaceParamConvert(query.GetTemperature(), &callerOut);
    return result;
}

int cameraStates(long login, void* in, void* out, int wait)
{
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const auto& callerIn = *static_cast<const tagNET_IN_GET_CAMERA_STATEINFO*>(in);
    auto& callerOut = *static_cast<tagNET_OUT_GET_CAMERA_STATEINFO*>(out);
    const bool sized = callerIn.dwSize >= offsetof(tagNET_IN_GET_CAMERA_STATEINFO, nValidCount) + sizeof(int);
    if (sized && callerIn.emQueryType == 0 && callerIn.nValidCount == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!callerIn.dwSize || !callerOut.dwSize) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    CReqLogicGetCameraState query;
    if (!MatrixFunMdl().IsMethodSupported(login, query.GetMethod().c_str(), wait))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    query.GetInParamInfo(&callerIn);
    query.GetOutParamInfo(&callerOut);
    query.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind));
    const int result =
        g_Manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &query, wait, nullptr, 0, nullptr, 0);
    if (result >= 0) query.SetOutParamInfo(&callerOut);
    return result;
}

// The remote device of a recorder in the SDK's own record.
int remoteDevice(long login, const tagNET_IN_GET_DEVICE_INFO& in, QXRemoteDevice& device, int wait)
{
    CReqRemoteDeviceManagerGetDeviceInfo query;
    query.SetRequestInfo({}, &in, &device);
    CReqRemoteDeviceManagerInstance instance;
    CReqRemoteDeviceManagerDestroy destroy;
    return onObject(login, instance, destroy, query, wait);
}

int remoteDeviceInfo(long login, void* in, void* out, int wait)
{
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!sizeOf(in) || !sizeOf(out)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    auto local = localCopy<tagNET_IN_GET_DEVICE_INFO>(in);
    QXRemoteDevice device;
    const int result = remoteDevice(login, local, device, wait);
    // The password went only into the request.
    explicit_bzero(&local, sizeof local);
    if (result < 0) return result;
    auto& caller = *static_cast<tagNET_OUT_GET_DEVICE_INFO*>(out);
    const uint32_t inner = caller.dwSize >= offsetof(tagNET_OUT_GET_DEVICE_INFO, stuInfo) + 4 ? caller.stuInfo.dwSize : 0;
    if (caller.dwSize >= offsetof(tagNET_OUT_GET_DEVICE_INFO, stuInfo) + (inner ? inner : sizeof(tagQX_REMOTE_DEVICE)))
        CReqCascadeSearch::CopyRemoteDevice(device, caller.stuInfo);
    explicit_bzero(device.szPwd, sizeof device.szPwd);
    return result;
}

// The audio encoder of the caller's channel and stream: its object is
// attempted, and the formats are asked for whatever it gave.
int remoteAudioEncode(long login, void* in, void* out, int wait)
{
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(static_cast<const tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO*>(in), &local);
    const tagDEV_AUDIO_ENCODE_INSTANCE_INFO instance{sizeof instance, local.nChannel, local.emStream};
    CProtocolManager manager("devAudioEncode", login, wait, 0);
    manager.Instance(instance);
    return manager.RequestResponse(*static_cast<const tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO*>(in),
                                   *static_cast<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO*>(out), "getFormatCaps");
}

int commPorts(long login, void* in, void* out, int wait)
{
    CProtocolManager manager("commPort", login, wait, 0);
    return manager.RequestResponse(*static_cast<const tagNET_IN_GET_COMM_PORT_INFO*>(in),
                                   *static_cast<tagNET_OUT_GET_COMM_PORT_INFO*>(out), "getInfo");
}

} // namespace

int QueryDevInfo_GetRemoteDeviceInfoByQXRemoteDevice(long login, const tagNET_IN_GET_DEVICE_INFO& in,
                                                     QXRemoteDevice& device, int wait)
{
    return remoteDevice(login, in, device, wait);
}

void RegisterStatusInfoQueries()
{
    StatusInfoQueries queries;
    queries.StorageNames = storageNames;
    queries.StorageInfos = storageInfos;
    queries.RemoteDeviceInfo = remoteDeviceInfo;
    queries.CameraStates = cameraStates;
    queries.HddTemperature = hddTemperature;
    queries.RemoteAudioEncode = remoteAudioEncode;
    queries.CommPorts = commPorts;
    SetStatusInfoQueries(queries);
}
