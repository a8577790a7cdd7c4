// The video synopsis module's lists and their ends, and the task requests
// and queries sent through the typed configuration's JSON exchange.
#include "intelligent/VideoSynopsis.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <memory>
#include <new>
#include <vector>

#include "ListRecords.h"
#include "AttachmentRecords.h"
#include "intelligent/ReqVideoSynopsis.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "rpc/ParamConvert.h"
#include "qxdvr/dvrinterface.h"

namespace st = synopsistype;

namespace {

const int kSynopsisConfigKind = 20;

// Whether a caller's record holds `member`, one of its own, whole by the
// size it declares; only the size is read.
template <class T, class M>
bool holds(const T& record, const M& member)
{
    const size_t end = reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&record) + sizeof(M);
    return record.dwSize >= end;
}

// Every nested record of the task content at its current size, so the
// caller's versions copy into them.
template <class T>
void prepareContent(T& record)
{
    record.stuGlobalInfo.dwSize = sizeof record.stuGlobalInfo;
    record.stuModuleInfo.dwSize = sizeof record.stuModuleInfo;
    record.stuRuleInfo.dwSize = sizeof record.stuRuleInfo;
    for (auto& filter : record.stuRuleInfo.stuFilter) filter.dwSize = sizeof filter;
}

tagNET_FILEPATH_INFO currentFilePath()
{
    auto path = CurrentVersion<tagNET_FILEPATH_INFO>();
    path.stuLocalFile.dwSize = sizeof path.stuLocalFile;
    path.stuRemoteFile.dwSize = sizeof path.stuRemoteFile;
    return path;
}

tagNET_VSTASK_INFO currentTask()
{
    auto task = CurrentVersion<tagNET_VSTASK_INFO>();
    prepareContent(task);
    task.stuVideoSourceFilePath = currentFilePath();
    task.stuSynopsisVideoFilePath = currentFilePath();
    return task;
}

tagNET_VSOBJECT_INFO currentObject()
{
    auto object = CurrentVersion<tagNET_VSOBJECT_INFO>();
    object.stuSnapshotFilePath = currentFilePath();
    return object;
}

tagNET_VSTASK_INFO blankRecord(tagNET_VSTASK_INFO*)
{
    return currentTask();
}

tagNET_VSOBJECT_INFO blankRecord(tagNET_VSOBJECT_INFO*)
{
    return currentObject();
}

// The caller's file list at the current entry size, each entry copied
// into a current-layout one.
std::unique_ptr<std::vector<tagNET_FILEPATH_INFO>> copyFiles(const tagNET_FILEPATH_INFO* files, uint32_t count)
{
    std::unique_ptr<std::vector<tagNET_FILEPATH_INFO>> copies(new (std::nothrow) std::vector<tagNET_FILEPATH_INFO>);
    if (!copies) return copies;
    copies->resize(count, currentFilePath());
    for (uint32_t i = 0; i < count; ++i) {
        // An entry or part without a size counts as the current one.
        tagNET_FILEPATH_INFO entry = files[i];
        if (!entry.dwSize) entry.dwSize = sizeof entry;
        if (!entry.stuLocalFile.dwSize) entry.stuLocalFile.dwSize = sizeof entry.stuLocalFile;
        if (!entry.stuRemoteFile.dwSize) entry.stuRemoteFile.dwSize = sizeof entry.stuRemoteFile;
        CReqVideoSynopsis::InterfaceParamConvert(&entry, &(*copies)[i]);
    }
    return copies;
}

// The stride of a caller's record array: its first record's own size.
template <class T>
size_t strideOf(const void* records)
{
    const uint32_t size = static_cast<const T*>(records)->dwSize;
    return size ? size : sizeof(T);
}

} // namespace

CSynopsisLoadInfo::CSynopsisLoadInfo()
{
    CreateEventEx(event, 1, 0);
}

CSynopsisLoadInfo::~CSynopsisLoadInfo() = default;

CVideoSynopsis::CVideoSynopsis(CManager* manager) : m_pManager(manager), m_retired(new RetiredRecords) {}

// Only the list nodes remain to free: Uninit has released the records.
CVideoSynopsis::~CVideoSynopsis() = default;

int CVideoSynopsis::fail(int error)
{
    m_pManager->SetLastError(static_cast<unsigned int>(error));
    return 0;
}

unsigned int CVideoSynopsis::sessionOf(afk_device_s* device)
{
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    return session;
}

