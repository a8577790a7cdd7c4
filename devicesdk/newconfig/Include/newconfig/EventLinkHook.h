// "eventManager.getEventLink" is the event family's request. The family
// registers its exchange when the SDK starts; until then the query answers
// CLIENT_ERR_NOT_SUPPORTED.
#pragma once

class CManager;
struct tagNET_IN_EVENT_LINK;
struct tagNET_OUT_EVENT_LINK;

// The caller's records, already checked; 0 or an SDK error code.
using EventLinkExchange = int (*)(CManager& manager, long login, const tagNET_IN_EVENT_LINK* in,
                                  tagNET_OUT_EVENT_LINK* out, int waitMs);

void SetEventLinkExchange(EventLinkExchange exchange);
EventLinkExchange EventLinkExchangeInUse();
