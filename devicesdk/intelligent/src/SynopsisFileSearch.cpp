// Synopsis files on a device: the source videos and synopsis videos found
// through its "mediaFileFind" object page by page, their download through
// the multi-file download, and the storage buckets and their files.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "ListRecords.h"
#include "Utils/TimeFunctions.h"
#include "intelligent/ReqVideoSynopsis.h"
#include "intelligent/VideoSynopsis.h"
#include "manager/DeviceInUse.h"
#include "manager/Manager.h"
#include "media/record/FileOPerate.h"
#include "media/record/MediaFileFind.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/FixedText.h"
#include "rpc/ParamConvert.h"
#include "rpc/ProtocolManager.h"

using DuzADE::Json::Value;

namespace {

const int kFindKind = 35;
const int kFirstBuffer = 16388;
const int kFirstOffered = 0x4000;
const int kPageBytesPerFile = 16384;


std::string timeText(const NET_TIME& time)
{
    char text[64];
    snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", static_cast<int>(time.dwYear),
             static_cast<int>(time.dwMonth), static_cast<int>(time.dwDay), static_cast<int>(time.dwHour),
             static_cast<int>(time.dwMinute), static_cast<int>(time.dwSecond));
    return text;
}

// The search condition by query type; false when the type's parameter has no size.
bool condition(int queryType, const void* param, Value& value)
{
    value = Value();
    if (queryType == 1) {
        auto* synopsis = static_cast<const __NET_SYNOPSIS_QUERY_SYNOPSIS_VIDEO_PARAM*>(param);
        if (synopsis->dwSize == 0) return false;
        value["Types"] = "kav";
        value["Flags"].append("SynopsisVideo");
        value["DB"]["VideoSynopsisTask"]["RecNo"] = synopsis->nTaskID;
        return true;
    }
    if (queryType != 0) return true;
    auto* source = static_cast<const __NET_SYNOPSIS_QUERY_VIDEO_PARAM*>(param);
    if (source->dwSize == 0) return false;
    auto query = CurrentVersion<__NET_SYNOPSIS_QUERY_VIDEO_PARAM>();
    CReqVideoSynopsis::InterfaceParamConvert(source, &query);
    if ((query.nQueryMask & 1) && IsTimeValid(query.stuStartTime, query.stuEndTime) &&
        timeText(query.stuStartTime) <= timeText(query.stuEndTime)) {
        value["StartTime"] = timeText(query.stuStartTime);
        value["EndTime"] = timeText(query.stuEndTime);
    }
    if ((query.nQueryMask & 2) && query.nFileNameNum > 0) {
        const int names = std::min(query.nFileNameNum, 10);
        for (int i = 0; i < names; ++i) {
            Value name;
            packFixedText(name, query.szFileName[i]);
            value["File"].append(name);
        }
    }
    value["Types"] = "kav";
    value["Flags"].append("OriginalVideo");
    return true;
}

std::string requestText(const char* method, unsigned int object, const Value* params, int sequence, unsigned int session)
{
    Value root;
    root["method"] = method;
    root["object"] = object;
    if (params) root["params"] = *params;
    root["id"] = static_cast<unsigned int>(sequence) << 8 | kFindKind;
    root["session"] = session;
    return DuzADE::Json::WriteText(root);
}

} // namespace

int CVideoSynopsis::QuerySynopsisFileFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                          afk_json_channel_param* param, void* user)
{
    if (!channel || !param || !user) return -1;
    auto* context = static_cast<CSynopsisFindInfo*>(user);
    std::unique_ptr<CReqSearch> search(new (std::nothrow) CReqSearch);
    if (!search) return -1;
    search->m_nRequestType = context->queryType == 0 ? kSynopsisFileQueryCode : kShortSynopsisFileQueryCode;
    if (!data) return 0;
    const unsigned int json =
        param->nJsonLength > 0 && static_cast<unsigned int>(param->nJsonLength) <= length ? param->nJsonLength : length;
    const std::string text(data, strnlen(data, json));
    if (!search->Deserialize(text.c_str(), static_cast<int>(text.size()), 0)) return 0;
    if (search->GetRespondTpye() == 0) {
        context->result = search->m_bResult ? 0 : 1;
    } else {
        if (search->m_nFoundCount > 0) context->result = 0;
        else if (context->foundCount) *context->foundCount = 0;
        if (search->m_pFileInfo) {
            if (context->destination && context->capacity >= search->m_nFileInfoLen) {
                memcpy(context->destination, search->m_pFileInfo, static_cast<size_t>(search->m_nFileInfoLen));
                if (context->foundCount) *context->foundCount = search->m_nFoundCount;
            } else {
                context->result = 1;
            }
        }
        search->DeletFileInfo();
    }
    if (param->pWait) SetEventEx(*param->pWait);
    return 0;
}

