// Two device states sent as JSON-RPC texts through the typed configuration
// module: the network interfaces on a "netApp" instance, and one item of
// event data (a traffic device's work state).
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "devicesdk/DeviceStateSdk.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/JsonRead.h"
#include "rpc/ReqNetInterfaces.h"
#include "CheckedJson.h"

namespace {

const int kEventDataType = 59;
const unsigned int kEventDataSize = sizeof(QXDEV_EVENT_DATA);
const int kReplySize = 1024;
// Texts of the typed configuration module travel on channel kind 20.
const unsigned int kConfigChannelKind = 20;

using NetInterface = tagQXDEV_NETINTERFACE_INFO;

using cfgbytes::HostU32;

// Converts between the caller's record at `at` (stepped by `stride`) and a
// current one. The caller's record is seen through a size no larger than
// its step, so no record reaches into the next one or past the array.
void fromCaller(const char* at, uint32_t stride, NetInterface& working)
{
    NetInterface view{};
    const uint32_t size = std::min(HostU32(at), stride);
    memcpy(&view, at, std::min<size_t>(size, sizeof view));
    view.dwSize = size;
    CReqNetInterfaces::InterfaceParamConvert(&view, &working);
}

void toCaller(const NetInterface& working, char* at, uint32_t stride)
{
    NetInterface view{};
    const uint32_t own = HostU32(at);
    const uint32_t size = std::min(own, stride);
    const size_t bytes = std::min<size_t>(size, sizeof view);
    memcpy(&view, at, bytes);
    view.dwSize = size;
    CReqNetInterfaces::InterfaceParamConvert(&working, &view);
    view.dwSize = own;
    memcpy(at, &view, bytes);
}

} // namespace

int CDevConfig::QueryDevState_NetInterface(afk_device_s* device, tagQXDEV_NETINTERFACE_INFO* records, int* returned,
                                           int waitTime)
{
    if (!records || !device || !m_pManager) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    char* const base = reinterpret_cast<char*>(records);
    const uint32_t stride = records->dwSize;
    if (stride < sizeof(uint32_t)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::unique_ptr<NetInterface[]> working(new (std::nothrow) NetInterface[kMaxNetInterfaces]);
    if (!working) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    for (int i = 0; i < kMaxNetInterfaces; ++i) {
        memset(&working[i], 0, sizeof(NetInterface));
        working[i].dwSize = sizeof(NetInterface);
        fromCaller(base + static_cast<size_t>(i) * stride, stride, working[i]);
    }
    if (waitTime <= 0) {
        NET_PARAM net{};
        m_pManager->GetNetParameter(device, &net);
        waitTime = net.nWaittime;
    }

    const long login = reinterpret_cast<long>(device);
    int session = 0;
    device->get_info(device, 5, &session);
    const unsigned int sequence = static_cast<unsigned int>(m_pManager->GetPacketSequence());
    ManagerModuleHooks& hooks = m_pManager->ModuleHooks();
    const unsigned int object = hooks.GetInstance(*m_pManager, login, "netApp.factory.instance", -1, waitTime);
    CReqNetInterfaces request;
    request.SetRequestInfo({session, static_cast<int>(sequence * 256 + kConfigChannelKind), object}, working.get());
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    if (!text) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);

    char reply[kReplySize] = {};
    int replyLength = 0;
    const int result =
        hooks.SysConfigInfo_Json(*m_pManager, login, text.get(), sequence, reply, kReplySize, &replyLength, waitTime);
    if (result != 0) return result;
    const int read = request.Deserialize(reply, std::min(replyLength, kReplySize));
    if (read != 0) return read;
    for (int i = 0; i < kMaxNetInterfaces; ++i) toCaller(working[i], base + static_cast<size_t>(i) * stride, stride);
    if (returned) *returned = static_cast<int>(stride) * request.GetInterfaceCount();
    return 0;
}

