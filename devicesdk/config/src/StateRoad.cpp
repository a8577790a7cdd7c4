// The device states asked over the legacy state road: the request of each
// type, the channel's reply callback, the wait, and the types whose call
// side does more than one request (alarm groups, the unit status block, the
// mobile network and the remote channel's link).
#include "StateRoad.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ByteFields.h"
#include "ChannelRecords.h"
#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "ReceiveData.h"
#include "StateReplies.h"
#include "Transaction.h"
#include "config/DevConfig.h"
#include "config/AlarmStateHooks.h"
#include "config/StorageStateHooks.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "devicesdk/RecordSearchSdk.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"

namespace {

const int kStateSearch = 12;
const int kAlarmGroupSize = 264;

struct TypeRequest {
    int type;
    cfgstate::LegacyRequest request;
};
// Argument -1 marks an argument the call supplies.
const TypeRequest kRequests[] = {
    {1, {16, 0, 0}},     {2, {17, 1, 4}},     {3, {18, 2, 0}},      {5, {0, 3, 0}},       {6, {0, 4, 0}},
    {7, {0, 5, 0}},      {12, {0, 6, -1}},    {23, {0, 7, -1}},     {34, {17, 1, 22}},    {38, {17, 1, 164}},
    {39, {17, 1, 30}},   {41, {17, 1, 32}},   {43, {17, 1, 34}},    {44, {17, 1, 33}},    {47, {0, 8, 0}},
    {50, {0, 9, 0}},     {54, {17, 13, 23}},  {55, {0, 10, 0}},     {56, {17, 1, 167}},   {58, {0, 11, -1}},
    {60, {17, 1, 174}},  {62, {17, 1, 1}},    {63, {17, 1, 3}},     {64, {17, 1, 2}},     {65, {17, 1, 37}},
    {67, {17, 1, 4}},    {92, {17, 1, 194}},  {0x1000, {17, 12, 1}}, {0x1001, {17, 12, 38}},
};

using cfgbytes::HostI32;

} // namespace

bool cfgstate::LegacyRequestOf(int type, LegacyRequest& request)
{
    const auto* found =
        std::find_if(std::begin(kRequests), std::end(kRequests), [type](const TypeRequest& r) { return r.type == type; });
    if (found == std::end(kRequests)) return false;
    request = found->request;
    return true;
}

int cfgstate::QueryDevStateFunc(void* channel, unsigned char* data, unsigned int length, void* value, void* user)
{
    auto* stateChannel = static_cast<afk_channel_s*>(channel);
    if (!stateChannel || !stateChannel->get_device) return -1;
    afk_device_s* device = stateChannel->get_device(stateChannel);
    auto* wait = static_cast<receivedata_s*>(user);
    if (!wait || !device) return -1;
    if (!wait->data || !wait->datalen) {
        SetEventEx(wait->hRecEvt);
        return -1;
    }
    const int type = static_cast<int>(wait->reserved);
    LegacyRequest request{};
    if (!data || !HasConversion(type) || !LegacyRequestOf(type, request)) return -1;
    Reply reply;
    reply.data = data;
    reply.length = static_cast<int>(length);
    reply.value = static_cast<int>(reinterpret_cast<intptr_t>(value));
    // Replies of key 17 (0x69) come as their body, right behind their header.
    if (request.key == 17) reply.header = data - 32;
    const DeviceCounts counts{device->channelcount(device), device->alarminputcount(device)};
    Output out{wait->data, wait->maxlen, wait->datalen, &wait->result};
    if (Convert(type, reply, counts, out) != kAccepted) return -1;
    SetEventEx(wait->hRecEvt);
    return 1;
}

