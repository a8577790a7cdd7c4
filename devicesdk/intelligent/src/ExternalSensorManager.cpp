#include "intelligent/ExternalSensorManager.h"

#include <algorithm>
#include <memory>
#include <new>

#include "AnalysisCalls.h"
#include "Platform/SdkLog.h"
#include "manager/Manager.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

namespace {

const int kSensorStopWait = 1000;

} // namespace

CExternalSensorManager::~CExternalSensorManager()
{
    for (CExternalSensorFindInfo* find : m_finds.items) delete find;
}

long CExternalSensorManager::StartFindExternalSensor(long lLoginID, const tagNET_IN_STARTFIND_EXTERNALSENSOR* in,
                                                     tagNET_OUT_STARTFIND_EXTERNALSENSOR* out, int nWaitTime)
{
    auto fail = [this](int code) {
        m_pManager->SetLastError(static_cast<unsigned int>(code));
        return 0L;
    };
    if (const int refused = analysis::checkLoginCall(lLoginID, in, out)) return fail(refused);
    std::unique_ptr<CReqStartFindExternalSensor> request(new (std::nothrow) CReqStartFindExternalSensor);
    if (!request) {
        analysis::logNoMemory("New CReqStartFindExternalSensor object failed");
        return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    auto local = CurrentVersion<tagNET_IN_STARTFIND_EXTERNALSENSOR>();
    _ParamConvert(*in, local);
    request->SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind), local);
    const int result =
        m_pManager->JsonRpcCall(reinterpret_cast<afk_device_s*>(lLoginID), request.get(), nWaitTime, nullptr, 0,
                                nullptr, 0);
    if (result < 0) return fail(result);
    auto* find = new (std::nothrow) CExternalSensorFindInfo{lLoginID, request->GetResult().nToken};
    if (!find) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    m_finds.lock.Lock();
    m_finds.items.push_back(find);
    m_finds.lock.UnLock();
    _ParamConvert(request->GetResult(), *out);
    return reinterpret_cast<long>(find);
}

int CExternalSensorManager::DoFindExternalSensor(long lFindHandle, const tagNET_IN_DOFIND_EXTERNALSENSOR* in,
                                                 tagNET_OUT_DOFIND_EXTERNALSENSOR* out, int nWaitTime)
{
    if (const int refused = analysis::checkFindCall(in, out)) return refused;
    auto localOut = CurrentVersion<tagNET_OUT_DOFIND_EXTERNALSENSOR>();
    _ParamConvert(*out, localOut);
    if (!localOut.pstuInfo || localOut.nMaxNum <= 0) {
        SDK_LOG(0, analysis::kLogBadParam, "pstuInfo %p, pstOutParam %d", static_cast<void*>(localOut.pstuInfo),
                localOut.nMaxNum);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    std::unique_ptr<CReqDoFindExternalSensor> request(new (std::nothrow) CReqDoFindExternalSensor);
    if (!request) {
        analysis::logNoMemory();
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    auto localIn = CurrentVersion<tagNET_IN_DOFIND_EXTERNALSENSOR>();
    _ParamConvert(*in, localIn);
    // The search lock covers the look-up alone: held across the exchange it
    // would keep every other fetch and stop waiting on one device.
    afk_device_s* device = nullptr;
    int result = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    m_finds.lock.Lock();
    auto it = std::find(m_finds.items.begin(), m_finds.items.end(),
                        reinterpret_cast<CExternalSensorFindInfo*>(lFindHandle));
    if (it != m_finds.items.end()) {
        auto* owner = reinterpret_cast<afk_device_s*>((*it)->lLoginID);
        // The module hears of no logout: a search whose device is gone is
        // not followed to it, and ends here.
        if (!owner) {
            result = static_cast<int>(CLIENT_ERR_NOT_OFFERED);
        } else if (m_pManager->IsDeviceValid(owner, 1) < 0) {
            delete *it;
            m_finds.items.erase(it);
        } else {
            device = owner;
        }
    }
    m_finds.lock.UnLock();
    if (!device) return result;
    request->SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(device), 0, kJsonRpcChannelKind), localIn);
    result = m_pManager->JsonRpcCall(device, request.get(), nWaitTime, nullptr, 0, nullptr, 0);
    m_pManager->EndDeviceUse(device);
    if (result >= 0) {
        request->GetRecordList(localOut);
        _ParamConvert(localOut, *out);
    }
    return result;
}

int CExternalSensorManager::StopFindExternalSensor(long lFindHandle)
{
    int refused = 0;
    std::unique_ptr<CExternalSensorFindInfo> find = analysis::takeFind(m_finds, lFindHandle, refused);
    if (!find) return refused;
    auto* device = reinterpret_cast<afk_device_s*>(find->lLoginID);
    // Nothing to tell a device that has logged out since.
    if (!device || m_pManager->IsDeviceValid(device, 1) < 0) return 0;
    std::unique_ptr<CReqStopFindExternalSensor> request(new (std::nothrow) CReqStopFindExternalSensor);
    int result = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    if (request) {
        request->SetRequestInfo(GetReqPublicParam(find->lLoginID, 0, kJsonRpcChannelKind), find->nToken);
        result = m_pManager->JsonRpcCall(device, request.get(), kSensorStopWait, nullptr, 0, nullptr, 0);
    } else {
        analysis::logNoMemory();
    }
    m_pManager->EndDeviceUse(device);
    return result;
}
