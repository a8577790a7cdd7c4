// The mobile data settings (type 131 as text lines), for devices whose
// "NWDevType" function entry is set; with its bit 3 the device has several
// mobile interfaces and each is read on its own channel. The password
// passes only through buffers wiped after use.
#include <cstring>
#include <vector>

#include "BlockReads.h"
#include "ConfigLogCodes.h"
#include "FunctionTables.h"
#include "MobileText.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "config/SecretBuffer.h"

namespace {

const int kMobileType = 131, kTextSize = 4096;
const unsigned int kSeveralInterfaces = 8;

// The "NWDevType" entry, 0 when unreadable.
unsigned int mobileForm(CDevConfig& config, afk_device_s* device, int waitTime)
{
    std::vector<char> block(2048, 0);
    int returned = 0;
    unsigned int form = 0;
    if (config.GetDevFunctionInfo(device, 26, block.data(), static_cast<int>(block.size()), &returned, waitTime) < 0 ||
        returned <= 0 || !cfgfunc::EntrySet(block.data(), returned, "NWDevType", &form))
        return 0;
    return form;
}

} // namespace

int CDevConfig::GetDevConfig_GPRSCDMACfg(afk_device_s* device, QXDEV_CDMAGPRS_CFG* config, int index, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const unsigned int form = mobileForm(*this, device, waitTime);
    if (!form) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    memset(config, 0, sizeof *config);
    config->dwSize = sizeof *config;
    cfgsecret::Buffer<char> text(kTextSize + 1);
    if (!text) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int channel = form & kSeveralInterfaces ? index * 65536 + 2 : 1;
    const int length = cfgblock::ReadText(*this, device, kMobileType, channel, text.get(), kTextSize, waitTime);
    if (length < 0) return length;
    const int parsed = cfgmobile::ParseMobileText(text.get(), length, config);
    return parsed < 0 ? parsed : 0;
}

int CDevConfig::SetDevConfig_GPRSCDMACfg(afk_device_s* device, const QXDEV_CDMAGPRS_CFG* config, int index,
                                         int waitTime)
{
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const unsigned int form = mobileForm(*this, device, waitTime);
    if (!form) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    cfgsecret::Buffer<char> text(kTextSize);
    if (!text) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int length = cfgmobile::ComposeMobileText(*config, (form & kSeveralInterfaces) != 0, index, text.get(), kTextSize);
    if (length < 0) return length;
    return SetupConfig(device, kMobileType, 1, text.get(), length);
}
