#include "StateQueries.h"

#include <algorithm>
#include <memory>
#include <new>

#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"

namespace cfgstate {

int EmptyAnswer()
{
    SDK_LOG(0, cfglog::kLogEmptyReply, "empty response data.");
    return static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

int TextQuery(CDevConfig& config, afk_device_s* device, int kind, void* parameter, int size, int waitTime,
              std::string& answer)
{
    auto* decoder = dynamic_cast<CDecoderDevice*>(config.Manager()->Module(ModuleSlot::DecoderDevice));
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    std::unique_ptr<char[]> reply(new (std::nothrow) char[static_cast<size_t>(size)]);
    if (!reply) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int received = 0;
    const int result = static_cast<int>(
        decoder->SysQueryInfo(reinterpret_cast<long>(device), kind, parameter, reply.get(), size, &received, waitTime));
    if (result < 0) return result;
    if (received <= 0) return EmptyAnswer();
    // Up to the first NUL: the readers take terminated texts.
    answer.assign(reply.get(), static_cast<size_t>(std::min(received, size)));
    answer.resize(answer.find('\0') == std::string::npos ? answer.size() : answer.find('\0'));
    return result;
}

int SystemQuery(CDevConfig& config, afk_device_s* device, int type, int size, int waitTime, std::string& answer,
                int extra)
{
    answer.assign(static_cast<size_t>(size), '\0');
    int length = 0;
    const int result = config.QuerySystemInfo(device, type, &answer[0], size, &length, waitTime, extra);
    if (result < 0) return result;
    if (length <= 0) return EmptyAnswer();
    answer.resize(static_cast<size_t>(std::min(length, size)));
    return result;
}

} // namespace cfgstate
