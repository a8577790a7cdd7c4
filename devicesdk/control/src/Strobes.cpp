// A traffic camera's barrier: each control runs on a "trafficSnap" object
// made for the channel and destroyed after the call; the asynchronous open
// leaves its request on a channel of its own and reports on the manager's
// response thread.
#include <atomic>
#include <cstring>
#include <memory>
#include <new>

#include "ControlErrors.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/AutoBuffer.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "control/DevControl.h"
#include "control/StrobeTypes.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "manager/ResponseItem.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

namespace {

const int kReplyBuffer = 1024;
const int kNoAnswerInTime = 2;
const int kRefused = 3;
const int kEmptyAnswer = 4;

afk_device_s* deviceOf(long login) { return reinterpret_cast<afk_device_s*>(login); }

class CReqTrafficSnapInstance : public IREQ {
public:
    explicit CReqTrafficSnapInstance(int channel) : IREQ("trafficSnap.factory.instance"), m_nChannel(channel) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        root["params"]["channel"] = m_nChannel;
        return true;
    }
    bool OnDeserialize(const DuzADE::Json::Value&) override { return m_nObject != 0; }

private:
    int m_nChannel;
};

// A barrier call: its "params"."info" (null for closing).
class CReqStrobeCall : public IREQ {
public:
    CReqStrobeCall(const char* method, DuzADE::Json::Value info) : IREQ(method), m_info(std::move(info)) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        root["params"]["info"] = m_info;
        return true;
    }

private:
    DuzADE::Json::Value m_info;
};

DuzADE::Json::Value plateInfo(const char (&plate)[64])
{
    DuzADE::Json::Value info;
    info["plateNumber"] = std::string(plate, strnlen(plate, sizeof plate));
    return info;
}

void destroyWithoutWaiting(CManager& manager, long login, unsigned int object)
{
    IREQ destroy("trafficSnap.destroy");
    destroy.SetRequestInfo(GetReqPublicParam(login, object, kJsonRpcChannelKind));
    manager.JsonRpcCall(deviceOf(login), &destroy, -1, nullptr, 0, nullptr, 0);
}

// 0 with the object id, or the instance's error as it is.
int makeInstance(CManager& manager, long login, int channel, int waitMs, unsigned int& object)
{
    CReqTrafficSnapInstance instance(channel);
    instance.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind));
    const int made = manager.JsonRpcCall(deviceOf(login), &instance, waitMs, nullptr, 0, nullptr, 0);
    if (made < 0) return made;
    object = instance.GetRequestInfo().nObjectId;
    return object ? 0 : ctlerr::kNoObject;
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
// destroy whatever the call's result.
template <class Record>
static int strobeControl(CManager& manager, long login, const void* param, const char* method, int badSize,
                         int waitMs, DuzADE::Json::Value (*info)(const Record&))
{
    if (!login || manager.IsDeviceValid(deviceOf(login), 0) < 0) return ctlerr::kInvalidHandle;
    if (!param) return ctlerr::kBadParam;
    const auto* given = static_cast<const Record*>(param);
    if (given->dwSize == 0) return badSize;
    if (!manager.IsMethodSupported(login, method, waitMs, nullptr)) return ctlerr::kNotOffered;
    Record in{};
    in.dwSize = sizeof in;
    _ParamConvert(*given, in);
    unsigned int object = 0;
    const int made = makeInstance(manager, login, in.nChannelID, waitMs, object);
    if (made != 0) return made;
    CReqStrobeCall call(method, info(in));
    call.SetRequestInfo(GetReqPublicParam(login, object, kJsonRpcChannelKind));
    const int result = manager.JsonRpcCall(deviceOf(login), &call, waitMs, nullptr, 0, nullptr, 0);
    destroyWithoutWaiting(manager, login, object);
    return result < 0 ? result : 0;
}

int CDevControl::ForceBreaking(long lLoginID, const void* param, int nWaitTime)
{
    return strobeControl<tagNET_CTRL_FORCE_BREAKING>(
        *m_pManager, lLoginID, param, "trafficSnap.forceBreaking", ctlerr::kBadParam, nWaitTime,
        [](const tagNET_CTRL_FORCE_BREAKING& in) {
            DuzADE::Json::Value info;
            info["breakingType"] = in.emBreakingType;
            info["laneMask"] = in.nLaneMask;
            return info;
        });
}

