// The device log (collected or streamed), record states, serial-port
// protocol lists and test functions.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "ChannelRecords.h"
#include "ConfigCallbacks.h"
#include "ConfigLogCodes.h"
#include "LogStream.h"
#include "Platform/SdkLog.h"
#include "ReceiveData.h"
#include "Transaction.h"
#include "manager/Manager.h"

namespace {

const int kNewLogProtocol = 4;
const int kLogProtocolUnknown = -1;

// Maps the collecting queries' common outcomes: time-out, no result, done.
int plainResult(const receivedata_s& wait) { return wait.result == -1 ? static_cast<int>(CLIENT_ERR_BAD_REPLY) : 0; }

int streamCallback(void* channel, unsigned char* data, unsigned int length, void* status, void* user)
{
    if (!channel) return -1;
    auto* stream = static_cast<CDevConfig::LogStream*>(user);
    if (!stream || !stream->callback) return 1;
    if (stream->finished) return 1; // a reply after the last block
    const intptr_t value = reinterpret_cast<intptr_t>(status);
    if (value == -1) {
        stream->finished = true;
        stream->callback(stream->device, data, length, 0, 1, stream->user);
    } else {
        stream->callback(stream->device, data, length, static_cast<unsigned int>(value), 0, stream->user);
    }
    return 1;
}

} // namespace

int CDevConfig::Uninit()
{
    reapLogStreams(nullptr, false);
    return 0;
}

int CDevConfig::CloseChannelOfDevice(afk_device_s* device)
{
    reapLogStreams(device, false);
    return 0;
}

void CDevConfig::reapLogStreams(afk_device_s* device, bool finishedOnly)
{
    std::list<std::unique_ptr<LogStream>> ended;
    {
        std::lock_guard<std::mutex> lock(m_csLogStreams);
        for (auto it = m_lstLogStreams.begin(); it != m_lstLogStreams.end();) {
            const bool match = (!device || (*it)->device == device) && (!finishedOnly || (*it)->finished);
            if (match) ended.splice(ended.end(), m_lstLogStreams, it++);
            else ++it;
        }
    }
    // Closed outside the module's lock: a close waits for a callback in progress.
    for (auto& stream : ended) stream->channel->close(stream->channel);
}

int CDevConfig::QueryLogCallback(afk_device_s* device, fLogCallback callback, void* user)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    reapLogStreams(device, true);
    auto stream = std::make_unique<LogStream>();
    stream->device = device;
    stream->callback = callback;
    stream->user = user;
    auto param = cfgrec::SearchChannel(streamCallback, stream.get(), 1, 0, 0);
    int error = 0;
    stream->channel = device->open_channel(device, 2, &param, &error);
    if (!stream->channel) return error;
    std::lock_guard<std::mutex> lock(m_csLogStreams);
    m_lstLogStreams.push_back(std::move(stream));
    return 0;
}

bool CDevConfig::SearchLogProtocol(afk_device_s* device, int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        m_pManager->SetLastError(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
        return false;
    }
    int cached = kLogProtocolUnknown;
    device->get_info(device, 4, &cached);
    if (cached != kLogProtocolUnknown) return cached == kNewLogProtocol;
    char answer[4] = {};
    int length = 0;
    if (QuerySystemInfo(device, 28, answer, sizeof answer, &length, waitTime, 0) != 0 || length != 4) return false;
    int store = answer[0] == 1 ? kNewLogProtocol : 0;
    device->set_info(device, 4, &store);
    return store == kNewLogProtocol;
}

int CDevConfig::QueryLog(afk_device_s* device, char* buffer, int bufferLength, int* returned, int* option,
                         int waitTime, int logType)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!buffer || !returned || bufferLength < 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    int mode = 0;
    if (option && *option == 1) {
        if (!SearchLogProtocol(device, waitTime)) return static_cast<int>(CLIENT_ERR_NO_RESULT);
        mode = 1;
    }
    reapLogStreams(device, true);
    *returned = 0;
    memset(buffer, 0, static_cast<size_t>(bufferLength));
    receivedata_s wait(buffer, bufferLength, returned);
    auto param = cfgrec::SearchChannel(cfgcb::QueryLogWaitFunc, cfgtx::UserFor(wait, waitTime), 1, mode, logType);
    const int run = cfgtx::Run(device, 2, &param, wait, waitTime);
    if (run == cfgtx::kSentOnly) return 0;
    if (run != cfgtx::kSignalled) return run;
    return plainResult(wait);
}

