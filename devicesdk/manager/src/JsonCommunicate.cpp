// A JSON exchange whose channel may stay open: the modules' attach requests
// keep the channel and receive every later packet through CommunicateCB and
// their request object; a plain exchange waits for its answer and closes.
#include <cstring>
#include <memory>
#include <new>

#include "manager/CommunicateInfo.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kOrdinaryKind = 43;
const int kLocalReceiveSize = 1024;

} // namespace

CCommunicateInfo::CCommunicateInfo(afk_device_s* device, IPDU* request) : m_pDevice(device), m_pRequest(request)
{
    CreateEventEx(m_event, 1, 0);
}

CCommunicateInfo::~CCommunicateInfo()
{
    CloseEventEx(m_event);
    delete m_pRequest;
}

bool CCommunicateInfo::ReleaseOutsideDelivery(CCommunicateInfo& info, void (*release)(void*), void* record)
{
    if (info.m_deliveryThread.load() == std::this_thread::get_id()) {
        info.m_pReleaseRecord = record;
        info.m_pfnReleaseAfterDelivery = release;
        return true;
    }
    release(record);
    return false;
}

int CManager::CommunicateCB(afk_channel_s* channel, const char* data, unsigned int length,
                            afk_json_channel_param* param, void* user)
{
    if (!channel || !data || !param) return -1;
    if (auto* info = static_cast<CCommunicateInfo*>(user)) {
        if (!info->m_pRequest) return -3;
        info->m_pRequest->m_nReceivedLength = static_cast<int>(length);
        // A length the device announced beyond the message counts as the whole message.
        const bool jsonInside = param->nJsonLength > 0 && static_cast<unsigned int>(param->nJsonLength) <= length;
        info->m_pRequest->m_nJsonLength = jsonInside ? param->nJsonLength : static_cast<int>(length);
        info->m_deliveryThread = std::this_thread::get_id();
        info->m_pRequest->Deserialize(data, static_cast<int>(length));
        info->m_deliveryThread = std::thread::id();
        if (auto release = info->m_pfnReleaseAfterDelivery) {
            // The subscriber ended its subscription from its callback: the
            // channel is closed, and nothing of the record is touched again.
            release(info->m_pReleaseRecord);
            return 0;
        }
        // Only the packet that answers the request wakes the waiter.
        if (info->m_pRequest->GetRespondTpye() != 1) return 0;
        const int answer = info->m_pRequest->GetLastErr();
        if (param->pError) *param->pError = answer;
        if (!info->m_bAnswered.load()) {
            info->m_nAnswerError.store(answer);
            info->m_bAnswered.store(true);
        }
    }
    if (param->pWait) SetEventEx(*param->pWait);
    return 0;
}

