// The process-wide cache of remote devices the split sources look up.
#pragma once

// Wipes the cached devices (their credentials first); the SDK's stop calls it.
void ClearRemoteDeviceCache();
