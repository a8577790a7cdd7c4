// The serial device calls of the control module: the attachment whose
// channel stays open for the device's pushes, the exchange answered later
// through the manager's response worker, and the device count.
#include "CommDeviceCalls.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "CallChecks.h"
#include "Platform/SdkLog.h"
#include "manager/CommDeviceCalls.h"
#include "manager/CommunicateInfo.h"
#include "manager/Manager.h"
#include "manager/ResponseItem.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"
#include "status/CommDeviceRequests.h"

namespace {

const unsigned int kExchangeKind = 50;
const unsigned int kAttachKind = 56;
const int kReplyBytes = 32768;
const int kSidInfo = 55;
const int kResponseCallbackInfo = 22;
const int kWithCommunicateInfo = 4;
// How long an answer waits for the sender to finish handing the record on.
const unsigned int kHandOverMs = 5000;


int sequenceOf(const tagReqPublicParam& param)
{
    return static_cast<int>(static_cast<unsigned int>(param.nRequestId) >> 8);
}

// 0 when the login is live, the input sized and `method` listed.
int methodCallRefusal(CManager& manager, long login, const void* in, const char* method, int waitMs)
{
    if (!login || manager.IsDeviceValid(LoginDevice(login), 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in || recordsize::sizeOf(in) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!MatrixFunMdl().IsMethodSupported(login, method, waitMs)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return 0;
}

using statuscall::WaitFor;

unsigned int serialObject(CManager& manager, long login, int channel, int waitMs)
{
    const unsigned int object =
        manager.ModuleHooks().GetInstance(manager, login, "devComm.factory.instance", channel, waitMs);
    if (object == 0) SDK_LOG(0, static_cast<int>(0x90003001), "[OperateCommDevice] Get Instance Failed");
    return object;
}

int attach(CManager& manager, long login, const void* in, int waitMs, CCommunicateInfo** attached)
{
    if (!attached) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (const int refused = methodCallRefusal(manager, login, in, "devComm.attach", waitMs)) return refused;
    const int wait = WaitFor(manager, login, waitMs);
    tagNET_IN_ATTACH_DEVCOMM local{};
    local.dwSize = sizeof local;
    if (!InterfaceParamConvert(static_cast<const tagNET_IN_ATTACH_DEVCOMM*>(in), &local))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const unsigned int object = serialObject(manager, login, local.nChannel, wait);
    if (object == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    std::unique_ptr<CCommunicateInfo> info(new (std::nothrow) CCommunicateInfo(LoginDevice(login), nullptr));
    auto* request = info ? new (std::nothrow) CReqDevCommAttach : nullptr;
    if (!request) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    info->m_pRequest = request;
    const tagReqPublicParam pub = GetReqPublicParam(login, object, kAttachKind);
    info->m_nObjectId = object;
    info->m_nSessionId = static_cast<unsigned int>(pub.nSessionId);
    request->SetRequestInfo(pub, local, login, reinterpret_cast<long>(info.get()));
    // The channel writes through these fields as long as it stays open; its
    // close sends the detach and the object's destroy.
    afk_json_channel_param param{};
    param.nKind = static_cast<int>(kAttachKind);
    param.nSequence = sequenceOf(pub);
    param.pUser = info.get();
    param.pError = &info->m_nResult;
    param.pWait = &info->m_event;
    param.pReplyLength = &info->m_nReceivedLength;
    param.pJsonOperateID = &info->m_nObjectId;
    const int result = manager.JsonCommunicate(LoginDevice(login), request, &param, wait, kReplyBytes, &info->m_pChannel);
    if (result != 0) return result;
    info->m_pReceiveBuffer = param.pReplyBuffer;
    uint32_t sid = request->GetSID();
    info->m_pChannel->set_info(info->m_pChannel, kSidInfo, &sid);
    *attached = info.release();
    return 0;
}

struct ResponseCallback {
    fOperateCallBack callback;
    long user;
};
static_assert(sizeof(ResponseCallback) == 16, "the device's response callback pair");

// What the channel hands over when it gives up waiting: its status word
// first, the response callback pair at byte 40.
const unsigned int kGiveUpRecordBytes = 104;
const unsigned int kGiveUpPairAt = 40;

void freeExchange(CCommunicateInfo* info)
{
    delete[] info->m_pReceiveBuffer;
    delete info;
}

// The object is destroyed here, while the record lives: the channel's own
// destroy would read the record after the response worker freed it.
void destroyObject(CManager& manager, const CCommunicateInfo& info)
{
    const long login = reinterpret_cast<long>(info.m_pDevice);
    IREQ destroy("devComm.destroy");
    destroy.SetRequestInfo(GetReqPublicParam(login, info.m_nObjectId, kJsonRpcChannelKind));
    manager.JsonRpcCall(info.m_pDevice, &destroy, -1, nullptr, 0, nullptr, 0);
}

int exchangeAnswered(afk_channel_s* channel, const char* data, unsigned int length, afk_json_channel_param* param,
                     void* user)
{
    auto* info = static_cast<CCommunicateInfo*>(user);
    if (!channel || !data || !info) return -1;
    WaitForSingleObjectEx(info->m_event, kHandOverMs);
    auto* manager = static_cast<CManager*>(info->m_pOther);
    const bool gaveUp = param == reinterpret_cast<afk_json_channel_param*>(-1);
    std::unique_ptr<__NET_CALLBACK_DATA> result(new (std::nothrow) __NET_CALLBACK_DATA());
    std::unique_ptr<afk_response_item> item(new (std::nothrow) afk_response_item());
    ResponseCallback pair{};
    bool queued = manager && result && item;
    if (queued && gaveUp) {
        queued = length >= kGiveUpRecordBytes;
        if (queued) {
            memcpy(&result->nResultCode, data, sizeof result->nResultCode);
            memcpy(&pair, data + kGiveUpPairAt, sizeof pair);
        }
    } else if (queued) {
        CReqDevCommGetExternalData reply;
        queued = reply.Deserialize(data, static_cast<int>(length)) >= 0;
        result->pBuf = reinterpret_cast<char*>(reply.GetData());
        result->nRetLen = reply.GetDataLength();
        info->m_pDevice->get_info(info->m_pDevice, kResponseCallbackInfo, &pair);
    }
    if (manager) destroyObject(*manager, *info);
    if (!queued) {
        if (result) delete[] result->pBuf;
        freeExchange(info);
        return 0;
    }
    result->lOperateHandle = reinterpret_cast<long>(channel);
    result->userdata = info;
    item->nKind = kWithCommunicateInfo;
    item->cbOperate = pair.callback;
    item->lUser = pair.user;
    item->pCallbackData = result.release();
    manager->PushResponse(item.release());
    return 0;
}

int exchange(CManager& manager, long login, const void* in, int waitMs, long* channel)
{
    if (!channel) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (const int refused = methodCallRefusal(manager, login, in, "devComm.getExternalData", waitMs)) return refused;
    const int wait = WaitFor(manager, login, waitMs);
    tagNET_IN_EXCHANGEDATA local{};
    local.dwSize = sizeof local;
    if (!InterfaceParamConvert(static_cast<const tagNET_IN_EXCHANGEDATA*>(in), &local))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The device must give up before this side does.
    if (local.nTimeout >= wait) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::unique_ptr<CCommunicateInfo> info(new (std::nothrow) CCommunicateInfo(LoginDevice(login), nullptr));
    if (!info) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const unsigned int object = serialObject(manager, login, local.nChannel, wait);
    if (object == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    CReqDevCommGetExternalData request;
    const tagReqPublicParam pub = GetReqPublicParam(login, object, kExchangeKind);
    request.SetRequestInfo(pub, local);
    info->m_nObjectId = object;
    info->m_nSessionId = static_cast<unsigned int>(pub.nSessionId);
    info->m_pOther = &manager;
    afk_json_channel_param param{};
    param.nKind = static_cast<int>(kExchangeKind);
    param.nSequence = sequenceOf(pub);
    param.fnCallback = exchangeAnswered;
    param.pUser = info.get();
    param.pError = &info->m_nResult;
    param.pReplyLength = &info->m_nReceivedLength;
    afk_channel_s* kept = nullptr;
    const int result = manager.JsonCommunicate(LoginDevice(login), &request, &param, 0, kReplyBytes, &kept);
    if (result != 0) return result;
    // From here the answer owns the record: it waits for this hand-over.
    CCommunicateInfo* handed = info.release();
    handed->m_pReceiveBuffer = param.pReplyBuffer;
    handed->m_pChannel = kept;
    SetEventEx(handed->m_event);
    *channel = reinterpret_cast<long>(kept);
    return 0;
}

int count(CManager&, long login, char* buffer, int length, int* returned, int waitMs)
{
    if (!login || !buffer || !returned || length < static_cast<int>(sizeof(tagNET_GET_COMM_COUNT)) ||
        *reinterpret_cast<const uint32_t*>(buffer) == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqDevCommGetCollect request;
    if (!MatrixFunMdl().IsMethodSupported(login, request.GetMethod().c_str(), waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const tagReqPublicParam pub = GetReqPublicParam(login, 0xFFFFFFFFu, kJsonRpcChannelKind);
    request.SetRequestInfo(pub);
    const int result =
        MatrixFunMdl().BlockCommunicate(LoginDevice(login), &request, sequenceOf(pub), waitMs, 0, nullptr, 0, 1);
    if (result < 0) return result;
    auto* caller = reinterpret_cast<tagNET_GET_COMM_COUNT*>(buffer);
    InterfaceParamConvert(&request.GetCount(), caller);
    *returned = static_cast<int>(sizeof(tagNET_GET_COMM_COUNT));
    return result;
}

} // namespace

void RegisterCommDeviceCalls()
{
    CommDeviceCalls calls;
    calls.Attach = attach;
    calls.Exchange = exchange;
    calls.Count = count;
    SetCommDeviceCalls(calls);
}
