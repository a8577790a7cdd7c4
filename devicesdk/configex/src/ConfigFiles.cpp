// A device's configuration saved to files and loaded back: the export over a
// data connection of its own, written file by file into a directory; the
// import over the device's upgrade channel; and the configuration pack moved
// as one binary block of a JSON-RPC call.
#include <algorithm>
#include <cstring>
#include <new>

#include "ConfigExLogCodes.h"
#include "ConfigExRequests.h"
#include "Platform/SdkLog.h"
#include "configex/DevConfigEx.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrdevice/dvrdownloadchannel.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ReqPublicParam.h"
#include "CheckedJson.h"
#include "RecordWords.h"
#include "FileTransferRecord.h"

using namespace cfgexlog;

namespace {

const unsigned int kExportBlock = 1076;
const unsigned int kBlockData = 1024;
const unsigned int kExportEnded = 0xFFFFFFFF;
const unsigned int kDeviceFailure = 0x9009000B;
const int kExportChannel = 16;
const int kImportMode = 1;

using cfgexwords::le32;
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void progress(fConfigFileProgress callback, afk_channel_s* handle, uint32_t total, uint32_t count, long user)
{
    if (callback) callback(reinterpret_cast<long>(handle), total, count, user);
}

void closeFile(st_ExportCfgFile_Info& record)
{
    record.lock.Lock();
    if (record.file) fclose(record.file);
    record.file = nullptr;
    record.lock.UnLock();
}

// The device names each file; only a plain name inside the block's 40 bytes
// may become a path, so nothing lands outside the directory.
bool plainName(const unsigned char* field, char (&name)[41])
{
    const size_t length = strnlen(reinterpret_cast<const char*>(field), 40);
    if (length == 0 || length == 40) return false;
    memcpy(name, field, length);
    name[length] = '\0';
    return !strchr(name, '/') && !strstr(name, "..");
}

// Starts the block's file: the current one closed, the new one opened.
void startFile(st_ExportCfgFile_Info& record, const unsigned char* nameField)
{
    char name[41] = {};
    char path[512] = {};
    const bool usable = plainName(nameField, name);
    if (usable) snprintf(path, sizeof path, "%.255s/%s", record.szSavedPath, name);
    record.lock.Lock();
    if (record.file) fclose(record.file);
    record.file = usable ? fopen(path, "wbe") : nullptr;
    record.lock.UnLock();
    if (!usable) SDK_LOG(0, kLogBadParam, "refused exported file name");
}

} // namespace

int CDevConfigEx::ConfigExportCallBackFunc(void* channel, unsigned char* data, unsigned int length, void*,
                                           void* user)
{
    auto* record = static_cast<st_ExportCfgFile_Info*>(user);
    if (!channel || !record) return -1;
    auto* handle = static_cast<afk_channel_s*>(channel);
    if (length == kExportEnded) {
        closeFile(*record);
        progress(record->cbProgress, handle, record->nTotalSize, 0xFFFFFFFF, record->dwUser);
        return 1;
    }
    if (length == kDeviceFailure) {
        if (record->manager) record->manager->SetLastError(CLIENT_ERR_DEVICE_BUSY);
        closeFile(*record);
        progress(record->cbProgress, handle, record->nTotalSize, 0xFFFFFFFE, record->dwUser);
        return 1;
    }
    if (length != kExportBlock || !data) return 1;
    record->nTotalSize = le32(data);
    record->nFileCount = le16(data + 4);
    const int index = le16(data + 6);
    const uint32_t bytes = std::min(le32(data + 48), kBlockData);
    record->nReceived += bytes;
    if (index != record->nFileIndex) {
        startFile(*record, data + 8);
        record->nFileIndex = index;
    }
    record->lock.Lock();
    if (record->file && bytes) fwrite(data + 52, 1, bytes, record->file);
    record->lock.UnLock();
    progress(record->cbProgress, handle, record->nTotalSize, record->nReceived, record->dwUser);
    return 1;
}

