// Multi-file downloads on the device's "mediaFileReader": the object is made,
// attached over a download channel, told which files to send, and its
// notifications and data are written into the callers' local files.
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "../MediaLocked.h"
#include "CoveredCopy.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/SdkLog.h"
#include "ReqFileReader.h"
#include "rpc/JsonRead.h"
#include "Platform/osIndependent.h"
#include "Platform/StringFunctions.h"
#include "MultiFileDownloadRecord.h"
#include "RecordInternal.h"
#include "manager/Manager.h"
#include "manager/TransferSessions.h"
#include "media/record/FileOPerate.h"
#include "media/record/MultiFileDownload.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/ParamConvert.h"

namespace {

const int kReaderKind = 36;
const int kSessionKind = 4;
using multidownload::kReplyUsable;
using multidownload::kSetStart;
const int kSetDataLink = 46;
const int kTypeFileStart = 1;
const int kTypeFileEnd = 4;
using recordmdl::code;

// Copies the caller's entry as far as both sizes reach, whole fields only
// (`ends` lists where each field ends); the copy keeps its own size.
template <class Entry, size_t N>
void copyWholeFields(Entry& to, const unsigned char* from, uint32_t fromSize, const size_t (&ends)[N])
{
    size_t reach = 4;
    for (size_t end : ends)
        if (end <= fromSize && end <= sizeof(Entry)) reach = end;
    memcpy(reinterpret_cast<unsigned char*>(&to) + 4, from + 4, reach - 4);
    to.dwSize = sizeof(Entry);
}

} // namespace

bool MultiFileDownload::openFile(const char* mode)
{
    closeFile();
    file = fopen(localPath(current), mode);
    if (file) return true;
    SDK_LOG(LOG_LEVEL_ERROR, 0x90000003, "download error 4. file: %s", localPath(current));
    report(0, EM_MULTI_FILE_DOWNLOAD_LOCAL_FILE);
    return false;
}

void MultiFileDownload::readNotice(const CReqFileReader& notice)
{
    const int type = notice.m_nProcessType;
    if (type == kTypeFileEnd) {
        position = -1;
    } else if (notice.m_nPosition > 0) {
        position = notice.m_nPosition;
    }
    int named = -1;
    if (byCondition) {
        named = notice.m_nConditionID;
        if (notice.m_nLength >= 0) length = static_cast<unsigned int>(notice.m_nLength);
    } else if (multiStart && !notice.m_strFilePath.empty()) {
        const std::string& path = notice.m_strFilePath;
        for (size_t i = 0; i < files.size() && named < 0; ++i)
            if (strcasecmp(files[i].szRemoteFile, path.c_str()) == 0) named = static_cast<int>(i);
    } else {
        return; // a plain download writes the file it started
    }
    // The device names the entry: only one of the caller's is taken.
    if (named < 0 || named >= count()) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "download notice names no entry: %d of %d", named, count());
        closeFile();
        return;
    }
    const bool other = named != current;
    current = named;
    if (begun.size() < static_cast<size_t>(count())) begun.resize(static_cast<size_t>(count()));
    if (type == kTypeFileStart || !begun[static_cast<size_t>(named)]) {
        if (openFile("wbe")) begun[static_cast<size_t>(named)] = true;
    } else if (!file || other) {
        openFile("abe");
    }
}

void MultiFileDownload::readReply(afk_channel_s* on, const CReqFileReader& reader, int error)
{
    if (state == 1) {
        answer = reader.m_nRespondType == 0 && reader.m_nResult == 1 ? 0 : -1;
        state = 2;
        if (answer == 0 && (byCondition || multiStart)) {
            dataPort = static_cast<int>(reader.m_nPort);
            snprintf(authInfo, sizeof authInfo, "%.63s", reader.m_strAuthInfo.c_str());
        }
        SetEventEx(answerEvent);
        if (answer == 0 && !byCondition && !multiStart) startFile(on);
        return;
    }
    if (reader.m_nRespondType == 1) {
        notified = true;
        readNotice(reader);
        return;
    }
    if (reader.m_nRespondType == 0 && reader.m_nResult == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000003, "download error 3. code: %d", error);
        report(0, EM_MULTI_FILE_DOWNLOAD_REFUSED);
        nextFile(on);
    }
}

