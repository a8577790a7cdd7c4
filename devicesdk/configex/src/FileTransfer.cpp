// Files moved on the device's own connection: an upgrade file or a black or
// white list sent to the device, a list downloaded into a local file, and
// the extra file of a disc-burning backup sent over a passive connection.
// The caller learns progress and outcome only through its callback.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "ConfigExLogCodes.h"
#include "FileTransferRecord.h"
#include "Platform/StringFunctions.h"
#include "configex/DevConfigEx.h"
#include "configex/FileTransferTypes.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrdownloadchannel.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"
#include "qxdvr/dvrdevice/dvrpacket_text.h"
#include "qxdvr/dvrinterface.h"
#include "RecordWords.h"
#include "CheckedText.h"

using namespace cfgexlog;

namespace {

const int kFileTransferMode = 2;
const int kListDownloadKind = 6;
const int kHeader = 32;

// The smallest caller buffer of each transfer type; other types are refused.
int minimumLength(int type)
{
    switch (type) {
    case 0: case 3: return 372;
    case 1: case 2: case 4: case 5: case 7: case 43: return 8;
    case 6: return 368;
    case 44: return 552;
    default: return -1;
    }
}

// The transfer request of types 0 and 3, at its offsets.
const size_t kPathSize = 240;
const size_t kRequestParam = 240;
const size_t kRequestSelector = 244;
const size_t kRequestSecond = 245;
// The backup-file request of type 44.
const size_t kBackupPath = 4;
const size_t kBackupSize = 244;
const size_t kBackupName = 248;

using cfgexwords::le32;

long handleIn(const char* buffer)
{
    long handle = 0;
    memcpy(&handle, buffer, sizeof handle);
    return handle;
}

// A 240-byte text field, at most 239 characters of it.
std::string field(const char* at) { return std::string(at, strnlen(at, kPathSize - 1)); }

// The "FileLength:" value of a reply's text, or `otherwise`.
uint32_t announcedLength(const unsigned char* packet, unsigned int length, uint32_t otherwise)
{
    if (length <= static_cast<unsigned int>(kHeader)) return otherwise;
    const std::string text(reinterpret_cast<const char*>(packet) + kHeader, length - kHeader);
    const size_t at = text.find("FileLength:");
    if (at == std::string::npos) return otherwise;
    return static_cast<uint32_t>(strtoul(text.c_str() + at + strlen("FileLength:"), nullptr, 10));
}

// The state and counts the caller's callback gets for an upload's channel event.
struct Report {
    int state;
    int done;
    int total;
};
Report uploadReport(int event, intptr_t valueA, intptr_t valueB, uint32_t fileSize)
{
    static const int kStates[] = {0, 0, 0, -1, -2, -3, -4, -5, -6, 1, 2, -7, -8};
    switch (event) {
    case 0: return {0, static_cast<int>(valueB), static_cast<int>(valueA)};
    case 9: {
        // The device's own progress reply: its 32-bit value at byte 16. The
        // total is the file size, as in every other report of the transfer.
        const auto* packet = reinterpret_cast<const unsigned char*>(valueA);
        return {1, packet ? static_cast<int>(le32(packet + 16)) : 0, static_cast<int>(fileSize)};
    }
    default:
        if (event >= 2 && event <= 12) return {kStates[event], 0, 0};
        return {0, static_cast<int>(valueB), 0};
    }
}

// Holds a callback's reference and the record lock for its length.
class CallbackHold {
public:
    explicit CallbackHold(TransFileRecord* record) : m_record(record)
    {
        InterlockedIncrementEx(&m_record->refs);
        m_record->lock->Lock();
    }
    ~CallbackHold()
    {
        m_record->lock->UnLock();
        releaseTransfer(m_record);
    }
    CallbackHold(const CallbackHold&) = delete;
    CallbackHold& operator=(const CallbackHold&) = delete;

private:
    TransFileRecord* m_record;
};

void report(const TransFileRecord& record, afk_channel_s* channel, int type, int state, int done, int total)
{
    if (record.cbTrans) record.cbTrans(reinterpret_cast<long>(channel), type, state, done, total, record.dwUser);
}

bool deviceGone(afk_channel_s* channel) { return !channel->get_device || !channel->get_device(channel); }

} // namespace

TransFileRecord* newTransferRecord()
{
    auto* record = new (std::nothrow) TransFileRecord;
    if (!record) return nullptr;
    record->lock = new (std::nothrow) QXMutex;
    if (!record->lock || CreateEventEx(record->done, 1, 0) != 0) {
        delete record->lock;
        delete record;
        return nullptr;
    }
    pthread_mutex_init(&record->refs.mutex, nullptr);
    InterlockedSetEx(&record->refs, 1);
    return record;
}

