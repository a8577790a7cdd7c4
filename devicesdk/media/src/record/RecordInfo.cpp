// The record module's further JSON-RPC services: the subscription to the
// device's notices about created and deleted record files (delivered on the
// SDK's record-update thread), the record bitmap of channels over a period,
// and playing an audio file on the device; with the module's own blocking
// exchange.
#include <algorithm>
#include <cstring>
#include <memory>

#include "CoveredCopy.h"
#include "Platform/AutoBuffer.h"
#include "Platform/SdkLog.h"
#include "RecordInfoRequests.h"
#include "RecordInternal.h"
#include "manager/CommunicateInfo.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

using namespace recordmdl;

namespace {

const int kJsonKind = 43;
const int kAttachReplyBytes = 1024;
const int kSpeakReplyBytes = 10240;

int sequenceOf(const tagReqPublicParam& param)
{
    return static_cast<int>(static_cast<unsigned int>(param.nRequestId) >> 8);
}

} // namespace

int CSearchRecordAndPlayBack::BlockCommunicateCallback(afk_channel_s* channel, const char* data, unsigned int,
                                                       afk_json_channel_param* param, void*)
{
    if (!channel || !data || !param || !param->pWait) return -1;
    SetEventEx(*param->pWait);
    return 0;
}

int CSearchRecordAndPlayBack::BlockCommunicate(afk_device_s* device, IPDU* request, int nSequence, int nWaitTime,
                                               int, uint8_t* binary, uint32_t binaryLength)
{
    if (!device || !request || nSequence == 0) return -1;
    int length = 0;
    std::unique_ptr<char[]> text(request->Serialize(length));
    if (!text) return -1;
    int waitMs = nWaitTime;
    if (waitMs < 1) {
        NET_PARAM net{};
        m_pManager->GetNetParameter(device, &net);
        waitMs = net.nGetDevInfoTime;
    }
    COSEvent event;
    if (CreateEventEx(event, 1, 0) < 0) return -1;
    int result = 0, replyLength = 0;
    QXTools::CReferableObj<CAutoBuffer> reply;
    afk_json_channel_param param{};
    param.fnCallback = &BlockCommunicateCallback;
    param.nSequence = nSequence;
    param.pJson = text.get();
    param.nJsonLength = length;
    param.pBinary = binary;
    param.nBinaryLength = static_cast<int>(binaryLength);
    param.nKind = kJsonKind;
    param.nLastChunk = -1;
    param.pReplyLength = &replyLength;
    param.pWait = &event;
    param.pError = &result;
    param.pOutput = &reply;
    int openError = 0;
    afk_channel_s* channel = device->open_channel(device, kJsonKind, &param, &openError);
    int answer = -1;
    if (!channel) {
        answer = openError;
    } else {
        const bool answered = WaitForSingleObjectEx(event, static_cast<unsigned int>(waitMs)) == 0;
        channel->close(channel);
        ResetEventEx(event);
        if (!answered) answer = code(CLIENT_ERR_TIMEOUT);
        else if (result < 0)
            answer = result;
        else if (result == 0 && reply && reply->GetBuf())
            answer = request->Deserialize(reply->GetBuf(), replyLength);
    }
    CloseEventEx(event);
    return answer;
}

