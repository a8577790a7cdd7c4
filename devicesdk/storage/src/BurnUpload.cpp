// The burning module's file uploads: announce, stream on the record's own
// thread, stop.
#include <cstring>
#include <new>

#include "BurnExchange.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "storage/Burn.h"
#include "storage/BurnFileUpload.h"
#include "storage/BurnSessionRequests.h"
#include "storage/BurnDevControl.h"


long CBurn::StartUploadFileBurned(long lLoginID, const tagNET_IN_FILEBURNED_START* in,
                                  tagNET_OUT_FILEBURNED_START* out, int nWaitTime)
{
    if (!in || in->dwSize == 0) return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    tagNET_IN_FILEBURNED_START input;
    memset(&input, 0, sizeof input);
    input.dwSize = sizeof input;
    InterfaceParamConvert(in, &input);
    if (!input.szFileName || !*input.szFileName) return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    if (!input.lBurnSession) {
        if (!input.szBurnerName) return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
        if (!m_pDevControl) return m_pManager->SetLastError(CLIENT_ERR_NOT_SUPPORTED), 0;
        return m_pDevControl->StartUploadFileBurned(lLoginID, in, out, nWaitTime);
    }
    BurnSessionInfo session{};
    if (!findSession(input.lBurnSession, session)) return m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE), 0;
    afk_device_s* const device = session.device;
    const unsigned int objectId = session.objectId;
    if (!m_pManager->IsMethodSupported(reinterpret_cast<long>(device), "BurnerSession.fileUploadStart", nWaitTime,
                                       nullptr))
        return m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM), 0;
    std::unique_ptr<CBurnFileUploadInfo> upload(new (std::nothrow) CBurnFileUploadInfo(m_pManager, device, objectId));
    if (!upload) return m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY), 0;
    upload->callback = input.cbUpload;
    upload->user = input.dwUser;
    if (!upload->OpenFile(input.szFileName)) return m_pManager->SetLastError(CLIENT_ERR_FILE_OPEN_FAILED), 0;
    CReqBurnSessionFileUploadStart request;
    request.SetRequestInfo(GetReqPublicParam(lLoginID, objectId, kJsonRpcChannelKind), input, upload->fileSize);
    const int result = m_pManager->JsonRpcCall(device, &request, nWaitTime, nullptr, 0, nullptr, 0);
    if (result < 0) return m_pManager->SetLastError(static_cast<unsigned int>(result)), 0;
    CBurnFileUploadInfo* registered = upload.release();
    QXTools::CReadWriteMutexLock lock(m_csFileUploads, true);
    m_lstFileUploads.push_back(registered);
    return reinterpret_cast<long>(registered);
}

int CBurn::SendFileBurned(long lUploadHandle, bool* ownUpload)
{
    if (ownUpload) *ownUpload = true;
    QXTools::CReadWriteMutexLock lock(m_csFileUploads, true);
    for (CBurnFileUploadInfo* upload : m_lstFileUploads) {
        if (reinterpret_cast<long>(upload) != lUploadHandle) continue;
        if (!m_pManager->IsMethodSupported(reinterpret_cast<long>(upload->device), "BurnerSession.fileUpload",
                                           burnexchange::kQuickCheckMs, nullptr))
            return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
        return upload->StartUpload() ? 0 : static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    if (ownUpload) *ownUpload = false;
    if (!m_pDevControl) return m_pManager->SetLastError(CLIENT_ERR_NOT_SUPPORTED), 0;
    return m_pDevControl->SendFileBurned(lUploadHandle);
}

void CBurn::endUpload(CBurnFileUploadInfo* upload)
{
    CReqBurnSessionFileUploadStop stop;
    stop.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(upload->device), upload->objectId, kJsonRpcChannelKind));
    m_pManager->JsonRpcCall(upload->device, &stop, -1, nullptr, 0, nullptr, 0);
    delete upload;
}

int CBurn::StopUploadFileBurned(long lUploadHandle, bool* ownUpload)
{
    if (ownUpload) *ownUpload = true;
    QXTools::CReadWriteMutexLock lock(m_csFileUploads, true);
    for (auto it = m_lstFileUploads.begin(); it != m_lstFileUploads.end(); ++it) {
        if (reinterpret_cast<long>(*it) != lUploadHandle) continue;
        // From the upload's own callback the wait for its thread would never
        // end: refuse, and leave the upload to a stop from another thread.
        if ((*it)->IsUploadThread()) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        CBurnFileUploadInfo* upload = *it;
        m_lstFileUploads.erase(it);
        endUpload(upload);
        return 0;
    }
    if (ownUpload) *ownUpload = false;
    if (!m_pDevControl) return m_pManager->SetLastError(CLIENT_ERR_NOT_SUPPORTED), 0;
    return m_pDevControl->StopUploadFileBurned(lUploadHandle);
}
