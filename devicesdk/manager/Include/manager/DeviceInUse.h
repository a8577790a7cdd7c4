// A device held by reference for one exchange made without its module's
// list lock, so that the module's other calls go on meanwhile: a logout may
// end the record that named the device, but the device stays until the
// exchange is over.
#pragma once

#include "manager/Manager.h"

class afk_device_s;

class DeviceInUse {
public:
    DeviceInUse(CManager& manager, afk_device_s* device)
        : m_manager(manager), m_device(device && manager.IsDeviceValid(device, 1) == 0 ? device : nullptr)
    {
    }
    ~DeviceInUse()
    {
        if (m_device) m_manager.EndDeviceUse(m_device);
    }
    DeviceInUse(const DeviceInUse&) = delete;
    DeviceInUse& operator=(const DeviceInUse&) = delete;
    explicit operator bool() const { return m_device != nullptr; }

private:
    CManager& m_manager;
    afk_device_s* m_device;
};
