#include "rpc/MatrixFunMdl.h"

#include <iterator>
#include <memory>

#include "Platform/AutoBuffer.h"
#include "Platform/SdkLog.h"
#include "Platform/osIndependent.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixHooks.h"

namespace {
const int kJsonKind = 43;

// Detaches and deletes the records `which` selects. They leave the list
// under its lock and are ended after it: deleting a record waits for a
// notification of it that is running, and that notification's callback may
// itself be waiting for the list.
template <class Which>
void detachWhere(std::list<CMatrixAttachInfo*>& records, QXMutex& lock, Which which)
{
    std::list<CMatrixAttachInfo*> ending;
    lock.Lock();
    for (auto it = records.begin(); it != records.end();) {
        auto next = std::next(it);
        if (*it && which(**it)) ending.splice(ending.end(), records, it);
        it = next;
    }
    lock.UnLock();
    for (CMatrixAttachInfo* record : ending) {
        record->DoDetach();
        CAsynCallInfo::Release(record);
    }
}

} // namespace

CMatrixFunMdl::CMatrixFunMdl(CManager* manager) : m_pManager(manager) {}

CMatrixFunMdl::~CMatrixFunMdl() = default;

CMatrixFunMdl::AttachSlot& CMatrixFunMdl::slot(AttachList list)
{
    return list == SplitTour ? m_lstSplitTourAttach
                             : list == WindowSource ? m_lstWindowSourceAttach : m_lstMonitorWallTourAttach;
}

void CMatrixFunMdl::AddAttach(AttachList list, CMatrixAttachInfo* record)
{
    if (!record) return;
    AttachSlot& s = slot(list);
    s.lock.Lock();
    s.records.push_back(record);
    s.lock.UnLock();
}

size_t CMatrixFunMdl::AttachCount(AttachList list)
{
    AttachSlot& s = slot(list);
    s.lock.Lock();
    const size_t count = s.records.size();
    s.lock.UnLock();
    return count;
}

int CMatrixFunMdl::DetachAttach(AttachList list, long handle)
{
    AttachSlot& s = slot(list);
    bool found = false;
    detachWhere(s.records, s.lock, [handle, &found](const CMatrixAttachInfo& r) {
        const bool match = reinterpret_cast<long>(&r) == handle;
        found = found || match;
        return match;
    });
    return found ? 0 : static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
}

int CMatrixFunMdl::Uninit()
{
    for (AttachList list : {SplitTour, MonitorWallTour, WindowSource}) {
        AttachSlot& s = slot(list);
        detachWhere(s.records, s.lock, [](const CMatrixAttachInfo&) { return true; });
    }
    MatrixHooksInUse().ClearCaches();
    return 0;
}

int CMatrixFunMdl::CloseChannelOfDevice(afk_device_s* device)
{
    for (AttachList list : {SplitTour, MonitorWallTour, WindowSource}) {
        AttachSlot& s = slot(list);
        detachWhere(s.records, s.lock, [device](const CMatrixAttachInfo& r) { return r.GetDevice() == device; });
    }
    return 0;
}

int CMatrixFunMdl::BlockCommunicateCallback(afk_channel_s* channel, const char* data, unsigned int,
                                            afk_json_channel_param* param, void*)
{
    if (!channel || !data || !param) {
        SDK_LOG(0, static_cast<int>(0x90000001), "Invalid param in BlockCommunicateCallback!");
        return -1;
    }
    if (param->pWait) SetEventEx(*param->pWait);
    return 0;
}

