#include "TextQuery.h"

#include "ConfigExLogCodes.h"
#include "Platform/SdkLog.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"

namespace textquery {

int Query(CManager* manager, afk_device_s* device, int kind, void* request, Reply& reply, int waittime)
{
    auto* decoder = manager ? dynamic_cast<CDecoderDevice*>(manager->Module(ModuleSlot::DecoderDevice)) : nullptr;
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    reply.received = 0;
    const int result = static_cast<int>(decoder->SysQueryInfo(reinterpret_cast<long>(device), kind, request,
                                                              reply.text.get(), reply.size, &reply.received, waittime));
    if (reply.received < 0 || reply.received > reply.size) reply.received = 0;
    reply.text[reply.size] = 0;
    return result;
}

int QueryNotEmpty(CManager* manager, afk_device_s* device, int kind, void* request, Reply& reply, int waittime)
{
    const int result = Query(manager, device, kind, request, reply, waittime);
    if (result < 0) return result;
    if (reply.received == 0) {
        SDK_LOG(0, cfgexlog::kLogEmptyReply, "empty response data.");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    return result;
}

} // namespace textquery
