#include "media/record/FileOPerate.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "../MediaLocked.h"
#include "Platform/SdkLog.h"
#include "Platform/osIndependent.h"
#include "RecordInternal.h"
#include "manager/DeviceInUse.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "devicesdk/RecordSearchSdk.h"

namespace {

const int kSearchChannelKind = 23;
const int kReplyPerElement = 16384;
const int kBatch = 32;
const int kMaxRecords = 5000;
using recordmdl::code;

// A "mediaFileFind" request that is not waited for.
void sendUnanswered(CManager& manager, long lLoginID, IREQ& request, unsigned int object)
{
    request.SetRequestInfo(GetReqPublicParam(lLoginID, object, kJsonRpcChannelKind));
    manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(lLoginID), &request, -1, nullptr, 0, nullptr, 0);
}

// A request on the search's finder, sent on its own channel: "params"
// holds "this", and with a count also "object" and "count".
std::string finderRequest(const char* method, const tagReqPublicParam& envelope, int count)
{
    DuzADE::Json::Value root;
    root["method"] = method;
    root["object"] = envelope.nObjectId;
    root["id"] = static_cast<unsigned int>(envelope.nRequestId);
    root["session"] = static_cast<unsigned int>(envelope.nSessionId);
    root["params"]["this"] = envelope.nObjectId;
    if (count > 0) {
        root["params"]["object"] = envelope.nObjectId;
        root["params"]["count"] = count;
    }
    return DuzADE::Json::WriteText(root);
}

// Copies a batch's records into the caller's array, whose stride is the
// `dwSize` of its first element.
template <class Record>
int copyVersioned(const Record* records, int found, st_QueryPic_Info& context)
{
    uint32_t stride = 0;
    memcpy(&stride, context.pOutBuffer, sizeof stride);
    if (stride == 0) return code(CLIENT_ERR_BAD_SIZE);
    if (static_cast<uint32_t>(found) > context.nOutCapacity / stride) return code(CLIENT_ERR_BUFFER_TOO_SMALL);
    for (int i = 0; i < found; ++i) {
        unsigned char* element = context.pOutBuffer + static_cast<size_t>(i) * stride;
        // Filled in a whole record and copied bytewise: the caller's layout
        // may be shorter and its elements need not be aligned for ours. It
        // starts as the caller's element, whose nested records carry their
        // own sizes.
        std::unique_ptr<Record> converted(new (std::nothrow) Record());
        if (!converted) return code(CLIENT_ERR_NO_MEMORY);
        memcpy(static_cast<void*>(converted.get()), element, std::min<size_t>(stride, sizeof(Record)));
        converted->dwSize = std::min<uint32_t>(stride, sizeof(Record));
        InterfaceParamConvert(&records[i], converted.get());
        converted->dwSize = stride;
        memcpy(element, converted.get(), std::min<size_t>(stride, sizeof(Record)));
    }
    return 0;
}

// Records without a size field go over whole when the array holds them all.
int copyWhole(const CReqSearch& search, st_QueryPic_Info& context)
{
    if (search.m_nFileInfoLen < 0 || static_cast<uint32_t>(search.m_nFileInfoLen) > context.nOutCapacity)
        return code(CLIENT_ERR_BUFFER_TOO_SMALL);
    memcpy(context.pOutBuffer, search.m_pFileInfo, static_cast<size_t>(search.m_nFileInfoLen));
    return 0;
}

