#include "peripheral/AIOManager.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "FieldCopy.h"
#include "Platform/SdkLog.h"
#include "manager/HolderList.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "peripheral/AIOManagerRequests.h"
#include "peripheral/AIONotification.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "rpc/ReqPublicParam.h"

namespace {
const unsigned int kOrdinaryKind = 43;
const int kBeginReplyCapacity = 1024;

// The recursive upload-list mutex as a scoped lock.
struct UploadsLock {
    explicit UploadsLock(QXMutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~UploadsLock() { m_mutex.UnLock(); }
    UploadsLock(const UploadsLock&) = delete;
    UploadsLock& operator=(const UploadsLock&) = delete;
    QXMutex& m_mutex;
};

void copyName(char (&to)[260], const char* from)
{
    memset(to, 0, sizeof to);
    if (from) strncpy(to, from, sizeof to - 1);
}

int typeOf(const char* text)
{
    if (strcmp(text, "upSystem") == 0) return 1;
    if (strcmp(text, "upApp") == 0) return 2;
    return 0;
}

tagReqPublicParam publicOf(afk_device_s* device)
{
    return GetReqPublicParam(reinterpret_cast<long>(device), 0, kOrdinaryKind);
}

} // namespace

CAIOManager::~CAIOManager()
{
    Uninit();
}

long CAIOManager::StartUploadAIOFile(long lLoginID, const tagNET_IN_UPLOAD_AIO_FILE* in,
                                     tagNET_OUT_UPLOAD_AIO_FILE* out, fUploadAIOFileCB cbUpload, long dwUser)
{
    if (!in || !out) return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    if (in->dwSize == 0 || out->dwSize == 0) return m_pManager->SetLastError(CLIENT_ERR_BAD_SIZE), 0;
    tagNET_IN_UPLOAD_AIO_FILE input;
    memset(&input, 0, sizeof input);
    input.dwSize = sizeof input;
    InterfaceParamConvert(in, &input);
    if (!input.pszFileName || !input.pszFilePath) return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    NET_PARAM net{};
    m_pManager->GetNetParameter(&net);
    const int wait = net.nGetDevInfoTime;
    if (!m_pManager->IsMethodSupported(lLoginID, "AIOManager.uploadFile", wait, nullptr))
        return m_pManager->SetLastError(CLIENT_ERR_NOT_OFFERED), 0;

    std::unique_ptr<AIOUploadFileInfo> record(new (std::nothrow) AIOUploadFileInfo());
    if (!record) return m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY), 0;
    record->file = fopen(input.pszFilePath, "rbe");
    if (!record->file) return m_pManager->SetLastError(CLIENT_ERR_FILE_OPEN_FAILED), 0;
    auto closeFile = [&] {
        fclose(record->file);
        record->file = nullptr;
    };
    fseeko(record->file, 0, SEEK_END);
    const off_t size = ftello(record->file);
    record->nFileSize = size > 0 ? static_cast<uint64_t>(size) : 0;
    record->device = reinterpret_cast<afk_device_s*>(lLoginID);
    record->cbProgress = cbUpload;
    record->dwUser = dwUser;
    copyName(record->szName, input.pszFileName);
    copyName(record->szExtraInfo, input.pszExtraInfo);
    record->bHasExtraInfo = input.pszExtraInfo ? 1 : 0;
    record->nPacketLen = input.nPacketLen;
    strcpy(record->szType, input.emType == 1 ? "upSystem" : input.emType == 2 ? "upApp" : "");
    record->manager = m_pManager;
    record->nWaitTime = wait;

    const int begun = sendStep(*record, NET_EM_AIO_FILE_STATUS_BEGIN, nullptr, 0);
    if (begun != 0) {
        closeFile();
        return m_pManager->SetLastError(static_cast<unsigned int>(begun)), 0;
    }
    if (CreateEventEx(record->stopEvent, 0, 0) != 0 ||
        CreateThreadEx(record->thread, 0, &CAIOManager::AsyncUploadAIOFileThreadProc, record.get(), 0, nullptr) != 0) {
        closeFile();
        return m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY), 0;
    }
    AIOUploadFileInfo* registered = record.release();
    UploadsLock lock(m_csUploads);
    m_lstUploads.push_back(registered);
    return reinterpret_cast<long>(registered);
}

int CAIOManager::sendStep(AIOUploadFileInfo& record, tagNET_EM_AIO_FILE_STATUS status, unsigned char* data,
                          unsigned int length)
{
    const QX_AIO_UPLOAD step{record.szName, data, length, record.bHasExtraInfo ? record.szExtraInfo : nullptr,
                             typeOf(record.szType)};
    CReqAIOManagerUpload request;
    request.SetRequestInfo(publicOf(record.device), step, status);
    // The chunk travels as the packet's binary part, as burned files do.
    afk_json_channel_param param{};
    param.nKind = static_cast<int>(kOrdinaryKind);
    param.nSequence = request.GetRequestInfo().nRequestId >> 8;
    param.pBinary = data;
    param.nBinaryLength = static_cast<int>(length);
    return record.manager->JsonCommunicate(record.device, &request, &param, record.nWaitTime, kBeginReplyCapacity,
                                           nullptr);
}

