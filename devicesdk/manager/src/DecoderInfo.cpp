// The decoder overview: the TV-output text ("TvNum:", one "TVEnable:" per
// TV, "TvSplitMode:" values), the decoding text ("ChannelNum:",
// "TVTipDisplay:") and, when the tips are shown, each channel's layout flag.
#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "manager/DecoderDevice.h"
#include "manager/DecoderInfo.h"
#include "DecoderText.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/SdkCodes.h"

namespace {

const int kTvQuery = 5;
const int kDecodeQuery = 6;
const int kLayoutQuery = 19;
const int kInfoTypeText = 13;
const int kInfoDecoderChannels = 10;
const int kDecoderReplySize = 4096;
const int kDecodeReplySize = 512;
const int kMostListed = 16;
const int kMostLayoutChannels = 64;
const int kLayoutBytes = 48;

using dectext::isTrue;
using dectext::number;
using dectext::valueAfter;

} // namespace

bool ReadDecoderTvText(const std::string& text, __DEV_DECODER_INFO& info)
{
    std::string value;
    if (!valueAfter(text, "TvNum:", 0, value)) return false;
    info.nMonitorNum = number(value);
    size_t from = 0;
    for (int tv = 0; tv < info.nMonitorNum; ++tv) {
        if (!valueAfter(text, "TVEnable:", from, value, &from)) return false;
        if (tv < kMostListed) info.bMonitorEnable[tv] = isTrue(value) ? 1 : 0;
    }
    from = 0;
    for (int i = 0; i < kMostListed && valueAfter(text, "TvSplitMode:", from, value, &from); ++i)
        info.szSplitMode[i] = static_cast<uint8_t>(number(value));
    return true;
}

bool ReadDecoderChannelText(const std::string& text, __DEV_DECODER_INFO& info)
{
    std::string value;
    if (!valueAfter(text, "ChannelNum:", 0, value)) return false;
    info.nEncoderNum = number(value);
    if (valueAfter(text, "TVTipDisplay:", 0, value)) info.bTVTipDisplay = isTrue(value) ? 1 : 0;
    return true;
}

int CDecoderDevice::QueryDecoderInfo(long device, __DEV_DECODER_INFO* info, int waitMs, bool layouts)
{
    auto* dev = reinterpret_cast<afk_device_s*>(device);
    if (!dev || !info) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(info, 0, sizeof *info);
    char typeText[64] = {};
    dev->get_info(dev, kInfoTypeText, typeText);
    memcpy(info->szDecType, typeText, strnlen(typeText, sizeof info->szDecType - 1));

    std::unique_ptr<char[]> reply(new (std::nothrow) char[kDecoderReplySize]);
    if (!reply) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int unusable = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    std::string value;

    int length = 0;
    if (SysQueryInfo(device, kTvQuery, nullptr, reply.get(), kDecoderReplySize, &length, waitMs) == 0 && length > 0) {
        if (!ReadDecoderTvText(std::string(reply.get(), static_cast<size_t>(std::min(length, kDecoderReplySize))), *info))
            return unusable;
    }

    const int result = static_cast<int>(
        SysQueryInfo(device, kDecodeQuery, nullptr, reply.get(), kDecodeReplySize, &length, waitMs));
    if (result != 0 || length <= 0) return result;
    if (!ReadDecoderChannelText(std::string(reply.get(), static_cast<size_t>(std::min(length, kDecodeReplySize))),
                                *info))
        return unusable;
    dev->set_info(dev, kInfoDecoderChannels, &info->nEncoderNum);
    if (!layouts || !info->bTVTipDisplay) return result;

    int last = result;
    for (int channel = 0; channel < std::min(info->nEncoderNum, kMostLayoutChannels); ++channel) {
        int asked = channel;
        const int queried =
            static_cast<int>(SysQueryInfo(device, kLayoutQuery, &asked, reply.get(), kDecoderReplySize, &length, waitMs));
        if (queried != 0) continue;
        last = queried;
        const std::string layout(reply.get(), static_cast<size_t>(std::min(std::max(length, 0), kDecoderReplySize)));
        if (!valueAfter(layout, "LayoutEnable:", 0, value)) return unusable;
        if (!isTrue(value)) continue;
        if (channel < kLayoutBytes) info->byLayoutEnable[channel] = 1;
        info->dwLayoutEnMask[channel / 32] |= 1u << (channel % 32);
    }
    return last;
}
