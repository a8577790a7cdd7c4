// The older device queries: channel names, system information, device clock.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "ChannelNames.h"
#include "ChannelRecords.h"
#include "ConfigCallbacks.h"
#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "ReceiveData.h"
#include "Transaction.h"
#include "Utils/TimeFunctions.h"
#include "config/DevConfig.h"
#include "manager/Manager.h"
#include "rpc/JsonTime.h"

namespace {

bool systemInfoTypeAccepted(int type)
{
    return (type >= 0 && type <= 20) || (type >= 25 && type <= 37) || type == 39 || type == 40 || type == 47 ||
           type == 101 || type == 102;
}

} // namespace

int CDevConfig::QueryChannelName(afk_device_s* device, char* buffer, int bufferLength, int* channelCount,
                                 int waitTime, int* nameLength)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!buffer || bufferLength < 512 || !channelCount) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(buffer, 0, static_cast<size_t>(bufferLength));
    *channelCount = 0;

    const int channels = std::max(0, device->channelcount(device));
    std::vector<char> reply;
    try {
        reply.resize(std::max<size_t>(static_cast<size_t>(channels) * 258, 4096));
    } catch (const std::bad_alloc&) {
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    int received = 0;
    receivedata_s wait(reply.data(), static_cast<int>(reply.size()), &received);
    auto param = cfgrec::SearchChannel(cfgcb::QueryChannelNameFunc, cfgtx::UserFor(wait, waitTime), 2);
    const int run = cfgtx::Run(device, 2, &param, wait, waitTime);
    if (run == cfgtx::kSentOnly) return 0;
    if (run != cfgtx::kSignalled) return run;
    if (wait.result < 0) return wait.result;

    // The device's reply is read by its length: a text that fills the
    // working buffer carries no terminator.
    received = std::min(received, wait.maxlen);
    if (wait.result == 1) {
        int longForm = 2;
        device->set_info(device, 0, &longForm);
    }
    return cfgnames::Read(reply.data(), received, wait.result, channels, buffer, bufferLength, channelCount,
                          nameLength);
}

int CDevConfig::QuerySystemInfo(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned,
                                int waitTime, int extra)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(0, cfglog::kLogHandle, "Invalid login handle:%p", static_cast<void*>(device));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!buffer || !returned) {
        SDK_LOG(0, cfglog::kLogBadParam, "Invalid prm, pSysInfoBuffer:%p, nSysInfolen:%p", static_cast<void*>(buffer),
                static_cast<void*>(returned));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!systemInfoTypeAccepted(type)) {
        SDK_LOG(0, cfglog::kLogBadParam, "Invalid prm, nSystemType:%d", type);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    *returned = 0;
    receivedata_s wait(buffer, bufferLength, returned);
    auto param = cfgrec::SearchChannel(cfgcb::QuerySystemInfoFunc, cfgtx::UserFor(wait, waitTime), 10, type, extra);
    const int run = cfgtx::Run(device, 2, &param, wait, waitTime);
    if (run == cfgtx::kSentOnly) return 0;
    if (run == static_cast<int>(CLIENT_ERR_TIMEOUT))
        SDK_LOG(0, cfglog::kLogTimeout, "Protocol error it may result from network timeout");
    if (run != cfgtx::kSignalled) return run;
    switch (wait.result) {
    case 1: return static_cast<int>(CLIENT_ERR_REFUSED);
    case 3: return static_cast<int>(CLIENT_ERR_DEVICE_11030002);
    default: return wait.result > 0 ? static_cast<int>(CLIENT_ERR_BAD_REPLY) : wait.result;
    }
}

namespace {

int queryTime(afk_device_s* device, void* time, bool extended, int waitTime)
{
    receivedata_s wait;
    wait.data = static_cast<char*>(time);
    wait.reserved = extended ? 1 : 0;
    auto param = cfgrec::SearchChannel(cfgcb::QueryTimeFunc, cfgtx::UserFor(wait, waitTime), 7);
    const int run = cfgtx::Run(device, 2, &param, wait, waitTime);
    if (run == cfgtx::kSentOnly) return 0;
    if (run != cfgtx::kSignalled) return run;
    return wait.result == -1 ? static_cast<int>(CLIENT_ERR_BAD_REPLY) : 0;
}

} // namespace

int CDevConfig::QueryDeviceTime(afk_device_s* device, NET_TIME* time, int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!time) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return queryTime(device, time, false, waitTime);
}

int CDevConfig::QueryDeviceTimeEx(afk_device_s* device, NET_TIME_EX* time, int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!time) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return queryTime(device, time, true, waitTime);
}

int CDevConfig::SetupDeviceTime(afk_device_s* device, const NET_TIME* time, int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!time) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return setupTime(device, *time, 0, waitTime);
}

int CDevConfig::SetupDeviceTimeEx(afk_device_s* device, const NET_TIME_EX* time, int waitTime)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!time) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const NET_TIME plain{time->dwYear, time->dwMonth, time->dwDay, time->dwHour, time->dwMinute, time->dwSecond};
    const int word = time->dwMillisecond != 0 ? static_cast<int>(time->dwMillisecond) + 1 : 0;
    return setupTime(device, plain, word, waitTime);
}

int CDevConfig::setupTime(afk_device_s* device, const NET_TIME& time, int millisecondWord, int waitTime)
{
    if (waitTime <= 0) {
        NET_PARAM param{};
        m_pManager->GetNetParameter(device, &param);
        waitTime = param.nGetDevInfoTime;
    }
    receivedata_s wait;
    const cfgrec::ClockWrite clock{static_cast<int>(time.dwYear),   static_cast<int>(time.dwMonth),
                                   static_cast<int>(time.dwDay),    static_cast<int>(time.dwHour),
                                   static_cast<int>(time.dwMinute), static_cast<int>(time.dwSecond),
                                   millisecondWord};
    auto param = cfgrec::ConfigChannel(cfgcb::SetupTimeFunc, &wait, 7, clock);
    const int run = cfgtx::Run(device, 8, &param, wait, waitTime);
    if (run == cfgtx::kSentOnly) return 0;
    if (run != cfgtx::kSignalled) return run;
    return wait.result == 0 ? 0 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
}