int CManager::JsonCommunicate(afk_device_s* device, IPDU* pdu, afk_json_channel_param* param, int waitTime,
                              int capacity, afk_channel_s** keep)
{
    if (!device || !pdu || !param || (keep && !param->pError)) return CLIENT_ERR_INVALID_PARAM;
    const bool ordinary = param->nKind == kOrdinaryKind;
    // A kept channel goes on writing through these pointers after the call:
    // they must be the caller's, never this call's own.
    if (keep && (!param->pReplyLength || (ordinary && !param->pOutput))) return CLIENT_ERR_INVALID_PARAM;
    int length = 0;
    std::unique_ptr<char[]> text(pdu->Serialize(length));
    if (!text) return CLIENT_ERR_CHANNEL_REQUEST_FAILED;

    QXTools::CReferableObj<CAutoBuffer> localReply;
    int localLength = 0;
    char localBuffer[kLocalReceiveSize + 4];
    std::unique_ptr<char[]> allocated;
    if (!param->pReplyLength) param->pReplyLength = &localLength;
    if (ordinary) {
        if (!param->pOutput) param->pOutput = &localReply;
    } else {
        if (keep || capacity > kLocalReceiveSize) {
            allocated.reset(new (std::nothrow) char[static_cast<size_t>(capacity > 0 ? capacity : 0) + 4]());
            if (!allocated) return CLIENT_ERR_NO_MEMORY;
            param->pReplyBuffer = allocated.get();
        } else {
            memset(localBuffer, 0, sizeof localBuffer);
            param->pReplyBuffer = localBuffer;
        }
        param->nReplyBufferSize = keep || capacity > kLocalReceiveSize ? capacity : kLocalReceiveSize;
    }
    COSEvent event;
    CreateEventEx(event, 1, 0);
    if (!keep) param->pWait = &event;
    // The channel keeps the reply's error code itself: the caller's word is
    // written here, on this thread, once the wait is over. A kept channel
    // never writes through a pointer of the caller's behind its back.
    const uint8_t ownError = param->bOwnError;
    param->bOwnError = 1;
    auto forget = [&] {
        // Nothing of this call's own stays in the caller's record.
        if (param->pWait == &event) param->pWait = nullptr;
        if (param->pReplyLength == &localLength) param->pReplyLength = nullptr;
        if (param->pOutput == &localReply) param->pOutput = nullptr;
        if (param->pReplyBuffer == localBuffer) param->pReplyBuffer = nullptr;
        param->bOwnError = ownError;
        CloseEventEx(event);
    };
    if (waitTime != 0 && !param->pWait) {
        forget();
        return CLIENT_ERR_INVALID_PARAM;
    }
    auto* const communicate =
        param->pUser && (!param->fnCallback || param->fnCallback == &CManager::CommunicateCB)
            ? static_cast<CCommunicateInfo*>(param->pUser)
            : nullptr;
    if (communicate) {
        communicate->m_bAnswered.store(false);
        communicate->m_nAnswerError.store(0);
    }
    if (!param->fnCallback) param->fnCallback = &CManager::CommunicateCB;
    param->pJson = text.get();
    param->nJsonLength = length;
    param->nLastChunk = -1;
    int openError = 0;
    afk_channel_s* channel = device->open_channel(device, param->nKind, param, &openError);
    if (!channel) {
        if (param->pReplyBuffer == allocated.get()) param->pReplyBuffer = nullptr;
        forget();
        return openError;
    }
    bool answered = true;
    if (waitTime != 0 && param->pWait)
        answered = WaitForSingleObjectEx(*param->pWait, static_cast<unsigned int>(waitTime)) == 0;
    const bool unwaitedKeep = keep && waitTime == 0;
    const int result = answered && !unwaitedKeep ? KeptChannelError(channel) : 0;
    if (answered && !unwaitedKeep && param->pError) *param->pError = result;
    if (!keep) channel->close(channel);

    int code = 0;
    if (!answered) {
        code = static_cast<int>(CLIENT_ERR_TIMEOUT);
    } else if (unwaitedKeep) {
        // Unwaited, the request sent is the outcome: an answer, early or late,
        // goes to the kept channel, never to this call.
        code = 0;
    } else if (result != 0) {
        code = result < 0 ? result : static_cast<int>(CLIENT_ERR_CHANNEL_REQUEST_FAILED);
    } else if (communicate && communicate->m_bAnswered.load()) {
        code = communicate->m_nAnswerError.load();
    } else if (communicate && keep) {
        // Woken with no error kept from the channel's first reply, yet no
        // packet was read as the request's answer: it fails (the pushes
        // behind cannot change that), and the request object may hold one
        // of them, not the answer.
        code = static_cast<int>(CLIENT_ERR_CHANNEL_REQUEST_FAILED);
    } else if (param->pUser) {
        // The channel is closed: no packet parses into the request any more.
        code = pdu->GetLastErr();
    } else if (ordinary) {
        // The holder is always a buffer holder: the callers' and this call's.
        auto& reply = static_cast<QXTools::CReferableObj<CAutoBuffer>&>(*param->pOutput);
        code = reply && reply->GetBuf() ? pdu->Deserialize(reply->GetBuf(), *param->pReplyLength)
                                        : static_cast<int>(CLIENT_ERR_CHANNEL_REQUEST_FAILED);
    } else {
        code = pdu->Deserialize(param->pReplyBuffer, *param->pReplyLength);
    }
    if (keep) {
        if (code == 0) {
            *keep = channel;
            allocated.release(); // the receive buffer stays with the caller
        } else {
            channel->close(channel);
            param->pReplyBuffer = nullptr;
        }
    } else if (param->pReplyBuffer == allocated.get()) {
        param->pReplyBuffer = nullptr;
    }
    param->pJson = nullptr;
    forget();
    return code;
}
