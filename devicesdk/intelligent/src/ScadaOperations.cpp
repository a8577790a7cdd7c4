// SCADA points: the point-information subscription on a kept kind-59
// channel (its close sends the detach), the search of recorded values, and
// the threshold and value settings, all on the device's SCADA service
// without an object of their own.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "ListRecords.h"
#include "intelligent/IntelligentDevice.h"
#include "peripheral/ScadaFindRequests.h"
#include "peripheral/ScadaPointSubscription.h"
#include "peripheral/ScadaRequests.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

namespace {

const int kScadaKind = 59;
const int kAttachReplyBytes = 20480;
const int kStopReplyBytes = 10240;
const int kScadaStopWait = 500;
const size_t kMaxPoints = 128;

template <size_t N, size_t W>
int copyIds(const std::vector<std::string>& ids, char (&out)[N][W])
{
    const size_t count = std::min(ids.size(), N);
    for (size_t i = 0; i < count; ++i) {
        const size_t n = std::min(ids[i].size(), W - 1);
        memcpy(out[i], ids[i].data(), n);
        out[i][n] = '\0';
    }
    return static_cast<int>(count);
}

// Element j of a caller's array lies at j times the first element's size.
template <class T>
T* element(T* array, size_t index)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(array) + index * array[0].dwSize);
}

bool emptyText(const char* text) { return !text || !*text; }

// The ids a set request succeeded and failed on, cut to the caller's
// record, copied into it as far as its size reaches; `result` or no memory.
template <class Out>
int copySetResult(const CReqSCADASetResult& request, Out* out, int result)
{
    std::unique_ptr<Out> local(new (std::nothrow) Out{});
    if (!local) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    local->dwSize = sizeof *local;
    local->nSuccessNum = copyIds(request.m_lstSuccess, local->szSuccessIDs);
    local->nFailNum = copyIds(request.m_lstFail, local->szFailIDs);
    InterfaceParamConvert(local.get(), out);
    return result;
}

// The caller's record as far as its size reaches, the rest zero.
template <class T>
std::unique_ptr<T> localCopy(const T* from)
{
    std::unique_ptr<T> copy(new (std::nothrow) T{});
    if (copy) memcpy(copy.get(), from, std::min<size_t>(from->dwSize, sizeof(T)));
    return copy;
}

} // namespace

long CIntelligentDevice::SCADAAttachInfo(long login, const tagNET_IN_SCADA_ATTACH_INFO* in,
                                         tagNET_OUT_SCADA_ATTACH_INFO*, int waitTime)
{
    if (!in || in->dwSize == 0) return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!validLogin(device)) return 0;
    const int wait = waitTime > 0 ? waitTime : defaultWait(device);
    if (!m_pManager->IsMethodSupported(login, "SCADA.attach", wait, nullptr))
        return failHandle(static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    tagNET_IN_SCADA_ATTACH_INFO input{};
    input.dwSize = sizeof input;
    CReqSCADAPointInfoAttach::InterfaceParamConvert(in, &input);
    auto* request = new (std::nothrow) CReqSCADAPointInfoAttach;
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    Subscription subscription{0, session, reinterpret_cast<long long>(input.cbPointInfo), wait,
                              [&](unsigned int id, long handle) {
                                  request->SetRequestInfo({static_cast<int>(session), static_cast<int>(id), 0}, input,
                                                          login, handle);
                              },
                              kScadaKind, m_pManager->GetPacketSequence(), kAttachReplyBytes};
    return attach(device, request, subscription, m_scadaAttaches);
}

int CIntelligentDevice::SCADADetachInfo(long handle)
{
    CCommunicateInfo* record = unlinkRecord(m_scadaAttaches, handle);
    if (!record) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    // The close sends "SCADA.detach" for the channel's operate id.
    release(record);
    return 1;
}