int CDevControl::ForbidOpenStrobe(long lLoginID, const void* param, int nWaitTime)
{
    return strobeControl<tagNET_CTRL_FORBID_OPEN_STROBE>(
        *m_pManager, lLoginID, param, "trafficSnap.forbidOpenStrobe", ctlerr::kBadParam, nWaitTime,
        [](const tagNET_CTRL_FORBID_OPEN_STROBE& in) {
            DuzADE::Json::Value info;
            info["time"] = in.nTime;
            return info;
        });
}

int CDevControl::OpenStrobe(long lLoginID, const void* param, int nWaitTime)
{
    return strobeControl<tagNET_CTRL_OPEN_STROBE>(
        *m_pManager, lLoginID, param, "trafficSnap.openStrobe", ctlerr::kBadParam, nWaitTime,
        [](const tagNET_CTRL_OPEN_STROBE& in) { return plateInfo(in.szPlateNumber); });
}

int CDevControl::CloseStrobe(long lLoginID, const void* param, int nWaitTime)
{
    return strobeControl<tagNET_CTRL_CLOSE_STROBE>(*m_pManager, lLoginID, param, "trafficSnap.closeStrobe",
                                                   ctlerr::kBadStructSize, nWaitTime,
                                                   [](const tagNET_CTRL_CLOSE_STROBE&) { return DuzADE::Json::Value(); });
}

int CDevControl::StartControlDevice(long lLoginID, int type, void* param)
{
    int result = 0;
    if (type != 263) {
        SDK_LOG(LOG_LEVEL_ERROR, ctlerr::kBadParam, "invalid param. type: %d", type);
        result = ctlerr::kBadParam;
    } else {
        const auto* given = static_cast<const tagNET_CTRL_OPEN_STROBE_ASYN*>(param);
        tagNET_CTRL_OPEN_STROBE_ASYN in{};
        in.dwSize = sizeof in;
        if (!given || given->dwSize == 0) result = ctlerr::kBadParam;
        else _ParamConvert(*given, in);
        if (result == 0) result = startOpenStrobe(lLoginID, in);
    }
    if (result < 0) m_pManager->SetLastError(static_cast<unsigned int>(result));
    return result;
}

int CDevControl::startOpenStrobe(long lLoginID, const tagNET_CTRL_OPEN_STROBE_ASYN& in)
{
    if (!in.cbOpenStrobe || in.nValue == 0) return ctlerr::kBadParam;
    const int waitMs = defaultWait(lLoginID, 0);
    if (!m_pManager->IsMethodSupported(lLoginID, "trafficSnap.openStrobe", waitMs, nullptr)) return -1;
    unsigned int object = 0;
    const int made = makeInstance(*m_pManager, lLoginID, in.nChannelID, waitMs, object);
    if (made != 0) return made;
    auto* record = new (std::nothrow) StrobeOpenRecord;
    if (!record) {
        destroyWithoutWaiting(*m_pManager, lLoginID, object);
        return ctlerr::kNoMemory;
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
    CReqStrobeCall open("trafficSnap.openStrobe", plateInfo(record->info.szPlateNumber));
    const tagReqPublicParam header = GetReqPublicParam(lLoginID, object, kJsonRpcChannelKind);
    open.SetRequestInfo(header);
    int length = 0;
    std::unique_ptr<char[]> text(open.Serialize(length));
    int opened = ctlerr::kNoMemory;
    afk_channel_s* channel = nullptr;
    if (text) {
        afk_json_channel_param request{};
        request.fnCallback = &CDevControl::OpenStrobeAsynFunc;
        request.pUser = record;
        request.nSequence = static_cast<int>((static_cast<unsigned int>(header.nRequestId) >> 8) & 0xFFFFFF);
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
        return opened != 0 ? opened : ctlerr::kNoMemory;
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
        IREQ reply("trafficSnap.openStrobe");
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