int copyResults(const CReqSearch& search, st_QueryPic_Info& context)
{
    if (!context.pOutBuffer) return 0;
    const int found = search.m_nFoundCount;
    int result = 0;
    switch (search.m_nRequestType) {
    case kMediaFileQueryCode:
        result = copyVersioned(static_cast<const NET_OUT_MEDIA_QUERY_FILE*>(search.m_pFileInfo), found, context);
        break;
    case kTrafficCarQueryCode: result = copyWhole(search, context); break;
    case kTrafficCarExQueryCode:
        result = copyVersioned(static_cast<const tagMEDIAFILE_TRAFFICCAR_INFO_EX*>(search.m_pFileInfo), found, context);
        break;
    case kFaceRecognitionQueryCode:
        result = copyVersioned(static_cast<const __MEDIAFILE_FACERECOGNITION_INFO*>(search.m_pFileInfo), found, context);
        break;
    case kFaceDetectionQueryCode:
        result = copyVersioned(static_cast<const __MEDIAFILE_FACE_DETECTION_INFO*>(search.m_pFileInfo), found, context);
        break;
    case kMptRecordFileQueryCode:
        result = copyVersioned(static_cast<const __MEDIAFILE_MPT_RECORD_FILE_INFO*>(search.m_pFileInfo), found, context);
        break;
    default: return 0;
    }
    if (result == 0 && context.pReturnedCount) *context.pReturnedCount = found;
    return result;
}

// The search kind and the caller's condition copied into a whole local one.
struct SearchCondition {
    int kind = 0;
    int channel = 0;
    NET_IN_MEDIA_QUERY_FILE media{};
    MEDIA_QUERY_TRAFFICCAR_PARAM car{};
    tagMEDIA_QUERY_TRAFFICCAR_PARAM_EX carEx{};
    __MEDIAFILE_FACERECOGNITION_PARAM recognition{};
    __MEDIAFILE_FACE_DETECTION_PARAM detection{};
    __MEDIAFILE_MPT_RECORD_FILE_PARAM police{};

    // False for a query type without a search kind here, or a versioned
    // condition whose size is 0.
    bool take(int queryType, const void* condition, CReqSearch& search)
    {
        // Every condition but the traffic-car one starts with its size.
        uint32_t size = 0;
        memcpy(&size, condition, sizeof size);
        if (queryType != CLIENT_FILE_QUERY_TRAFFICCAR && size == 0) return false;
        switch (queryType) {
        case CLIENT_FILE_QUERY_TRAFFICCAR:
            kind = kTrafficCarQueryCode;
            car = *static_cast<const MEDIA_QUERY_TRAFFICCAR_PARAM*>(condition);
            search.m_pTrafficCarParam = &car;
            channel = car.nChannelID;
            break;
        case CLIENT_FILE_QUERY_FACE_RECOGNITION:
            kind = kFaceRecognitionQueryCode;
            recognition.dwSize = sizeof recognition;
            InterfaceParamConvert(static_cast<const __MEDIAFILE_FACERECOGNITION_PARAM*>(condition), &recognition);
            search.m_pFaceRecognitionParam = &recognition;
            channel = recognition.nChannelId;
            break;
        case CLIENT_FILE_QUERY_FILE:
            kind = kMediaFileQueryCode;
            media.dwSize = sizeof media;
            InterfaceParamConvert(static_cast<const NET_IN_MEDIA_QUERY_FILE*>(condition), &media);
            channel = media.nChannelID;
            break;
        case CLIENT_FILE_QUERY_TRAFFICCAR_EX:
            kind = kTrafficCarExQueryCode;
            carEx.dwSize = sizeof carEx;
            InterfaceParamConvert(static_cast<const tagMEDIA_QUERY_TRAFFICCAR_PARAM_EX*>(condition), &carEx);
            search.m_pTrafficCarParamEx = &carEx;
            channel = carEx.stuParam.nChannelID;
            break;
        case CLIENT_FILE_QUERY_FACE_DETECTION:
            kind = kFaceDetectionQueryCode;
            detection.dwSize = sizeof detection;
            InterfaceParamConvert(static_cast<const __MEDIAFILE_FACE_DETECTION_PARAM*>(condition), &detection);
            search.m_pFaceDetectionParam = &detection;
            channel = detection.nChannelID;
            break;
        case CLIENT_FILE_QUERY_MPT_RECORD_FILE:
            kind = kMptRecordFileQueryCode;
            police.dwSize = sizeof police;
            InterfaceParamConvert(static_cast<const __MEDIAFILE_MPT_RECORD_FILE_PARAM*>(condition), &police);
            search.m_pMptRecordFile = &police;
            channel = police.nChannelID;
            break;
        default: return false;
        }
        search.m_nRequestType = kind;
        return true;
    }
};

} // namespace