unsigned int CAIOManager::AsyncUploadAIOFileThreadProc(void* record)
{
    SetCurrentThreadNameEx("AIOUpload");
    auto* upload = static_cast<AIOUploadFileInfo*>(record);
    upload->threadId = GetCurrentThreadIdEx();
    CAIOManager::upload(*upload);
    return 0;
}

void CAIOManager::upload(AIOUploadFileInfo& record)
{
    CManager& manager = *record.manager;
    if (record.nPacketLen == 0) record.nPacketLen = record.nFileSize;
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[record.nPacketLen ? record.nPacketLen : 1]);
    if (!buffer) {
        manager.SetLastError(CLIENT_ERR_NO_MEMORY);
        return;
    }
    while (record.nOffset != record.nFileSize) {
        if (WaitForSingleObjectEx(record.stopEvent, 0) == 0) break;
        if (fseeko(record.file, static_cast<off_t>(record.nOffset), SEEK_SET) != 0) {
            manager.SetLastError(CLIENT_ERR_NO_MEMORY);
            return;
        }
        const size_t got = fread(buffer.get(), 1, record.nPacketLen, record.file);
        if (got == 0) break;
        const int result = sendStep(record, NET_EM_AIO_FILE_STATUS_UPLOADING, buffer.get(), static_cast<unsigned int>(got));
        if (result != 0) manager.SetLastError(static_cast<unsigned int>(result));
        record.nOffset += got;
        if (record.cbProgress)
            record.cbProgress(reinterpret_cast<long>(&record), static_cast<int>(record.nFileSize),
                              static_cast<int>(record.nOffset), record.dwUser, result);
    }
    const int ended = sendStep(record, NET_EM_AIO_FILE_STATUS_END, nullptr, 0);
    if (ended != 0) manager.SetLastError(static_cast<unsigned int>(ended));
    fclose(record.file);
    record.file = nullptr;
}

void CAIOManager::endUpload(AIOUploadFileInfo* record)
{
    SetEventEx(record->stopEvent);
    WaitForSingleObjectEx(record->thread, 10000);
    CloseThreadEx(record->thread);
    CloseEventEx(record->stopEvent);
    if (record->file) fclose(record->file);
    delete record;
}

int CAIOManager::StopUploadAIOFile(long lUploadHandle)
{
    if (!lUploadHandle) return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    AIOUploadFileInfo* found = nullptr;
    {
        UploadsLock lock(m_csUploads);
        for (auto it = m_lstUploads.begin(); it != m_lstUploads.end(); ++it) {
            if (reinterpret_cast<long>(*it) != lUploadHandle) continue;
            // From the upload's own callback the wait for its thread would
            // never end: refuse, and leave the upload to a stop from elsewhere.
            if ((*it)->threadId.load() == GetCurrentThreadIdEx())
                return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
            found = *it;
            m_lstUploads.erase(it);
            break;
        }
    }
    if (!found) return m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE), 0;
    // Joined after the lock: the thread's callback may start or stop other uploads.
    endUpload(found);
    return 1;
}

template <class Pick>
void CAIOManager::stopUploads(Pick pick)
{
    std::vector<AIOUploadFileInfo*> ending;
    {
        UploadsLock lock(m_csUploads);
        for (auto it = m_lstUploads.begin(); it != m_lstUploads.end();) {
            if (!pick(**it) || (*it)->threadId.load() == GetCurrentThreadIdEx()) {
                ++it;
                continue;
            }
            ending.push_back(*it);
            it = m_lstUploads.erase(it);
        }
    }
    for (AIOUploadFileInfo* record : ending) endUpload(record);
}

long CAIOManager::AttachAIOFileproc(long lLoginID, const tagNET_IN_ATTACH_AIO* in, tagNET_OUT_ATTACH_AIO*,
                                    int nWaitTime)
{
    if (!in) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "AIOAttachFileproc pInParam or pInParam->cbNotify is NULL");
        return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    }
    if (in->dwSize < 4) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "AIOAttachFileproc pInParam dwSize member maybe wrong, value is [%d]", static_cast<int>(in->dwSize));
        return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    }
    // The callback is read from a copy, so a short record is never read past its size.
    tagNET_IN_ATTACH_AIO input;
    memset(&input, 0, sizeof input);
    input.dwSize = sizeof input;
    CopyFields(in, &input, &tagNET_IN_ATTACH_AIO::cbNotify, &tagNET_IN_ATTACH_AIO::dwUser);
    if (!input.cbNotify) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "AIOAttachFileproc pInParam or pInParam->cbNotify is NULL");
        return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    }
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    std::unique_ptr<CAIONotification> holder(new (std::nothrow) CAIONotification(device, input.cbNotify, input.dwUser));
    if (!holder) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NO_MEMORY), "AIOAttachFileproc new CAIONotification fail");
        return m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY), 0;
    }
    CReqAIOManagerAttachFileproc request;
    request.SetRequestInfo(publicOf(device));
    const int sent = m_pManager->JsonRpcCallAsyn(holder.get(), &request);
    if (sent < 0) return m_pManager->SetLastError(static_cast<unsigned int>(sent)), 0;
    if (WaitForSingleObjectEx(holder->GetEvent(), static_cast<unsigned int>(nWaitTime > 0 ? nWaitTime : 0)) != 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_TIMEOUT),
                "AIOAttachFileproc wait for the attach reply timed out");
        return m_pManager->SetLastError(CLIENT_ERR_TIMEOUT), 0;
    }
    const int attached = holder->GetAttachResult();
    if (attached < 0) return m_pManager->SetLastError(static_cast<unsigned int>(attached)), 0;
    CAIONotification* registered = holder.release();
    QXTools::CReadWriteMutexLock lock(m_csNotifications, true);
    m_lstNotifications.push_back(registered);
    return reinterpret_cast<long>(registered);
}

