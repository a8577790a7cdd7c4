// The device-information and capability state types: what the device is
// (versions, names, languages, standards) and what it can do (snapshot
// sizes, SMART data, split modes, Wi-Fi channels), from system-information
// answers, configuration blocks, text queries and the device object.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "InfoStateReaders.h"
#include "StateQueries.h"
#include "TextFields.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/DeviceStateSdk.h"
#include "rpc/HardwareVersion.h"

namespace {

// A system-information answer copied into `field` when it came and is not
// empty: at most `size` bytes and never past `room`, terminated.
void answerInto(CDevConfig& config, afk_device_s* device, int type, int size, char* field, size_t room, int waitTime)
{
    std::string answer(static_cast<size_t>(size), '\0');
    int length = 0;
    if (config.QuerySystemInfo(device, type, &answer[0], size, &length, waitTime, 0) < 0 || length <= 0) return;
    const size_t text = strnlen(answer.data(), std::min<size_t>(static_cast<size_t>(length), answer.size()));
    memcpy(field, answer.data(), std::min(text, room - 1));
}

} // namespace

int CDevConfig::queryVideoStandards(afk_device_s* device, int type, char* buffer, int waitTime)
{
    using Plain = QXDEV_VIDEO_STANDARDS;
    using Extended = QXDEV_VIDEO_STANDARDS_EX;
    static_assert(offsetof(Plain, dwAreaFlags) == offsetof(Extended, dwAreaFlags) &&
                      offsetof(Plain, byArea) == offsetof(Extended, byAreas),
                  "both forms begin alike");
    const bool extended = type == 45;
    auto* out = reinterpret_cast<unsigned char*>(buffer);
    memset(out, 0, extended ? sizeof(Extended) : sizeof(Plain));
    // Where the extended block places the fields behind its three areas.
    const size_t streamAt = extended ? offsetof(Extended, nStreamValue) : offsetof(Plain, nStreamValue);
    const size_t portsAt = extended ? offsetof(Extended, bySerialPorts) : offsetof(Plain, bySerialPorts);
    const size_t sizeAt = extended ? offsetof(Extended, bySizeValue) : offsetof(Plain, bySizeValue);
    const size_t areaAt = offsetof(Extended, byAreas), areaSize = sizeof(Extended::byAreas[0]);
    const int deviceType = device->type(device);
    if (deviceType != 26 && deviceType != 51) {
        unsigned char small[8] = {};
        int length = 0;
        const int sizes = QueryConfig(device, 210, 0, reinterpret_cast<char*>(small), 8, &length, waitTime);
        if (sizes < 0 || length != 8)
            return extended && sizes == static_cast<int>(CLIENT_ERR_REFUSED)
                       ? static_cast<int>(CLIENT_ERR_REFUSED)
                       : static_cast<int>(CLIENT_ERR_VIDEO_STANDARD_UNREADABLE);
        memcpy(out + offsetof(Plain, nEncodeValues), small + 4, 4);
        memcpy(out + offsetof(Plain, nEncodeValues) + 4, small, 4);
        std::unique_ptr<unsigned char[]> large(new (std::nothrow) unsigned char[16640]());
        if (!large) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        char* answer = reinterpret_cast<char*>(large.get());
        uint32_t flags = 1;
        if (QueryConfig(device, 210, 1, answer, 16640, &length, waitTime) >= 0 && length >= 9) {
            flags = static_cast<uint32_t>(cfgbytes::Le32(large.get()));
            const size_t bytes = std::min<size_t>(static_cast<size_t>(length) - 4, extended ? areaSize : sizeof(Plain::byArea));
            for (int area = 0; area < 3; ++area)
                if (!extended ? area == 0 : (flags & (2u << area)) != 0)
                    memcpy(out + areaAt + area * areaSize, large.get() + 4, bytes);
        }
        if (extended && QueryConfig(device, 210, 4, answer, 1284, &length, waitTime) >= 0 && length == 1284) {
            flags = static_cast<uint32_t>(cfgbytes::Le32(large.get()));
            for (int area = 0; area < 3; ++area)
                if (flags & (2u << area)) memcpy(out + areaAt + area * areaSize, large.get() + 4 + area * areaSize, areaSize);
        }
        cfgbytes::Put32(out + offsetof(Plain, dwAreaFlags), flags);
        if (QueryConfig(device, 16, 0, reinterpret_cast<char*>(small), 8, &length, waitTime) >= 0 && length == 8) {
            memcpy(out + streamAt, small, 8);
        } else {
            cfgbytes::Put32(out + streamAt, -1);
            cfgbytes::Put16(out + streamAt + 4, 1);
        }
        if (extended && QueryConfig(device, 210, 5, answer, 144, &length, waitTime) >= 0 && length == 144) {
            const uint32_t more = static_cast<uint32_t>(cfgbytes::Le32(large.get()));
            cfgbytes::Put32(out + offsetof(Extended, dwMoreFlags), more);
            for (int i = 0; i < 3; ++i)
                if (more & (2u << i)) memcpy(out + offsetof(Extended, nMoreValues) + 4 * i, large.get() + 4 + 4 * i, 4);
        }
        std::string ports(1600, '\0');
        if (QuerySystemInfo(device, 32, &ports[0], 1600, &length, waitTime, 0) >= 0 && length > 0) {
            ports.resize(static_cast<size_t>(std::min(length, 1600)));
            cfginfo::SerialPorts(ports, out + portsAt);
        }
        char sizes36[36] = {};
        if (QuerySystemInfo(device, 4, sizes36, sizeof sizes36, &length, waitTime, 0) >= 0 && length == 36)
            out[sizeAt] = static_cast<unsigned char>(sizes36[18]);
    }
    std::string standards;
    const int asked = cfgstate::TextQuery(*this, device, 270, nullptr, 512, waitTime, standards);
    cfgbytes::Put32(out + offsetof(Plain, dwStandards), asked < 0 ? 3 : cfginfo::VideoStandards(standards));
    return 0;
}