long CIntelligentDevice::StartFindSCADA(long login, const tagNET_IN_SCADA_START_FIND* in,
                                        tagNET_OUT_SCADA_START_FIND* out, int waitTime)
{
    if (!login || !in || !out) return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (in->dwSize == 0 || out->dwSize == 0) return failHandle(static_cast<int>(CLIENT_ERR_BAD_SIZE));
    tagNET_IN_SCADA_START_FIND input{};
    input.dwSize = sizeof input;
    InterfaceParamConvert(in, &input);
    CReqStartFindSCADA request;
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), input);
    if (!m_pManager->IsMethodSupported(login, request.GetMethod().c_str(), 0, nullptr))
        return failHandle(static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    auto* device = reinterpret_cast<afk_device_s*>(login);
    const int result = m_pManager->JsonRpcCall(device, &request, waitTime, nullptr, 0, nullptr, 0);
    if (result < 0) return failHandle(result);
    auto* search = new (std::nothrow) CSCADAFindInfo{device, static_cast<unsigned int>(request.GetToken()),
                                                     request.GetTotalCount()};
    if (!search) {
        // The device's search would stay open: it is closed unwaited.
        CReqStopFindSCADA stop;
        stop.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), static_cast<unsigned int>(request.GetToken()));
        m_pManager->JsonRpcCall(device, &stop, -1, nullptr, 0, nullptr, 0);
        return failHandle(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    m_scadaFinds.lock.Lock();
    m_scadaFinds.items.push_back(search);
    m_scadaFinds.lock.UnLock();
    tagNET_OUT_SCADA_START_FIND total{sizeof total, search->totalCount};
    InterfaceParamConvert(&total, out);
    return reinterpret_cast<long>(search);
}