void releaseTransfer(TransFileRecord* record)
{
    if (!record || InterlockedDecrementEx(&record->refs) > 0) return;
    if (record->file) fclose(record->file);
    delete record->lock;
    CloseEventEx(record->done);
    pthread_mutex_destroy(&record->posixLock);
    pthread_mutex_destroy(&record->refs.mutex);
    delete record;
}

int CDevConfigEx::TransUpgradeFileFunc(void* channel, intptr_t valueA, intptr_t valueB, int event, void* user)
{
    auto* record = static_cast<TransFileRecord*>(user);
    if (!record) return -1;
    auto* handle = static_cast<afk_channel_s*>(channel);
    CallbackHold hold(record);
    if (!handle || deviceGone(handle)) return 0;
    if (event == 1) {
        SetEventEx(record->done);
        return 1;
    }
    const Report r = uploadReport(event, valueA, valueB, record->nTotal);
    report(*record, handle, record->nTransType, r.state, r.done, r.total);
    return 1;
}

int CDevConfigEx::DownLoadFileFunc(void* channel, unsigned char* data, unsigned int length, void* event, void* user)
{
    auto* record = static_cast<TransFileRecord*>(user);
    if (!record) return -1;
    auto* handle = static_cast<afk_channel_s*>(channel);
    CallbackHold hold(record);
    if (!handle || deviceGone(handle)) return 0;
    if (!data || length < static_cast<unsigned int>(kHeader)) return 1;
    const int code = data[10];
    switch (reinterpret_cast<intptr_t>(event)) {
    case 0:
        if (code == 1) {
            record->nTotal = announcedLength(data, length, record->nTotal);
            SetEventEx(record->done);
        } else if (code == 10) {
            report(*record, handle, kListDownloadKind, 1, static_cast<int>(le32(data + 16)), 0);
            SetEventEx(record->done);
        } else {
            report(*record, handle, kListDownloadKind, code == 2 ? -1 : code == 3 ? -2 : 0, 0, 0);
        }
        break;
    case 1: {
        const unsigned int bytes = length - kHeader;
        if (record->file && bytes) fwrite(data + kHeader, 1, bytes, record->file);
        record->nReceived += bytes;
        report(*record, handle, kListDownloadKind, 0, code == 4 ? -1 : static_cast<int>(record->nReceived),
               static_cast<int>(record->nTotal));
        break;
    }
    case 3:
        if (code == 9) report(*record, handle, kListDownloadKind, -3, 0, 0);
        if (code == 8) {
            report(*record, handle, kListDownloadKind, 2, 0, 0);
            record->nTotal = announcedLength(data, length, record->nTotal);
        }
        break;
    default: break;
    }
    return 1;
}

// The device's channel for the record: listed once the device acknowledged
// the start within `waittime`; on any failure the record and the channel go.
long CDevConfigEx::openTransfer(TransFileRecord* record, int kind, void* param, int waittime)
{
    int error = 0;
    afk_channel_s* channel = record->device->open_channel(record->device, kind, param, &error);
    if (!channel) {
        releaseTransfer(record);
        return failWith(error);
    }
    if (WaitForSingleObjectEx(record->done, static_cast<unsigned int>(waittime)) != 0) {
        channel->close(channel);
        releaseTransfer(record);
        return failWith(static_cast<int>(CLIENT_ERR_TIMEOUT));
    }
    m_transfers.lock.Lock();
    record->channel = channel;
    m_transfers.items.push_back(record);
    m_transfers.lock.UnLock();
    return reinterpret_cast<long>(channel);
}

long CDevConfigEx::StartTransUpgradeFile(long lLoginID, st_TransFile_Info* info, fTransFileCallBack cbTransFile,
                                         long dwUserData, int waittime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0)
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    if (!info) return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    TransFileRecord* record = newTransferRecord();
    if (!record) return failWith(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    FILE* file = fopen(info->szFile, "rbe");
    if (!file) {
        releaseTransfer(record);
        m_pManager->SetLastError(0xFFFFFFFF);
        return 0;
    }
    fseek(file, 0, SEEK_END);
    const long size = ftell(file);
    fclose(file);
    record->device = device;
    record->cbTrans = cbTransFile;
    record->dwUser = dwUserData;
    record->nTransType = info->nTransType;
    record->nTotal = size > 0 ? static_cast<uint32_t>(size) : 0;
    afk_upgrade_channel_param_s param{};
    param.cbUpgrade = &CDevConfigEx::TransUpgradeFileFunc;
    param.pUser = record;
    snprintf(param.szFilePath, sizeof param.szFilePath, "%.255s", info->szFile);
    param.nFileSize = record->nTotal;
    param.nUpgradeMode = kFileTransferMode;
    param.nIpcMode = info->nFileClass;
    param.nIpcChannel = info->nChannel;
    param.byIpcMaker = static_cast<uint8_t>(info->nDeviceType);
    // The device echoes the request's number: its replies find the channel by it.
    param.nPacketValue = param.nListTarget = m_pManager->GetPacketSequence();
    param.nListAction = info->nAction;
    return openTransfer(record, kUpgradeChannelKind, &param, waittime);
}

