// Asynchronous record queries: binary passes driven from the search
// channel's callback, or the device's media-file search; either way the
// caller's callback runs once on the response thread with every entry.
#include "RecordQueryAsyn.h"

#include <cstring>
#include <memory>
#include <new>

#include "Platform/SdkLog.h"
#include "RecordFileAttach.h"
#include "RecordInternal.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "manager/ResponseItem.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ParamConvert.h"

using namespace recordmdl;

namespace {

const int kQueryResultKind = 5;
const int kAsynSearchType = 18;
const int kDefaultWaitMs = 10000;
const int kAttachKind = 62;

// Leads the result block that travels with the response item.
struct ResultHeader {
    fQueryRecordFileCallBack callback;
    long user;
    long handle;
};

void deliverResult(long, __NET_CALLBACK_DATA* data, long)
{
    if (!data || !data->pBuf) return;
    ResultHeader header;
    memcpy(&header, data->pBuf, sizeof header);
    auto* entries = data->nRetLen > 0 ? reinterpret_cast<NET_RECORDFILE_INFO*>(data->pBuf + sizeof header) : nullptr;
    if (header.callback) header.callback(header.handle, entries, data->nRetLen, data->nResultCode, nullptr, header.user);
}

} // namespace

void QueueQueryResult(CManager& manager, long handle, fQueryRecordFileCallBack callback, long user, int result,
                      const std::list<NET_RECORDFILE_INFO>& entries)
{
    const size_t bytes = sizeof(ResultHeader) + entries.size() * sizeof(NET_RECORDFILE_INFO);
    std::unique_ptr<char[]> block(new (std::nothrow) char[bytes]);
    std::unique_ptr<__NET_CALLBACK_DATA> data(new (std::nothrow) __NET_CALLBACK_DATA());
    std::unique_ptr<afk_response_item> item(new (std::nothrow) afk_response_item());
    if (!block || !data || !item) return;
    const ResultHeader header{callback, user, handle};
    memcpy(block.get(), &header, sizeof header);
    size_t at = sizeof header;
    for (const NET_RECORDFILE_INFO& entry : entries) {
        memcpy(block.get() + at, &entry, sizeof entry);
        at += sizeof entry;
    }
    data->nResultCode = result;
    data->nRetLen = static_cast<int>(entries.size());
    data->lOperateHandle = handle;
    data->pBuf = block.release();
    item->nKind = kQueryResultKind;
    item->pCallbackData = data.release();
    item->cbOperate = &deliverResult;
    item->lHandle = handle;
    manager.PushResponse(item.release());
}

void CancelQuery(__st_Query_RecordFile_Info* query)
{
    if (afk_channel_s* channel = query->channel.exchange(nullptr)) channel->close(channel);
    delete query;
}

int CSearchRecordAndPlayBack::QueryRecordFileInfoAsynFunc(void* channel, unsigned char* data, unsigned int length,
                                                          void* status, void* user)
{
    auto* query = static_cast<__st_Query_RecordFile_Info*>(user);
    if (!query || !channel) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001,
                "CSearchRecordAndPlayBack::QueryRecordFileInfoAsynFunc: input param is error, pQueryInfo=%p, "
                "pQueryChannel = %p",
                user, channel);
        return -2;
    }
    auto* search = static_cast<afk_channel_s*>(channel);
    if (static_cast<int>(reinterpret_cast<intptr_t>(status)) == 2) {
        query->nResult = 2;
        query->nState = 3;
    } else if (query->nState == 2) {
        int stop = 1;
        search->set_info(search, 2, &stop);
        query->nResult = 0;
        query->nState = 3;
    } else {
        if (length < static_cast<unsigned int>(kPassBytes)) query->nState = 1;
        const int count = static_cast<int>(std::min<unsigned int>(length, kPassBytes) / kEntryBytes);
        NET_TIME next = query->stStartTime;
        for (int i = 0; i < count && data; ++i) {
            NET_RECORDFILE_INFO entry;
            memcpy(&entry, data + static_cast<size_t>(i) * kEntryBytes, sizeof entry);
            const bool overlaps = CompareTime(entry.starttime, query->stEndTime) <= 0 &&
                                  CompareTime(entry.endtime, query->stStartTime) >= 0;
            if (!overlaps) {
                query->nState = 1;
                continue;
            }
            if (CompareTime(entry.starttime, entry.endtime) > 0) {
                SDK_LOG(LOG_LEVEL_WARNING, 0, "Record file start time is after its end time; skipped");
                continue;
            }
            if (query->lstFound.size() >= static_cast<size_t>(kMaxListEntries)) {
                query->nState = 1;
                break;
            }
            query->lstFound.push_back(entry);
            next = NextSecond(entry.endtime);
        }
        if (query->nState == 0) {
            int mark = query->bContinues ? 1 : 0;
            query->device->set_info(query->device, 24, &mark);
            afk_search_time_range range{next, query->stEndTime};
            query->stStartTime = next;
            if (search->set_info(search, 1, &range) != 0) {
                // The next pass could not be asked for: deliver what came.
                query->nResult = code(CLIENT_ERR_TIMEOUT);
                query->nState = 3;
            }
        } else {
            search->set_info(search, 3, nullptr);
            query->nState = 2;
        }
    }
    if (query->nState != 3) return 1;
    // Finished: delivered once, unless the query was cancelled meanwhile
    // (then the canceller frees it).
    CSearchRecordAndPlayBack* module = query->module;
    if (!module->takeQuery(query)) return 1;
    int stop = 1;
    search->set_info(search, 2, &stop);
    QueueQueryResult(*query->manager, reinterpret_cast<long>(channel), query->cbFunc, query->dwUser, query->nResult,
                     query->lstFound);
    delete query;
    return 1;
}