long CSearchRecordAndPlayBack::AttachRecordInfo(long lLoginID, const tagNET_IN_ATTACH_RECORD_INFO* pInParam,
                                                tagNET_OUT_ATTACH_RECORD_INFO*, int nWaitTime)
{
    auto fail = [this](unsigned int error) {
        m_pManager->SetLastError(error);
        return 0L;
    };
    tagNET_IN_ATTACH_RECORD_INFO in{};
    in.dwSize = sizeof in;
    copyCovered(pInParam, &in);
    if (!lLoginID || !pInParam || pInParam->dwSize == 0 || !in.cbRecordInfo || in.nDelay <= 0 ||
        in.nDelay >= in.nInterval)
        return fail(CLIENT_ERR_INVALID_PARAM);
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    const tagReqPublicParam pub = GetReqPublicParam(lLoginID, 0, kJsonKind);
    auto* info = new (std::nothrow) CCommunicateInfo(device, nullptr);
    auto* request = new (std::nothrow) CReqStorageAttachRecordInfo;
    if (!info || !request) {
        delete info;
        delete request;
        return fail(CLIENT_ERR_NO_MEMORY);
    }
    info->m_pRequest = request;
    info->m_nSessionId = static_cast<unsigned int>(pub.nSessionId);
    request->SetRequestInfo(pub);
    request->SetAttach(in, lLoginID, reinterpret_cast<long>(info));
    request->SetNotifyParam(NotifyParam{&m_lstNotify, &m_csNotify, &m_pManager->RecordUpdateEvent()});

    // The channel stays open for the notices and writes through these
    // fields of the subscription record as long as it lives.
    afk_json_channel_param param{};
    param.nKind = kJsonKind;
    param.nSequence = sequenceOf(pub);
    param.pUser = info;
    param.pError = &info->m_nResult;
    param.pWait = &info->m_event;
    param.pReplyLength = &info->m_nReceivedLength;
    param.pOutput = &info->m_reply;
    // A wait of 0 or less is the device's default: an attach is never sent blind.
    int waitMs = nWaitTime;
    if (waitMs < 1) {
        NET_PARAM net{};
        m_pManager->GetNetParameter(device, &net);
        waitMs = net.nGetDevInfoTime;
    }
    const int result = m_pManager->JsonCommunicate(device, request, &param, waitMs, kAttachReplyBytes,
                                                   &info->m_pChannel);
    if (result != 0) {
        delete info;
        return fail(static_cast<unsigned int>(result));
    }
    Locked lock(m_csSubscribe);
    m_lstSubscribe.push_back(info);
    return reinterpret_cast<long>(info);
}

void CSearchRecordAndPlayBack::detachSubscription(CCommunicateInfo* info)
{
    CReqStorageDetachRecordInfo detach;
    const long login = reinterpret_cast<long>(info->m_pDevice);
    tagReqPublicParam pub = GetReqPublicParam(login, 0, kJsonKind);
    pub.nSessionId = static_cast<int>(info->m_nSessionId);
    detach.SetRequestInfo(pub);
    afk_json_channel_param param{};
    param.nKind = kJsonKind;
    param.nSequence = sequenceOf(pub);
    m_pManager->JsonCommunicate(info->m_pDevice, &detach, &param, 0, kAttachReplyBytes, nullptr);
    if (info->m_pChannel) info->m_pChannel->close(info->m_pChannel);
    info->m_pChannel = nullptr;
    dropNotices([info](const RecordInfoNotice& n) { return n.attach == reinterpret_cast<long>(info); });
    delete info;
}

void CSearchRecordAndPlayBack::dropNotices(const std::function<bool(const RecordInfoNotice&)>& pick)
{
    {
        Locked lock(m_csNotify);
        for (auto it = m_lstNotify.begin(); it != m_lstNotify.end();) {
            if (!pick(**it)) {
                ++it;
                continue;
            }
            delete *it;
            it = m_lstNotify.erase(it);
        }
    }
    // A notice already taken is being delivered: once that ends, none of
    // the dropped subscriptions is called again.
    Locked delivering(m_csDeliver);
}

int CSearchRecordAndPlayBack::DetachRecordInfo(long lAttachHandle)
{
    CCommunicateInfo* info = nullptr;
    {
        Locked lock(m_csSubscribe);
        auto it = std::find(m_lstSubscribe.begin(), m_lstSubscribe.end(),
                            reinterpret_cast<CCommunicateInfo*>(lAttachHandle));
        if (!lAttachHandle || it == m_lstSubscribe.end()) return code(CLIENT_ERR_INVALID_HANDLE);
        info = *it;
        m_lstSubscribe.erase(it);
    }
    detachSubscription(info);
    return 0;
}

// The callbacks run without the queue's lock: a callback that detaches
// closes a channel whose receive thread may be waiting to queue a notice.
void CSearchRecordAndPlayBack::UpdateRecordInfo()
{
    Locked delivering(m_csDeliver);
    for (;;) {
        std::unique_ptr<RecordInfoNotice> notice;
        {
            Locked lock(m_csNotify);
            if (m_lstNotify.empty()) return;
            notice.reset(m_lstNotify.front());
            m_lstNotify.pop_front();
        }
        if (notice->callback && notice->count > 0)
            notice->callback(notice->login, notice->attach, notice->entries.get(),
                             notice->count * static_cast<int>(notice->entries[0].dwSize), notice->user);
    }
}

