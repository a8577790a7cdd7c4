#include "newconfig/EventLinkHook.h"

#include <atomic>

#include "NewConfigLog.h"
#include "devicesdk/SdkCodes.h"

namespace {

int unregistered(CManager&, long, const tagNET_IN_EVENT_LINK*, tagNET_OUT_EVENT_LINK*, int)
{
    return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

std::atomic<EventLinkExchange> g_exchange{&unregistered};

} // namespace

void SetEventLinkExchange(EventLinkExchange exchange) { g_exchange = exchange ? exchange : &unregistered; }

EventLinkExchange EventLinkExchangeInUse() { return g_exchange; }
