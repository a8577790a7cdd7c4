// The event linkage query of the typed configuration, bound to the event family.
#pragma once

#include "newconfig/EventLinkHook.h"

namespace apimodules {

// "eventManager.getEventLink" with object 0 from current-version copies of
// the caller's records; the matrix it read goes back as far as the caller's
// size reaches.
int ExchangeEventLink(CManager& manager, long login, const tagNET_IN_EVENT_LINK* in, tagNET_OUT_EVENT_LINK* out,
                      int waitMs);

} // namespace apimodules