int CVideoSynopsis::fileFindExchange(CSynopsisFindInfo& context, const std::string& text, int sequence, char* buffer,
                                     int bufferSize, int waitTime)
{
    COSEvent wait;
    CreateEventEx(wait, 1, 0);
    int received = 0;
    afk_json_channel_param param{};
    param.fnCallback = &CVideoSynopsis::QuerySynopsisFileFunc;
    param.pUser = &context;
    param.nSequence = sequence;
    param.pJson = const_cast<char*>(text.c_str());
    param.nJsonLength = static_cast<int>(text.size());
    param.nKind = kFindKind;
    param.pReplyBuffer = buffer;
    param.nReplyBufferSize = bufferSize;
    param.pReplyLength = &received;
    param.pWait = &wait;
    param.pError = &context.result;
    param.pBinaryLengthOut = &context.binaryLength;
    int openError = 0;
    afk_device_s* device = context.device;
    afk_channel_s* channel = device->open_channel(device, kFindKind, &param, &openError);
    if (!channel) {
        CloseEventEx(wait);
        return openError;
    }
    const bool answered = WaitForSingleObjectEx(wait, static_cast<unsigned int>(waitTime)) == 0;
    channel->close(channel);
    ResetEventEx(wait);
    CloseEventEx(wait);
    if (!answered) return static_cast<int>(CLIENT_ERR_TIMEOUT);
    return context.result != 0 ? static_cast<int>(CLIENT_ERR_NOT_OFFERED) : 0;
}

long CVideoSynopsis::FindSynopsisFile(long login, const tagNET_IN_FIND_SYNOPSISFILE* in,
                                      tagNET_OUT_FIND_SYNOPSISFILE* out)
{
    if (!login || !in || in->dwSize == 0) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto local = CurrentVersion<tagNET_IN_FIND_SYNOPSISFILE>();
    CReqVideoSynopsis::InterfaceParamConvert(in, &local);
    if (!local.pQueryParam) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    Value search;
    if (!condition(local.emQueryType, local.pQueryParam, search))
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(login);
    auto make = m_pManager->ModuleHooks().GetInstance;
    const unsigned int object =
        make ? make(*m_pManager, login, "mediaFileFind.factory.create", -1, local.nWaitTime) : 0;
    const int sequence = m_pManager->GetPacketSequence();
    Value params;
    params["condition"] = search;
    const std::string text = requestText("mediaFileFind.findFile", object, &params, sequence, sessionOf(device));
    std::unique_ptr<CSynopsisFindInfo> record(new (std::nothrow) CSynopsisFindInfo);
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kFirstBuffer]());
    if (!record || !buffer) return fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    record->device = device;
    record->queryType = local.emQueryType;
    record->objectId = object;
    const int result = fileFindExchange(*record, text, sequence, buffer.get(), kFirstOffered, local.nWaitTime);
    if (result != 0) return fail(result);
    record->result = 0;
    CSynopsisFindInfo* search_ = record.release();
    m_fileSearches.lock.Lock();
    m_fileSearches.items.push_back(search_);
    m_fileSearches.lock.UnLock();
    tagNET_OUT_FIND_SYNOPSISFILE found{sizeof found, reinterpret_cast<long long>(search_)};
    CReqVideoSynopsis::InterfaceParamConvert(&found, out);
    return reinterpret_cast<long>(search_);
}

int CVideoSynopsis::FindNextFile(long handle, const tagNET_IN_FINDNEXT_SYNOPSISFILE* in,
                                 tagNET_OUT_FINDNEXT_SYNOPSISFILE* out)
{
    if (!handle || !in || in->dwSize == 0) {
        fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
        return -1;
    }
    auto local = CurrentVersion<tagNET_IN_FINDNEXT_SYNOPSISFILE>();
    CReqVideoSynopsis::InterfaceParamConvert(in, &local);
    if (!local.pFileInfo || local.nFileCount <= 0) {
        fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
        return -1;
    }
    auto writeCount = [out](int count) {
        tagNET_OUT_FINDNEXT_SYNOPSISFILE page{sizeof page, count};
        CReqVideoSynopsis::InterfaceParamConvert(&page, out);
    };
    // The list's lock covers the look-up alone: held across the exchange it
    // would keep every other login's search waiting on one silent device.
    CSynopsisFindInfo context;
    m_fileSearches.lock.Lock();
    auto& items = m_fileSearches.items;
    auto it = std::find(items.begin(), items.end(), reinterpret_cast<CSynopsisFindInfo*>(handle));
    const bool known = it != items.end();
    if (known) context = **it;
    m_fileSearches.lock.UnLock();
    if (!known) {
        writeCount(0);
        fail(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
        return -1;
    }
    if (!context.device || static_cast<long long>(local.nFileCount) * kPageBytesPerFile + 4 > 0x7FFFFFFF) {
        fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
        return -1;
    }
    const DeviceInUse inUse(*m_pManager, context.device);
    if (!inUse) {
        fail(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
        return -1;
    }
    const int bytes = local.nFileCount * kPageBytesPerFile + 4;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<size_t>(bytes)]());
    if (!buffer) {
        fail(static_cast<int>(CLIENT_ERR_NO_MEMORY));
        return -1;
    }
    int found = -1;
    context.destination = local.pFileInfo;
    context.capacity = local.nBufLen;
    context.foundCount = &found;
    context.result = 0;
    const int sequence = m_pManager->GetPacketSequence();
    Value params;
    params["count"] = local.nFileCount;
    const std::string text =
        requestText("mediaFileFind.findNextFile", context.objectId, &params, sequence, sessionOf(context.device));
    const int code = fileFindExchange(context, text, sequence, buffer.get(), local.nFileCount << 14, local.nWaitTime);
    if (code != 0) {
        fail(code);
        return -1;
    }
    writeCount(found >= 0 ? found : 0);
    return found;
}