size_t CSearchRecordAndPlayBack::SubscriptionCount()
{
    Locked lock(m_csSubscribe);
    return m_lstSubscribe.size();
}

size_t CSearchRecordAndPlayBack::PendingNoticeCount()
{
    Locked lock(m_csNotify);
    return m_lstNotify.size();
}

int CSearchRecordAndPlayBack::GetBitmap(long lLoginID, const tagQX_IN_BITMAP* pInParam, tagQX_OUT_BITMAP* pOutParam,
                                        int nWaitTime)
{
    if (!lLoginID) return code(CLIENT_ERR_INVALID_HANDLE);
    using Out = tagQX_OUT_BITMAP;
    if (!pInParam || !pOutParam) return code(CLIENT_ERR_INVALID_PARAM);
    // The output's array, capacity and count are read and written: its size
    // must hold them before any is touched.
    if (pInParam->dwSize < 4 ||
        !SizeCovers(pOutParam, &Out::pstuBitmapInfos, &Out::nMaxBitmapNum, &Out::nRetBitmapNum))
        return code(CLIENT_ERR_BAD_SIZE);
    if (!pOutParam->pstuBitmapInfos) return code(CLIENT_ERR_INVALID_PARAM);
    // The caller's entries are stepped by the first one's size.
    const uint32_t stride = pOutParam->pstuBitmapInfos->dwSize;
    if (stride < 4) return code(CLIENT_ERR_BAD_SIZE);
    tagQX_IN_BITMAP in{};
    in.dwSize = sizeof in;
    copyCovered(pInParam, &in);
    tagQX_OUT_BITMAP out{};
    out.dwSize = sizeof out;
    copyCovered(pOutParam, &out);
    const tagReqPublicParam pub = GetReqPublicParam(lLoginID, 0, kJsonKind);
    CReqGetBitmap request;
    request.SetRequestInfo(pub, in);
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    const int result = BlockCommunicate(device, &request, sequenceOf(pub), nWaitTime, 0, nullptr, 0);
    if (result != 0) return result;
    const auto& bitmaps = request.Bitmaps();
    const size_t count = std::min(bitmaps.size(), static_cast<size_t>(std::max(0, out.nMaxBitmapNum)));
    auto* entries = reinterpret_cast<unsigned char*>(out.pstuBitmapInfos);
    for (size_t i = 0; i < count; ++i) {
        auto* entry = reinterpret_cast<tagQX_BITMAP_INFO*>(entries + i * stride);
        memcpy(static_cast<void*>(entry), &bitmaps[i], std::min<size_t>(stride, sizeof bitmaps[i]));
        entry->dwSize = stride;
    }
    out.nRetBitmapNum = static_cast<int>(count);
    copyCovered(&out, pOutParam);
    return 0;
}

int CSearchRecordAndPlayBack::PlayAudioFile(long lLoginID, const tagNET_IN_PLAY_AUDIO_FILE* pInParam,
                                            tagNET_OUT_PLAY_FILE_STREAM*, int nWaitTime)
{
    if (!lLoginID) return code(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam) return code(CLIENT_ERR_INVALID_PARAM);
    CReqSpeakSelectPlay request;
    CMatrixFunMdl& matrix = MatrixFunMdl();
    if (!matrix.IsMethodSupported(lLoginID, request.GetMethod().c_str(), nWaitTime))
        return code(CLIENT_ERR_NOT_OFFERED);
    tagNET_IN_PLAY_AUDIO_FILE in{};
    in.dwSize = sizeof in;
    copyCovered(pInParam, &in);
    if (!in.pszFilePath || !in.pszFilePath[0] || in.dwOutput == 0) return code(CLIENT_ERR_INVALID_PARAM);
    unsigned int speaker = 0;
    const int made = matrix.SpeakInstance(lLoginID, speaker, nWaitTime);
    if (made < 0) return made;
    const tagReqPublicParam pub = GetReqPublicParam(lLoginID, speaker, kJsonKind);
    request.SetRequestInfo(pub);
    request.SetInput(in);
    const int result = matrix.BlockCommunicate(reinterpret_cast<afk_device_s*>(lLoginID), &request, sequenceOf(pub),
                                               nWaitTime, kSpeakReplyBytes, nullptr, 0, 1);
    if (result < 0) matrix.SpeakDestroy(lLoginID, speaker, nWaitTime);
    return result;
}
