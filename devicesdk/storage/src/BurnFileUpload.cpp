#include "storage/BurnFileUpload.h"

#include <memory>
#include <new>

#include "BurnExchange.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ReqPublicParam.h"
#include "storage/BurnSessionRequests.h"

namespace {

const int kInfoSession = 5;
const int kEndOfFile = -1;

} // namespace

CBurnFileUploadInfo::CBurnFileUploadInfo(CManager* manager, afk_device_s* dev, unsigned int object)
    : objectId(object), device(dev), m_pManager(manager)
{
}

CBurnFileUploadInfo::~CBurnFileUploadInfo()
{
    StopUpload();
    if (m_bThreadCreated) CloseEventEx(m_stopEvent);
    if (file) fclose(file);
}

bool CBurnFileUploadInfo::OpenFile(const char* path)
{
    if (!path || file) return false;
    file = fopen(path, "rbe");
    if (!file) return false;
    if (fseeko(file, 0, SEEK_END) != 0) return false;
    fileSize = ftello(file);
    rewind(file);
    return fileSize >= 0;
}

bool CBurnFileUploadInfo::StartUpload()
{
    if (m_bThreadCreated) return false;
    if (CreateEventEx(m_stopEvent, 1, 0) != 0) return false;
    m_bThreadCreated = true;
    return CreateThreadEx(m_thread, 0, &CBurnFileUploadInfo::BurnUploadThreadProc, this, 0, nullptr) == 0;
}

void CBurnFileUploadInfo::StopUpload()
{
    if (!m_thread.started) return;
    SetEventEx(m_stopEvent);
    WaitForSingleObjectEx(m_thread, 0xFFFFFFFF);
    CloseThreadEx(m_thread);
}

bool CBurnFileUploadInfo::IsUploadThread() const
{
    return m_threadId.load() != 0 && m_threadId.load() == GetCurrentThreadIdEx();
}

unsigned int CBurnFileUploadInfo::BurnUploadThreadProc(void* argument)
{
    SetCurrentThreadNameEx("BurnUpload");
    auto* upload = static_cast<CBurnFileUploadInfo*>(argument);
    if (upload && upload->device && upload->m_pManager) upload->run();
    return 0;
}

void CBurnFileUploadInfo::run()
{
    m_threadId = GetCurrentThreadIdEx();
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kChunkBytes]());
    if (!buffer) return;
    int session = 0;
    device->get_info(device, kInfoSession, &session);
    int progress = 0;
    do {
        if (WaitForSingleObjectEx(m_stopEvent, 0) == 0) break;
        if (!file) {
            progress = burnexchange::kUploadFailed;
        } else {
            const size_t read = fread(buffer.get(), 1, kChunkBytes, file);
            if (read == 0) {
                progress = ferror(file) ? burnexchange::kUploadFailed : kEndOfFile;
            } else {
                CReqBurnSessionFileUpload request;
                const tagReqPublicParam param{session, static_cast<int>((m_pManager->GetPacketSequence() << 8) | kJsonRpcChannelKind),
                                              objectId};
                request.SetRequestInfo(param, static_cast<unsigned int>(read));
                const int result = m_pManager->JsonRpcCall(device, &request, kChunkWaitMs, buffer.get(),
                                                           static_cast<unsigned int>(read), nullptr, 0);
                progress = result < 0 ? burnexchange::kUploadFailed : progress + static_cast<int>(read);
            }
        }
        if (callback)
            callback(reinterpret_cast<long>(device), reinterpret_cast<long>(this), static_cast<int>(fileSize), progress,
                     user);
    } while (progress >= 0);
}