long CDevConfigEx::ExportConfigFile(long lLoginID, int emConfigFileType, const char* szSavedFilePath,
                                    fConfigFileProgress cbDownLoadPos, long dwUserData)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device || !szSavedFilePath) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    afk_download_channel_param_s param{};
    param.conn.lEngine = m_pManager->GetEngine();
    const int session = SetupSession(lLoginID, kExportChannel, &param.conn, 0);
    if (session < 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(session));
        return 0;
    }
    auto* record = new (std::nothrow) st_ExportCfgFile_Info;
    if (!record) {
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    snprintf(record->szSavedPath, sizeof record->szSavedPath, "%s", szSavedFilePath);
    record->cbProgress = cbDownLoadPos;
    record->dwUser = dwUserData;
    record->nConnectionID = static_cast<int>(param.conn.nConnectID);
    record->manager = m_pManager;
    param.fnCallback = &CDevConfigEx::ConfigExportCallBackFunc;
    param.pUser = record;
    param.nMode = kDownloadConfig;
    param.nDownload = emConfigFileType;
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, kDownloadChannelKind, &param, &error);
    if (!channel) {
        // The device handed out a session for this export: give it back.
        DestroySession(lLoginID, record->nConnectionID);
        delete record;
        m_pManager->SetLastError(static_cast<unsigned int>(error));
        return 0;
    }
    m_exports.lock.Lock();
    record->channel = channel;
    m_exports.items.push_back(record);
    m_exports.lock.UnLock();
    return reinterpret_cast<long>(channel);
}

int CDevConfigEx::StopExportCfgFile(long lExportHandle)
{
    int result = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    m_exports.lock.Lock();
    for (auto it = m_exports.items.begin(); it != m_exports.items.end(); ++it) {
        st_ExportCfgFile_Info* record = *it;
        if (reinterpret_cast<long>(record->channel) != lExportHandle) continue;
        afk_device_s* device = record->channel->get_device ? record->channel->get_device(record->channel) : nullptr;
        record->channel->close(record->channel);
        DestroySession(reinterpret_cast<long>(device), record->nConnectionID);
        closeFile(*record);
        delete record;
        m_exports.items.erase(it);
        result = 0;
        break;
    }
    m_exports.lock.UnLock();
    return result;
}

int CDevConfigEx::ConfigImportCallBackFunc(void* channel, intptr_t total, intptr_t count, int state, void* user)
{
    auto* record = static_cast<st_ImportCfgFile_Info*>(user);
    if (!channel || !record) return -1;
    auto* handle = static_cast<afk_channel_s*>(channel);
    switch (static_cast<unsigned int>(state)) {
    case 0:
        progress(record->cbProgress, handle, static_cast<uint32_t>(total), static_cast<uint32_t>(count),
                 record->dwUser);
        break;
    case 1:
    case 2:
        record->bAccepted = state == 1 ? 1 : 0;
        SetEventEx(record->answered);
        break;
    case 3: progress(record->cbProgress, handle, 0, 0xFFFFFFFF, record->dwUser); break;
    case 4: progress(record->cbProgress, handle, 0, 0xFFFFFFFE, record->dwUser); break;
    case 5: progress(record->cbProgress, handle, 0, 0xFFFFFFFD, record->dwUser); break;
    case kDeviceFailure:
        if (record->manager) record->manager->SetLastError(CLIENT_ERR_DEVICE_BUSY);
        record->bAccepted = 0;
        SetEventEx(record->answered);
        break;
    default: break;
    }
    return 1;
}

long CDevConfigEx::ImportConfigFile(long lLoginID, const char* szFileName, fConfigFileProgress cbUploadPos,
                                    long dwUserData)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device || !szFileName) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    auto* record = new (std::nothrow) st_ImportCfgFile_Info;
    if (!record) {
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    FILE* file = fopen(szFileName, "rbe");
    if (!file) {
        delete record;
        m_pManager->SetLastError(0xFFFFFFFF);
        return 0;
    }
    fseek(file, 0, SEEK_END);
    const long size = ftell(file);
    fclose(file);
    if (CreateEventEx(record->answered, 0, 0) != 0) {
        delete record;
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    record->device = device;
    record->cbProgress = cbUploadPos;
    record->dwUser = dwUserData;
    record->manager = m_pManager;
    afk_upgrade_channel_param_s param{};
    param.cbUpgrade = &CDevConfigEx::ConfigImportCallBackFunc;
    param.pUser = record;
    snprintf(param.szFilePath, sizeof param.szFilePath, "%s", szFileName);
    param.nFileSize = size > 0 ? static_cast<uint32_t>(size) : 0;
    param.nUpgradeMode = kImportMode;
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, kUpgradeChannelKind, &param, &error);
    if (!channel) {
        CloseEventEx(record->answered);
        delete record;
        m_pManager->SetLastError(static_cast<unsigned int>(error));
        return 0;
    }
    const bool answered = WaitForSingleObjectEx(record->answered, m_nImportAnswerWaitMs) == 0;
    if (!answered || !record->bAccepted) {
        channel->close(channel);
        CloseEventEx(record->answered);
        delete record;
        return 0;
    }
    record->channel = channel;
    channel->set_info(channel, 0, nullptr);
    m_imports.lock.Lock();
    m_imports.items.push_back(record);
    m_imports.lock.UnLock();
    return reinterpret_cast<long>(channel);
}

