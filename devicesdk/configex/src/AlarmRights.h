// What a device's login says about its alarm configuration: the user's
// alarm-configuration right and the device's protocol version.
#pragma once

class afk_device_s;

namespace alarmrights {

// Byte 55 of the rights-flag record (1 allowed).
int ConfigRight(afk_device_s* device);
// The protocol version: below 3 the older alarm blocks.
int Version(afk_device_s* device);

} // namespace alarmrights