bool CSearchRecordAndPlayBack::takeQuery(__st_Query_RecordFile_Info* query)
{
    Locked lock(m_csQuery);
    for (auto it = m_lstQuery.begin(); it != m_lstQuery.end(); ++it) {
        if (*it != query) continue;
        m_lstQuery.erase(it);
        return true;
    }
    return false;
}

int CSearchRecordAndPlayBack::AttachQueryRecordFile(afk_device_s* device, const tagNET_IN_START_QUERY_RECORDFILE& in,
                                                    long& lQueryHandle, int nWaitTime)
{
    const long login = reinterpret_cast<long>(device);
    NET_IN_MEDIA_QUERY_FILE condition{};
    condition.dwSize = sizeof condition;
    NET_TIME start = in.stStartTime, end = in.stEndTime;
    const int made = InitFindFileCondition(condition, in.nChannelID, in.nRecordFileType, &start, &end,
                                           in.nSearchOption, in.pchCardid);
    if (made < 0) return made;
    CReqQueryRecordFileAttach request;
    if (!m_pManager->IsMethodSupported(login, request.GetMethod().c_str(), nWaitTime, nullptr))
        return code(CLIENT_ERR_INVALID_PARAM);
    std::unique_ptr<CAttachQueryRecordFileStateInfo> state(new (std::nothrow) CAttachQueryRecordFileStateInfo(device, 0));
    if (!state) return code(CLIENT_ERR_NO_MEMORY);
    state->SetQuery(in.cbFunc, in.dwUser, in.stStartTime, in.stEndTime, in.nChannelID);
    request.SetCondition(&condition);
    request.SetRequestInfo(GetReqPublicParam(login, 0, kAttachKind));
    const int sent = m_pManager->JsonRpcCallAsyn(state.get(), &request);
    if (sent != 0) return sent < 0 ? sent : code(CLIENT_ERR_TIMEOUT);
    if (WaitForSingleObjectEx(state->GetEvent(), static_cast<unsigned int>(nWaitTime)) != 0)
        return code(CLIENT_ERR_TIMEOUT);
    if (state->GetAttachResult() != 0) return state->GetAttachResult();
    lQueryHandle = reinterpret_cast<long>(state.get());
    Locked lock(m_csAttach);
    m_lstAttach.push_back(state.release());
    return 0;
}

size_t CSearchRecordAndPlayBack::AttachedQueryCount()
{
    Locked lock(m_csAttach);
    return m_lstAttach.size();
}

int CSearchRecordAndPlayBack::StartQueryRecordFileV3(afk_device_s* device, const tagNET_IN_START_QUERY_RECORDFILE& in,
                                                     long& lQueryHandle, int nWaitTime)
{
    std::list<NET_RECORDFILE_INFO*> found;
    NET_TIME start = in.stStartTime, end = in.stEndTime;
    const int result = QueryRecordFileV3(device, in.nChannelID, in.nRecordFileType, &start, &end, in.pchCardid,
                                         nWaitTime, static_cast<uint32_t>(in.bTime), found, -1, 0);
    if (result < 0) return result;
    std::list<NET_RECORDFILE_INFO> entries;
    for (NET_RECORDFILE_INFO* entry : found) {
        entries.push_back(*entry);
        delete entry;
    }
    // The result is in hand; the handle only names it to the callback.
    static std::atomic<long> s_nextHandle{1};
    lQueryHandle = s_nextHandle++;
    QueueQueryResult(*m_pManager, lQueryHandle, in.cbFunc, in.dwUser, 0, entries);
    return 0;
}

