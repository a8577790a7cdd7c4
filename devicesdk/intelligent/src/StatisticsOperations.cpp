// Statistics: the traffic-flow subscription (a picture-list record on a
// kind-25 channel whose close sends the detach), and the searches of stored
// traffic-flow (kind 26) and people-counting (kind 27) statistics.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ChannelExchange.h"
#include "ListRecords.h"
#include "PushDelivery.h"
#include "Utils/NameTables.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/ReqNumberStat.h"
#include "intelligent/ReqTrafficFluxStat.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/PackedCopy.h"
#include "rpc/ParamConvert.h"
#include "rpc/Request.h"
#include "devicesdk/SdkCodes.h"

using DuzADE::Json::Value;

namespace {

const int kFluxKind = 25;
const int kFluxFindKind = 26;
const int kNumberFindKind = 27;
const int kStartReplyBytes = 1024;
const int kNumberRecordBytes = 1024;
const unsigned int kFlowStatEvent = EVENT_IVS_TRAFFIC_FLOW_STAT;

const char* granularityName(int granularity)
{
    static const char* const kNames[] = {"Hour", "Day", "Week", "Month", "Season", "Year"};
    return granularity >= 1 && granularity <= 6 ? kNames[granularity - 1] : "Minute";
}

// What a search callback fills: the result and status words the channel
// writes too, the start reply's token and totals, or the do-find records.
struct StatisticsQuery {
    uint32_t requestKind;
    int result;
    int status;
    uint32_t* token;
    int* totalCount;
    int wanted;
    tagQX_TRAFFICFLOWSTAT* records;
    int* returned;
    __NET_OUT_DOFINDNUMBERSTAT* numberOutput;
};

std::string envelope(Value& root, int sequence, int kind, unsigned int session)
{
    root["id"] = sequence << 8 | kind;
    root["session"] = session;
    return DuzADE::Json::WriteText(root);
}

// The received JSON text, zero-padded behind, bounded by what came.
std::unique_ptr<char[]> jsonCopy(const char* data, unsigned int length, const afk_json_channel_param& param,
                                 unsigned int& jsonLength)
{
    const unsigned int available = data ? length : 0;
    jsonLength = param.nJsonLength > 0 ? std::min(static_cast<unsigned int>(param.nJsonLength), available) : available;
    std::unique_ptr<char[]> text(new (std::nothrow) char[jsonLength + 8]());
    if (text && jsonLength) memcpy(text.get(), data, jsonLength);
    return text;
}

} // namespace

std::string CIntelligentDevice::GetJsonCondition(const char* method, const void* input, unsigned int session, int id,
                                                 unsigned int object)
{
    Value root;
    root["method"] = method;
    root["id"] = id;
    root["session"] = session;
    const std::string name = method;
    if (name == "trafficFlowStat.startFind" && input) {
        const auto* in = static_cast<const __NET_IN_TRAFFICSTARTFINDSTAT*>(input);
        Value& condition = root["params"]["condition"];
        condition["StartTime"] = CRequest::NetTimeEx2Str(in->StartTime);
        condition["EndTime"] = CRequest::NetTimeEx2Str(in->EndTime);
    } else if (name == "videoStatServer.startFind" && input) {
        const auto* in = static_cast<const __NET_IN_FINDNUMBERSTAT*>(input);
        root["object"] = object;
        Value& condition = root["params"]["condition"];
        condition["StartTime"] = CRequest::NetTimeEx2Str(in->stStartTime);
        condition["EndTime"] = CRequest::NetTimeEx2Str(in->stEndTime);
        condition["Granularity"] = granularityName(in->nGranularityType);
    }
    return DuzADE::Json::WriteText(root);
}