void CVideoSynopsis::releaseLoad(CSynopsisLoadInfo* record)
{
    ReleaseOutsideCallback(record, record, *m_retired, [](CSynopsisLoadInfo* info) {
        // The channel goes first: it may still deliver into the record.
        if (info->channel) info->channel->close(info->channel);
        delete info;
    });
}

int CVideoSynopsis::Uninit()
{
    for (auto* list : {&m_objectData, &m_states})
        for (CSynopsisLoadInfo* record : takeAllRecords(*list)) releaseLoad(record);
    for (CSynopsisFindInfo* search : takeAllRecords(m_fileSearches)) delete search;
    for (CCommunicateInfo* record : takeAllRecords(m_addFiles)) releaseAddFile(record, true);
    m_retired->Drain();
    return 0;
}

int CVideoSynopsis::CloseChannelOfDevice(afk_device_s* device)
{
    for (auto* list : {&m_objectData, &m_states})
        for (CSynopsisLoadInfo* record : takeRecords(*list, [device](CSynopsisLoadInfo* r) {
                 return r->channel && r->channel->get_device(r->channel) == device;
             }))
            releaseLoad(record);
    for (CSynopsisFindInfo* search :
         takeRecords(m_fileSearches, [device](CSynopsisFindInfo* s) { return s->device == device; }))
        delete search;
    for (CCommunicateInfo* record :
         takeRecords(m_addFiles, [device](CCommunicateInfo* r) { return r->m_pDevice == device; }))
        releaseAddFile(record, false);
    return 0;
}

int CVideoSynopsis::exchange(long login, CReqVideoSynopsis& request, int requestType, const void* in, int replyType,
                             void* out, int waitTime, int replyBytes)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    std::unique_ptr<char[]> reply(new (std::nothrow) char[static_cast<size_t>(replyBytes)]());
    if (!reply) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    const int sequence = m_pManager->GetPacketSequence();
    request.SetRequestInfo(tagReqPublicParam{static_cast<int>(sessionOf(device)), sequence << 8 | kSynopsisConfigKind, 0});
    request.SetRequest(requestType, in);
    int length = 0;
    const char* text = request.Serialize(length);
    if (!text) return fail(static_cast<int>(CLIENT_ERR_CHANNEL_REQUEST_FAILED));
    auto send = m_pManager->ModuleHooks().SysConfigInfo_Json;
    if (!send) return fail(static_cast<int>(CLIENT_ERR_NOT_SUPPORTED));
    int replyLength = 0;
    const int result = send(*m_pManager, login, text, static_cast<unsigned int>(sequence), reply.get(), replyBytes,
                            &replyLength, waitTime);
    if (result != 0) return fail(result);
    request.SetReply(replyType, out);
    return request.Deserialize(reply.get(), replyLength) ? 1 : 0;
}

int CVideoSynopsis::addTask(long login, const tagNET_IN_ADD_VIDEOSYNOPSIS* in, tagNET_OUT_ADD_VIDEOSYNOPSIS* out)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0)
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    std::unique_ptr<tagNET_IN_ADD_VIDEOSYNOPSIS> local(new (std::nothrow) tagNET_IN_ADD_VIDEOSYNOPSIS());
    std::unique_ptr<CReqVideoSynopsis> request(new (std::nothrow) CReqVideoSynopsis);
    if (!local || !request) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    local->dwSize = sizeof *local;
    prepareContent(*local);
    CReqVideoSynopsis::InterfaceParamConvert(in, local.get());
    auto ids = CurrentVersion<tagNET_OUT_ADD_VIDEOSYNOPSIS>();
    CReqVideoSynopsis::InterfaceParamConvert(out, &ids);
    if (!local->pFilePathInfo || !ids.pnTaskID) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto files = copyFiles(local->pFilePathInfo, local->nFileCount);
    if (!files) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    local->pFilePathInfo = files->data();
    if (!exchange(login, *request, st::kAdd, local.get(), st::kAddReply, &ids, local->nWaitTime)) return 0;
    CReqVideoSynopsis::InterfaceParamConvert(&ids, out);
    return 1;
}