CFileOPerate::~CFileOPerate()
{
    Uninit();
}

int CFileOPerate::Uninit()
{
    stopDownloadsOf(nullptr);
    dropStreamsOf(nullptr);
    Locked lock(m_csFinds);
    for (st_QueryPic_Info* record : m_lstFinds) delete record;
    m_lstFinds.clear();
    return 0;
}

int CFileOPerate::CloseChannelOfDevice(afk_device_s* device)
{
    stopDownloadsOf(device);
    dropStreamsOf(device);
    Locked lock(m_csFinds);
    for (auto it = m_lstFinds.begin(); it != m_lstFinds.end();) {
        if ((*it)->device != device) {
            ++it;
            continue;
        }
        delete *it;
        it = m_lstFinds.erase(it);
    }
    return 0;
}

size_t CFileOPerate::FindCount()
{
    Locked lock(m_csFinds);
    return m_lstFinds.size();
}

int CFileOPerate::QueryMediaFileFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                     afk_json_channel_param* param, void* user)
{
    auto* context = static_cast<st_QueryPic_Info*>(user);
    if (!channel || !param || !context) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "pQueryChannel %p pQueryParam %p pQueryInfo %p",
                static_cast<void*>(channel), static_cast<void*>(param), static_cast<void*>(context));
        return -1;
    }
    CReqSearch search;
    search.m_nRequestType = context->nQueryCode;
    // The channel hands over its collected reply; the copy ends it with a zero.
    const std::string text(data ? data : "", data ? length : 0);
    if (!search.Deserialize(text.c_str(), static_cast<int>(text.size()), context->nParserOption)) {
        context->nResult = code(CLIENT_ERR_BUFFER_TOO_SMALL);
    } else if (search.GetRespondTpye() == 0) {
        // A refusal without a device code is still a failure.
        context->nResult =
            search.m_bResult ? 0 : code(search.m_nErrorCode ? search.m_nErrorCode : CLIENT_ERR_BAD_REPLY);
        if (search.m_bResult && context->nObjectId == 0) context->nObjectId = static_cast<uint32_t>(search.m_nThisObject);
    } else if (search.GetRespondTpye() == 1) {
        context->nResult = search.m_bResult == 0 ? 1 : 0;
        if (search.m_bFindEnd) {
            if (context->pReturnedCount) *context->pReturnedCount = 0;
            context->nResult = 0;
        } else if (search.m_pFileInfo) {
            const int copied = copyResults(search, *context);
            if (copied != 0) context->nResult = copied;
        }
    } else {
        return 0;
    }
    search.DeletFileInfo();
    if (param->pWait) SetEventEx(*param->pWait);
    return 0;
}

bool CFileOPerate::Exchange(st_QueryPic_Info& context, const char* json, int jsonLength, int sequence,
                            unsigned char* replyBuffer, int replySize, int waitMs)
{
    COSEvent event;
    CreateEventEx(event, 1, 0);
    int replyLength = 0;
    afk_json_channel_param param{};
    param.fnCallback = &CFileOPerate::QueryMediaFileFunc;
    param.pUser = &context;
    param.nSequence = sequence;
    param.pJson = const_cast<char*>(json);
    param.nJsonLength = jsonLength;
    param.nKind = kSearchChannelKind;
    param.nLastChunk = -1;
    param.pReplyBuffer = reinterpret_cast<char*>(replyBuffer);
    param.nReplyBufferSize = replySize;
    param.pReplyLength = &replyLength;
    param.pWait = &event;
    param.pError = &context.nResult;
    param.pJsonOperateID = &context.nObjectId;
    int openError = 0;
    afk_channel_s* channel = context.device->open_channel(context.device, kSearchChannelKind, &param, &openError);
    if (!channel) {
        CloseEventEx(event);
        context.nResult = openError ? openError : -1;
        return true;
    }
    const bool answered = WaitForSingleObjectEx(event, static_cast<unsigned int>(std::max(waitMs, 0))) == 0;
    channel->close(channel);
    CloseEventEx(event);
    return answered;
}