int CDevConfigEx::TransUpgradeFile(long handle, int nTransType)
{
    int result = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    m_transfers.lock.Lock();
    for (TransFileRecord* record : m_transfers.items) {
        if (!record || reinterpret_cast<long>(record->channel) != handle || !handle) continue;
        record->nTransType = nTransType;
        result = record->channel->set_info(record->channel, 0, nullptr) < 1 ? -1 : 0;
        break;
    }
    m_transfers.lock.UnLock();
    return result;
}

int CDevConfigEx::stopTransfer(long handle, int nTransType, bool closeFile)
{
    if (!handle) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    m_transfers.lock.Lock();
    for (auto it = m_transfers.items.begin(); it != m_transfers.items.end(); ++it) {
        TransFileRecord* record = *it;
        if (!record) {
            m_transfers.lock.UnLock();
            return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        }
        if (reinterpret_cast<long>(record->channel) != handle) continue;
        record->lock->Lock();
        if (nTransType >= 0) record->nTransType = nTransType;
        // Data arriving after the stop is no longer written.
        if (closeFile && record->file) {
            fclose(record->file);
            record->file = nullptr;
        }
        record->lock->UnLock();
        // Closed outside the record lock: the close waits out a channel
        // callback, which takes that lock.
        if (!record->channel->close(record->channel)) {
            m_transfers.lock.UnLock();
            return static_cast<int>(CLIENT_ERR_CHANNEL_CLOSE_FAILED);
        }
        m_transfers.items.erase(it);
        m_transfers.lock.UnLock();
        releaseTransfer(record);
        return 0;
    }
    m_transfers.lock.UnLock();
    return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
}

int CDevConfigEx::StopTransUpgradeFile(long handle, int nTransType)
{
    return stopTransfer(handle, nTransType, false);
}

int CDevConfigEx::StopLoadBlackWhiteFile(long handle)
{
    return stopTransfer(handle, -1, true);
}

long CDevConfigEx::StartLoadBlackWhiteFile(long lLoginID, QXDEV_LOAD_BLACKWHITE_LIST_INFO* info,
                                           fTransFileCallBack cbTransFile, long dwUserData, int waittime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0)
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
    if (!info) return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    TransFileRecord* record = newTransferRecord();
    if (!record) return failWith(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    const std::string path(info->szFile, strnlen(info->szFile, sizeof info->szFile));
    record->file = fopen(path.c_str(), "wbe");
    if (!record->file) {
        releaseTransfer(record);
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    }
    record->device = device;
    record->cbTrans = cbTransFile;
    record->dwUser = dwUserData;
    record->nTransType = kListDownloadKind;
    afk_download_channel_param_s param{};
    param.fnCallback = &CDevConfigEx::DownLoadFileFunc;
    param.pUser = record;
    param.nMode = kDownloadList;
    param.nListType = info->byFileType == 0 || info->byFileType == 1 ? info->byFileType : -1;
    const unsigned int request = static_cast<unsigned int>(m_pManager->GetPacketSequence()) | 0x20000;
    param.nListTarget = static_cast<int>(request);
    param.nTransaction = request;
    return openTransfer(record, kDownloadChannelKind, &param, waittime);
}