long CIntelligentDevice::StartTrafficFluxStat(long login, const __NET_IN_TRAFFICFLUXSTAT* in,
                                              __NET_OUT_TRAFFICFLUXSTAT*)
{
    if (!login || !in || in->dwSize == 0) return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(login);
    std::unique_ptr<CLoadPictureInfo> record(new (std::nothrow) CLoadPictureInfo);
    if (!record) return failHandle(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    // Members past the caller's size stay unset.
    if (in->dwSize >= 16) record->callback = in->cbData;
    if (in->dwSize >= 24) record->user = in->dwUser;
    record->device = device;
    const int sequence = m_pManager->GetPacketSequence();
    const std::string text =
        GetJsonCondition("trafficFlowStat.attach", nullptr, SessionOf(device), sequence << 8 | kFluxKind, 0);
    record->requestText.reset(new (std::nothrow) char[text.size() + 1]);
    if (!record->requestText) return failHandle(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    memcpy(record->requestText.get(), text.c_str(), text.size() + 1);

    afk_json_channel_param param{};
    param.fnCallback = &CIntelligentDevice::FluxStatFunc;
    param.pUser = record.get();
    param.nSequence = sequence;
    param.pJson = record->requestText.get();
    param.nJsonLength = static_cast<int>(text.size());
    param.nKind = kFluxKind;
    char name[128] = {};
    CosIndependent::GetCosIndependentInstance()->AlarmCodeToStr(kFlowStatEvent, name, sizeof name);
    snprintf(param.szCode, sizeof param.szCode, "%s", name);
    param.pReplyLength = &record->receivedLength;
    param.nLastChunk = -1;
    param.bOwnError = 1;
    param.pWait = &record->wake;
    int openError = 0;
    record->channel = device->open_channel(device, kFluxKind, &param, &openError);
    if (!record->channel) return failHandle(openError);
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    const bool answered = WaitForSingleObjectEx(record->wake, static_cast<unsigned int>(net.nGetConnInfoTime) * 10) == 0;
    ResetEventEx(record->wake);
    if (!answered || record->attachResult != 0 || KeptChannelError(record->channel) != 0) {
        // The close sends the detach before the record goes.
        record->channel->close(record->channel);
        return failHandle(answered ? static_cast<int>(CLIENT_ERR_NOT_OFFERED) : static_cast<int>(CLIENT_ERR_TIMEOUT));
    }
    const long handle = reinterpret_cast<long>(record->channel);
    m_pictures.lock.Lock();
    m_pictures.items.push_back(record.release());
    m_pictures.lock.UnLock();
    return handle;
}

int CIntelligentDevice::StopTrafficFluxStat(long handle) { return StopLoadPic(handle); }

int CIntelligentDevice::FluxStatFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                     afk_json_channel_param* param, void* user)
{
    auto* record = static_cast<CLoadPictureInfo*>(user);
    if (!channel || !param || !record) return -1;
    const unsigned int eventType = AlarmTypeToInt(param->szCode);
    unsigned int jsonLength = 0;
    std::unique_ptr<char[]> text = jsonCopy(data, length, *param, jsonLength);
    std::unique_ptr<CReqTrafficFluxStat> parser(new (std::nothrow) CReqTrafficFluxStat);
    if (!text || !parser) return 0;
    parser->m_nRequestType = fluxstat::kPushedData;
    parser->m_nSubType = fluxstat::kSubscription;
    if (!parser->Deserialize(text.get(), static_cast<int>(jsonLength))) return 0;
    if (parser->GetRespondTpye() == 0) {
        record->attachResult = parser->m_nResult == 1 ? 0 : 1;
        SetEventEx(record->wake);
        return 0;
    }
    if (parser->GetRespondTpye() != 1) return 0;
    const unsigned int binaryRoom = (data ? length : 0) - jsonLength;
    const unsigned int binaryLength =
        param->nBinaryLength > 0 ? std::min(static_cast<unsigned int>(param->nBinaryLength), binaryRoom) : 0;
    auto* pictures = binaryLength ? reinterpret_cast<unsigned char*>(const_cast<char*>(data)) + jsonLength : nullptr;
    PushDelivery delivering(record);
    parser->m_csEventData.Lock();
    for (__EVENT_DATA* event : parser->m_lstEventData) {
        if (record->callback)
            record->callback(reinterpret_cast<long>(channel), eventType, event->pEventData, pictures, binaryLength,
                             record->user, -1, nullptr);
        event->nEventType = static_cast<int>(eventType);
        parser->DelEventData(event);
        delete event;
    }
    parser->m_lstEventData.clear();
    parser->m_csEventData.UnLock();
    return 0;
}

int CIntelligentDevice::QueryFluxStatFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                          afk_json_channel_param* param, void* user)
{
    auto* query = static_cast<StatisticsQuery*>(user);
    if (!channel || !param || !query) return -1;
    if (!data) return 0;
    std::string text(data, length);
    CReqTrafficFluxStat parser;
    parser.m_nRequestType = fluxstat::kPushedData;
    parser.m_nSubType = static_cast<int>(query->requestKind);
    if (!parser.Deserialize(text.c_str(), static_cast<int>(text.size()))) return 0;
    if (parser.GetRespondTpye() == 0) {
        query->result = parser.m_nResult == 1 ? 0 : 1;
        if (query->token) *query->token = parser.m_nToken;
        SetEventEx(*param->pWait);
    } else if (parser.GetRespondTpye() == 1) {
        query->result = parser.m_nResult == 1 ? 0 : 1;
        const int copied = parser.m_pRecords ? std::min(parser.m_nFoundCount, query->wanted) : 0;
        if (query->records && copied > 0)
            memcpy(query->records, parser.m_pRecords, static_cast<size_t>(copied) * sizeof(tagQX_TRAFFICFLOWSTAT));
        if (query->returned) *query->returned = query->records ? std::max(copied, 0) : 0;
        parser.DelFlowStatInfo();
        SetEventEx(*param->pWait);
    }
    return 0;
}

