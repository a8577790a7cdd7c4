// The operations the manager asks of the configuration module through plain
// function pointers: each finds the module whose manager holds the device.
#pragma once

class CDevConfig;

namespace cfghooks {

// Registers the module and installs its operations in its manager.
void Install(CDevConfig* config);
void Remove(CDevConfig* config);

} // namespace cfghooks
