// The alarm module's listen and restore requests, bound to the event
// family's request classes.
#pragma once

namespace apimodules {

void BindListenRequests();

} // namespace apimodules
