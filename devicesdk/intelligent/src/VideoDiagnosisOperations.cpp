// Video diagnosis: the real-time result subscription on a kind-30 channel,
// the search of stored results on kind-31 channels, and the real-time
// project requests. Either diagnosis server object serves, the manager's
// where the caller asks for it and the device has one.
#include <cstring>
#include <memory>
#include <new>

#include "ChannelExchange.h"
#include "DiagnosisRecords.h"
#include "ListRecords.h"
#include "FinishAfterDelivery.h"
#include "PushDelivery.h"
#include "Platform/SdkLog.h"
#include "Utils/NameTables.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/ReqVideoDiagnosis.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/Operation.h"
#include "rpc/PackedCopy.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

namespace {

const int kAttachKind = 30;
const int kSearchKind = 31;
const int kStartFindBytes = 1024;
const int kBytesPerResult = 2048;
const int kProjectReplyBytes = 10240;

// A sound request kind of the chosen server object.
int typeFor(bool manager, int server, int managerType) { return manager ? managerType : server; }

} // namespace

CIntelligentDevice::DiagnosisServer CIntelligentDevice::diagnosisServer(afk_device_s* device, int diagnosisId,
                                                                        int checkWait, int instanceWait)
{
    const long login = reinterpret_cast<long>(device);
    DiagnosisServer server{0, false};
    server.manager = diagnosisId == -1 &&
                     m_pManager->IsMethodSupported(login, "videoDiagnosisServerManager.factory.instance", checkWait,
                                                   nullptr);
    server.object = server.manager
                        ? m_pManager->ModuleHooks().GetInstance(*m_pManager, login,
                                                                "videoDiagnosisServerManager.factory.instance", -1,
                                                                instanceWait)
                        : m_pManager->ModuleHooks().GetInstance(*m_pManager, login,
                                                                "videoDiagnosisServer.factory.instance", diagnosisId,
                                                                instanceWait);
    return server;
}

int CIntelligentDevice::RealDataFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                     afk_json_channel_param* param, void* user)
{
    auto* record = static_cast<CVideoDiagnosisAttachInfo*>(user);
    if (!channel || !param || !record) return -1;
    // Lengths are the device's word: only bytes inside the message are used.
    const unsigned int available = data ? length : 0;
    const unsigned int jsonLength =
        param->nJsonLength > 0 ? std::min(static_cast<unsigned int>(param->nJsonLength), available) : available;
    std::unique_ptr<unsigned char[]> text(new (std::nothrow) unsigned char[jsonLength + 8]());
    if (!text) return 0;
    if (jsonLength) memcpy(text.get(), data, jsonLength);
    COperation operation;
    operation.m_nRequestType = record->dataKind;
    operation.m_nSubType = record->requestType;
    operation.Deserialize(text.get(), static_cast<int>(jsonLength));
    auto* parsed = dynamic_cast<CRequest*>(operation.m_pData);
    if (!parsed) return 0;
    if (parsed->GetRespondTpye() == 0) {
        record->result = parsed->m_nResult == 1 ? 0 : 1;
        SetEventEx(record->wake);
    } else if (parsed->GetRespondTpye() == 1) {
        PushDelivery delivering(record);
        parsed->m_csEventData.Lock();
        for (__EVENT_DATA* item : parsed->m_lstEventData) {
            if (item->nEventType == kEventVideoDiagnosisResult && record->callback)
                record->callback(reinterpret_cast<long>(channel),
                                 static_cast<tagNET_REALTIME_DIAGNOSIS_RESULT*>(item->pEventData), text.get(),
                                 static_cast<int>(jsonLength), record->user);
            parsed->DelEventData(item);
            delete item;
        }
        parsed->m_lstEventData.clear();
        parsed->m_csEventData.UnLock();
    }
    return 0;
}

