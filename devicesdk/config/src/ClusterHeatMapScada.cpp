// Device states over the older request classes: a cluster's state and a
// heat-map picture on device objects made for the call, and the SCADA
// queries. The SCADA queries are answered by the peripheral family once it
// registered them; until then they answer CLIENT_ERR_NOT_SUPPORTED after their checks.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "DeviceHandle.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "config/ScadaQueryHooks.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ClusterHeatMapRequests.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "rpc/JsonTime.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"

namespace {

using cfgbytes::HostU32;

using cfgdevice::loginOf;

bool scadaOffered(long login, const char* method, int waitTime)
{
    return MatrixFunMdl().IsMethodSupported(login, method, waitTime);
}

} // namespace

int CDevConfig::ClusterGetState(afk_device_s* device, tagNET_CLUSTER_STATE_INFO* state, int waitTime)
{
    if (!state || state->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const long login = loginOf(device);
    CReqClusterGetState request;
    if (!m_pManager->IsMethodSupported(login, request.GetMethod().c_str(), waitTime, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqClusterInstance instance;
    CReqClusterDestroy destroy;
    CRpcObject object(login, m_pManager, &instance, &destroy, waitTime, true);
    if (object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    request.SetRequestInfo(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind));
    const int result = m_pManager->JsonRpcCall(device, &request, waitTime, nullptr, 0, nullptr, 0);
    if (result >= 0) CReqClusterGetState::InterfaceParamConvert(&request.GetState(), state);
    return result;
}

int CDevConfig::GetHeatMap(afk_device_s* device, tagNET_QUERY_HEAT_MAP* query, int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(0, cfglog::kLogBadParam, "Login handle invalid");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!query) {
        SDK_LOG(0, cfglog::kLogBadParam, "Parameter pstuInfo is null");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (query->dwSize <= 3) {
        SDK_LOG(0, static_cast<int>(0x9000001e), "dwSize is invalid, pstuInfo->dwSize = %d",
                static_cast<int>(query->dwSize));
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    tagNET_QUERY_HEAT_MAP record{};
    record.dwSize = sizeof record;
    _ParamConvert(*query, record);

    const long login = loginOf(device);
    CReqQueryHeatMapInstance instance;
    instance.SetChannel(record.nChannel);
    CReqQueryHeatMapDestroy destroy;
    CRpcObject object(login, m_pManager, &instance, &destroy, waitTime, true);
    if (object.GetObjectId() == 0) {
        SDK_LOG(0, static_cast<int>(0x90003001), "get instance failed");
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    }
    CReqQueryHeatMap request;
    request.SetRequestInfo(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind), &record);
    tagNET_JSON_PRC_BIN_OUT picture{};
    picture.pBuf = reinterpret_cast<unsigned char*>(record.pBufData);
    picture.nBufSize = record.pBufData ? record.nBufLen : 0;
    const int result = m_pManager->JsonRpcCall(device, &request, waitTime, nullptr, 0, &picture, 0);
    if (result < 0) return result;
    // Only a picture that was copied into the caller's buffer is reported.
    record.nBufRet = picture.nBinLen <= picture.nBufSize ? picture.nBinLen : 0;
    _ParamConvert(record, *query);
    return result;
}

// The three combined SCADA structures: the outer size, the input at byte 4
// and the output right after the input. Sizes are read only where they lie
// inside what the outer size covers.
int CDevConfig::checkScadaCombined(const void* structure, const char* method, afk_device_s* device, int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!structure) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const auto* bytes = static_cast<const unsigned char*>(structure);
    const uint32_t outer = HostU32(bytes);
    const uint32_t in = outer >= 8 ? HostU32(bytes + 4) : 0;
    const uint64_t outAt = 4ull + in;
    const uint32_t out = in != 0 && outAt + 4 <= outer ? HostU32(bytes + outAt) : 0;
    if (outer == 0 || in == 0 || out == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (!scadaOffered(loginOf(device), method, waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const ScadaQueries queries = ScadaQueriesInUse();
    void* record = const_cast<void*>(structure);
    if (strcmp(method, "SCADA.getPointList") == 0)
        return queries.PointList(*m_pManager, device, static_cast<tagNET_SCADA_POINT_LIST_INFO*>(record), waitTime);
    if (strcmp(method, "SCADA.getInfo") == 0)
        return queries.Info(*m_pManager, device, static_cast<tagNET_SCADA_INFO*>(record), waitTime);
    return queries.Caps(*m_pManager, device, static_cast<tagNET_SCADA_CAPS*>(record), waitTime);
}

int CDevConfig::GetSCADADevPointList(afk_device_s* device, tagNET_SCADA_POINT_LIST_INFO* info, int waitTime)
{
    return checkScadaCombined(info, "SCADA.getPointList", device, waitTime);
}

int CDevConfig::GetSCADADevInfo(afk_device_s* device, tagNET_SCADA_INFO* info, int waitTime)
{
    return checkScadaCombined(info, "SCADA.getInfo", device, waitTime);
}

int CDevConfig::GetSCADADevCaps(afk_device_s* device, tagNET_SCADA_CAPS* caps, int waitTime)
{
    return checkScadaCombined(caps, "SCADA.getCaps", device, waitTime);
}

int CDevConfig::GetSCADADevInfoByID(afk_device_s* device, tagNET_SCADA_INFO_BY_ID* info, int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!info || !info->pstuInfo || info->nMaxCount <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (info->dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (!scadaOffered(loginOf(device), "SCADA.get", waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return ScadaQueriesInUse().InfoByID(*m_pManager, device, info, waitTime);
}

int CDevConfig::GetSCADADeviceList(afk_device_s* device, tagNET_SCADA_DEVICE_LIST* list, int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!list || !list->pstuDevices || list->nMaxCount <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (list->dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (!scadaOffered(loginOf(device), "SCADA.getDeviceList", waitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return ScadaQueriesInUse().DeviceList(*m_pManager, device, list, waitTime);
}

int CDevConfig::queryObjectState(afk_device_s* device, int type, char* buffer, int length, int waitTime)
{
    // What a query reads of the caller's structure must lie inside the buffer.
    const uint32_t size = length >= 4 ? HostU32(reinterpret_cast<unsigned char*>(buffer)) : 0;
    const bool sized = length >= 4 && size <= static_cast<uint32_t>(length);
    switch (type) {
    case 0x1568:
        if (!sized) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return ClusterGetState(device, reinterpret_cast<tagNET_CLUSTER_STATE_INFO*>(buffer), waitTime);
    case 0x1569: case 0x156A: case 0x156B: {
        if (!sized) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        const char* method = type == 0x1569 ? "SCADA.getPointList" : type == 0x156A ? "SCADA.getInfo" : "SCADA.getCaps";
        return checkScadaCombined(buffer, method, device, waitTime);
    }
    case 0x1570:
        if (length < static_cast<int>(sizeof(tagNET_SCADA_INFO_BY_ID)))
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return GetSCADADevInfoByID(device, reinterpret_cast<tagNET_SCADA_INFO_BY_ID*>(buffer), waitTime);
    case 0x1571:
        if (length < static_cast<int>(sizeof(tagNET_SCADA_DEVICE_LIST)))
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return GetSCADADeviceList(device, reinterpret_cast<tagNET_SCADA_DEVICE_LIST*>(buffer), waitTime);
    default:
        if (!sized) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return GetHeatMap(device, reinterpret_cast<tagNET_QUERY_HEAT_MAP*>(buffer), waitTime);
    }
}
