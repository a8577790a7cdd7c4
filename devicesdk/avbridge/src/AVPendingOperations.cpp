// Operations whose library calls the bridge does not make yet: they answer as
// for an absent library, FALSE or a null handle with 0x80000017.
#include "avbridge/AVDuzADEMgr.h"

#include "manager/Manager.h"

namespace {

int notServed()
{
    g_Manager.SetLastError(0x80000017);
    return 0;
}

} // namespace

int CAVDuzADEMgr::SetDeviceMode(long, int, void*) { return notServed(); }