int CDevConfig::GetEventData(afk_device_s* device, int eventType, char* inBuffer, unsigned int inSize,
                             unsigned int waitTime)
{
    if (!device || !inBuffer) {
        SDK_LOG(0, cfglog::kLogBadParam, "invalid parameter, device is %p, pInBuf is %p!", static_cast<void*>(device),
                static_cast<void*>(inBuffer));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (eventType != kEventDataType) {
        SDK_LOG(0, cfglog::kLogBadParam, "invalid event type: %d", eventType);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (inSize < kEventDataSize) {
        SDK_LOG(0, cfglog::kLogBadParam, "invalid buf len. dwInBufSize=%d, expValue=%d", static_cast<int>(inSize),
                static_cast<int>(kEventDataSize));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    DuzADE::Json::Value root;
    root["method"] = "eventManager.getEventData";
    root["params"]["code"] = "TrafficWorkState";
    root["params"]["index"] = static_cast<int>(HostU32(inBuffer + offsetof(QXDEV_EVENT_DATA, nIndex)));
    root["params"]["name"] = "";
    const std::string condition = DuzADE::Json::WriteFastText(root);
    std::unique_ptr<char[]> text(new (std::nothrow) char[condition.size() + 1]);
    if (!text) {
        SDK_LOG(0, cfglog::kLogNoMemory, "malloc pszCondition failed!");
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    memcpy(text.get(), condition.c_str(), condition.size() + 1);
    std::unique_ptr<char[]> reply(new (std::nothrow) char[kReplySize]());
    if (!reply) {
        SDK_LOG(0, cfglog::kLogNoMemory, "malloc pszOutBuf failed!");
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    const int result = m_pManager->ModuleHooks().TransmitInfoForWeb(
        *m_pManager, reinterpret_cast<long>(device), text.get(), static_cast<unsigned int>(condition.size() + 1),
        reply.get(), kReplySize, static_cast<int>(waitTime));
    if (result < 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(result));
        SDK_LOG(0, static_cast<int>(0x90000003), "call TransmitInfoForWeb failed, LastError is 0x%x!",
                static_cast<unsigned int>(result));
        return result;
    }
    reply[kReplySize - 1] = '\0';
    if (!ParseEventData(kEventDataType, inBuffer, 0, reply.get())) {
        SDK_LOG(0, static_cast<int>(0x90000003), "call ParseEventData failed!");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    return result;
}

bool CDevConfig::ParseEventData(int eventType, char* inBuffer, unsigned int, const char* replyText)
{
    if (!replyText || !inBuffer || eventType != kEventDataType) return false;
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(replyText, strlen(replyText), root) || !root.isObject()) return false;
    const DuzADE::Json::Value& result = root["result"];
    const DuzADE::Json::Value& params = root["params"];
    if (!result.isBool() || !CheckedJson::BoolOr(result) || params.isNull() || !params.isObject() || params["data"].isNull())
        return false;
    const int32_t state = CheckedJson::IntOr(params["data"]["State"]);
    memcpy(inBuffer + offsetof(QXDEV_EVENT_DATA, nState), &state, sizeof state);
    return true;
}

int CDevConfig::queryEventDataState(afk_device_s* device, char* buffer, int length, int* returned, int waitTime)
{
    const uint32_t size = length >= 4 ? HostU32(buffer) : 0;
    if (length < static_cast<int>(kEventDataSize) || size < kEventDataSize) {
        SDK_LOG(0, cfglog::kLogBadParam, "invalid buf len. nBufLen=%d, expValue=%d, nStructSize=%d", length,
                static_cast<int>(kEventDataSize), static_cast<int>(size));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int result = GetEventData(device, kEventDataType, buffer, static_cast<unsigned int>(length),
                                    static_cast<unsigned int>(waitTime));
    if (result >= 0) *returned = static_cast<int>(kEventDataSize);
    return result;
}

int CDevConfig::queryNetInterfaceState(afk_device_s* device, char* buffer, int length, int* returned, int waitTime)
{
    const uint32_t size = length >= 4 ? HostU32(buffer) : 0;
    // A record must at least hold its size field.
    if (size < sizeof(uint32_t) || static_cast<int64_t>(length) < static_cast<int64_t>(size) * kMaxNetInterfaces) {
        SDK_LOG(0, cfglog::kLogBadParam, "invalid buf len. nBufLen=%d, dwSize=%d", length, static_cast<int>(size));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    for (int i = 0; i < kMaxNetInterfaces; ++i) {
        const uint32_t entry = HostU32(buffer + static_cast<size_t>(i) * size);
        if (entry == 0) {
            SDK_LOG(0, cfglog::kLogBadParam, "invalid dwSize. dwSize=%d", static_cast<int>(entry));
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
    }
    return QueryDevState_NetInterface(device, reinterpret_cast<tagQXDEV_NETINTERFACE_INFO*>(buffer), returned,
                                      waitTime);
}
