#include "BlockRead.h"

#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "devicesdk/SdkCodes.h"

namespace blockread {

int Read(CManager* manager, afk_device_s* device, int type, int channel, char* buffer, int size, int* length,
         int waittime)
{
    *length = 0;
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return legacy->QueryConfig(device, type, channel, buffer, size, length, waittime);
}

int LengthRefused(int length, int expected)
{
    SDK_LOG(0, cfgexlog::kLogReplyLength, "response data len error. retlen=%d, expectedLen=%d.", length, expected);
    return static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

int Exact(CManager* manager, afk_device_s* device, int type, int channel, char* buffer, int size, int expected,
          int waittime)
{
    int length = 0;
    const int result = Read(manager, device, type, channel, buffer, size, &length, waittime);
    if (result < 0) return result;
    if (length != expected) return LengthRefused(length, expected);
    return result;
}

} // namespace blockread