int CFileOPerate::DownLoadMultiFileFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                        afk_json_channel_param* param, void* user)
{
    auto* d = static_cast<MultiFileDownload*>(user);
    if (!channel || !param || !d) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "pQueryChannel: %p, pLoadParam: %p, pDownLoadInfo: %p",
                static_cast<void*>(channel), static_cast<void*>(param), user);
        return -1;
    }
    afk_channel_s* unpublished = nullptr;
    d->channel.compare_exchange_strong(unpublished, channel);
    const uint32_t jsonLength = static_cast<uint32_t>(std::max(param->nJsonLength, 0));
    const uint32_t binaryLength = static_cast<uint32_t>(std::max(param->nBinaryLength, 0));
    if (jsonLength > static_cast<uint32_t>(kReplyUsable)) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000004, "download error 1. nJsonLen: %d, nMaxBufLen: %d", param->nJsonLength,
                kReplyUsable);
        d->report(0, EM_MULTI_FILE_DOWNLOAD_REPLY_TOO_LONG);
        d->resetPacket(*param);
        return -1;
    }
    if (param->nCurrentChunk != ((param->nLastChunk + 1) & 0xFF)) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000003, "download error 2. nCurID: %d, nLastID: %d", param->nCurrentChunk,
                param->nLastChunk);
        if (d->state == 1) d->answer = code(CLIENT_ERR_BAD_REPLY);
        d->report(0, EM_MULTI_FILE_DOWNLOAD_PACKET_LOST);
        d->resetPacket(*param);
        return -1;
    }
    param->nLastChunk = param->nCurrentChunk;
    const char* bytes = data ? data : "";
    uint32_t used = 0;
    if (d->received < jsonLength) {
        used = std::min(length, jsonLength - d->received);
        memcpy(d->reply.data() + d->received, bytes, used);
        d->received += used;
        if (d->received == jsonLength) {
            // One reader per text; the error code is only logged.
            CReqFileReader reader;
            reader.m_nRequestType = CReqFileReader::kModule;
            reader.m_nSubType = CReqFileReader::kOperation;
            const bool read = reader.Deserialize(d->reply.data(), static_cast<int>(jsonLength)) != 0;
            DuzADE::Json::Value root;
            const int error = read && DuzADE::Json::ReadText(d->reply.data(), jsonLength, root)
                                  ? CheckedJson::IntOr(root["error"]["code"])
                                  : 0;
            const bool refused = read && d->state == 2 && reader.m_nRespondType == 0 && reader.m_nResult == 0;
            if (read) d->readReply(channel, reader, error);
            if (refused) {
                d->resetPacket(*param);
                return -1;
            }
        }
    }
    if (length > used) {
        if (d->file) fwrite(bytes + used, 1, length - used, d->file);
        d->received += length - used;
    }
    if (static_cast<uint64_t>(d->received) < static_cast<uint64_t>(jsonLength) + binaryLength) return 0;
    if (d->notified) {
        if (d->position == -1) {
            // The caller hears of the file once it is whole on disk.
            d->closeFile();
            d->report(-1, EM_MULTI_FILE_DOWNLOAD_PROGRESS);
            d->nextFile(channel);
        } else {
            d->report(d->position, EM_MULTI_FILE_DOWNLOAD_PROGRESS);
        }
        d->position = 0;
        d->length = 0;
    }
    d->resetPacket(*param);
    return 0;
}

