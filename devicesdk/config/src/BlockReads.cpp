#include "BlockReads.h"

#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "devicesdk/SdkCodes.h"

void cfgblock::LogLength(int returned, int expected)
{
    SDK_LOG(0, cfglog::kLogReplyLength, "response data len error. retlen=%d, expectedLen=%d.", returned, expected);
}

int cfgblock::ReadExact(CDevConfig& config, afk_device_s* device, int type, int extra, char* buffer, int expected,
                        int waitTime)
{
    int returned = 0;
    const int result = config.QueryConfig(device, type, extra, buffer, expected, &returned, waitTime);
    if (result < 0) return result;
    if (returned != expected) {
        LogLength(returned, expected);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    return 0;
}

int cfgblock::ReadText(CDevConfig& config, afk_device_s* device, int type, int extra, char* buffer, int capacity,
                       int waitTime)
{
    int returned = 0;
    const int result = config.QueryConfig(device, type, extra, buffer, capacity, &returned, waitTime);
    if (result < 0) return result;
    if (returned <= 0) {
        SDK_LOG(0, cfglog::kLogEmptyReply, "empty response data.");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    return returned;
}
