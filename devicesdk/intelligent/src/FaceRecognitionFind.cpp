// The face database search: the server object made at the start, pages
// read with the search's token, and the stop that ends it on the device.
#include <algorithm>
#include <new>
#include <utility>

#include "ListRecords.h"
#include "intelligent/FaceRecognition.h"
#include "intelligent/ReqFaceRecognition.h"
#include "manager/Manager.h"

namespace {

const int kFaceFindStopWait = 500;
const int kFaceFindDestroyWait = 1000;
const int kFindMaxCandidates = 20;

} // namespace

int CFaceRecognition::StartFindFaceRecognition(long login, const __NET_IN_STARTFIND_FACERECONGNITION* in,
                                               __NET_OUT_STARTFIND_FACERECONGNITION* out, int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // Some 48 KiB with its group ids: kept off the stack.
    std::unique_ptr<__NET_IN_STARTFIND_FACERECONGNITION> local(new (std::nothrow) __NET_IN_STARTFIND_FACERECONGNITION());
    std::unique_ptr<CReqStartFindFaceDB> request(new (std::nothrow) CReqStartFindFaceDB);
    if (!local || !request) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    local->dwSize = sizeof *local;
    local->stMatchOptions.dwSize = sizeof local->stMatchOptions;
    local->stFilterInfo.dwSize = sizeof local->stFilterInfo;
    CReqStartFindFaceDB::InterfaceParamConvert(in, local.get());
    const unsigned int object = instance(login, waitTime);
    if (!object) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    request->SetRequestInfo({}, *local);
    const int result = send(device, *request, object, waitTime, local->pBuffer, local->nBufferLen);
    if (result < 0) return result;
    auto* search = new (std::nothrow) CFaceFindInfo{device, object, request->GetToken(), {}};
    if (!search) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    m_finds.lock.Lock();
    m_finds.items.push_back(search);
    m_finds.lock.UnLock();
    __NET_OUT_STARTFIND_FACERECONGNITION started{sizeof started, request->GetTotalCount(),
                                                 reinterpret_cast<long long>(search), request->GetToken()};
    CReqStartFindFaceDB::InterfaceParamConvert(&started, out);
    return result;
}

CFaceFindInfo::~CFaceFindInfo() { ForgetDelivered(); }

void CFaceFindInfo::ForgetDelivered()
{
    for (tagCANDIDATE_INFO& candidate : delivered) FreePersonTexts(candidate.stPersonInfo);
    delivered.clear();
}

int CFaceRecognition::DoFindFaceRecognition(const __NET_IN_DOFIND_FACERECONGNITION* in,
                                            __NET_OUT_FINDNEXT_FACERECONGNITION* out, int waitTime)
{
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    __NET_IN_DOFIND_FACERECONGNITION local{};
    local.dwSize = sizeof local;
    CReqDoFindFaceDB::InterfaceParamConvert(in, &local);
    // The lock is held for the whole page, so the search cannot be stopped
    // or dropped while its page is fetched.
    m_finds.lock.Lock();
    auto& items = m_finds.items;
    auto it = std::find(items.begin(), items.end(), reinterpret_cast<CFaceFindInfo*>(local.lFindHandle));
    if (!local.lFindHandle || it == items.end()) {
        m_finds.lock.UnLock();
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    CFaceFindInfo& search = **it;
    // The page before this one ends here, whatever this one brings.
    search.ForgetDelivered();
    if (!search.device) {
        m_finds.lock.UnLock();
        return -1;
    }
    std::unique_ptr<__NET_OUT_FINDNEXT_FACERECONGNITION> page(new (std::nothrow) __NET_OUT_FINDNEXT_FACERECONGNITION());
    std::unique_ptr<CReqDoFindFaceDB> request(new (std::nothrow) CReqDoFindFaceDB);
    if (!page || !request) {
        m_finds.lock.UnLock();
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    page->dwSize = sizeof *page;
    CReqDoFindFaceDB::InterfaceParamConvert(out, page.get());
    request->SetRequestInfo({}, local.nBeginNum, local.nCount, static_cast<int>(search.token));
    const int result =
        sendForBinary(search.device, *request, search.objectId, waitTime, nullptr, 0, page->pBuffer, page->nBufferLen);
    if (result >= 0) {
        std::list<tagCANDIDATE_INFO> candidates = request->TakeCandidates();
        int n = 0;
        for (auto c = candidates.begin(); c != candidates.end() && n < kFindMaxCandidates; ++c) page->stCadidateInfo[n++] = *c;
        page->nCadidateNum = n;
        CReqDoFindFaceDB::InterfaceParamConvert(page.get(), out);
        search.delivered = std::move(candidates);
    }
    m_finds.lock.UnLock();
    return result;
}

int CFaceRecognition::StopFindFaceRecognition(long findHandle)
{
    if (!findHandle) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CFaceFindInfo* search = unlinkRecord(m_finds, findHandle);
    if (!search) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    std::unique_ptr<CFaceFindInfo> owned(search);
    if (!search->device) return 0;
    CReqStopFindFaceDB stop;
    stop.SetRequestInfo({}, search->token);
    const int result = send(search->device, stop, search->objectId, kFaceFindStopWait, nullptr, 0);
    if (result != static_cast<int>(CLIENT_ERR_NOT_OFFERED))
        destroyInstance(reinterpret_cast<long>(search->device), search->objectId, kFaceFindDestroyWait);
    return result;
}
