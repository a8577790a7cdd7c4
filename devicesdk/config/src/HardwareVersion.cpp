// The hardware version over the device's "magicBox" service, without an
// instance of it: the request names object 0.
#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "rpc/HardwareVersion.h"
#include "rpc/ProtocolManager.h"
#include "devicesdk/SdkCodes.h"

int CDevConfig::QueryHardwareVer(afk_device_s* device, tagafx_dev_hardware_ver* version, int waitTime)
{
    if (!device) {
        SDK_LOG(0, cfglog::kLogHandle, "Invalid login handle:%p", static_cast<void*>(device));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!version) {
        SDK_LOG(0, cfglog::kLogBadParam, "Parameter is null, param = %p", static_cast<void*>(version));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CProtocolManager manager("magicBox", reinterpret_cast<long>(device), waitTime, 0);
    return manager.RequestResponse(reqres_default<false>{}, *version, "getHardwareVersion");
}