int CIntelligentDevice::QueryDataFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                      afk_json_channel_param* param, void* user)
{
    auto* record = static_cast<CDiagnosisFindInfo*>(user);
    if (!channel || !param || !record) return -1;
    if (!data) return 0;
    // The reply buffer is the channel's; the text is read up to its length.
    std::unique_ptr<unsigned char[]> text(new (std::nothrow) unsigned char[length + 1]());
    if (!text) return 0;
    memcpy(text.get(), data, length);
    COperation operation;
    operation.m_nRequestType = record->dataKind;
    operation.m_nSubType = record->requestType;
    operation.m_pOutput = record->output;
    operation.Deserialize(text.get(), static_cast<int>(length));
    auto* parsed = dynamic_cast<CReqVideoDiagnosis*>(operation.m_pData);
    if (!parsed) {
        SDK_LOG(0, 0, "ProOperator.m_pData new failure !\n");
        return 0;
    }
    if (parsed->GetRespondTpye() == 0 || parsed->GetRespondTpye() == 1) {
        record->result = parsed->m_nResult == 1 ? 0 : 1;
        if (parsed->GetRespondTpye() == 0) record->token = parsed->m_nToken;
        SetEventEx(*param->pWait);
    }
    return 0;
}

long CIntelligentDevice::StartVideoDiagnosis(long login, const tagNET_IN_VIDEODIAGNOSIS* in,
                                             tagNET_OUT_ATTACH_REALDIAGNOSIS* out)
{
    // The output receives the handle: a size that does not hold it is refused.
    using Out = tagNET_OUT_ATTACH_REALDIAGNOSIS;
    if (!login || !in || !out || in->dwSize == 0 || !SizeCovers(out, &Out::lDiagnosisHandle))
        return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(login);
    std::unique_ptr<CVideoDiagnosisAttachInfo> record(new (std::nothrow) CVideoDiagnosisAttachInfo);
    if (!record) return failHandle(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    if (in->dwSize > sizeof *in || out->dwSize > sizeof *out)
        return failHandle(static_cast<int>(CLIENT_ERR_RECORD_TOO_LARGE));
    // Members past the caller's size are taken as absent.
    using In = tagNET_IN_VIDEODIAGNOSIS;
    In local{};
    local.dwSize = sizeof local;
    PackedCopy(in, &local, &In::nDiagnosisID, &In::dwWaitTime, &In::cbVideoDiagnosis, &In::dwUser);
    in = &local;
    if (in->dwWaitTime == 0 || !in->cbVideoDiagnosis) return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    record->device = device;
    record->callback = in->cbVideoDiagnosis;
    record->user = in->dwUser;
    record->dataKind = diagnosis::kPushedData;
    const int wait = static_cast<int>(in->dwWaitTime);

    const int sequence = m_pManager->GetPacketSequence();
    CReqVideoDiagnosis request;
    request.SetRequestInfo({static_cast<int>(SessionOf(device)), sequence << 8 | kAttachKind, 0});
    request.m_nSubscriber = reinterpret_cast<long long>(this);
    request.m_nProcess = reinterpret_cast<long long>(this);
    const DiagnosisServer server = diagnosisServer(device, in->nDiagnosisID, wait, wait);
    if (!server.object) return failHandle(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));
    record->requestType = typeFor(server.manager, diagnosis::kAttach, diagnosis::kManagerAttach);
    request.m_nSubType = record->requestType;
    request.m_nObject = server.object;
    record->objectId = server.object;

    int length = 0;
    char* text = request.Serialize(length);
    afk_json_channel_param param{};
    param.fnCallback = &CIntelligentDevice::RealDataFunc;
    param.pUser = record.get();
    param.nSequence = sequence;
    param.pJson = text;
    param.nJsonLength = length;
    param.nKind = kAttachKind;
    char name[128] = {};
    CosIndependent::GetCosIndependentInstance()->AlarmCodeToStr(kEventVideoDiagnosisResult, name, sizeof name);
    snprintf(param.szCode, sizeof param.szCode, "%s", name);
    param.pReplyLength = &record->receivedLength;
    param.nLastChunk = -1;
    param.pWait = &record->wake;
    param.bOwnError = 1;
    param.pDeviceStatus = &record->headerFlag;
    int openError = 0;
    record->channel = device->open_channel(device, kAttachKind, &param, &openError);
    if (!record->channel) return failHandle(openError);
    const bool answered = WaitForSingleObjectEx(record->wake, static_cast<unsigned int>(wait)) == 0;
    ResetEventEx(record->wake);
    if (!answered || record->result != 0 || KeptChannelError(record->channel) != 0) {
        record->channel->close(record->channel);
        return failHandle(answered ? static_cast<int>(CLIENT_ERR_NOT_OFFERED) : static_cast<int>(CLIENT_ERR_TIMEOUT));
    }
    out->lDiagnosisHandle = reinterpret_cast<long>(record->channel);
    m_videoDiagnoses.lock.Lock();
    m_videoDiagnoses.items.push_back(record.release());
    m_videoDiagnoses.lock.UnLock();
    return 1;
}

