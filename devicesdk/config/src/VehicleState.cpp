// The network users connected to a device, a vehicle recorder's summary and
// its 3G modules, each assembled from the device's system-information and
// device-state answers.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "VehicleTexts.h"
#include "config/DevConfig.h"
#include "config/VehicleStateTypes.h"
#include "devicesdk/DeviceStateSdk.h"
#include "devicesdk/SdkCodes.h"

namespace {

const int kUserText = 2048;
using cfgvehicle::kModuleCount;
const int kModuleAnswer = 256;
const int kDiskRecords = 256;
const int kDiskStateSize = 6496;

// A system-information text into a zeroed buffer: 0, the query's error, or
// CLIENT_ERR_BAD_REPLY for an empty answer.
int systemText(CDevConfig& config, afk_device_s* device, int type, int extra, std::vector<char>& buffer,
               int waitTime)
{
    std::fill(buffer.begin(), buffer.end(), '\0');
    int returned = 0;
    const int result =
        config.QuerySystemInfo(device, type, buffer.data(), static_cast<int>(buffer.size()) - 1, &returned, waitTime, extra);
    if (result < 0) return result;
    if (returned <= 0) {
        SDK_LOG(0, cfglog::kLogEmptyReply, "empty response data.");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    return 0;
}

using cfgbytes::HostI32;

} // namespace

int CDevConfig::QueryNetUserState(afk_device_s* device, QXDEV_TOTAL_NET_STATE* state, int waitTime)
{
    if (!device || !state) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(state, 0, sizeof *state);
    // One byte more than asked for: the answer is read as a terminated text.
    std::vector<char> text(kUserText + 1);
    const int result = systemText(*this, device, 30, 0, text, waitTime);
    if (result != 0) return result;
    return cfgvehicle::ReadNetUserState(text.data(), kUserText, *state);
}

int CDevConfig::GetDevConfig_3GStatInfo(afk_device_s* device, QXDEV_VEHICLE_3GMODULE* modules, int* returned,
                                        int waitTime)
{
    if (!modules) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // Every caller record lies one first-record size after the other, and
    // none receives more than that size.
    const uint32_t step = modules->dwSize;
    auto* caller = reinterpret_cast<char*>(modules);
    for (int i = 0; i < kModuleCount; ++i) {
        const uint32_t size = static_cast<uint32_t>(HostI32(caller + i * step));
        if (size == 0 || step < sizeof step) {
            SDK_LOG(0, cfglog::kLogBadParam, "invalid buf len. dwSize=%d", static_cast<int>(size));
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
    }
    QXDEV_VEHICLE_3GMODULE working[kModuleCount] = {};
    for (auto& m : working) m.dwSize = sizeof m;

    std::vector<char> answer(kModuleAnswer + 1);
    std::fill(answer.begin(), answer.end(), '\0');
    int length = 0;
    int result = QuerySystemInfo(device, 37, answer.data(), kModuleAnswer, &length, waitTime, 0);
    if (result < 0) return result;
    if (length != kModuleAnswer) {
        SDK_LOG(0, cfglog::kLogReplyLength, "response data len error. nRetLen=%d, expLen=%d.", length, kModuleAnswer);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    const int count = std::min<int>(static_cast<unsigned char>(answer[0]), kModuleCount);
    for (int j = 0; j < count; ++j) {
        result = systemText(*this, device, 47, j, answer, waitTime);
        if (result != 0) return result;
        cfgvehicle::Read3GModule(answer.data(), working[j]);
        if (returned) *returned += static_cast<int>(step);
    }
    for (int j = 0; j < kModuleCount; ++j) {
        // Through a copy of the caller's record, so nothing past the step is written.
        QXDEV_VEHICLE_3GMODULE own{};
        const size_t size = std::min<size_t>(step, sizeof own);
        memcpy(&own, caller + j * step, size);
        own.dwSize = static_cast<uint32_t>(size);
        InterfaceParamConvert(&working[j], &own);
        memcpy(caller + j * step + 4, reinterpret_cast<const char*>(&own) + 4, size - 4);
    }
    return count;
}

int CDevConfig::GetVehicleInfo(afk_device_s* device, char* buffer, int bufferLength, int waitTime)
{
    const uint32_t declared = bufferLength >= 4 ? static_cast<uint32_t>(HostI32(buffer)) : 0;
    if (bufferLength < 4 || declared > static_cast<uint32_t>(bufferLength)) {
        SDK_LOG(0, cfglog::kLogBadParam, "invalid buf len. nBufLen=%d, expValue=%d", bufferLength,
                static_cast<int>(declared));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    std::unique_ptr<QXDEV_VEHICLE_INFO> info(new (std::nothrow) QXDEV_VEHICLE_INFO());
    if (!info) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    info->dwSize = sizeof *info;
    for (auto& disk : info->stuDisks) disk.dwSize = sizeof disk;
    for (auto& module : info->stu3GModules) module.dwSize = sizeof module;

    auto disks = std::make_unique<QXDEV_DISK_STATE>();
    int returned = 0;
    int result = QueryDevState(device, 4, reinterpret_cast<char*>(disks.get()), sizeof *disks, &returned, waitTime);
    if (result != 0) return result;
    info->nDiskNum = std::max(0, std::min(disks->nDiskNum, kDiskRecords));
    std::vector<char> disk(kDiskStateSize);
    for (int i = 0; i < info->nDiskNum; ++i) {
        info->stuDisks[i].dwVolume = disks->stuDisks[i].dwVolume;
        info->stuDisks[i].dwFreeSpace = disks->stuDisks[i].dwFreeSpace;
        std::fill(disk.begin(), disk.end(), '\0');
        disk[0] = static_cast<char>(i);
        result = QueryDevState(device, 32, disk.data(), kDiskStateSize, &returned, waitTime);
        if (result != 0) return result;
        memcpy(info->stuDisks[i].szIdentity1, disk.data() + 8, 64);
    }

    std::vector<char> text(65);
    if ((result = systemText(*this, device, 7, 0, text, waitTime)) != 0) return result;
    memcpy(info->szSerialNo, text.data(), sizeof info->szSerialNo);
    text.assign(33, '\0');
    if ((result = systemText(*this, device, 11, 0, text, waitTime)) != 0) return result;
    memcpy(info->szDevType, text.data(), strnlen(text.data(), sizeof info->szDevType));

    int moduleLength = 0;
    result = GetDevConfig_3GStatInfo(device, info->stu3GModules, &moduleLength, waitTime);
    if (result < 0) return result;
    info->n3GModuleNum = std::min(result, kModuleCount);

    if ((result = systemText(*this, device, 1, 0, text, waitTime)) != 0) return result;
    const auto byte = [&](int i) { return static_cast<uint32_t>(static_cast<unsigned char>(text[i])); };
    info->dwBuildDate = byte(13) << 24 | byte(12) << 16 | byte(14) << 8 | byte(15);
    text.assign(65, '\0');
    if ((result = systemText(*this, device, 8, 0, text, waitTime)) != 0) return result;
    memcpy(info->szVersion, text.data(), strnlen(text.data(), sizeof info->szVersion));

    InterfaceParamConvert(info.get(), reinterpret_cast<QXDEV_VEHICLE_INFO*>(buffer));
    return 0;
}
