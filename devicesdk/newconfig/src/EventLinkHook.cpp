#include "newconfig/EventLinkHook.h"

#include <atomic>

#include "NewConfigLog.h"

namespace {

int unregistered(CManager&, long, const tagNET_IN_EVENT_LINK*, tagNET_OUT_EVENT_LINK*, int) { return ncfg::kNotBuilt; }

std::atomic<EventLinkExchange> g_exchange{&unregistered};

} // namespace

void SetEventLinkExchange(EventLinkExchange exchange) { g_exchange = exchange ? exchange : &unregistered; }

EventLinkExchange EventLinkExchangeInUse() { return g_exchange; }