int CVideoSynopsis::preTask(long login, const tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS* in,
                            tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS* out)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return fail(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    // The file list is checked on the copy: one past the caller's size is absent.
    auto local = CurrentVersion<tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS>();
    CReqVideoSynopsis::InterfaceParamConvert(in, &local);
    auto ids = CurrentVersion<tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS>();
    CReqVideoSynopsis::InterfaceParamConvert(out, &ids);
    if (!local.pFilePathInfo || !ids.pnTaskID) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    const int wait = local.nWaitTime > 0 ? local.nWaitTime : net.nWaittime;
    auto files = copyFiles(local.pFilePathInfo, local.nFileCount);
    std::unique_ptr<CReqVideoSynopsis> request(new (std::nothrow) CReqVideoSynopsis);
    if (!files || !request) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    local.pFilePathInfo = files->data();
    if (!exchange(login, *request, st::kPreTask, &local, st::kPreTaskReply, &ids, wait)) return 0;
    CReqVideoSynopsis::InterfaceParamConvert(&ids, out);
    return 1;
}

int CVideoSynopsis::runTask(long login, const tagNET_IN_RUN_VIDEOSYNOPSIS_TASK* in,
                            tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK* out)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return fail(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    // The three nested records' own sizes are read only where the caller's
    // size holds them: a shorter record is refused.
    if (!in || !out || !holds(*in, in->stuRuleInfo.dwSize) || out->dwSize == 0 || in->stuGlobalInfo.dwSize == 0 ||
        in->stuModuleInfo.dwSize == 0 || in->stuRuleInfo.dwSize == 0)
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    std::unique_ptr<tagNET_IN_RUN_VIDEOSYNOPSIS_TASK> local(new (std::nothrow) tagNET_IN_RUN_VIDEOSYNOPSIS_TASK());
    std::unique_ptr<CReqVideoSynopsis> request(new (std::nothrow) CReqVideoSynopsis);
    if (!local || !request) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    local->dwSize = sizeof *local;
    prepareContent(*local);
    CReqVideoSynopsis::InterfaceParamConvert(in, local.get());
    auto result = CurrentVersion<tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK>();
    CReqVideoSynopsis::InterfaceParamConvert(out, &result);
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    const int wait = local->nWaitTime > 0 ? local->nWaitTime : net.nWaittime;
    if (!exchange(login, *request, st::kSynoInfo, local.get(), st::kSynoInfoReply, &result, wait)) return 0;
    CReqVideoSynopsis::InterfaceParamConvert(&result, out);
    return 1;
}

namespace {

// Pause, resume and remove: the task ids, and for resume and remove a wait.
template <class In>
bool taskIdsGiven(long login, const In* in, bool needsWait)
{
    return login && in && holds(*in, in->pnTaskID) && in->pnTaskID &&
           (!needsWait || (holds(*in, in->nWaitTime) && in->nWaitTime != 0));
}

} // namespace

int CVideoSynopsis::pauseTask(long login, const tagNET_IN_PAUSE_VIDEOSYNOPSIS* in)
{
    if (!taskIdsGiven(login, in, false)) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto local = CurrentVersion<tagNET_IN_PAUSE_VIDEOSYNOPSIS>();
    CReqVideoSynopsis::InterfaceParamConvert(in, &local);
    std::unique_ptr<CReqVideoSynopsis> request(new (std::nothrow) CReqVideoSynopsis);
    if (!request) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    return exchange(login, *request, st::kPause, &local, st::kPauseReply, nullptr, local.nWaitTime);
}

int CVideoSynopsis::resumeTask(long login, const tagNET_IN_PAUSE_VIDEOSYNOPSIS* in)
{
    if (!taskIdsGiven(login, in, true)) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto local = CurrentVersion<tagNET_IN_PAUSE_VIDEOSYNOPSIS>();
    CReqVideoSynopsis::InterfaceParamConvert(in, &local);
    std::unique_ptr<CReqVideoSynopsis> request(new (std::nothrow) CReqVideoSynopsis);
    if (!request) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    return exchange(login, *request, st::kResume, &local, st::kResumeReply, nullptr, local.nWaitTime);
}

int CVideoSynopsis::removeTask(long login, const tagNET_IN_REMOVE_VIDEOSYNOPSIS* in)
{
    if (!taskIdsGiven(login, in, true)) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto local = CurrentVersion<tagNET_IN_REMOVE_VIDEOSYNOPSIS>();
    CReqVideoSynopsis::InterfaceParamConvert(in, &local);
    std::unique_ptr<CReqVideoSynopsis> request(new (std::nothrow) CReqVideoSynopsis);
    if (!request) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    return exchange(login, *request, st::kRemove, &local, st::kRemoveReply, nullptr, local.nWaitTime);
}