int CDevConfigEx::StopImportCfgFile(long lImportHandle)
{
    int result = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    m_imports.lock.Lock();
    for (auto it = m_imports.items.begin(); it != m_imports.items.end(); ++it) {
        st_ImportCfgFile_Info* record = *it;
        if (reinterpret_cast<long>(record->channel) != lImportHandle) continue;
        record->channel->close(record->channel);
        CloseEventEx(record->answered);
        delete record;
        m_imports.items.erase(it);
        result = 0;
        break;
    }
    m_imports.lock.UnLock();
    return result;
}

namespace {

// "configManager.exportPackConfig": the pack follows the JSON text as binary data.
class CReqConfigPackExport : public CReqConfigEx {
public:
    CReqConfigPackExport() : CReqConfigEx("configManager.exportPackConfig") {}
    // The pack's length the device announced, or -1 without one.
    long long Length() const
    {
        const DuzADE::Json::Value& length = ReplyParams()["length"];
        return length.isIntegral() ? CheckedJson::Int64Or(length) : -1;
    }
};

class CReqConfigPackImport : public CReqConfigEx {
public:
    explicit CReqConfigPackImport(int length) : CReqConfigEx("configManager.importPackConfig", paramsOf(length)) {}

private:
    static DuzADE::Json::Value paramsOf(int length)
    {
        DuzADE::Json::Value params;
        params["length"] = length;
        return params;
    }
};

} // namespace

int CDevConfigEx::ExportConfigFileF6(long lLoginID, char* pOutBuffer, int maxlen, int* pRetlen, int nWaitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    int result = 0;
    if (!device) result = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    else if (!pOutBuffer || maxlen <= 0 || !pRetlen) result = static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    else if (!m_pManager->IsMethodSupported(lLoginID, "configManager.exportPackConfig", 0, nullptr))
        result = static_cast<int>(CLIENT_ERR_NO_CONFIG_PACK);
    CReqConfigPackExport request;
    tagNET_JSON_PRC_BIN_OUT binary{reinterpret_cast<unsigned char*>(pOutBuffer), static_cast<unsigned int>(maxlen), 0, 0};
    if (result == 0) {
        request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
        result = m_pManager->JsonRpcCall(device, &request, nWaitTime, nullptr, 0, &binary, 0);
    }
    if (result >= 0) {
        const long long length = request.Length();
        if (length > maxlen || binary.nBinLen > static_cast<unsigned int>(maxlen))
            result = static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
        else if (length < 0 || length > binary.nBinLen) result = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    if (result < 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(result));
        return 0;
    }
    *pRetlen = static_cast<int>(request.Length());
    return 1;
}

int CDevConfigEx::ImportConfigFileF6(long lLoginID, char* pSendBuf, int nSendBufLen, int nWaitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    int result = 0;
    if (!device) result = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    else if (!pSendBuf || nSendBufLen <= 0) result = static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    else if (!m_pManager->IsMethodSupported(lLoginID, "configManager.importPackConfig", 0, nullptr))
        result = static_cast<int>(CLIENT_ERR_NO_CONFIG_PACK);
    if (result == 0) {
        CReqConfigPackImport request(nSendBufLen);
        request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
        result = m_pManager->JsonRpcCall(device, &request, nWaitTime, reinterpret_cast<unsigned char*>(pSendBuf),
                                         static_cast<unsigned int>(nSendBufLen), nullptr, 0);
    }
    if (result < 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(result));
        return 0;
    }
    return 1;
}
