// A traffic camera's barrier: each control runs on a "trafficSnap" object
// made for the channel and destroyed after the call; the asynchronous open
// leaves its request on a channel of its own and reports on the manager's
// response thread.
#include <atomic>
#include <cstring>
#include <memory>
#include <new>

#include "ControlShared.h"
#include "Platform/AutoBuffer.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "control/DevControl.h"
#include "devicesdk/TrafficSdk.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "manager/ResponseItem.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/ReqTrafficLights.h"

namespace {

const int kReplyBuffer = 1024;
const int kNoAnswerInTime = 2;
const int kRefused = 3;
const int kEmptyAnswer = 4;

using ctlshared::deviceOf;

unsigned int sequenceOf(const tagReqPublicParam& header)
{
    return (static_cast<unsigned int>(header.nRequestId) >> 8) & 0xFFFFFF;
}

// One exchange on an ordinary channel of its own; a wait of 0 only sends.
int exchange(CManager& manager, long login, IPDU& request, const tagReqPublicParam& header, int waitMs)
{
    afk_json_channel_param param{};
    param.nKind = static_cast<int>(kJsonRpcChannelKind);
    param.nSequence = static_cast<int>(sequenceOf(header));
    return manager.JsonCommunicate(deviceOf(login), &request, &param, waitMs, kReplyBuffer, nullptr);
}

void destroyWithoutWaiting(CManager& manager, long login, unsigned int object)
{
    const tagReqPublicParam header = GetReqPublicParam(login, object, kJsonRpcChannelKind);
    CReqTrafficSnapDestroy destroy(static_cast<unsigned int>(header.nSessionId),
                                   static_cast<unsigned int>(header.nRequestId), object);
    exchange(manager, login, destroy, header, 0);
}

// The instance waits on a channel of its own, where 0 would not wait at all.
int waitOrDeviceDefault(CManager& manager, long login, int waitMs)
{
    if (waitMs > 0) return waitMs;
    NET_PARAM net{};
    manager.GetNetParameter(deviceOf(login), &net);
    return net.nGetDevInfoTime;
}

// 0 with the object id, or the instance's error as it is.
int makeInstance(CManager& manager, long login, int channel, int waitMs, unsigned int& object)
{
    const tagReqPublicParam header = GetReqPublicParam(login, 0, kJsonRpcChannelKind);
    CReqTrafficSnapInstance instance;
    instance.SetRequestInfo(static_cast<unsigned int>(header.nSessionId), static_cast<unsigned int>(header.nRequestId),
                            static_cast<unsigned int>(channel));
    const int made = exchange(manager, login, instance, header, waitMs);
    if (made != 0) return made;
    object = instance.GetObjectId();
    return object ? 0 : static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
}

// The asynchronous open's record: made by the start, handed to the response
// thread by the reply, freed there after the caller's callback.
struct StrobeOpenRecord {
    CManager* manager = nullptr;
    long login = 0;
    unsigned int object = 0;
    afk_channel_s* channel = nullptr;
    tagNET_OPEN_STROBE_INFO info{};
    fOpenStrobeCallBack callback = nullptr;
    int64_t user = 0;
    int result = 0;
    int replyLength = 0;
    // The channel gathers the reply in a buffer it shares through here.
    QXTools::CReferableObj<CAutoBuffer> reply;
    // A channel may deliver again; only the first reply is handed on.
    std::atomic<bool> answered{false};
};

// On the response thread: the request's channel closes first (waiting out
// a delivery still running on it), so a caller that logs out as soon as it
// hears the outcome never has the device go under that close; the channel
// stays the outcome's name.
void deliverOpen(long, void*, int, long user)
{
    auto* record = reinterpret_cast<StrobeOpenRecord*>(user);
    const long handle = reinterpret_cast<long>(record->channel);
    if (record->channel) record->channel->close(record->channel);
    if (record->callback) record->callback(handle, record->result, record->info, record->user);
    delete record;
}

} // namespace