int CMatrixFunMdl::BlockCommunicate(afk_device_s* pDevice, IPDU* pRequest, int nSequence, int nWaitTime, int,
                                    unsigned char* pBinary, unsigned int nBinaryLen, unsigned int bWaitReply)
{
    if (!pDevice || !pRequest || nSequence == 0) {
        SDK_LOG(0, static_cast<int>(0x90000001), "Invalid prm, device:%p, Request=%p, RequestID=%d",
                static_cast<void*>(pDevice), static_cast<void*>(pRequest), nSequence);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    int length = 0;
    std::unique_ptr<char[]> text(pRequest->Serialize(length));
    if (!text) return -1;
    COSEvent event;
    CreateEventEx(event, 1, 0);
    int waitMs = nWaitTime;
    if (waitMs <= 0 && bWaitReply) {
        NET_PARAM net{};
        m_pManager->GetNetParameter(pDevice, &net);
        waitMs = net.nGetDevInfoTime;
    }
    int result = 0;
    int replyLength = 0;
    int jsonLength = 0;
    int binaryLength = 0;
    QXTools::CReferableObj<CAutoBuffer> reply;
    afk_json_channel_param param{};
    param.fnCallback = &CMatrixFunMdl::BlockCommunicateCallback;
    param.nSequence = nSequence;
    param.pJson = text.get();
    param.nJsonLength = length;
    param.pBinary = pBinary;
    param.nBinaryLength = static_cast<int>(nBinaryLen);
    param.nKind = kJsonKind;
    param.nLastChunk = -1;
    param.pWait = bWaitReply ? &event : nullptr;
    param.pError = &result;
    param.pReplyLength = &replyLength;
    param.pJsonLengthOut = &jsonLength;
    param.pBinaryLengthOut = &binaryLength;
    param.pOutput = &reply;
    int openError = 0;
    afk_channel_s* channel = pDevice->open_channel(pDevice, kJsonKind, &param, &openError);
    int code = 0;
    if (!channel) {
        SDK_LOG(0, static_cast<int>(CLIENT_ERR_CHANNEL_NOT_OPENED), " Failed to open channel.");
        code = openError;
    } else if (!bWaitReply) {
        channel->close(channel);
    } else {
        const bool answered = WaitForSingleObjectEx(event, static_cast<unsigned int>(waitMs > 0 ? waitMs : 0)) == 0;
        channel->close(channel);
        ResetEventEx(event);
        if (!answered) {
            SDK_LOG(0, static_cast<int>(CLIENT_ERR_TIMEOUT), "Protocol error it may result from network timeout");
            code = static_cast<int>(CLIENT_ERR_TIMEOUT);
        } else if (result == 0 && reply && reply->GetBuf()) {
            code = pRequest->Deserialize(reply->GetBuf(), reply->BufferSize());
        } else if (result < 0) {
            code = result;
        } else {
            SDK_LOG(0, static_cast<int>(CLIENT_ERR_NO_REPLY_DATA), "Get the current request data failed.");
            code = static_cast<int>(CLIENT_ERR_NO_REPLY_DATA);
        }
    }
    CloseEventEx(event);
    return code;
}

int CMatrixFunMdl::NoBlockCommunicate(afk_device_s* pDevice, IPDU* pRequest, int nSequence,
                                      st_NoBlockCommunicate_Info* pInfo, int)
{
    if (!pDevice || !pRequest || nSequence == 0 || !pInfo) return -1;
    int length = 0;
    std::unique_ptr<char[]> text(pRequest->Serialize(length));
    if (!text) {
        pInfo->pChannel = nullptr;
        return -1;
    }
    afk_json_channel_param param{};
    param.fnCallback = pInfo->pfnCallback;
    param.pUser = pInfo->pUserData;
    param.nSequence = nSequence;
    param.pJson = text.get();
    param.nJsonLength = length;
    param.nKind = pInfo->nChannelType;
    param.pReplyBuffer = reinterpret_cast<char*>(pInfo->pRecvBuf);
    param.nReplyBufferSize = pInfo->nRecvBufSize;
    param.pReplyLength = pInfo->pnRecvLen;
    param.nLastChunk = -1;
    param.pWait = pInfo->pEvent;
    param.pError = pInfo->pnResult;
    param.bOwnError = pInfo->bOwnError;
    param.pJsonOperateID = pInfo->pnObjectID;
    param.nProc = pInfo->nProcID;
    int openError = 0;
    pInfo->pChannel = pDevice->open_channel(pDevice, pInfo->nChannelType, &param, &openError);
    return pInfo->pChannel ? 0 : openError;
}

CMatrixFunMdl& MatrixFunMdl()
{
    if (auto* module = dynamic_cast<CMatrixFunMdl*>(g_Manager.Module(ModuleSlot::MatrixFunMdl))) return *module;
    // A manager whose slot holds something else (a test's module) still
    // gets the SDK's exchange and discovery.
    static CMatrixFunMdl fallback(&g_Manager);
    return fallback;
}