int CIntelligentDevice::DoFindSCADA(long handle, const tagNET_IN_SCADA_DO_FIND* in, tagNET_OUT_SCADA_DO_FIND* out,
                                    int waitTime)
{
    using Out = tagNET_OUT_SCADA_DO_FIND;
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The output's array, capacity and count are read and written: its size
    // must reach them before any is touched.
    if (in->dwSize == 0 || !SizeCovers(out, &Out::nRetNum, &Out::pstuInfo, &Out::nMaxNum))
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (!out->pstuInfo || out->nMaxNum <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (out->pstuInfo[0].dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    tagNET_IN_SCADA_DO_FIND input{sizeof input, 0, 0};
    InterfaceParamConvert(in, &input);
    m_scadaFinds.lock.Lock();
    auto& items = m_scadaFinds.items;
    auto it = std::find(items.begin(), items.end(), reinterpret_cast<CSCADAFindInfo*>(handle));
    if (it == items.end()) {
        m_scadaFinds.lock.UnLock();
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    CSCADAFindInfo& search = **it;
    const long login = reinterpret_cast<long>(search.device);
    int result = static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    if (m_pManager->IsMethodSupported(login, "SCADA.doFind", waitTime, nullptr)) {
        CReqDoFindSCADA request;
        request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), input.nCount, search.token,
                               static_cast<unsigned int>(input.nStartNo));
        result = m_pManager->JsonRpcCall(search.device, &request, waitTime, nullptr, 0, nullptr, 0);
        if (result >= 0) {
            const auto& records = request.GetRecords();
            const size_t copied = std::min(records.size(), static_cast<size_t>(out->nMaxNum));
            for (size_t i = 0; i < copied; ++i) InterfaceParamConvert(&records[i], element(out->pstuInfo, i));
            out->nRetNum = static_cast<int>(records.size());
        }
    }
    m_scadaFinds.lock.UnLock();
    return result;
}

int CIntelligentDevice::StopFindSCADA(long handle)
{
    if (!handle) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::unique_ptr<CSCADAFindInfo> search(unlinkRecord(m_scadaFinds, handle));
    if (!search) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const long login = reinterpret_cast<long>(search->device);
    auto* matrix = dynamic_cast<CMatrixFunMdl*>(m_pManager->Module(ModuleSlot::MatrixFunMdl));
    unsigned int session = 0;
    search->device->get_info(search->device, 5, &session);
    const int sequence = m_pManager->GetPacketSequence();
    CReqStopFindSCADA request;
    request.SetRequestInfo({static_cast<int>(session), sequence << 8 | static_cast<int>(kJsonRpcChannelKind), 0},
                           search->token);
    if (!matrix || !m_pManager->IsMethodSupported(login, request.GetMethod().c_str(), 0, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return matrix->BlockCommunicate(search->device, &request, sequence, kScadaStopWait, kStopReplyBytes, nullptr, 0, 1);
}

int CIntelligentDevice::SCADAGetThreshold(long login, const tagNET_IN_SCADA_GET_THRESHOLD* in,
                                          tagNET_OUT_SCADA_GET_THRESHOLD* out, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    using In = tagNET_IN_SCADA_GET_THRESHOLD;
    using Out = tagNET_OUT_SCADA_GET_THRESHOLD;
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!SizeCovers(in, &In::szDeviceID) ||
        !SizeCovers(out, &Out::nMaxCount, &Out::nRetCount, &Out::pstuThresholds))
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (emptyText(in->szDeviceID) || !out->pstuThresholds || out->nMaxCount <= 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (out->pstuThresholds[0].dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    for (int i = 0; i < out->nMaxCount; ++i)
        if (element(out->pstuThresholds, static_cast<size_t>(i))->dwSize == 0)
            return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    const std::unique_ptr<tagNET_IN_SCADA_GET_THRESHOLD> input = localCopy(in);
    if (!input) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    CReqSCADAGetThreshold request;
    if (!m_pManager->IsMethodSupported(login, request.GetMethod().c_str(), waitTime, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), *input);
    const int result = m_pManager->JsonRpcCall(device, &request, waitTime, nullptr, 0, nullptr, 0);
    if (result < 0) return result;
    const auto& thresholds = request.m_lstThresholds;
    const size_t copied = std::min(thresholds.size(), static_cast<size_t>(out->nMaxCount));
    for (size_t i = 0; i < copied; ++i) InterfaceParamConvert(&thresholds[i], element(out->pstuThresholds, i));
    out->nRetCount = static_cast<int>(thresholds.size());
    return result;
}

int CIntelligentDevice::SCADASetThreshold(long login, const tagNET_IN_SCADA_SET_THRESHOLD* in,
                                          tagNET_OUT_SCADA_SET_THRESHOLD* out, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    using In = tagNET_IN_SCADA_SET_THRESHOLD;
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!SizeCovers(in, &In::szDeviceID, &In::nThresholdNum, &In::pstuThresholds) || out->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (!in->pstuThresholds || in->nThresholdNum <= 0 || emptyText(in->szDeviceID))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    for (int i = 0; i < in->nThresholdNum; ++i)
        if (element(in->pstuThresholds, static_cast<size_t>(i))->dwSize == 0)
            return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    std::vector<tagNET_SCADA_ID_THRESHOLD_INFO> thresholds;
    try {
        thresholds.resize(static_cast<size_t>(in->nThresholdNum));
    } catch (const std::bad_alloc&) {
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    CReqSCADASetThreshold request;
    if (!m_pManager->IsMethodSupported(login, request.GetMethod().c_str(), waitTime, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), in->szDeviceID);
    for (size_t i = 0; i < thresholds.size(); ++i) {
        thresholds[i].dwSize = sizeof thresholds[i];
        InterfaceParamConvert(element(const_cast<tagNET_SCADA_ID_THRESHOLD_INFO*>(in->pstuThresholds), i),
                              &thresholds[i]);
        request.AddThreshold(thresholds[i]);
    }
    const int result = m_pManager->JsonRpcCall(device, &request, waitTime, nullptr, 0, nullptr, 0);
    if (result < 0) return result;
    return copySetResult(request, out, result);
}

int CIntelligentDevice::SCADASetInfo(long login, const tagNET_IN_SCADA_POINT_SET_INFO_LIST* in,
                                     tagNET_OUT_SCADA_POINT_SET_INFO_LIST* out, int waitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    using List = tagNET_IN_SCADA_POINT_SET_INFO_LIST;
    if (!in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!SizeCovers(in, &List::szDeviceID, &List::nPointNum) || out->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (emptyText(in->szDeviceID) || in->nPointNum <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // Only entries inside the caller's record are read.
    const size_t held = in->dwSize > offsetof(List, stuPointInfo)
                            ? (in->dwSize - offsetof(List, stuPointInfo)) / sizeof(tagNET_SCADA_POINT_SET_INFO)
                            : 0;
    const size_t points = std::min({static_cast<size_t>(in->nPointNum), kMaxPoints, held});
    for (size_t i = 0; i < points; ++i)
        if (in->stuPointInfo[i].dwSize == 0) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    CReqSCADASetByID request;
    if (!m_pManager->IsMethodSupported(login, request.GetMethod().c_str(), waitTime, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), in->szDeviceID);
    for (size_t i = 0; i < points; ++i) {
        tagNET_SCADA_POINT_SET_INFO point{};
        point.dwSize = sizeof point;
        InterfaceParamConvert(&in->stuPointInfo[i], &point);
        request.AddPointInfo(point);
    }
    const int result = m_pManager->JsonRpcCall(device, &request, waitTime, nullptr, 0, nullptr, 0);
    if (result < 0) return result;
    return copySetResult(request, out, result);
}

void CIntelligentDevice::releaseScadaFinds(afk_device_s* device)
{
    for (CSCADAFindInfo* search :
         takeRecords(m_scadaFinds, [device](CSCADAFindInfo* s) { return !device || s->device == device; }))
        delete search;
}
