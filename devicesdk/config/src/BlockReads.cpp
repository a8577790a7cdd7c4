#include "BlockReads.h"

#include "ConfigErrors.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"

void cfgblock::LogLength(int returned, int expected)
{
    SDK_LOG(0, cfgerr::kLogReplyLength, "response data len error. retlen=%d, expectedLen=%d.", returned, expected);
}

int cfgblock::ReadExact(CDevConfig& config, afk_device_s* device, int type, int extra, char* buffer, int expected,
                        int waitTime)
{
    int returned = 0;
    const int result = config.QueryConfig(device, type, extra, buffer, expected, &returned, waitTime);
    if (result < 0) return result;
    if (returned != expected) {
        LogLength(returned, expected);
        return cfgerr::kBadReply;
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
        SDK_LOG(0, cfgerr::kLogEmptyReply, "empty response data.");
        return cfgerr::kBadReply;
    }
    return returned;
}