// The four synchronous controls: method check, copy, instance, call, and the
// destroy whatever the call's result. `prepare` fills the request from the
// working copy and its public values.
template <class Record, class Request, class Prepare>
static int strobeControl(CManager& manager, long login, const void* param, int badSize,
                         int waitMs, Request& request, Prepare prepare)
{
    if (!login || manager.IsDeviceValid(deviceOf(login), 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!param) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const auto* given = static_cast<const Record*>(param);
    if (given->dwSize == 0) return badSize;
    if (!manager.IsMethodSupported(login, request.GetMethod().c_str(), waitMs, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    Record in{};
    in.dwSize = sizeof in;
    Request::InterfaceParamConvert(given, &in);
    const int wait = waitOrDeviceDefault(manager, login, waitMs);
    unsigned int object = 0;
    const int made = makeInstance(manager, login, in.nChannelID, wait, object);
    if (made != 0) return made;
    prepare(in, GetReqPublicParam(login, object, kJsonRpcChannelKind));
    const int result = manager.JsonRpcCall(deviceOf(login), &request, wait, nullptr, 0, nullptr, 0);
    destroyWithoutWaiting(manager, login, object);
    return result < 0 ? result : 0;
}

int CDevControl::ForceBreaking(long lLoginID, const void* param, int nWaitTime)
{
    CReqForceBreaking request;
    return strobeControl<tagNET_CTRL_FORCE_BREAKING>(
        *m_pManager, lLoginID, param, static_cast<int>(CLIENT_ERR_INVALID_PARAM), nWaitTime, request,
        [&](const tagNET_CTRL_FORCE_BREAKING& in, const tagReqPublicParam& header) {
            request.SetRequestInfo(header, in.nLaneMask, in.dwBreakingEvent);
        });
}

int CDevControl::ForbidOpenStrobe(long lLoginID, const void* param, int nWaitTime)
{
    CReqForbidOpenStrobe request;
    return strobeControl<tagNET_CTRL_FORBID_OPEN_STROBE>(
        *m_pManager, lLoginID, param, static_cast<int>(CLIENT_ERR_INVALID_PARAM), nWaitTime, request,
        [&](const tagNET_CTRL_FORBID_OPEN_STROBE& in, const tagReqPublicParam& header) {
            request.SetRequestInfo(header, in.nTime);
        });
}

int CDevControl::OpenStrobe(long lLoginID, const void* param, int nWaitTime)
{
    CReqOpenStrobe request;
    return strobeControl<tagNET_CTRL_OPEN_STROBE>(
        *m_pManager, lLoginID, param, static_cast<int>(CLIENT_ERR_INVALID_PARAM), nWaitTime, request,
        [&](const tagNET_CTRL_OPEN_STROBE& in, const tagReqPublicParam& header) {
            request.SetRequestInfo(header, in.szPlateNumber);
        });
}

int CDevControl::CloseStrobe(long lLoginID, const void* param, int nWaitTime)
{
    CReqCloseStrobe request;
    return strobeControl<tagNET_CTRL_CLOSE_STROBE>(
        *m_pManager, lLoginID, param, static_cast<int>(CLIENT_ERR_BAD_SIZE), nWaitTime, request,
        [&](const tagNET_CTRL_CLOSE_STROBE&, const tagReqPublicParam& header) { request.SetRequestInfo(header); });
}

int CDevControl::StartControlDevice(long lLoginID, int type, void* param)
{
    int result = 0;
    if (type != 263) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "invalid param. type: %d", type);
        result = static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    } else {
        const auto* given = static_cast<const tagNET_CTRL_OPEN_STROBE_ASYN*>(param);
        tagNET_CTRL_OPEN_STROBE_ASYN in{};
        in.dwSize = sizeof in;
        if (!given || given->dwSize == 0) result = static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        else _ParamConvert(*given, in);
        if (result == 0) result = startOpenStrobe(lLoginID, in);
    }
    if (result < 0) m_pManager->SetLastError(static_cast<unsigned int>(result));
    return result;
}

int CDevControl::startOpenStrobe(long lLoginID, const tagNET_CTRL_OPEN_STROBE_ASYN& in)
{
    if (!in.cbOpenStrobe || in.nValue == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int waitMs = defaultWait(lLoginID, 0);
    if (!m_pManager->IsMethodSupported(lLoginID, "trafficSnap.openStrobe", waitMs, nullptr)) return -1;
    unsigned int object = 0;
    const int made = makeInstance(*m_pManager, lLoginID, in.nChannelID, waitMs, object);
    if (made != 0) return made;
    auto* record = new (std::nothrow) StrobeOpenRecord;
    if (!record) {
        destroyWithoutWaiting(*m_pManager, lLoginID, object);
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    record->manager = m_pManager;
    record->login = lLoginID;
    record->object = object;
    record->info.nValue = in.nValue;
    record->info.nChannelID = in.nChannelID;
    // A plate number without its terminator keeps 63 characters.
    memcpy(record->info.szPlateNumber, in.szPlateNumber, strnlen(in.szPlateNumber, sizeof in.szPlateNumber - 1));
    record->callback = in.cbOpenStrobe;
    record->user = in.dwUser;
    CReqOpenStrobe open;
    const tagReqPublicParam header = GetReqPublicParam(lLoginID, object, kJsonRpcChannelKind);
    open.SetRequestInfo(header, record->info.szPlateNumber);
    int length = 0;
    std::unique_ptr<char[]> text(open.Serialize(length));
    int opened = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    afk_channel_s* channel = nullptr;
    if (text) {
        afk_json_channel_param request{};
        request.fnCallback = &CDevControl::OpenStrobeAsynFunc;
        request.pUser = record;
        request.nSequence = static_cast<int>(sequenceOf(header));
        request.pJson = text.get();
        request.nJsonLength = length;
        request.nKind = static_cast<int>(kJsonRpcChannelKind);
        request.nReplyBufferSize = kReplyBuffer;
        request.pReplyLength = &record->replyLength;
        request.nLastChunk = -1;
        request.pError = &record->result;
        request.pOutput = &record->reply;
        request.nAsynTimeout = waitMs;
        opened = 0;
        // From here the record is the channel's: its reply may come before the open returns.
        channel = deviceOf(lLoginID)->open_channel(deviceOf(lLoginID), request.nKind, &request, &opened);
    }
    if (!channel) {
        destroyWithoutWaiting(*m_pManager, lLoginID, object);
        delete record;
        return opened != 0 ? opened : static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    return 0;
}

int CDevControl::OpenStrobeAsynFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                    afk_json_channel_param* param, void* user)
{
    int result = 0;
    if (param == reinterpret_cast<afk_json_channel_param*>(-1)) result = kNoAnswerInTime;
    else if (!channel || !param || !user) result = -1;
    else if (!data || length == 0) result = kEmptyAnswer;
    else {
        CReqOpenStrobe reply;
        result = reply.Deserialize(data, static_cast<int>(length)) == 0 ? 0 : kRefused;
    }
    auto* record = static_cast<StrobeOpenRecord*>(user);
    if (!record || !record->manager || record->answered.exchange(true)) return result;
    destroyWithoutWaiting(*record->manager, record->login, record->object);
    record->channel = channel;
    record->result = result;
    auto* item = new (std::nothrow) afk_response_item{};
    if (!item) return result;
    item->cbBuffer = &deliverOpen;
    item->lUser = reinterpret_cast<int64_t>(record);
    record->manager->PushResponse(item);
    return result;
}