int CIntelligentDevice::StopVideoDiagnosis(long handle)
{
    if (!handle) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::list<CVideoDiagnosisAttachInfo*> found = takeRecords(
        m_videoDiagnoses, [handle](CVideoDiagnosisAttachInfo* r) { return reinterpret_cast<long>(r->channel) == handle; });
    if (found.empty()) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CVideoDiagnosisAttachInfo* record = found.front();
    CReqVideoDiagnosis detach;
    detach.m_nObject = record->objectId;
    detach.m_nSubscriber = reinterpret_cast<long long>(this);
    detach.m_nProcess = reinterpret_cast<long long>(this);
    detach.m_nSubType =
        record->requestType == diagnosis::kManagerAttach ? diagnosis::kManagerDetach : diagnosis::kDetach;
    int length = 0;
    struct {
        uint32_t length;
        char* text;
    } packet{0, detach.Serialize(length)};
    packet.length = static_cast<uint32_t>(length);
    if (record->channel) record->channel->set_info(record->channel, 48, &packet);
    releaseDiagnosis(record);
    return 0;
}

void CIntelligentDevice::releaseDiagnosis(CVideoDiagnosisAttachInfo* record)
{
    finishAfterDelivery(record, [](CVideoDiagnosisAttachInfo* r) {
        if (r->channel) r->channel->close(r->channel);
        delete r;
    });
}

void CIntelligentDevice::releaseDiagnoses(afk_device_s* device)
{
    for (CVideoDiagnosisAttachInfo* record : takeRecords(m_videoDiagnoses, [device](CVideoDiagnosisAttachInfo* r) {
             return !device || r->device == device;
         }))
        releaseDiagnosis(record);
    for (CDiagnosisFindInfo* search : takeRecords(
             m_diagnosisFinds, [device](CDiagnosisFindInfo* s) { return !device || s->device == device; }))
        delete search;
}

int CIntelligentDevice::searchExchange(afk_device_s* device, CReqVideoDiagnosis& request, CDiagnosisFindInfo& record,
                                       int replyBytes, int wait)
{
    int length = 0;
    const char* text = request.Serialize(length);
    const ChannelExchange how{&CIntelligentDevice::QueryDataFunc, &record, &record.result, &record.headerFlag,
                              replyBytes};
    return WaitedChannelExchange(device, kSearchKind, static_cast<int>(static_cast<unsigned int>(request.m_nRequestId) >> 8),
                                 text, length, how, wait);
}