int CVideoSynopsis::FindClose(long handle)
{
    CSynopsisFindInfo* record = unlinkRecord(m_fileSearches, handle);
    if (!record) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    std::unique_ptr<CSynopsisFindInfo> owned(record);
    if (record->device) {
        // Told to the device without waiting for its answer.
        const int sequence = m_pManager->GetPacketSequence();
        const std::string text =
            requestText("mediaFileFind.close", record->objectId, nullptr, sequence, sessionOf(record->device));
        afk_json_channel_param param{};
        param.nSequence = sequence;
        param.pJson = const_cast<char*>(text.c_str());
        param.nJsonLength = static_cast<int>(text.size());
        param.nKind = kFindKind;
        int openError = 0;
        afk_channel_s* channel = record->device->open_channel(record->device, kFindKind, &param, &openError);
        if (channel) channel->close(channel);
    }
    return 0;
}

long CVideoSynopsis::DownLoadSynosisFile(long login, const tagNET_IN_DOWNLOAD_SYNOPSISFILE* in,
                                         tagNET_OUT_DOWNLOAD_SYNOPSISFILE* out)
{
    if (!login || !in) return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto local = CurrentVersion<tagNET_IN_DOWNLOAD_SYNOPSISFILE>();
    CReqVideoSynopsis::InterfaceParamConvert(in, &local);
    if (in->dwSize == 0 || local.nFileCount == 0 || !local.pFileInfos)
        return fail(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* files = dynamic_cast<CFileOPerate*>(m_pManager->Module(ModuleSlot::FileOPerate));
    if (!files) return fail(static_cast<int>(CLIENT_ERR_NOT_SUPPORTED));
    tagNET_IN_DOWNLOAD_MULTI_FILE multi{};
    multi.dwSize = sizeof multi;
    multi.nFileCount = local.nFileCount;
    multi.pFileInfos = local.pFileInfos;
    multi.cbDownLoadPos = local.cbPosCallBack;
    multi.dwUserData = static_cast<long>(local.dwUserData);
    multi.emDownloadType = EM_MULTI_FILE_DOWNLOAD_BY_FILE;
    tagNET_OUT_DOWNLOAD_MULTI_FILE started{};
    started.dwSize = sizeof started;
    const long handle = files->DownLoadMultiFile(login, &multi, &started, local.nWaitTime);
    tagNET_OUT_DOWNLOAD_SYNOPSISFILE download{sizeof download, handle};
    CReqVideoSynopsis::InterfaceParamConvert(&download, out);
    return handle;
}

int CVideoSynopsis::StopLoadSynosisFile(long handle)
{
    auto* files = dynamic_cast<CFileOPerate*>(m_pManager->Module(ModuleSlot::FileOPerate));
    return files ? files->StopLoadMultiFile(handle) : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

int CVideoSynopsis::FindBucketNameInfo(long login, const tagNET_IN_FIND_BUCKET_NAME* in,
                                       tagNET_OUT_FIND_BUCKET_NAME* out, int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CProtocolManager efs("efs", login, waitTime, 0);
    return efs.RequestResponse(*in, *out, "doFindBucketName");
}

int CVideoSynopsis::FindBucketFileNameInfo(long login, const tagNET_IN_FIND_BUCKET_FILE_NAME* in,
                                           tagNET_OUT_FIND_BUCKET_FILE_NAME* out, int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CProtocolManager efs("efs", login, waitTime, 0);
    return efs.RequestResponse(*in, *out, "doFindFileName");
}
