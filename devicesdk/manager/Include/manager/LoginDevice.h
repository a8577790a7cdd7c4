// A login handle is the address of the device it logged in; the modules'
// calls take the device from it.
#pragma once

class afk_device_s;

inline afk_device_s* LoginDevice(long login) { return reinterpret_cast<afk_device_s*>(login); }