long CFileOPerate::FindFile(long lLoginID, int emType, void* pQueryCondition, void*, int nWaitTime)
{
    if (!lLoginID || !pQueryCondition) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid prm, pQueryCondition:%p, lLoginID:%d", pQueryCondition,
                static_cast<int>(lLoginID));
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    CReqMediaFileFindInstance instance;
    CReqMediaFileFindDestroy destroy;
    // Destroys the device's finder again on every failure from here on.
    CRpcObject finder(lLoginID, m_pManager, &instance, &destroy, nWaitTime);
    if (finder.GetObjectId() == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Failed to get server instance.");
        m_pManager->SetLastError(CLIENT_ERR_NO_REMOTE_OBJECT);
        return 0;
    }
    const tagReqPublicParam envelope = GetReqPublicParam(lLoginID, finder.GetObjectId(), kSearchChannelKind);
    CReqSearch search;
    SearchCondition condition;
    if (!condition.take(emType, pQueryCondition, search)) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    search.SetRequestInfo(static_cast<unsigned int>(envelope.nSessionId), static_cast<unsigned int>(envelope.nRequestId),
                          finder.GetObjectId(), &condition.media);
    int jsonLength = 0;
    std::unique_ptr<char[]> json(search.Serialize(jsonLength));
    if (!json || jsonLength <= 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "szJson 0x%p nJsonLen %d", static_cast<void*>(json.get()), jsonLength);
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    std::unique_ptr<st_QueryPic_Info> record(new (std::nothrow) st_QueryPic_Info());
    std::unique_ptr<unsigned char[]> reply(new (std::nothrow) unsigned char[kReplyPerElement + 4]());
    if (!record || !reply) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "new st_QueryPic_Info failed");
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    record->device = reinterpret_cast<afk_device_s*>(lLoginID);
    record->nChannelID = condition.channel;
    record->nObjectId = finder.GetObjectId();
    record->nQueryCode = condition.kind;
    if (!Exchange(*record, json.get(), jsonLength, envelope.nRequestId >> 8, reply.get(), kReplyPerElement, nWaitTime)) {
        m_pManager->SetLastError(CLIENT_ERR_TIMEOUT);
        return 0;
    }
    if (record->nResult != 0) {
        // A reply of the results' kind to the search itself carries no error code.
        m_pManager->SetLastError(record->nResult > 0 ? CLIENT_ERR_NO_REPLY_DATA
                                                     : static_cast<unsigned int>(record->nResult));
        return 0;
    }
    finder.SetObjectId(0); // the search owns the finder now
    Locked lock(m_csFinds);
    m_lstFinds.push_back(record.get());
    return reinterpret_cast<long>(record.release());
}

st_QueryPic_Info* CFileOPerate::lookUp(long lFindHandle)
{
    auto* wanted = reinterpret_cast<st_QueryPic_Info*>(lFindHandle);
    return std::find(m_lstFinds.begin(), m_lstFinds.end(), wanted) != m_lstFinds.end() ? wanted : nullptr;
}

bool CFileOPerate::copyOf(long lFindHandle, st_QueryPic_Info& copy)
{
    Locked lock(m_csFinds);
    const st_QueryPic_Info* record = lookUp(lFindHandle);
    if (record) copy = *record;
    return record != nullptr;
}

