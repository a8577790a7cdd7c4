// Watermarks per channel over the text of configuration type 29.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BlockReads.h"
#include "ChannelBlocks.h"
#include "ConfigLogCodes.h"
#include "DeviceHandle.h"
#include "Platform/SdkLog.h"
#include "WatermarkText.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/LegacyOverlayStructures.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kWatermarkType = 29;
const int kWatermarkTextRoom = 65856;
using cfgchannel::kMaxChannels;

using cfgdevice::channelsOf;

void clearWatermark(__QXDEV_WATERMAKE_CFG& config)
{
    memset(&config, 0, sizeof config);
    config.dwSize = sizeof config;
}

} // namespace

// Returns 0 when system information 17 answers with exactly four bytes, the first being 1. A
// failed query, a short answer and another value all become CLIENT_ERR_NOT_OFFERED, so a caller
// cannot tell a failed query from a device without watermarks.
int CDevConfig::watermarksOffered(afk_device_s* device, int waitTime)
{
    unsigned char answer[4] = {};
    int returned = 0;
    if (QuerySystemInfo(device, 17, reinterpret_cast<char*>(answer), sizeof answer, &returned, waitTime, 0) == 0 &&
        returned == 4 && answer[0] == 1)
        return 0;
    return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
}

// The common body of both getters, which check the handle, the pointer and the range beforehand.
// One read brings the text of the channels, and `first` and `count` pick the part wanted: channel
// 3 comes as first 3 and count 1, so the item numbered 4 lands in configs[0].
int CDevConfig::readWatermarks(afk_device_s* device, int first, int count, __QXDEV_WATERMAKE_CFG* configs,
                               int waitTime)
{
    const int offered = watermarksOffered(device, waitTime);
    if (offered < 0) return offered;
    // Clearing waits until the device is known to offer watermarks, so a refusal leaves the
    // caller's data alone. It comes before the read because channels without an item must end up
    // cleared rather than holding old values.
    for (int i = 0; i < count; ++i) clearWatermark(configs[i]);
    std::vector<char> text;
    try {
        text.assign(kWatermarkTextRoom, 0);
    } catch (const std::bad_alloc&) {
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    const int length = cfgblock::ReadText(*this, device, kWatermarkType, 0, text.data(), kWatermarkTextRoom, waitTime);
    if (length < 0) return length;
    return cfgwatermark::Read(text.data(), length, first, count, configs) ? 0 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

int CDevConfig::GetDevConfig_WaterMakeCfg(afk_device_s* device, __QXDEV_WATERMAKE_CFG* config, int channel,
                                          int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!config || channel < 0 || channel >= channelsOf(device)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return readWatermarks(device, channel, 1, config, waitTime);
}

// A count of 0 is accepted and still queries the device, so an error can come back even then.
int CDevConfig::GetDevConfig_AllWaterMakeCfg(afk_device_s* device, __QXDEV_WATERMAKE_CFG* configs, int count,
                                             int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!configs || count < 0 || count > channelsOf(device)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return readWatermarks(device, 0, count, configs, waitTime);
}

// Sends one item by itself. The item carries its channel number, so no placeholders for other
// channels are needed. The channel must lie below both kMaxChannels and the device's own channel
// count.
int CDevConfig::SetDevConfig_WaterMakeCfg(afk_device_s* device, const __QXDEV_WATERMAKE_CFG* config, int channel)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!config || channel < 0 || channel >= kMaxChannels || channel >= channelsOf(device))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::string item;
    if (!cfgwatermark::Item(*config, channel, item)) {
        SDK_LOG(0, cfglog::kLogBadParam, "invalid param. nKey=%d", config->nKey);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return SetupConfig(device, kWatermarkType, 0, item.data(), static_cast<int>(item.size()));
}

// Entry i of configs belongs to channel i. The whole text is built before the send, so a single
// entry with a key other than 1 or 2 stops the call with -1 and nothing has reached the device.
int CDevConfig::SetDevConfig_AllWaterMakeCfg(afk_device_s* device, const __QXDEV_WATERMAKE_CFG* configs, int count)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!configs || count < 1 || count > kMaxChannels || count > channelsOf(device))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::string text;
    for (int i = 0; i < count; ++i) {
        std::string item;
        if (!cfgwatermark::Item(configs[i], i, item)) return -1;
        // The separator goes before each item but the first, so no empty item stands at either end
        // of the text.
        text += (i ? "&&" : "") + item;
    }
    // The negative code of SetupConfig is replaced here, unlike in the single-channel setter,
    // which passes it on.
    if (SetupConfig(device, kWatermarkType, 0, text.data(), static_cast<int>(text.size())) < 0)
        return static_cast<int>(CLIENT_ERR_WATERMARK_SEND_FAILED);
    // The pause follows a successful send; a failure returns at once.
    cfgpause::Pause(cfgpause::kBlockMs);
    return 0;
}