void CAIOManager::detach(CAIONotification* holder)
{
    CReqAIOManagerDetachFileproc request;
    request.SetRequestInfo(publicOf(holder->GetDevice()));
    m_pManager->JsonRpcCall(holder->GetDevice(), &request, -1, nullptr, 0, nullptr, 0);
    CAsynCallInfo::Release(holder);
}

template <class Which>
void CAIOManager::detachWhere(Which which)
{
    std::list<CAIONotification*> taken;
    {
        QXTools::CReadWriteMutexLock lock(m_csNotifications, true);
        taken = TakeWhere(m_lstNotifications, which);
    }
    for (CAIONotification* holder : taken) detach(holder);
}

int CAIOManager::DetachAIOFileproc(long lAttachHandle)
{
    CAIONotification* holder = nullptr;
    {
        QXTools::CReadWriteMutexLock lock(m_csNotifications, true);
        holder = TakeListed(m_lstNotifications, lAttachHandle);
    }
    if (!holder) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    detach(holder);
    return 0;
}

int CAIOManager::SetAIOAdvert(long lLoginID, const tagNET_IN_SET_ADVERT* in, tagNET_OUT_SET_ADVERT*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in || in->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!m_pManager->IsMethodSupported(lLoginID, "AIOManager.setAdvert", nWaitTime, nullptr)) {
        m_pManager->SetLastError(CLIENT_ERR_NOT_OFFERED);
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
    tagNET_IN_SET_ADVERT input;
    memset(&input, 0, sizeof input);
    input.dwSize = sizeof input;
    InterfaceParamConvert(in, &input);
    CReqAIOManagersetAdvert request;
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    request.SetRequestInfo(publicOf(device), input);
    return m_pManager->JsonRpcCall(device, &request, nWaitTime, nullptr, 0, nullptr, 0);
}

int CAIOManager::AIOScreen(long lLoginID, const tagNET_IN_AIO_SCREEN* in, tagNET_OUT_AIO_SCREEN* out, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in || in->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!m_pManager->IsMethodSupported(lLoginID, "AIOManager.screen", nWaitTime, nullptr)) {
        m_pManager->SetLastError(CLIENT_ERR_NOT_OFFERED);
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
    CReqAIOManagerScreen request;
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    request.SetRequestInfo(publicOf(device));
    const int result = m_pManager->JsonRpcCall(device, &request, nWaitTime, nullptr, 0, nullptr, 0);
    if (result == 0 && out) InterfaceParamConvert(&request.GetOutput(), out);
    return result;
}

int CAIOManager::ControlAndroidAdb(long lLoginID, const tagNET_IN_CONTROL_ANDROID_ADB* in,
                                   tagNET_OUT_CONTROL_ANDROID_ADB* out, int nWaitTime)
{
    if (!lLoginID) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "lLoginID is invalid");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!in || in->dwSize == 0 || !out || out->dwSize == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "param is invalid, pstInParam is NULL or pstInParam's dwsize is 0 or pstOutParam is NULL or "
                "pstOutParam's dwsize is 0");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    tagNET_IN_CONTROL_ANDROID_ADB input;
    memset(&input, 0, sizeof input);
    input.dwSize = sizeof input;
    CopyFields(in, &input, &tagNET_IN_CONTROL_ANDROID_ADB::bEnable);
    CReqAIOManagerControlAndroidAdb request;
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    request.SetRequestInfo(publicOf(device), input);
    return m_pManager->JsonRpcCall(device, &request, nWaitTime, nullptr, 0, nullptr, 0);
}

int CAIOManager::Uninit()
{
    detachWhere([](CAIONotification*) { return true; });
    stopUploads([](const AIOUploadFileInfo&) { return true; });
    return 0;
}

int CAIOManager::CloseChannelOfDevice(afk_device_s* device)
{
    detachWhere([device](CAIONotification* holder) { return holder->GetDevice() == device; });
    stopUploads([device](const AIOUploadFileInfo& record) { return record.device == device; });
    return 0;
}