int CFileOPerate::FindNextFile(long lFindHandle, int nFilecount, void* pMediaFileInfo, int maxlen, int* pRetFileCount,
                               int nWaitTime, unsigned int nParserOption)
{
    if (nFilecount < 1 || !pMediaFileInfo) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid prm, pMediaFileInfo:%p, nFilecount:%d", pMediaFileInfo, nFilecount);
        return code(CLIENT_ERR_INVALID_PARAM);
    }
    // The results are laid out at the stride of the first element's size:
    // a buffer that cannot hold that size holds no result.
    if (maxlen < static_cast<int>(sizeof(uint32_t))) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid prm, maxlen:%d", maxlen);
        return code(CLIENT_ERR_INVALID_PARAM);
    }
    // The search's lock is not held across the exchange: every other search
    // waits for it, and the device may take the caller's whole wait.
    st_QueryPic_Info call{};
    if (!copyOf(lFindHandle, call)) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Have no effective handle existed.");
        return code(CLIENT_ERR_INVALID_HANDLE);
    }
    const DeviceInUse inUse(*m_pManager, call.device);
    if (!inUse) return code(CLIENT_ERR_INVALID_HANDLE);
    const int64_t replySize = static_cast<int64_t>(nFilecount) * kReplyPerElement + 4;
    std::unique_ptr<unsigned char[]> reply(replySize <= INT32_MAX ? new (std::nothrow) unsigned char[replySize]() : nullptr);
    if (!reply) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Failed to malloc memory, size: %d", static_cast<int>(replySize));
        return code(CLIENT_ERR_NO_MEMORY);
    }
    const long login = reinterpret_cast<long>(call.device);
    const char* method = MatrixFunMdl().IsMethodSupported(login, "mediaFileFind.findNextFile", nWaitTime)
                             ? "mediaFileFind.findNextFile" : "mediaFileFind.findNextFiles";
    const tagReqPublicParam envelope = GetReqPublicParam(login, call.nObjectId, kSearchChannelKind);
    const std::string json = finderRequest(method, envelope, nFilecount);

    call.pOutBuffer = static_cast<unsigned char*>(pMediaFileInfo);
    call.nOutCapacity = static_cast<uint32_t>(std::max(maxlen, 0));
    call.pReturnedCount = pRetFileCount;
    call.nParserOption = nParserOption;
    call.nResult = 0;
    if (pRetFileCount) *pRetFileCount = 0;
    if (!Exchange(call, json.c_str(), static_cast<int>(json.size()), envelope.nRequestId >> 8, reply.get(),
                  static_cast<int>(replySize - 4), nWaitTime)) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Protocol error it may result from network timeout");
        return code(CLIENT_ERR_TIMEOUT);
    }
    if (call.nResult == 0) return 0;
    if (call.nResult == 410) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Current operation over time");
        return code(CLIENT_ERR_OPERATION_TIMED_OUT);
    }
    if (call.nResult > 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Get the current request data failed.");
        return code(CLIENT_ERR_NO_REPLY_DATA);
    }
    return call.nResult;
}

int CFileOPerate::FindClose(long lFindHandle)
{
    st_QueryPic_Info* record = nullptr;
    {
        Locked lock(m_csFinds);
        record = lookUp(lFindHandle);
        if (!record) return code(CLIENT_ERR_INVALID_HANDLE);
        m_lstFinds.remove(record);
    }
    const long login = reinterpret_cast<long>(record->device);
    const tagReqPublicParam envelope = GetReqPublicParam(login, record->nObjectId, kSearchChannelKind);
    const std::string json = finderRequest("mediaFileFind.close", envelope, 0);
    afk_json_channel_param param{};
    param.nSequence = envelope.nRequestId >> 8;
    param.pJson = const_cast<char*>(json.c_str());
    param.nJsonLength = static_cast<int>(json.size());
    param.nKind = kSearchChannelKind;
    param.nLastChunk = -1;
    int openError = 0;
    if (afk_channel_s* channel = record->device->open_channel(record->device, kSearchChannelKind, &param, &openError))
        channel->close(channel);
    if (record->nObjectId != 0 && MatrixFunMdl().IsMethodSupported(login, "mediaFileFind.destroy", 0)) {
        CReqMediaFileFindDestroy destroy;
        sendUnanswered(*m_pManager, login, destroy, record->nObjectId);
    }
    delete record;
    return 0;
}

int CFileOPerate::sendThroughBlock(st_QueryPic_Info& record, IREQ& request, int nWaitTime)
{
    const long login = reinterpret_cast<long>(record.device);
    if (!MatrixFunMdl().IsMethodSupported(login, request.GetMethod().c_str(), nWaitTime))
        return code(CLIENT_ERR_NOT_OFFERED);
    const tagReqPublicParam envelope = GetReqPublicParam(login, record.nObjectId, kJsonRpcChannelKind);
    if (request.GetRequestInfo().nRequestId == 0) request.SetRequestInfo(envelope);
    return MatrixFunMdl().BlockCommunicate(record.device, &request, envelope.nRequestId >> 8, nWaitTime, 10240, nullptr,
                                           0, 1);
}