int CDevConfig::runStateRoad(afk_device_s* device, int type, int argument, int channelField, char* buffer,
                             int bufferLength, int* returned, int waitTime, int& result)
{
    cfgstate::LegacyRequest request{};
    if (!cfgstate::LegacyRequestOf(type, request)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    receivedata_s wait(buffer, bufferLength, returned);
    wait.reserved = type;
    auto param = cfgrec::SearchChannel(cfgstate::QueryDevStateFunc, cfgtx::UserFor(wait, waitTime), kStateSearch,
                                       request.key, request.argument == -1 ? argument : request.argument);
    param.nValue = channelField;
    param.nQueryCode = request.code;
    const int run = cfgtx::Run(device, 2, &param, wait, waitTime);
    result = wait.result;
    return run;
}

int CDevConfig::queryLegacyState(afk_device_s* device, int type, int argument, int channelField, char* buffer,
                                 int bufferLength, int* returned, int waitTime)
{
    int result = -1;
    const int run = runStateRoad(device, type, argument, channelField, buffer, bufferLength, returned, waitTime, result);
    if (run == cfgtx::kSentOnly) return 0;
    if (run != cfgtx::kSignalled) return run;
    if (type == 12)
        return result == 0   ? 0
               : result == 3 ? static_cast<int>(CLIENT_ERR_DEVICE_11030002)
                             : static_cast<int>(CLIENT_ERR_NO_RESULT);
    return result == -1 ? static_cast<int>(CLIENT_ERR_NO_RESULT) : 0;
}

int CDevConfig::QuerryAlarmState(afk_device_s* device, int type, int group, char* buffer, int bufferLength,
                                 int* returned, int waitTime)
{
    if (type != 62 && type != 63 && type != 64 && type != 65 && type != 67) {
        SDK_LOG(0, cfglog::kLogBadParam, "QuerryAlarmState, invalid type=%d", type);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!buffer || !returned) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return queryLegacyState(device, type, 0, group, buffer, bufferLength, returned, waitTime);
}

int CDevConfig::queryAlarmGroups(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned,
                                 int waitTime)
{
    const int count = type == 62 ? device->alarminputcount(device) : device->channelcount(device);
    const int groups = (std::max(0, count) + 31) / 32;
    if (groups == 0) return -1;
    if (type == 65) {
        int result = 0;
        for (int g = 0; g < groups && result >= 0; ++g)
            result = QuerryAlarmState(device, type, g, buffer, bufferLength, returned, waitTime);
        return result;
    }
    char block[kAlarmGroupSize] = {};
    const int32_t header[2] = {kAlarmGroupSize, count};
    memcpy(block, header, sizeof header);
    // Inputs may be read over JSON-RPC: one word, inputs above 31 stay 0.
    int overJson = kStateNotOffered;
    if (type == 62) {
        unsigned int state = 0;
        overJson = AlarmInStateRequestInUse()(stateSender(device, waitTime), state);
        if (overJson < 0) return overJson;
        if (overJson == 0) memcpy(block + 8, &state, sizeof state);
    }
    int length = 0;
    for (int g = 0; overJson != 0 && g < groups; ++g) {
        const int result = QuerryAlarmState(device, type, g, block, sizeof block, &length, waitTime);
        if (result < 0) return result;
    }
    if (bufferLength < 4 || HostI32(buffer) < bufferLength) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int copied = std::min(bufferLength, kAlarmGroupSize);
    memcpy(buffer, block, static_cast<size_t>(copied));
    memcpy(buffer, &bufferLength, sizeof bufferLength);
    *returned = copied;
    return 0;
}

int CDevConfig::queryMobileNetwork(afk_device_s* device, char* buffer, int bufferLength, int* returned, int saved,
                                   int waitTime)
{
    const int kFunctionBlock = 2048;
    const int kAbilityWait = 2000;
    std::unique_ptr<char[]> ability(new (std::nothrow) char[kFunctionBlock]());
    if (!ability) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int length = 0;
    // Only a device that takes an interface index is sent one.
    int argument = -1;
    if (GetDevFunctionInfo(device, 26, ability.get(), kFunctionBlock, &length, kAbilityWait) >= 0 && (ability[84] & 0x08))
        argument = saved;
    return queryLegacyState(device, 23, argument, 0, buffer, bufferLength, returned, waitTime);
}

int CDevConfig::queryRemoteLink(afk_device_s* device, char* buffer, int bufferLength, int* returned, int waitTime)
{
    const int channels = device->channelcount(device);
    const int32_t size = bufferLength >= 8 ? HostI32(buffer) : 0;
    const int32_t channel = bufferLength >= 8 ? HostI32(buffer + 4) : -1;
    if (bufferLength < 8 || channel < 0 || channel >= channels || size > bufferLength) {
        SDK_LOG(0, cfglog::kLogBadParam, "invalid param. nBufLen=%d, nStructSize=%d, nChannelID=%d, nChannelCount=%d",
                bufferLength, size, channel, channels);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return queryLegacyState(device, 58, channel, 0, buffer, bufferLength, returned, waitTime);
}

int CDevConfig::stateOverJson(afk_device_s* device, IREQ& request, const char* objectName, int waitTime)
{
    auto* matrix = dynamic_cast<CMatrixFunMdl*>(m_pManager->Module(ModuleSlot::MatrixFunMdl));
    const long login = reinterpret_cast<long>(device);
    if (!matrix || !matrix->IsMethodSupported(login, request.GetMethod().c_str(), waitTime)) return kStateNotOffered;
    unsigned int object = 0;
    const std::string name = objectName ? objectName : "";
    // The holder sends the destroy request as it goes: it must go first.
    IREQ instance((name + ".factory.instance").c_str());
    IREQ destroy((name + ".destroy").c_str());
    std::unique_ptr<CRpcObject> holder;
    if (objectName) {
        holder.reset(new (std::nothrow) CRpcObject(login, m_pManager, &instance, &destroy, waitTime));
        if (!holder) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        object = holder->GetObjectId();
        if (object == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    }
    const tagReqPublicParam pub = GetReqPublicParam(login, object, kJsonRpcChannelKind);
    request.SetRequestInfo(pub);
    const int sequence = static_cast<int>(static_cast<unsigned int>(pub.nRequestId) >> 8);
    return matrix->BlockCommunicate(device, &request, sequence, waitTime, 10240, nullptr, 0, 1);
}

int CDevConfig::queryRecordingState(afk_device_s* device, char* buffer, int bufferLength, int* returned, int waitTime)
{
    std::vector<tagNET_RECORD_STATE_DETAIL> records;
    const int result = StorageStateRequestsInUse().RecordStateAll(stateSender(device, waitTime), records);
    // Without the method, or without the storage family's request, the binary state answers.
    if (result == kStateNotOffered || result == static_cast<int>(CLIENT_ERR_NOT_SUPPORTED))
        return queryLegacyState(device, 3, 0, 0, buffer, bufferLength, returned, waitTime);
    if (result < 0) return result;
    memset(buffer, 0, static_cast<size_t>(std::max(0, bufferLength)));
    const int count = std::min(static_cast<int>(records.size()), std::max(0, bufferLength));
    for (int i = 0; i < count; ++i) {
        const tagNET_RECORD_STATE_DETAIL& r = records[static_cast<size_t>(i)];
        buffer[i] = (r.nMainStream || r.nExtraStream1 || r.nExtraStream2 || r.nExtraStream3) ? 1 : 0;
    }
    *returned = count;
    return 0;
}

StateRequestSend CDevConfig::stateSender(afk_device_s* device, int waitTime)
{
    return [this, device, waitTime](IREQ& request, const char* objectName) {
        return stateOverJson(device, request, objectName, waitTime);
    };
}
