// Daylight saving and the video matrix over their texts, the device time,
// and the automatic maintenance over its 24-byte block.
#include <cstring>
#include <string>

#include "BlockReads.h"
#include "ConfigLogCodes.h"
#include "ConfigRows.h"
#include "TimeMatrixTexts.h"
#include "Utils/TimeFunctions.h"
#include "config/DevConfig.h"
#include "config/LegacyPeripheralStructures.h"
#include "config/LegacySystemStructures.h"
#include "manager/Manager.h"

namespace {

const int kDstType = 0, kDstExtra = 1, kDstText = 1024;
const int kMatrixType = 30, kMatrixExtra = 1, kMatrixText = 512;
const int kMaintenanceType = 18, kMaintenanceBlock = 24;

using cfgrows::ClearAfterSize;

} // namespace

int CDevConfig::GetDevConfig_DSTCfg(afk_device_s* device, QXDEV_DST_CFG* config, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    ClearAfterSize(*config);
    char text[kDstText] = {};
    const int length = cfgblock::ReadText(*this, device, kDstType, kDstExtra, text, sizeof text, waitTime);
    if (length < 0) return length;
    return cfgtimetext::ReadDstText(text, length, *config);
}

int CDevConfig::SetDevConfig_DSTCfg(afk_device_s* device, const QXDEV_DST_CFG* config, int)
{
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const std::string text = cfgtimetext::ComposeDstText(*config);
    return SetupConfig(device, kDstType, kDstExtra, text.data(), static_cast<int>(text.size()));
}

int CDevConfig::GetDevConfig_Devtime(afk_device_s* device, NET_TIME& time, int waitTime)
{
    time = NET_TIME{};
    return QueryDeviceTime(device, &time, waitTime);
}

int CDevConfig::SetDevConfig_Devtime(afk_device_s* device, const NET_TIME* time, int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0 || !time)
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    return SetupDeviceTime(device, time, waitTime);
}

int CDevConfig::GetDevConfig_AutoMtCfg(afk_device_s* device, QXDEV_AUTOMT_CFG& config, int waitTime)
{
    ClearAfterSize(config);
    unsigned char block[kMaintenanceBlock] = {};
    const int result = cfgblock::ReadExact(*this, device, kMaintenanceType, 0, reinterpret_cast<char*>(block),
                                           kMaintenanceBlock, waitTime);
    if (result < 0) return result;
    config.byAutoRebootDay = block[8];
    config.byAutoRebootTime = block[9];
    config.byFileHoldTime = block[10];
    return result;
}

// The device's other maintenance bytes are not modelled: they go out as zero.
int CDevConfig::SetDevConfig_AutoMtCfg(afk_device_s* device, const QXDEV_AUTOMT_CFG* config, int)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0 || !config)
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    unsigned char block[kMaintenanceBlock] = {};
    block[8] = config->byAutoRebootDay;
    block[9] = config->byAutoRebootTime;
    block[10] = config->byFileHoldTime;
    return SetupConfig(device, kMaintenanceType, 0, reinterpret_cast<const char*>(block), kMaintenanceBlock);
}

int CDevConfig::GetDevConfig_VdMtrxCfg(afk_device_s* device, QXDEV_VIDEO_MATRIX_CFG* config, int waitTime)
{
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    ClearAfterSize(*config);
    char text[kMatrixText] = {};
    const int length = cfgblock::ReadText(*this, device, kMatrixType, kMatrixExtra, text, sizeof text, waitTime);
    if (length < 0) return length;
    return cfgtimetext::ReadMatrixText(text, length, *config);
}

int CDevConfig::SetDevConfig_VdMtrxCfg(afk_device_s* device, const QXDEV_VIDEO_MATRIX_CFG* config, int)
{
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::string text;
    if (cfgtimetext::ComposeMatrixText(*config, text) < 0) return -1;
    return SetupConfig(device, kMatrixType, kMatrixExtra, text.data(), static_cast<int>(text.size()));
}