int CVideoSynopsis::SetFilePathInfo(long login, const tagNET_IN_SET_FILEPATHINFO* in)
{
    if (!login || !in) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto local = CurrentVersion<tagNET_IN_SET_FILEPATHINFO>();
    CReqVideoSynopsis::InterfaceParamConvert(in, &local);
    if (in->dwSize == 0 || local.nCount == 0 || !local.pFilePath || local.nWaitTime == 0)
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    std::unique_ptr<CReqVideoSynopsis> request(new (std::nothrow) CReqVideoSynopsis);
    if (!request) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    return exchange(login, *request, st::kAddFile, &local, st::kAddFileReply, nullptr, local.nWaitTime, 1024);
}

template <class In, class Out>
int CVideoSynopsis::queryInfo(long login, const tagNET_IN_QUERY_VIDEOSYNOPSIS* in, tagNET_OUT_QUERY_VIDEOSYNOPSIS* out,
                              bool tasks)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0)
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto local = CurrentVersion<tagNET_IN_QUERY_VIDEOSYNOPSIS>();
    CReqVideoSynopsis::InterfaceParamConvert(in, &local);
    auto result = CurrentVersion<tagNET_OUT_QUERY_VIDEOSYNOPSIS>();
    CReqVideoSynopsis::InterfaceParamConvert(out, &result);
    if (tasks && (local.nCount == 0 || !local.pQueryCondition)) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    // The condition in the current layout (zero when the caller gives none).
    auto condition = CurrentVersion<In>();
    CReqVideoSynopsis::InterfaceParamConvert(static_cast<const In*>(local.pQueryCondition), &condition);
    local.pQueryCondition = &condition;
    // The records in the current layout; the caller's array is stepped by
    // its first record's own size both ways.
    std::unique_ptr<Out[]> records;
    const size_t wanted = static_cast<size_t>(static_cast<unsigned int>(result.nMaxCount));
    char* callerRecords = static_cast<char*>(result.pResult);
    const bool withRecords = result.nMaxCount != 0 && callerRecords;
    if (result.nMaxCount != 0) {
        if (wanted > 0x10000) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
        records.reset(new (std::nothrow) Out[wanted]);
        if (!records) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
        const Out blank = blankRecord(static_cast<Out*>(nullptr));
        for (size_t i = 0; i < wanted; ++i) records[i] = blank;
        if (withRecords) {
            const size_t stride = strideOf<Out>(callerRecords);
            for (size_t i = 0; i < wanted; ++i)
                CReqVideoSynopsis::InterfaceParamConvert(reinterpret_cast<const Out*>(callerRecords + i * stride),
                                                         &records[i]);
        }
    }
    if constexpr (std::is_same<Out, tagNET_VSTASK_INFO>::value)
        // The reply writes each task's detail rule into the caller's buffer.
        for (size_t i = 0; records && i < wanted; ++i)
            if (records[i].stuRuleInfo.pszDetailRule)
                memset(records[i].stuRuleInfo.pszDetailRule, 0, records[i].stuRuleInfo.nBufferLen);
    std::unique_ptr<CReqVideoSynopsis> request(new (std::nothrow) CReqVideoSynopsis);
    if (!request) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    if constexpr (std::is_same<Out, tagNET_VSTASK_INFO>::value) request->SetRequestInfo(records.get(), nullptr);
    else request->SetRequestInfo(nullptr, records.get());
    if (!exchange(login, *request, tasks ? st::kFindTask : st::kFindObject, &local,
                  tasks ? st::kFindTaskReply : st::kFindObjectReply, &result, local.nWaitTime))
        return 0;
    if (withRecords) {
        const size_t stride = strideOf<Out>(callerRecords);
        const size_t back = std::min<size_t>(result.nFoundCount, wanted);
        for (size_t i = 0; i < back; ++i)
            CReqVideoSynopsis::InterfaceParamConvert(&records[i], reinterpret_cast<Out*>(callerRecords + i * stride));
    }
    CReqVideoSynopsis::InterfaceParamConvert(&result, out);
    return 1;
}

int CVideoSynopsis::queryTaskInfo(long login, const tagNET_IN_QUERY_VIDEOSYNOPSIS* in,
                                  tagNET_OUT_QUERY_VIDEOSYNOPSIS* out)
{
    return queryInfo<tagNET_QUERY_VSTASK_INFO, tagNET_VSTASK_INFO>(login, in, out, true);
}

int CVideoSynopsis::queryObjInfo(long login, const tagNET_IN_QUERY_VIDEOSYNOPSIS* in,
                                 tagNET_OUT_QUERY_VIDEOSYNOPSIS* out)
{
    return queryInfo<tagNET_QUERY_VSOBJECT_INFO, tagNET_VSOBJECT_INFO>(login, in, out, false);
}
