// The alarm module's event-manager, alarm-host and low-rate wireless
// requests, bound to the event family's request classes.
#pragma once

namespace apimodules {

void BindAlarmRequests();

} // namespace apimodules