namespace {

// The caller's list, whose stride is its first entry's size (at least 4),
// copied into entries of the current size.
template <class Entry, size_t N>
int copyList(std::vector<Entry>& to, const Entry* from, int count, const size_t (&ends)[N])
{
    uint32_t stride = 0;
    memcpy(&stride, from, sizeof stride);
    try {
        to.assign(static_cast<size_t>(count), Entry{});
    } catch (const std::bad_alloc&) {
        return code(CLIENT_ERR_NO_MEMORY);
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(from);
    for (int i = 0; i < count; ++i) copyWholeFields(to[static_cast<size_t>(i)], bytes + static_cast<size_t>(i) * stride, stride, ends);
    return 0;
}

const size_t kFileFieldEnds[] = {8, 12, 272, 532};
const size_t kConditionFieldEnds[] = {8, 12, 36, 60, 64, 68, 328};

// Fields of the input reached by both sizes.
tagNET_IN_DOWNLOAD_MULTI_FILE copyInput(const tagNET_IN_DOWNLOAD_MULTI_FILE& in)
{
    const size_t ends[] = {8, 16, 24, 32, 36, 40, 48};
    tagNET_IN_DOWNLOAD_MULTI_FILE copy{};
    copyWholeFields(copy, reinterpret_cast<const unsigned char*>(&in), in.dwSize, ends);
    return copy;
}

} // namespace

long CFileOPerate::DownLoadMultiFile(long lLoginID, const tagNET_IN_DOWNLOAD_MULTI_FILE* pInParam,
                                     tagNET_OUT_DOWNLOAD_MULTI_FILE* pOutParam, int nWaitTime)
{
    auto fail = [this](unsigned int error) {
        m_pManager->SetLastError(error);
        return 0L;
    };
    if (!lLoginID || !pInParam || pInParam->dwSize < 4) return fail(CLIENT_ERR_INVALID_PARAM);
    const tagNET_IN_DOWNLOAD_MULTI_FILE in = copyInput(*pInParam);
    const bool byCondition = in.emDownloadType == EM_MULTI_FILE_DOWNLOAD_BY_CONDITION;
    if (byCondition ? (in.nConditionCount < 1 || !in.pConditionInfos)
                    : (in.emDownloadType != EM_MULTI_FILE_DOWNLOAD_BY_FILE || in.nFileCount < 1 || !in.pFileInfos))
        return fail(CLIENT_ERR_INVALID_PARAM);
    // An entry size that cannot be a stride is refused before anything is sent.
    uint32_t entrySize = 0;
    memcpy(&entrySize, byCondition ? static_cast<const void*>(in.pConditionInfos) : in.pFileInfos, sizeof entrySize);
    if (entrySize < 4) return fail(CLIENT_ERR_BAD_SIZE);
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return fail(CLIENT_ERR_INVALID_HANDLE);

    CMatrixFunMdl& matrix = MatrixFunMdl();
    bool multiStart = false;
    if (byCondition) {
        if (!matrix.IsMethodSupported(lLoginID, "mediaFileReader.startEx2", nWaitTime))
            return fail(CLIENT_ERR_NOT_OFFERED);
    } else if (matrix.IsMethodSupported(lLoginID, "mediaFileReader.startEx", nWaitTime)) {
        multiStart = true;
    } else if (!matrix.IsMethodSupported(lLoginID, "mediaFileReader.start", nWaitTime)) {
        return fail(CLIENT_ERR_NOT_OFFERED);
    }

    afk_json_channel_param param{};
    param.conn.nSubConnKind = kSessionKind;
    param.conn.lEngine = m_pManager->GetEngine();
    ITransferSessions* sessions = recordmdl::Sessions(*m_pManager);
    const int session =
        sessions ? sessions->SetupSession(lLoginID, -1, &param.conn, kSessionKind) : code(CLIENT_ERR_NOT_SUPPORTED);
    if (session < 0) return fail(static_cast<unsigned int>(session));

    const uint32_t objectId =
        m_pManager->ModuleHooks().GetInstance(*m_pManager, lLoginID, "mediaFileReader.factory.create", -1, nWaitTime);
    if (objectId == 0) return fail(CLIENT_ERR_NO_REMOTE_OBJECT);

    std::unique_ptr<MultiFileDownload> d(new (std::nothrow) MultiFileDownload);
    int copied = d ? 0 : code(CLIENT_ERR_NO_MEMORY);
    if (copied == 0) {
        d->device = device;
        d->objectId = objectId;
        d->callback = in.cbDownLoadPos;
        d->user = in.dwUserData;
        d->byCondition = byCondition;
        d->multiStart = multiStart && !byCondition;
        copied = byCondition ? copyList(d->conditions, in.pConditionInfos, in.nConditionCount, kConditionFieldEnds)
                             : copyList(d->files, in.pFileInfos, in.nFileCount, kFileFieldEnds);
    }
    if (copied == 0) {
        for (auto& file : d->files) {
            terminate(file.szRemoteFile);
            terminate(file.szLocalFile);
        }
        for (auto& condition : d->conditions) {
            terminate(condition.szLocalFile);
            d->deviceConditions.push_back({condition.nChannel, condition.nTimeType, condition.nDataType,
                                           condition.stuStartTime, condition.stuEndTime});
        }
        d->eventMade = CreateEventEx(d->answerEvent, 1, 0) == 0;
        if (!d->eventMade) copied = code(CLIENT_ERR_NO_MEMORY);
    }
    if (copied != 0) return fail(static_cast<unsigned int>(copied));

    const tagReqPublicParam envelope = GetReqPublicParam(lLoginID, objectId, kReaderKind);
    DuzADE::Json::Value attach;
    attach["method"] = "mediaFileReader.attach";
    attach["object"] = objectId;
    attach["id"] = static_cast<unsigned int>(envelope.nRequestId);
    attach["session"] = static_cast<unsigned int>(envelope.nSessionId);
    if (byCondition || multiStart)
        attach["params"]["connFlag"] = true;
    else
        attach["params"] = DuzADE::Json::Value(DuzADE::Json::objectValue);
    std::string text = DuzADE::Json::WriteText(attach);

    param.fnCallback = &CFileOPerate::DownLoadMultiFileFunc;
    param.pUser = d.get();
    param.nSequence = static_cast<int>(static_cast<unsigned int>(envelope.nRequestId) >> 8);
    param.pJson = &text[0];
    param.nJsonLength = static_cast<int>(text.size());
    param.nKind = kReaderKind;
    param.nLastChunk = -1;
    param.pReplyBuffer = d->reply.data();
    param.nReplyBufferSize = static_cast<int>(d->reply.size());
    param.pWait = &d->answerEvent;
    param.pJsonOperateID = &d->objectId;
    // The channel keeps the header's error code: it goes on receiving after
    // the wait, and the answer's own outcome is the callback's.
    param.bOwnError = 1;
    int openError = 0;
    afk_channel_s* channel = device->open_channel(device, kReaderKind, &param, &openError);
    if (!channel) return fail(CLIENT_ERR_CHANNEL_NOT_OPENED);
    d->channel = channel;
    auto abandon = [&](unsigned int error) {
        channel->close(channel);
        return fail(error);
    };
    const int waitMs = nWaitTime > 0 ? nWaitTime : 0;
    if (WaitForSingleObjectEx(d->answerEvent, static_cast<unsigned int>(waitMs)) != 0)
        return abandon(CLIENT_ERR_TIMEOUT);
    if (KeptChannelError(channel) != 0 || d->answer != 0) return abandon(CLIENT_ERR_NOT_OFFERED);

    if (byCondition || multiStart) {
        NET_PARAM net{};
        m_pManager->GetNetParameter(device, &net);
        afk_file_reader_auth auth{d->dataPort,
                                  d->authInfo,
                                  static_cast<uint32_t>(net.nConnectBufSize),
                                  static_cast<uint32_t>(net.nConnectTime),
                                  net.nConnectTryNum,
                                  0,
                                  m_pManager->GetEngine()};
        if (channel->set_info(channel, kSetDataLink, &auth) == 0) return abandon(CLIENT_ERR_DATA_LINK_REFUSED);
        std::vector<char*> paths;
        for (auto& file : d->files) paths.push_back(file.szRemoteFile);
        afk_file_reader_request start{};
        start.nMode = byCondition ? 1 : 0;
        start.nPathCount = static_cast<int>(paths.size());
        start.ppFilePaths = paths.empty() ? nullptr : paths.data();
        start.nConditionCount = static_cast<int>(d->deviceConditions.size());
        start.pConditions = d->deviceConditions.empty() ? nullptr : d->deviceConditions.data();
        channel->set_info(channel, kSetStart, &start);
    }

    {
        Locked lock(m_csDownloads);
        m_lstDownloads.push_back(d.release());
    }
    const long handle = reinterpret_cast<long>(channel);
    if (SizeCovers(pOutParam, &tagNET_OUT_DOWNLOAD_MULTI_FILE::lDownLoadHandle)) pOutParam->lDownLoadHandle = handle;
    return handle;
}

int CFileOPerate::StopLoadMultiFile(long lDownLoadHandle)
{
    MultiFileDownload* found = nullptr;
    {
        Locked lock(m_csDownloads);
        auto it = std::find_if(m_lstDownloads.begin(), m_lstDownloads.end(),
                               [&](MultiFileDownload* d) { return d->handle() == lDownLoadHandle; });
        if (it == m_lstDownloads.end()) return code(CLIENT_ERR_INVALID_HANDLE);
        found = *it;
        m_lstDownloads.erase(it);
    }
    // Closing clears the channel's callback under its lock: nothing of the
    // record is touched afterwards.
    afk_channel_s* channel = found->channel.load();
    channel->close(channel);
    delete found;
    return 0;
}

void CFileOPerate::stopDownloadsOf(afk_device_s* device)
{
    std::list<MultiFileDownload*> ending;
    {
        Locked lock(m_csDownloads);
        for (auto it = m_lstDownloads.begin(); it != m_lstDownloads.end();) {
            if (device && (*it)->device != device) {
                ++it;
                continue;
            }
            ending.push_back(*it);
            it = m_lstDownloads.erase(it);
        }
    }
    for (MultiFileDownload* d : ending) {
        afk_channel_s* channel = d->channel.load();
        channel->close(channel);
        delete d;
    }
}

size_t CFileOPerate::DownloadCount()
{
    Locked lock(m_csDownloads);
    return m_lstDownloads.size();
}