int CIntelligentDevice::QueryNumberStatFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                            afk_json_channel_param* param, void* user)
{
    auto* query = static_cast<StatisticsQuery*>(user);
    if (!channel || !param || !query) return -1;
    if (!data) return 0;
    std::string text(data, length);
    CReqNumberStat parser;
    parser.m_nRequestType = numberstat::kReply;
    parser.m_nSubType = static_cast<int>(query->requestKind);
    if (!parser.Deserialize(text.c_str(), static_cast<int>(text.size()))) return 0;
    if (parser.GetRespondTpye() == 0) {
        query->result = parser.m_nResult == 1 ? 0 : 1;
        if (query->token) *query->token = parser.m_nToken;
        if (query->totalCount) *query->totalCount = parser.m_nTotalCount;
        SetEventEx(*param->pWait);
    } else if (parser.GetRespondTpye() == 1) {
        query->result = parser.m_nResult == 1 ? 0 : 1;
        CReqNumberStat::ConvertDoFindOutParam(&parser.m_stuOutput, query->numberOutput);
        SetEventEx(*param->pWait);
    }
    return 0;
}

long CIntelligentDevice::StartFindFluxStat(long login, const __NET_IN_TRAFFICSTARTFINDSTAT* in,
                                           __NET_OUT_TRAFFICSTARTFINDSTAT*)
{
    if (!login || !in || in->dwSize == 0) return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    __NET_IN_TRAFFICSTARTFINDSTAT local{};
    local.dwSize = sizeof local;
    using S = __NET_IN_TRAFFICSTARTFINDSTAT;
    PackedCopy(in, &local, &S::StartTime, &S::EndTime, &S::nWaitTime);
    in = &local;
    auto* device = reinterpret_cast<afk_device_s*>(login);
    std::unique_ptr<CFluxStatFindInfo> search(
        new (std::nothrow) CFluxStatFindInfo{device, 0, static_cast<uint32_t>(fluxstat::kStartFind), 0, 0});
    if (!search) return failHandle(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    const int sequence = m_pManager->GetPacketSequence();
    const std::string text =
        GetJsonCondition("trafficFlowStat.startFind", in, SessionOf(device), sequence << 8 | kFluxFindKind, 0);
    StatisticsQuery query{search->requestKind, 0, 0, &search->token, nullptr, 0, nullptr, nullptr, nullptr};
    const ChannelExchange how{&CIntelligentDevice::QueryFluxStatFunc, &query, &query.result, &query.status,
                              kStartReplyBytes};
    const int result = WaitedChannelExchange(device, kFluxFindKind, sequence, text.c_str(),
                                             static_cast<int>(text.size()), how, in->nWaitTime);
    if (result < 0) return failHandle(result);
    search->result = query.result;
    m_fluxStatFinds.lock.Lock();
    m_fluxStatFinds.items.push_back(search.get());
    m_fluxStatFinds.lock.UnLock();
    return reinterpret_cast<long>(search.release());
}

int CIntelligentDevice::DoFindFluxStat(long handle, const __NET_IN_TRAFFICDOFINDSTAT* in,
                                       __NET_OUT_TRAFFICDOFINDSTAT* out)
{
    // The output's count and array are written: its size must reach them.
    if (!in || !out || in->dwSize == 0 || out->dwSize < sizeof *out) {
        failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
        return -1;
    }
    __NET_IN_TRAFFICDOFINDSTAT local{sizeof local, 0, 0};
    PackedCopy(in, &local, &__NET_IN_TRAFFICDOFINDSTAT::nCount, &__NET_IN_TRAFFICDOFINDSTAT::nWaitTime);
    if (local.nCount < 0) {
        failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
        return -1;
    }
    in = &local;
    m_fluxStatFinds.lock.Lock();
    const auto& items = m_fluxStatFinds.items;
    auto it = std::find(items.begin(), items.end(), reinterpret_cast<CFluxStatFindInfo*>(handle));
    if (it == items.end()) {
        m_fluxStatFinds.lock.UnLock();
        failCode(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
        return -1;
    }
    CFluxStatFindInfo& search = **it;
    const int sequence = m_pManager->GetPacketSequence();
    Value root;
    root["method"] = "trafficFlowStat.doFind";
    root["params"]["token"] = search.token;
    root["params"]["count"] = in->nCount;
    const std::string text = envelope(root, sequence, kFluxFindKind, SessionOf(search.device));
    StatisticsQuery query{static_cast<uint32_t>(fluxstat::kDoFind), 0, 0, nullptr, nullptr, in->nCount,
                          out->pstuTrafficFlowStat, &out->nCount, nullptr};
    const long long bytes = (static_cast<long long>(in->nCount) + 1) * static_cast<long long>(sizeof(tagQX_TRAFFICFLOWSTAT));
    const ChannelExchange how{&CIntelligentDevice::QueryFluxStatFunc, &query, &query.result, &query.status,
                              static_cast<int>(std::min<long long>(bytes, 0x7ffffff0))};
    const int result = bytes > 0x7ffffff0 ? static_cast<int>(CLIENT_ERR_NO_MEMORY)
                                          : WaitedChannelExchange(search.device, kFluxFindKind, sequence, text.c_str(),
                                                                  static_cast<int>(text.size()), how, in->nWaitTime);
    m_fluxStatFinds.lock.UnLock();
    if (result < 0) {
        failCode(result);
        return -1;
    }
    return 1;
}

int CIntelligentDevice::StopFindFluxStat(long handle)
{
    CFluxStatFindInfo* found = unlinkRecord(m_fluxStatFinds, handle);
    if (!found) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    std::unique_ptr<CFluxStatFindInfo> search(found);
    if (!search->device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int sequence = m_pManager->GetPacketSequence();
    Value root;
    root["method"] = "trafficFlowStat.stopFind";
    root["params"]["token"] = search->token;
    const std::string text = envelope(root, sequence, kFluxFindKind, SessionOf(search->device));
    return UnwaitedChannelRequest(search->device, kFluxFindKind, sequence, text.c_str(), static_cast<int>(text.size()));
}

long CIntelligentDevice::StartFindNumberStat(long login, const __NET_IN_FINDNUMBERSTAT* in,
                                             __NET_OUT_FINDNUMBERSTAT* out)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0)
        return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(login);
    __NET_IN_FINDNUMBERSTAT local{};
    local.dwSize = sizeof local;
    CReqNumberStat::ConvertFindInParam(in, &local);
    std::unique_ptr<CNumberStatFindInfo> search(new (std::nothrow) CNumberStatFindInfo{
        device, local.nChannelID, 0, static_cast<uint32_t>(numberstat::kStartFind), 0, nullptr, 0, 0});
    if (!search) return failHandle(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    const unsigned int object = m_pManager->ModuleHooks().GetInstance(*m_pManager, login,
                                                                      "videoStatServer.factory.instance",
                                                                      local.nChannelID, local.nWaitTime);
    if (!object) return failHandle(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));
    const int sequence = m_pManager->GetPacketSequence();
    const std::string text = GetJsonCondition("videoStatServer.startFind", &local, SessionOf(device),
                                              sequence << 8 | kNumberFindKind, object);
    StatisticsQuery query{search->requestKind, 0, 0, &search->token, &search->totalCount, 0, nullptr, nullptr, nullptr};
    const ChannelExchange how{&CIntelligentDevice::QueryNumberStatFunc, &query, &query.result, &query.status,
                              kStartReplyBytes};
    const int result = WaitedChannelExchange(device, kNumberFindKind, sequence, text.c_str(),
                                             static_cast<int>(text.size()), how, local.nWaitTime);
    if (result < 0) return failHandle(result);
    __NET_OUT_FINDNUMBERSTAT total{sizeof total, search->totalCount};
    CReqNumberStat::ConvertFindOutParam(&total, out);
    m_numberStatFinds.lock.Lock();
    m_numberStatFinds.items.push_back(search.get());
    m_numberStatFinds.lock.UnLock();
    return reinterpret_cast<long>(search.release());
}

int CIntelligentDevice::DoFindNumberStat(long handle, const __NET_IN_DOFINDNUMBERSTAT* in,
                                         __NET_OUT_DOFINDNUMBERSTAT* out)
{
    if (!in || !out) {
        failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
        return -1;
    }
    // The output's count, array and buffer length are read and written: its
    // size must reach them.
    using Out = __NET_OUT_DOFINDNUMBERSTAT;
    if (in->dwSize == 0 || !SizeCovers(out, &Out::nCount, &Out::pstuNumberStat, &Out::nBufferLen)) {
        failCode(static_cast<int>(CLIENT_ERR_BAD_SIZE));
        return -1;
    }
    __NET_IN_DOFINDNUMBERSTAT local{sizeof local, 0, 0, 0};
    CReqNumberStat::ConvertDoFindInParam(in, &local);
    if (local.nCount < 0) {
        failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
        return -1;
    }
    m_numberStatFinds.lock.Lock();
    const auto& items = m_numberStatFinds.items;
    auto it = std::find(items.begin(), items.end(), reinterpret_cast<CNumberStatFindInfo*>(handle));
    if (it == items.end()) {
        m_numberStatFinds.lock.UnLock();
        failCode(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
        return -1;
    }
    CNumberStatFindInfo& search = **it;
    const long login = reinterpret_cast<long>(search.device);
    int result = 0;
    const unsigned int object = m_pManager->ModuleHooks().GetInstance(*m_pManager, login,
                                                                      "videoStatServer.factory.instance",
                                                                      search.channel, local.nWaitTime);
    const long long bytes = (static_cast<long long>(local.nCount) + 1) * kNumberRecordBytes;
    if (!object) {
        result = static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    } else if (bytes > 0x7ffffff0) {
        result = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    } else {
        const int sequence = m_pManager->GetPacketSequence();
        Value root;
        root["object"] = object;
        root["method"] = "videoStatServer.doFind";
        root["params"]["token"] = search.token;
        root["params"]["count"] = local.nCount;
        root["params"]["beginNumber"] = local.nBeginNumber;
        const std::string text = envelope(root, sequence, kNumberFindKind, SessionOf(search.device));
        StatisticsQuery query{static_cast<uint32_t>(numberstat::kDoFind), 0, 0, nullptr, nullptr, 0, nullptr, nullptr,
                              out};
        const ChannelExchange how{&CIntelligentDevice::QueryNumberStatFunc, &query, &query.result, &query.status,
                                  static_cast<int>(bytes)};
        result = WaitedChannelExchange(search.device, kNumberFindKind, sequence, text.c_str(),
                                       static_cast<int>(text.size()), how, local.nWaitTime);
    }
    m_numberStatFinds.lock.UnLock();
    if (result < 0) {
        failCode(result);
        return -1;
    }
    return 1;
}

int CIntelligentDevice::StopFindNumberStat(long handle)
{
    m_numberStatFinds.lock.Lock();
    auto& items = m_numberStatFinds.items;
    auto it = std::find(items.begin(), items.end(), reinterpret_cast<CNumberStatFindInfo*>(handle));
    if (!handle || it == items.end()) {
        m_numberStatFinds.lock.UnLock();
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    CNumberStatFindInfo* search = *it;
    if (!search->device) {
        items.erase(it);
        m_numberStatFinds.lock.UnLock();
        delete search;
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    const long login = reinterpret_cast<long>(search->device);
    const unsigned int object = m_pManager->ModuleHooks().GetInstance(*m_pManager, login,
                                                                      "videoStatServer.factory.instance",
                                                                      search->channel, 1000);
    // Without the object the search stays, so a later stop can try again.
    if (!object) {
        m_numberStatFinds.lock.UnLock();
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    }
    items.erase(it);
    m_numberStatFinds.lock.UnLock();
    std::unique_ptr<CNumberStatFindInfo> owned(search);
    const int sequence = m_pManager->GetPacketSequence();
    Value root;
    root["object"] = object;
    root["method"] = "videoStatServer.stopFind";
    root["params"]["token"] = owned->token;
    const std::string text = envelope(root, sequence, kNumberFindKind, SessionOf(owned->device));
    return UnwaitedChannelRequest(owned->device, kNumberFindKind, sequence, text.c_str(), static_cast<int>(text.size()));
}

void CIntelligentDevice::releaseStatisticsSearches(afk_device_s* device)
{
    for (CNumberStatFindInfo* search : takeRecords(
             m_numberStatFinds, [device](CNumberStatFindInfo* s) { return !device || s->device == device; }))
        delete search;
    for (CFluxStatFindInfo* search :
         takeRecords(m_fluxStatFinds, [device](CFluxStatFindInfo* s) { return !device || s->device == device; }))
        delete search;
}