int CDevConfig::QueryRecordState(afk_device_s* device, char* buffer, int bufferLength, int* returned, int waitTime,
                                 int kind)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!buffer || !returned) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    *returned = 0;
    receivedata_s wait(buffer, bufferLength, returned);
    auto param = cfgrec::SearchChannel(cfgcb::QueryRecordStateFunc, cfgtx::UserFor(wait, waitTime), 6,
                                       kind == 0 ? 1 : kind == 1 ? 14 : 0);
    param.nValue = kind;
    const int run = cfgtx::Run(device, 2, &param, wait, waitTime);
    if (run == cfgtx::kSentOnly) return 0;
    if (run != cfgtx::kSignalled) return run;
    if (wait.result == static_cast<int>(0x90090002)) {
        SDK_LOG(0, static_cast<int>(0x90090002), "Failed to query record state, auth is not permitted!");
        m_pManager->SetLastError(static_cast<int>(CLIENT_ERR_REFUSED));
        return static_cast<int>(CLIENT_ERR_REFUSED);
    }
    if (wait.result == static_cast<int>(0x90090003)) {
        SDK_LOG(0, static_cast<int>(0x90090003), "Failed to query record state, device not support!");
        m_pManager->SetLastError(static_cast<int>(CLIENT_ERR_OPERATION_UNSUPPORTED));
        return static_cast<int>(CLIENT_ERR_OPERATION_UNSUPPORTED);
    }
    return plainResult(wait);
}

int CDevConfig::SetupRecordState(afk_device_s* device, const char* states, int length, int kind)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!states || length < 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    struct {
        int length;
        int value;
        unsigned char states[256];
    } write{std::min(length, 256), kind, {}};
    memcpy(write.states, states, static_cast<size_t>(write.length));
    auto param = cfgrec::ConfigChannel(nullptr, nullptr, 6, write);
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, 8, &param, &error);
    if (channel) channel->close(channel);
    // The device needs the pause before it takes the next record-state command.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return channel ? 0 : error;
}

int CDevConfig::QueryComProtocol(afk_device_s* device, int kind, char* buffer, int bufferLength, int* returned,
                                 int waitTime, int extra)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!buffer || !returned) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    static const int kSubTypes[] = {8, 9, 13};
    if (kind < 0 || kind > 2) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    *returned = 0;
    receivedata_s wait(buffer, bufferLength, returned);
    wait.reserved = kind; // tells the callback the list's layout
    auto param = cfgrec::SearchChannel(cfgcb::QueryProtocolFunc, cfgtx::UserFor(wait, waitTime), kSubTypes[kind], 0,
                                       kind == 2 ? extra : 0);
    const int run = cfgtx::Run(device, 2, &param, wait, waitTime);
    if (run == cfgtx::kSentOnly) return 0;
    if (run != cfgtx::kSignalled) return run;
    return plainResult(wait);
}

int CDevConfig::QueryTestFunInfo(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned,
                                 void* argument, int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!buffer || !returned || type < 1 || type > 4) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if ((type == 3 || type == 4) && !argument) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    *returned = 0;
    receivedata_s wait(buffer, bufferLength, returned);
    auto param = cfgrec::SearchChannel(cfgcb::QueryEffectiveFunc, cfgtx::UserFor(wait, waitTime), 17, type);
    param.pText = static_cast<const char*>(argument);
    const int run = cfgtx::Run(device, 2, &param, wait, waitTime);
    if (run == cfgtx::kSentOnly) return 0;
    if (run != cfgtx::kSignalled) return run;
    if (wait.result == static_cast<int>(0x9009000B)) return static_cast<int>(CLIENT_ERR_DEVICE_BUSY);
    return wait.result == -1 ? static_cast<int>(CLIENT_ERR_BAD_REPLY) : wait.result;
}
