// The matrix operations' caller records of the status family's requests, as
// the library compiles them, for pahole to read (apart from the display
// family's, whose request base shares a name with the status family's).
#include "status/DeviceStatusRequests.h"
#include "status/OrganizationRequests.h"

tagQX_ORGANIZATION_NODE_LOGIC_OBJECT layout_logic_object;
tagQX_CPU_STATUS layout_cpu_status;
tagQX_SYSTEM_STATUS layout_system_status;