int CFileOPerate::GetTotalFileCount(long lFindHandle, int* pTotalCount, int nWaitTime)
{
    if (!lFindHandle || !pTotalCount) return code(CLIENT_ERR_INVALID_PARAM);
    *pTotalCount = 0;
    st_QueryPic_Info record{};
    if (!copyOf(lFindHandle, record)) return code(CLIENT_ERR_INVALID_HANDLE);
    const DeviceInUse inUse(*m_pManager, record.device);
    if (!inUse) return code(CLIENT_ERR_INVALID_HANDLE);
    CReqGetTotalFileCount request;
    const int result = sendThroughBlock(record, request, nWaitTime);
    *pTotalCount = result == 0 ? request.m_nCount : 0;
    return result;
}

int CFileOPerate::SetFindingJumpOption(long lFindHandle, const __NET_FINDING_JUMP_OPTION_INFO* pOption, int nWaitTime)
{
    if (!lFindHandle || !pOption) return code(CLIENT_ERR_INVALID_PARAM);
    __NET_FINDING_JUMP_OPTION_INFO option{sizeof option, 0};
    InterfaceParamConvert(pOption, &option);
    st_QueryPic_Info record{};
    if (!copyOf(lFindHandle, record)) return code(CLIENT_ERR_INVALID_HANDLE);
    const DeviceInUse inUse(*m_pManager, record.device);
    if (!inUse) return code(CLIENT_ERR_INVALID_HANDLE);
    CReqSetFindingJumpOption request;
    const long login = reinterpret_cast<long>(record.device);
    request.SetRequestInfo(GetReqPublicParam(login, record.nObjectId, kJsonRpcChannelKind), option.nOffset);
    return sendThroughBlock(record, request, nWaitTime);
}

int CFileOPerate::FindRecordFile(long lLoginID, const NET_IN_MEDIA_QUERY_FILE* pCondition,
                                 std::list<NET_RECORDFILE_INFO*>& files, int maxCount, int nWaitTime, unsigned int bClip,
                                 int nRecordType)
{
    auto clear = [&files] {
        for (NET_RECORDFILE_INFO* file : files) delete file;
        files.clear();
    };
    const long find = FindFile(lLoginID, 4, const_cast<NET_IN_MEDIA_QUERY_FILE*>(pCondition), nullptr, nWaitTime);
    if (!find) {
        const unsigned int error = m_pManager->GetLastError();
        if (error != CLIENT_ERR_NO_RECORD_FOUND) return code(error);
        clear();
        return 0;
    }
    clear();
    int wanted = maxCount >= 1 && maxCount <= kMaxRecords ? maxCount : kMaxRecords;
    std::vector<NET_OUT_MEDIA_QUERY_FILE> batch(kBatch);
    int result = 0;
    for (;;) {
        std::fill(batch.begin(), batch.end(), NET_OUT_MEDIA_QUERY_FILE());
        for (auto& element : batch) element.dwSize = sizeof element;
        const int asked = std::min(wanted, kBatch);
        int returned = 0;
        result = FindNextFile(find, asked, batch.data(), static_cast<int>(batch.size() * sizeof batch[0]), &returned,
                              nWaitTime, bClip);
        if (result != 0) {
            clear();
            break;
        }
        int accepted = 0;
        for (int i = 0; i < std::min(returned, asked); ++i) {
            NET_RECORDFILE_INFO entry{};
            if (!MediaFileToRecordInfo(&batch[static_cast<size_t>(i)], &entry, pCondition->stuStartTime,
                                       pCondition->stuEndTime, bClip, nRecordType))
                continue;
            auto* owned = new (std::nothrow) NET_RECORDFILE_INFO(entry);
            if (!owned) {
                result = code(CLIENT_ERR_NO_MEMORY);
                break;
            }
            files.push_back(owned);
            ++accepted;
        }
        if (result != 0) {
            clear();
            break;
        }
        if (accepted >= wanted || returned < asked) break;
        wanted -= accepted;
    }
    FindClose(find);
    return result;
}