int CSearchRecordAndPlayBack::StartQueryRecordFile(long lLoginID, tagNET_IN_START_QUERY_RECORDFILE* pInParam,
                                                   tagNET_OUT_START_QUERY_RECORDFILE* pOutParam)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    auto fail = [this](unsigned int error) {
        m_pManager->SetLastError(error);
        return 0;
    };
    if (m_pManager->IsDeviceValid(device, 0) < 0) return fail(CLIENT_ERR_INVALID_HANDLE);
    // The output receives the query's handle: one without room for it is
    // refused before a query starts that nobody could stop.
    if (!pInParam || pInParam->dwSize == 0 ||
        !SizeCovers(pOutParam, &tagNET_OUT_START_QUERY_RECORDFILE::lQueryHandle))
        return fail(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_START_QUERY_RECORDFILE in{};
    in.dwSize = sizeof in;
    InterfaceParamConvert(pInParam, &in);
    if (pInParam->dwSize < sizeof(uint32_t)) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "_ParamConvert: invalid dwSize");
        return fail(CLIENT_ERR_INVALID_PARAM);
    }
    if (CompareTime(in.stStartTime, in.stEndTime) > 0 || !in.cbFunc) return fail(CLIENT_ERR_INVALID_PARAM);
    const int wait = in.nWaitTime ? in.nWaitTime : kDefaultWaitMs;
    m_pManager->GetPicInPicAblity(device, 3000);
    const FunctionInfo ability = CachedFunctionInfo(device);
    if (in.nRecordFileType == CLIENT_RECORD_FILE_PICTURE_BY_CARD && !SearchRecordProtocol(lLoginID))
        return fail(CLIENT_ERR_NOT_OFFERED);
    const int cardProtocol = (in.nRecordFileType == CLIENT_RECORD_FILE_PICTURE_BY_CARD ||
                              in.nRecordFileType == CLIENT_RECORD_FILE_PICTURE) &&
                                     SearchRecordProtocol(lLoginID) ? 1 : 0;

    long handle = 0;
    if (ability.attachedQuery()) {
        const int result = AttachQueryRecordFile(device, in, handle, wait);
        if (result < 0) return fail(static_cast<unsigned int>(result));
    } else if (ability.jsonSearch()) {
        const int result = StartQueryRecordFileV3(device, in, handle, wait);
        if (result < 0) return fail(static_cast<unsigned int>(result));
    } else {
        if (in.nRecordFileType == CLIENT_RECORD_FILE_POS) return fail(CLIENT_ERR_NOT_SUPPORTED);
        if (const int bad = cardCheck(in.nRecordFileType, in.pchCardid, 256)) return fail(static_cast<unsigned int>(bad));
        auto* query = new (std::nothrow) __st_Query_RecordFile_Info;
        if (!query) return fail(CLIENT_ERR_NO_MEMORY);
        query->module = this;
        query->manager = m_pManager;
        query->device = device;
        query->stStartTime = in.stStartTime;
        query->stEndTime = in.stEndTime;
        query->cbFunc = in.cbFunc;
        query->dwUser = in.dwUser;
        query->bContinues = ability.continues() ? 1 : 0;
        query->bTime = in.bTime;
        afk_search_channel_param_s param{};
        param.fnCallback = &QueryRecordFileInfoAsynFunc;
        param.pUser = query;
        param.nValue = in.nChannelID;
        param.nSearchType = kAsynSearchType;
        param.nTimeout = wait;
        param.nRequestValue = cardProtocol;
        param.query = MakeQuery(in.nChannelID, in.nRecordFileType, in.stStartTime, in.stEndTime, in.pchCardid,
                                static_cast<uint32_t>(in.bTime), in.nSearchOption, ability.extendedRecord());
        int mark = 0;
        device->set_info(device, 24, &mark);
        // Registered, and the lock held, while the channel opens: its first
        // answer may finish the query before the open returns.
        Locked lock(m_csQuery);
        m_lstQuery.push_back(query);
        int error = 0;
        afk_channel_s* channel = device->open_channel(device, 2, &param, &error);
        if (!channel) {
            m_lstQuery.remove(query);
            delete query;
            return fail(static_cast<unsigned int>(error ? error : code(CLIENT_ERR_TIMEOUT)));
        }
        query->channel = channel;
        handle = reinterpret_cast<long>(channel);
    }
    pOutParam->lQueryHandle = handle;
    return 1;
}
