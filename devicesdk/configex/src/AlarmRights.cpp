#include "AlarmRights.h"

#include "qxdvr/dvrinterface.h"

namespace alarmrights {

int ConfigRight(afk_device_s* device)
{
    unsigned char rights[80] = {};
    if (device && device->get_info) device->get_info(device, 20, rights);
    return rights[55];
}

int Version(afk_device_s* device)
{
    int version = 0;
    if (device && device->get_info) device->get_info(device, 1, &version);
    return version;
}

} // namespace alarmrights
