// The device's database record finder: a RecordFinder object per search,
// the next records and their count on it, and its destruction at the close.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "ListRecords.h"
#include "intelligent/IntelligentDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/PackedCopy.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "storage/ReqFindDBRecord.h"
#include "storage/ReqFindNextDBRecord.h"

namespace {

const int kFinderReplyBytes = 10240;
const int kFinderDestroyWait = 1000;
const unsigned int kFinderConfigKind = 20;

} // namespace

// The request on the search's finder object, waited for; 0 or the SDK error.
int CIntelligentDevice::finderExchange(afk_device_s* device, IREQ& request, unsigned int object, int waitTime)
{
    auto* matrix = dynamic_cast<CMatrixFunMdl*>(m_pManager->Module(ModuleSlot::MatrixFunMdl));
    if (!matrix) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    const int sequence = m_pManager->GetPacketSequence();
    request.IREQ::SetRequestInfo({static_cast<int>(session), sequence << 8 | static_cast<int>(kJsonRpcChannelKind), object});
    return matrix->BlockCommunicate(device, &request, sequence, waitTime, kFinderReplyBytes, nullptr, 0, 1);
}

CRecordFindInfo* CIntelligentDevice::lockedFinder(intptr_t handle)
{
    m_recordFinds.lock.Lock();
    auto& items = m_recordFinds.items;
    auto it = std::find(items.begin(), items.end(), reinterpret_cast<CRecordFindInfo*>(handle));
    if (handle && it != items.end()) return *it;
    m_recordFinds.lock.UnLock();
    return nullptr;
}

int CIntelligentDevice::FindRecord(long login, const _NET_IN_FIND_RECORD_PARAM* in, _NET_OUT_FIND_RECORD_PARAM* out,
                                   int waitTime)
{
    // The output receives the search's handle: one without room for it is
    // refused before a search is opened that nobody could close.
    using In = _NET_IN_FIND_RECORD_PARAM;
    if (!login || !in || in->dwSize == 0 || !SizeCovers(out, &_NET_OUT_FIND_RECORD_PARAM::lFindHandle))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // A condition pointer the caller's size cuts is taken as absent.
    In input{sizeof input, EM_RECORD_UNKNOWN, nullptr};
    PackedCopy(in, &input, &In::emType, &In::pQueryCondition);
    if (!m_pManager->IsMethodSupported(login, "RecordFinder.factory.create", 0, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const unsigned int object = m_pManager->ModuleHooks().GetInstance(*m_pManager, login, "RecordFinder.factory.create",
                                                                      static_cast<int>(input.emType), waitTime);
    if (!object) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqFindDBRecord request;
    request.SetRequestInfo({}, input.pQueryCondition, input.emType);
    if (!m_pManager->IsMethodSupported(login, request.GetMethod().c_str(), 0, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    const int result = finderExchange(device, request, object, waitTime);
    if (result < 0) return result;
    auto* search = new (std::nothrow) CRecordFindInfo{device, object, static_cast<int>(input.emType)};
    if (!search) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    m_recordFinds.lock.Lock();
    m_recordFinds.items.push_back(search);
    m_recordFinds.lock.UnLock();
    out->lFindHandle = reinterpret_cast<intptr_t>(search);
    return result;
}

int CIntelligentDevice::FindNextRecord(const _NET_IN_FIND_NEXT_RECORD_PARAM* in, _NET_OUT_FIND_NEXT_RECORD_PARAM* out,
                                       int waitTime)
{
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    _NET_IN_FIND_NEXT_RECORD_PARAM input{sizeof input, 0, 0};
    InterfaceParamConvert(in, &input);
    // The list stays locked for the exchange: a close cannot free the search meanwhile.
    CRecordFindInfo* found = lockedFinder(input.lFindHandle);
    if (!found) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CRecordFindInfo& search = *found;
    CReqFindNextDBRecord request;
    request.SetRequestInfo({}, input.nFileCount, static_cast<_EM_NET_RECORD_TYPE>(search.recordType));
    int result = static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    if (m_pManager->IsMethodSupported(reinterpret_cast<long>(search.device), request.GetMethod().c_str(), 0, nullptr))
        result = finderExchange(search.device, request, search.objectId, waitTime);
    m_recordFinds.lock.UnLock();
    if (result < 0) return result;
    _NET_OUT_FIND_NEXT_RECORD_PARAM output{sizeof output, nullptr, 0, 0};
    InterfaceParamConvert(out, &output);
    request.GetRecordList(output);
    InterfaceParamConvert(&output, out);
    return result;
}

int CIntelligentDevice::GetRecordCount(const _NET_IN_QUEYT_RECORD_COUNT_PARAM* in,
                                       _NET_OUT_QUEYT_RECORD_COUNT_PARAM* out, int waitTime)
{
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    _NET_IN_QUEYT_RECORD_COUNT_PARAM input{sizeof input, 0};
    InterfaceParamConvert(in, &input);
    CRecordFindInfo* found = lockedFinder(input.lFindHandle);
    if (!found) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CRecordFindInfo& search = *found;
    CReqFindDBRecordCounts request;
    int result = static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    // A device with the finder's start lists its whole service.
    if (m_pManager->IsMethodSupported(reinterpret_cast<long>(search.device), "RecordFinder.startFind", 0, nullptr))
        result = finderExchange(search.device, request, search.objectId, waitTime);
    m_recordFinds.lock.UnLock();
    if (result < 0) return result;
    _NET_OUT_QUEYT_RECORD_COUNT_PARAM output{sizeof output, request.GetRecordCount()};
    InterfaceParamConvert(&output, out);
    return result;
}

int CIntelligentDevice::FindRecordClose(long handle)
{
    std::unique_ptr<CRecordFindInfo> search(unlinkRecord(m_recordFinds, handle));
    if (!search) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    // The finder object goes with the search, as a typed-configuration text.
    IREQ destroy("RecordFinder.destroy");
    destroy.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(search->device), search->objectId, kFinderConfigKind));
    m_pManager->JsonRpcCall(search->device, &destroy, kFinderDestroyWait, nullptr, 0, nullptr, 0);
    return 0;
}

void CIntelligentDevice::releaseRecordFinds(afk_device_s* device)
{
    for (CRecordFindInfo* search :
         takeRecords(m_recordFinds, [device](CRecordFindInfo* s) { return !device || s->device == device; }))
        delete search;
}