long CIntelligentDevice::StartFindDiagnosisResult(long login, const tagNET_IN_FIND_DIAGNOSIS* in,
                                                  tagNET_OUT_FIND_DIAGNOSIS* out)
{
    // The output receives the search's handle: a size that does not hold it
    // is refused.
    using In = tagNET_IN_FIND_DIAGNOSIS;
    using Out = tagNET_OUT_FIND_DIAGNOSIS;
    if (!login || !in || !out || in->dwSize == 0 || !SizeCovers(out, &Out::lFindHandle))
        return failHandle(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (in->dwSize > sizeof *in || out->dwSize > sizeof *out ||
        (SizeCovers(in, &In::stuDeviceID) && in->stuDeviceID.dwSize > sizeof(tagNET_ARRAY)))
        return failHandle(static_cast<int>(CLIENT_ERR_RECORD_TOO_LARGE));
    // The caller's records are read only as far as they reach; a list
    // pointer the size cuts is taken as absent.
    tagNET_IN_FIND_DIAGNOSIS condition{};
    memcpy(&condition, in, in->dwSize);
    if (!SizeCovers(in, &In::stuDeviceID)) condition.stuDeviceID = tagNET_ARRAY{};
    if (!SizeCovers(in, &In::pstDiagnosisTypes)) condition.pstDiagnosisTypes = nullptr;
    tagNET_OUT_FIND_DIAGNOSIS output{};
    memcpy(&output, out, out->dwSize);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    std::unique_ptr<CDiagnosisFindInfo> record(new (std::nothrow) CDiagnosisFindInfo);
    if (!record) return failHandle(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    record->device = device;
    record->dataKind = diagnosis::kPushedData;
    record->diagnosisId = condition.nDiagnosisID;
    record->output = &output;
    const int wait = static_cast<int>(condition.dwWaitTime);

    const int sequence = m_pManager->GetPacketSequence();
    CReqVideoDiagnosis request;
    request.SetRequestInfo({static_cast<int>(SessionOf(device)), sequence << 8 | kSearchKind, 0});
    request.SetCondition(&condition);
    const DiagnosisServer server = diagnosisServer(device, condition.nDiagnosisID, wait, wait);
    if (!server.object) return failHandle(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));
    record->requestType = typeFor(server.manager, diagnosis::kStartFind, diagnosis::kManagerStartFind);
    request.m_nSubType = record->requestType;
    request.m_nObject = server.object;
    const int result = searchExchange(device, request, *record, kStartFindBytes, wait);
    if (result < 0) return failHandle(result);
    record->output = nullptr;
    output.lFindHandle = reinterpret_cast<long>(record.get());
    const uint32_t callerSize = out->dwSize;
    memcpy(out, &output, callerSize);
    out->dwSize = callerSize;
    m_diagnosisFinds.lock.Lock();
    m_diagnosisFinds.items.push_back(record.get());
    m_diagnosisFinds.lock.UnLock();
    return reinterpret_cast<long>(record.release());
}

int CIntelligentDevice::DoFindDiagnosisResult(long handle, const tagNET_IN_DIAGNOSIS_INFO* in,
                                              tagNET_OUT_DIAGNOSIS_INFO* out)
{
    using In = tagNET_IN_DIAGNOSIS_INFO;
    using Out = tagNET_OUT_DIAGNOSIS_INFO;
    // The sizes are checked before the members they must hold are read.
    if (!handle || !SizeCovers(in, &In::nFindCount, &In::nBeginNumber) ||
        !SizeCovers(out, &Out::nInputNum, &Out::nReturnNum, &Out::pstDiagnosisResult))
        return failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (out->nInputNum == 0 || in->nFindCount == 0 || in->nBeginNumber < 0 || !out->pstDiagnosisResult ||
        !out->pstDiagnosisResult[0].pstDiagnosisCommonInfo)
        return failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (out->dwSize > sizeof *out || in->dwSize > sizeof *in ||
        out->pstDiagnosisResult[0].dwSize > sizeof(tagNET_DIAGNOSIS_RESULT_ITEM))
        return failCode(static_cast<int>(CLIENT_ERR_RECORD_TOO_LARGE));
    if (in->nFindCount < 0) return failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    tagNET_IN_DIAGNOSIS_INFO fetch{};
    memcpy(&fetch, in, in->dwSize);
    tagNET_OUT_DIAGNOSIS_INFO output{};
    memcpy(&output, out, out->dwSize);

    m_diagnosisFinds.lock.Lock();
    const auto& items = m_diagnosisFinds.items;
    auto it = std::find(items.begin(), items.end(), reinterpret_cast<CDiagnosisFindInfo*>(handle));
    int result = 0;
    if (it == items.end()) {
        m_diagnosisFinds.lock.UnLock();
        return failCode(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    }
    const CDiagnosisFindInfo& search = **it;
    if (!search.device) {
        result = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    } else {
        CDiagnosisFindInfo temporary{};
        temporary.device = search.device;
        temporary.dataKind = diagnosis::kPushedData;
        temporary.output = &output;
        const int sequence = m_pManager->GetPacketSequence();
        CReqVideoDiagnosis request;
        request.SetRequestInfo({static_cast<int>(SessionOf(search.device)), sequence << 8 | kSearchKind, 0});
        request.m_nToken = search.token;
        request.SetCondition(&fetch);
        const int wait = static_cast<int>(fetch.dwWaitTime);
        const DiagnosisServer server = diagnosisServer(search.device, fetch.nDiagnosisID, wait, wait);
        if (!server.object) {
            result = static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
        } else {
            temporary.requestType = typeFor(server.manager, diagnosis::kDoFind, diagnosis::kManagerDoFind);
            request.m_nSubType = temporary.requestType;
            request.m_nObject = server.object;
            const long long bytes = static_cast<long long>(fetch.nFindCount) * kBytesPerResult;
            result = bytes > 0x7ffffff0
                         ? static_cast<int>(CLIENT_ERR_NO_MEMORY)
                         : searchExchange(search.device, request, temporary, static_cast<int>(bytes), wait);
        }
    }
    m_diagnosisFinds.lock.UnLock();
    if (result < 0) return failCode(result);
    const uint32_t callerSize = out->dwSize;
    memcpy(out, &output, callerSize);
    out->dwSize = callerSize;
    return 1;
}

int CIntelligentDevice::StopFindDiagnosis(long handle)
{
    if (!handle) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CDiagnosisFindInfo* record = unlinkRecord(m_diagnosisFinds, handle);
    if (!record) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    std::unique_ptr<CDiagnosisFindInfo> search(record);
    if (!search->device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const DiagnosisServer server = diagnosisServer(search->device, search->diagnosisId, 2000, 1000);
    if (!server.object) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    const int sequence = m_pManager->GetPacketSequence();
    CReqVideoDiagnosis request;
    request.SetRequestInfo({static_cast<int>(SessionOf(search->device)), sequence << 8 | kSearchKind, 0});
    request.m_nToken = search->token;
    request.m_nSubType = typeFor(server.manager, diagnosis::kStopFind, diagnosis::kManagerStopFind);
    request.m_nObject = server.object;
    int length = 0;
    const char* text = request.Serialize(length);
    return UnwaitedChannelRequest(search->device, kSearchKind, sequence, text, length);
}

template <class Request, class In>
int CIntelligentDevice::realTimeProject(long login, const In* in, const void* out, int outSize, int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || outSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    In local{16, nullptr};
    Request::InterfaceParamConvert(in, &local);
    const unsigned int object = m_pManager->ModuleHooks().GetInstance(
        *m_pManager, login, "videoDiagnosisServerManager.factory.instance", 0, waitTime);
    if (!object) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    Request request;
    const int sequence = m_pManager->GetPacketSequence();
    request.SetRequestInfo({static_cast<int>(SessionOf(device)), sequence << 8 | 43, object}, local.pszProjectInfo);
    auto* matrix = dynamic_cast<CMatrixFunMdl*>(m_pManager->Module(ModuleSlot::MatrixFunMdl));
    if (!matrix || !m_pManager->IsMethodSupported(login, request.GetMethod().c_str(), 0, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return matrix->BlockCommunicate(device, &request, sequence, waitTime, kProjectReplyBytes, nullptr, 0, 1);
}

int CIntelligentDevice::StartRealTimeProject(long login, const tagNET_IN_START_RT_PROJECT_INFO* in,
                                             tagNET_OUT_START_RT_PROJECT_INFO* out, int waitTime)
{
    return realTimeProject<CReqStartRealTimeProject>(login, in, out, out ? static_cast<int>(out->dwSize) : 0,
                                                     waitTime);
}

int CIntelligentDevice::StopRealTimeProject(long login, const tagNET_IN_STOP_RT_PROJECT_INFO* in,
                                            tagNET_OUT_STOP_RT_PROJECT_INFO* out, int waitTime)
{
    return realTimeProject<CReqStopRealTimeProject>(login, in, out, out ? static_cast<int>(out->dwSize) : 0,
                                                    waitTime);
}