int CDevConfig::queryInfoState(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned,
                               int waitTime)
{
    auto* out = reinterpret_cast<unsigned char*>(buffer);
    std::string answer;
    // The types whose record one reader makes of one system-information text.
    const struct {
        int type, info, size;
        int (*read)(const std::string& text, unsigned char* record);
        int record;
    } kTextRecords[] = {
        {16, 20, 1024, cfginfo::Languages, cfginfo::kLanguages},
        {21, 31, 4096, cfginfo::SnapshotCaps, cfginfo::kSnapshotCaps},
        {37, 35, 1024, cfginfo::IpcTypes, cfginfo::kIpcTypes},
        {51, 19, 512, cfginfo::SplitModes, cfginfo::kSplitModes},
        {52, 40, 2048, cfginfo::WifiChannels, cfginfo::kWifiChannels},
    };
    for (const auto& row : kTextRecords) {
        if (row.type != type) continue;
        const int result = cfgstate::SystemQuery(*this, device, row.info, row.size, waitTime, answer);
        if (result < 0) return result;
        const int read = row.read(answer.c_str(), out);
        if (read < 0) return read;
        *returned = row.record;
        return 0;
    }
    switch (type) {
    case 8: {
        cfgbytes::Put32(out, 1);
        *returned = 4;
        device->get_info(device, 1, buffer);
        return 0;
    }
    case 13: return QuerySystemInfo(device, 12, buffer, bufferLength, returned, waitTime, 0);
    case 14: return QuerySystemInfo(device, 16, buffer, bufferLength, returned, waitTime, 0);
    case 15: {
        QXDEV_SOFTWARE_INFO info{};
        cfgbytes::PutRecord(out, info); // a failure leaves the caller's record zero
        int optimised = 0;
        m_pManager->GetOptimizeMode(1, &optimised);
        if (!optimised) {
            unsigned char attributes[32] = {};
            int length = 0;
            const int result = QuerySystemInfo(device, 1, reinterpret_cast<char*>(attributes), sizeof attributes, &length,
                                               waitTime, 0);
            if (result < 0) return result;
            if (length != 32) {
                SDK_LOG(0, cfglog::kLogReplyLength, "response data len error. retlen=%d, expLen=%d.", length, 32);
                return static_cast<int>(CLIENT_ERR_BAD_REPLY);
            }
            info.dwVersion = uint32_t(attributes[13]) << 24 | uint32_t(attributes[12]) << 16 |
                             uint32_t(attributes[14]) << 8 | attributes[15];
            info.byDeviceType = static_cast<uint8_t>(device->type(device));
            device->get_info(device, 1, &info.nProtocolVersion);
            tagafx_dev_hardware_ver hardware{};
            static_assert(sizeof hardware == sizeof info.szHardwareVersion, "the hardware version block");
            if (QueryHardwareVer(device, &hardware, waitTime) >= 0)
                memcpy(info.szHardwareVersion, &hardware, sizeof hardware);
        }
        answerInto(*this, device, 8, 64, info.szSoftwareVersion, sizeof info.szSoftwareVersion, waitTime);
        answerInto(*this, device, 7, 64, info.szSerialNo, sizeof info.szSerialNo, waitTime);
        answerInto(*this, device, 11, 32, info.szDeviceType, sizeof info.szDeviceType, waitTime);
        if (!optimised) {
            answerInto(*this, device, 101, 128, info.szInfo101, sizeof info.szInfo101, waitTime);
            answerInto(*this, device, 102, 128, info.szInfo102, sizeof info.szInfo102, waitTime);
        }
        cfgbytes::PutRecord(out, info);
        *returned = sizeof info;
        return 0;
    }
    case 17: case 45: {
        const int result = queryVideoStandards(device, type, buffer, waitTime);
        if (result >= 0) *returned = type == 45 ? sizeof(QXDEV_VIDEO_STANDARDS_EX) : sizeof(QXDEV_VIDEO_STANDARDS);
        return result;
    }
    case 18: {
        QXDEV_TWO_TEXTS texts{};
        cfgbytes::PutRecord(out, texts);
        const int result = cfgstate::SystemQuery(*this, device, 29, 1024, waitTime, answer);
        if (result < 0) return result;
        const std::vector<cfgtext::Piece> parts = cfgtext::Split(answer.c_str(), strlen(answer.c_str()), "::");
        if (parts.size() < 2) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        cfgtext::CopyTo(parts[0], texts.szFirst, sizeof texts.szFirst);
        cfgtext::CopyTo(parts[1], texts.szSecond, sizeof texts.szSecond);
        cfgbytes::PutRecord(out, texts);
        *returned = sizeof texts;
        return result;
    }
    case 20: {
        char name[256] = {};
        device->get_info(device, 13, name);
        const int length = static_cast<int>(strnlen(name, 63));
        if (bufferLength <= length) {
            SDK_LOG(0, cfglog::kLogBadParam, "invalid buf len. nBufLen=%d, expValue=%d", bufferLength, length);
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        memcpy(buffer, name, static_cast<size_t>(length) + 1);
        *returned = length;
        return 0;
    }
    case 32: {
        const int selector = out[0] | out[1] << 8;
        const int result = cfgstate::SystemQuery(*this, device, 34, 10240, waitTime, answer, selector);
        if (result < 0) return result;
        if (cfginfo::SmartRecords(answer, out) < 0) {
            SDK_LOG(0, cfglog::kLogReplyLength, "invalid buf len. nRetLen=%d, nDevLen=%d, nSmartLen=%d",
                    static_cast<int>(answer.size()), 248, 208);
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        *returned = cfginfo::kSmartBlock;
        return result;
    }
    case 46: {
        const int result = cfgstate::SystemQuery(*this, device, 37, 256, waitTime, answer);
        if (result < 0) return result;
        if (answer.size() != 256) {
            SDK_LOG(0, cfglog::kLogReplyLength, "response data len error. nRetLen=%d, expLen=%d.",
                    static_cast<int>(answer.size()), 256);
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        memcpy(out, answer.data(), 256);
        *returned = 256;
        return result;
    }
    case 48: {
        const int result = cfgstate::SystemQuery(*this, device, 39, 512, waitTime, answer);
        if (result < 0) return result;
        memset(out, 0, 1024);
        memcpy(out, answer.data(), answer.size());
        *returned = 1024;
        return result;
    }
    case 53: {
        if (bufferLength < 4) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        int online = 1;
        device->get_info(device, 19, &online);
        cfgbytes::Put32(out, online);
        *returned = 4;
        return 1;
    }
    case 84: {
        device->get_info(device, 75, buffer);
        *returned = 1;
        return 0;
    }
    default: return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }
}