long CDevConfigEx::startBackupFile(long lLoginID, char* request, fTransFileCallBack cbTransFile, long dwUserData,
                                   int waittime)
{
    const std::string path = field(request + kBackupPath);
    int fileSize = 0;
    memcpy(&fileSize, request + kBackupSize, sizeof fileSize);
    if (fileSize <= 0) {
        FILE* file = fopen(path.c_str(), "rbe");
        if (!file) return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
        fseek(file, 0, SEEK_END);
        const long measured = ftell(file);
        fclose(file);
        fileSize = measured > 0 && measured <= 0x7FFFFFFF ? static_cast<int>(measured) : 0;
        memcpy(request + kBackupSize, &fileSize, sizeof fileSize);
    }
    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    if (!decoder) return failWith(static_cast<int>(CLIENT_ERR_NOT_SUPPORTED));
    afk_passive_connection_s passive{};
    char reply[1024] = {};
    int received = 0;
    const int opened = static_cast<int>(decoder->SysQueryInfo(lLoginID, 277, &passive, reply, sizeof reply,
                                                              &received, waittime));
    if (opened < 0 || received <= 0) return failWith(static_cast<int>(CLIENT_ERR_DATA_LINK_REFUSED));
    char connection[64] = {}, address[64] = {}, port[64] = {};
    if (!GetProtocolValue(reply, "ConnectionID:", "\r\n", connection, sizeof connection) ||
        !GetProtocolValue(reply, "IP:", "\r\n", address, sizeof address) ||
        !GetProtocolValue(reply, "Port:", "\r\n", port, sizeof port))
        return failWith(static_cast<int>(CLIENT_ERR_BAD_REPLY));
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    int generation = 0;
    device->get_info(device, 57, &generation);
    const long transferId = static_cast<long>((static_cast<uint32_t>(generation) << 24) |
                                              static_cast<uint32_t>(strtoul(connection, nullptr, 10)));
    afk_backup_extra_s extra{};
    extra.nConnectionID = static_cast<uint32_t>(transferId);
    snprintf(extra.szFileName, sizeof extra.szFileName, "%s", field(request + kBackupName).c_str());
    extra.nFileSize = static_cast<uint32_t>(fileSize);
    memset(reply, 0, sizeof reply);
    received = 0;
    const int announced = static_cast<int>(decoder->SysQueryInfo(lLoginID, 280, &extra, reply, sizeof reply,
                                                                 &received, waittime));
    if (announced < 0 || received <= 0) return failWith(static_cast<int>(CLIENT_ERR_TRANSFER_ANNOUNCE_FAILED));
    const long task = BackupFileTasksInUse().Start(*m_pManager, transferId, path.c_str(), fileSize, address,
                                                   CheckedText::IntOf(port), cbTransFile, dwUserData, waittime);
    if (!task) return failWith(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    std::lock_guard<std::mutex> guard(m_backupLock);
    m_backupLogins[task] = lLoginID;
    return task;
}

long CDevConfigEx::endBackupFile(long lLoginID, long task, int waittime)
{
    long login = lLoginID;
    {
        // The task ends itself without the login: the one that started it.
        std::lock_guard<std::mutex> guard(m_backupLock);
        auto kept = m_backupLogins.find(task);
        if (kept != m_backupLogins.end()) {
            if (!login) login = kept->second;
            m_backupLogins.erase(kept);
        }
    }
    const BackupFileTasks tasks = BackupFileTasksInUse();
    long transferId = 0;
    if (tasks.TransferId(*m_pManager, task, transferId) < 0) return 1;
    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (decoder && device && m_pManager->IsDeviceValid(device, 0) >= 0) {
        const int result = static_cast<int>(decoder->SysSetupInfo(login, 278, reinterpret_cast<void*>(transferId), waittime));
        if (result < 0) {
            m_pManager->SetLastError(static_cast<unsigned int>(result));
            return 0;
        }
    }
    tasks.Remove(*m_pManager, task);
    return 1;
}

long CDevConfigEx::SetDevNewConfig_FileTrans(long lLoginID, int nTransType, char* szInBuf, int nInBufLen,
                                             fTransFileCallBack cbTransFile, long dwUserData, int waittime)
{
    const int minimum = minimumLength(nTransType);
    if (minimum < 0 || !szInBuf || nInBufLen <= 0 || nInBufLen < minimum)
        return failWith(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    switch (nTransType) {
    case 0:
    case 3: {
        st_TransFile_Info info{};
        snprintf(info.szFile, sizeof info.szFile, "%s", field(szInBuf).c_str());
        memcpy(&info.nParam, szInBuf + kRequestParam, sizeof info.nParam);
        const uint8_t selector = static_cast<uint8_t>(szInBuf[kRequestSelector]);
        const uint8_t second = static_cast<uint8_t>(szInBuf[kRequestSecond]);
        info.nTransType = nTransType;
        if (nTransType == 0) {
            info.nChannel = selector;
            info.nDeviceType = second;
        } else {
            info.nFileClass = selector == 1 ? 2 : selector == 0 ? 1 : 0;
            info.nAction = second == 1 || second == 0 ? second : -1;
        }
        return StartTransUpgradeFile(lLoginID, &info, cbTransFile, dwUserData, waittime);
    }
    case 1:
    case 4:
    case 2:
    case 5: {
        const long handle = handleIn(szInBuf);
        const int result = nTransType == 1 || nTransType == 4 ? TransUpgradeFile(handle, nTransType)
                                                              : StopTransUpgradeFile(handle, nTransType);
        if (result < 0) m_pManager->SetLastError(static_cast<unsigned int>(result));
        return result >= 0 ? 1 : 0;
    }
    case 6:
        return StartLoadBlackWhiteFile(lLoginID, reinterpret_cast<QXDEV_LOAD_BLACKWHITE_LIST_INFO*>(szInBuf),
                                       cbTransFile, dwUserData, waittime);
    case 7: return StopLoadBlackWhiteFile(handleIn(szInBuf)) >= 0 ? 1 : 0;
    case 43: return endBackupFile(lLoginID, handleIn(szInBuf), waittime);
    default: return startBackupFile(lLoginID, szInBuf, cbTransFile, dwUserData, waittime);
    }
}
