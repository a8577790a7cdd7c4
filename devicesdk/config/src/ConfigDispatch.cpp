// The read and write dispatchers of the command codes below 37. The device
// clock read is served; the other rows answer 0x80000017 after the common
// checks until their handlers exist.
#include <cstring>

#include "ConfigErrors.h"
#include "Platform/SdkLog.h"
#include "Utils/TimeFunctions.h"
#include "config/DevConfig.h"
#include "manager/Manager.h"

namespace {

const unsigned int kDeviceTime = 8;
const unsigned int kCdmaGprs = 36;
const unsigned int kSyslog = 81;

bool isCommand(unsigned int command)
{
    return (command >= 1 && command <= 36 && command != 9 && command != 32);
}

bool channelAccepted(unsigned int command, int channel)
{
    if (channel >= -1 && channel <= 15) return true;
    return (command == 35 && channel >= -1 && channel <= 32) || (command == 16 && channel == 51);
}

} // namespace

void InitConfigOutBuffer(unsigned int command, void* buffer, unsigned int length)
{
    if (command != kCdmaGprs && buffer) memset(buffer, 0, length);
}

int CDevConfig::GetDevConfig(afk_device_s* device, unsigned int command, int channel, void* buffer,
                             unsigned int bufferLength, unsigned int* returned, int waitTime)
{
    if (!buffer || !returned) {
        SDK_LOG(0, cfgerr::kLogBadParam, "lpOutBuffer=%p, lpBytesReturned=%p", buffer, static_cast<void*>(returned));
        return cfgerr::kBadParam;
    }
    if (!channelAccepted(command, channel)) {
        SDK_LOG(0, cfgerr::kLogBadParam, "lChannel=%d, dwCommand=%d", channel, static_cast<int>(command));
        return cfgerr::kBadParam;
    }
    *returned = 0;
    InitConfigOutBuffer(command, buffer, bufferLength);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return cfgerr::kInvalidHandle;
    if (!isCommand(command) && command != kSyslog) {
        SDK_LOG(0, static_cast<int>(0x90010016), "Invalid config type: %d", static_cast<int>(command));
        return cfgerr::kBadParam;
    }
    if (command != kDeviceTime) return cfgerr::kNotSupported;
    if (bufferLength < sizeof(NET_TIME)) return cfgerr::kBadParam;
    const int result = QueryDeviceTime(device, static_cast<NET_TIME*>(buffer), waitTime);
    if (result < 0) return result;
    *returned = sizeof(NET_TIME);
    return 0;
}

int CDevConfig::SetDevConfig(afk_device_s* device, unsigned int command, int, const void* buffer, unsigned int,
                             int)
{
    if (!buffer) {
        SDK_LOG(0, cfgerr::kLogBadParam, "SetDevConfig lpInBuffer is null");
        return cfgerr::kBadParam;
    }
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return cfgerr::kInvalidHandle;
    if (!isCommand(command)) {
        SDK_LOG(0, cfgerr::kLogBadParam, "invalid config command: %d", static_cast<int>(command));
        return cfgerr::kBadParam;
    }
    return cfgerr::kNotSupported;
}
