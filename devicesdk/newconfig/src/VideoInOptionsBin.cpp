// The video-input options of devices that only take binary configuration:
// the channel title in the legacy channel-name list, mirror, flip,
// rotation, iris and white balance in the camera records of command 38, and
// the colours of the day and night periods in the records of command 126.
// A write reads first, changes only the named bytes and sends every record
// back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "ElementCopy.h"
#include "WorkerConversions.h"
#include "NewConfigLog.h"
#include "config/DevConfig.h"
#include "manager/LoginDevice.h"
#include "manager/Manager.h"
#include "newconfig/AudioTitleRecords.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/VideoInBinaryRecords.h"
#include "newconfig/VideoInValues.h"
#include "devicesdk/VideoInConfigSdk.h"
#include "qxdvr/dvrinterface.h"

namespace {
const int kCameraCommand = 38, kColorCommand = 126;
const int kLongNameSlot = 256;

// The records the device keeps: its channel count, at least 16.
int recordCount(afk_device_s* device)
{
    const int channels = device->channelcount ? device->channelcount(device) : 0;
    return channels > 16 ? channels : 16;
}

std::unique_ptr<char[]> zeroedBuffer(uint64_t size, const char* what)
{
    std::unique_ptr<char[]> buffer(size > 0x7fffffff ? nullptr : new (std::nothrow) char[size]());
    if (!buffer)
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "malloc %s failed!, size is %llu", what,
                 static_cast<unsigned long long>(size));
    return buffer;
}

// The first record used and the structures needed: 1 to go on, else the result.
int checkRange(int channel, int records, unsigned int count, int* first, unsigned int* expected)
{
    *first = channel == -1 ? 0 : channel;
    if (channel < -1 || *first >= records) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "input lChannel(%d) is more than MaxChannelID(%d)",
                 channel, records - 1);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    *expected = channel == -1 ? static_cast<unsigned int>(records) : 1u;
    if (count < *expected) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001),
                 "Error output count. lChannel = %d, devChnNum = %d, nCfgCnt=%d, expected count=%d", channel, records,
                 static_cast<int>(count), static_cast<int>(*expected));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return 1;
}

// Structure i of the caller's array, each stepped by its own size.
template <class Visit>
void walk(void* array, unsigned int count, Visit&& visit)
{
    char* element = static_cast<char*>(array);
    for (unsigned int i = 0; i < count; ++i) {
        visit(i, element);
        element += elementcopy::sizeOf(element);
    }
}

// The login the manager knows and a caller array: 1 to go on, else the result.
int checkLoginAndArray(CManager* manager, long login, const void* array)
{
    if (!login || manager->IsDeviceValid(LoginDevice(login), 0) < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "input lLoginID is NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!array) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "input pBuf is NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return 1;
}

} // namespace

bool isCameraRecordType(uint32_t type)
{
    return type == NET_EM_CFG_VIDEOIN_IMAGE || type == NET_EM_CFG_VIDEOIN_IRISAUTO ||
           type == NET_EM_CFG_VIDEOIN_WHITEBALANCE;
}

namespace {

void invalidType(uint32_t type, bool set)
{
    NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001),
             set ? "emCfgOpType %d is invalid for Set" : "emCfgOpType %d is invalid for Get", static_cast<int>(type));
}

void writeCamera(uint32_t type, VIDEOIN_CAMERA_RECORD& r, const char* element)
{
    switch (type) {
    case NET_EM_CFG_VIDEOIN_IMAGE: {
        const auto s = elementcopy::fromCaller<tagNET_VIDEOIN_IMAGE_INFO>(element);
        r.byMirror = s.bMirror != 0 ? 1 : 0;
        r.byFlip = s.bFlip != 0 ? 1 : 0;
        r.byRotate = static_cast<uint8_t>(s.nRotate90);
        break;
    }
    case NET_EM_CFG_VIDEOIN_IRISAUTO: {
        const auto s = elementcopy::fromCaller<tagNET_VIDEOIN_IRISAUTO_INFO>(element);
        // Turning it off keeps only bit 4 of the flags.
        r.byFlags = s.bIrisAuto == 1 ? static_cast<uint8_t>(r.byFlags | 0x01) : static_cast<uint8_t>(r.byFlags & 0x10);
        break;
    }
    default: {
        const auto s = elementcopy::fromCaller<tagNET_VIDEOIN_WHITEBALANCE_INFO>(element);
        if (s.emWhiteBalance >= 1 && s.emWhiteBalance <= 8)
            r.byWhiteBalance = static_cast<uint8_t>(s.emWhiteBalance + 1);
        r.byGainRed = static_cast<uint8_t>(s.nGainRed);
        r.byGainBlue = static_cast<uint8_t>(s.nGainBlue);
        r.byGainGreen = static_cast<uint8_t>(s.nGainGreen);
        break;
    }
    }
}

void readCamera(uint32_t type, const VIDEOIN_CAMERA_RECORD& r, char* element)
{
    switch (type) {
    case NET_EM_CFG_VIDEOIN_IMAGE: {
        tagNET_VIDEOIN_IMAGE_INFO s{sizeof s, 0, r.byMirror != 0, r.byFlip != 0, r.byRotate};
        elementcopy::toCaller(s, element);
        break;
    }
    case NET_EM_CFG_VIDEOIN_IRISAUTO: {
        tagNET_VIDEOIN_IRISAUTO_INFO s{sizeof s, 0, r.byFlags & 0x01};
        elementcopy::toCaller(s, element);
        break;
    }
    default: {
        tagNET_VIDEOIN_WHITEBALANCE_INFO s{sizeof s,    2,           r.byWhiteBalance - 1, r.byGainRed,
                                           r.byGainBlue, r.byGainGreen, 0};
        elementcopy::toCaller(s, element);
        break;
    }
    }
}

VIDEOIN_COLOR_BLOCK* blockOf(VIDEOIN_COLOR_RECORD& r, int period)
{
    return period == 0 ? &r.stuDay : period == 1 ? &r.stuNight : nullptr;
}

} // namespace

void convertCameraRecords(uint32_t type, char* records, int first, unsigned int count, void* array, bool set)
{
    auto* camera = reinterpret_cast<VIDEOIN_CAMERA_RECORD*>(records);
    walk(array, count, [&](unsigned int i, char* element) {
        VIDEOIN_CAMERA_RECORD& record = camera[first + static_cast<int>(i)];
        if (set)
            writeCamera(type, record, element);
        else
            readCamera(type, record, element);
    });
}

void convertColourRecords(char* records, int first, unsigned int count, void* array, bool set)
{
    auto* colour = reinterpret_cast<VIDEOIN_COLOR_RECORD*>(records);
    walk(array, count, [&](unsigned int i, char* element) {
        auto s = elementcopy::fromCaller<tagNET_VIDEOIN_COLOR_INFO>(element);
        // The normal period has no block: its structures are skipped.
        VIDEOIN_COLOR_BLOCK* block = blockOf(colour[first + static_cast<int>(i)], s.emCfgType);
        if (!block) return;
        if (set) {
            block->byBrightness = static_cast<uint8_t>(s.nBrightness);
            block->byContrast = static_cast<uint8_t>(s.nContrast);
            block->bySaturation = static_cast<uint8_t>(s.nSaturation);
            block->byWrittenZero = 0;
            return;
        }
        s.nBrightness = block->byBrightness;
        s.nContrast = block->byContrast;
        s.nSaturation = block->bySaturation;
        s.nGamma = 0;
        elementcopy::toCaller(s, element);
    });
}

int CDevNewConfig::ConfigVideoInOptionsBin(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type,
                                           void* array, const unsigned int& count, const unsigned int& direction,
                                           const int& waitTime)
{
    const int usable = checkLoginAndArray(m_pManager, login, array);
    if (usable != 1) return usable;
    afk_device_s* device = LoginDevice(login);
    const int n = recordCount(device);
    auto* legacy = dynamic_cast<CDevConfig*>(m_pManager->Module(ModuleSlot::DevConfig));
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);

    if (type == NET_EM_CFG_ENCODE_CHANNELTITLE) {
        const uint64_t size = static_cast<uint64_t>(n) * kLongNameSlot + 32;
        std::unique_ptr<char[]> names = zeroedBuffer(size, "pRspBuf");
        if (!names) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        int channels = 0, slot = 0;
        const int query =
            legacy->QueryChannelName(device, names.get(), static_cast<int>(size), &channels, waitTime, &slot);
        // A slot the list cannot hold for every channel is no list either.
        const bool usable = query >= 0 && channel < channels && slot > 0 && slot <= kLongNameSlot;
        if (!usable) {
            m_pManager->SetLastError(CLIENT_ERR_CHANNEL_NAMES_UNREADABLE);
            NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "query channel name failed!");
            return query < 0 ? query : static_cast<int>(CLIENT_ERR_CHANNEL_NAMES_UNREADABLE);
        }
        int first = 0;
        unsigned int expected = 0;
        const int checked = checkRange(channel, channels < n ? channels : n, count, &first, &expected);
        if (checked != 1) return checked;
        walk(array, expected, [&](unsigned int i, char* element) {
            char* at = names.get() + static_cast<size_t>(first + static_cast<int>(i)) * slot;
            auto title = elementcopy::fromCaller<tagNET_ENCODE_CHANNELTITLE_INFO>(element);
            if (direction) {
                const size_t length = strnlen(title.szChannelName, sizeof title.szChannelName);
                memset(at, 0, static_cast<size_t>(slot));
                const size_t room = static_cast<size_t>(slot);
                memcpy(at, title.szChannelName, length < room ? length : room);
            } else {
                memset(title.szChannelName, 0, sizeof title.szChannelName);
                const size_t room = static_cast<size_t>(slot) < sizeof title.szChannelName - 1
                                        ? static_cast<size_t>(slot) : sizeof title.szChannelName - 1;
                memcpy(title.szChannelName, at, strnlen(at, room));
                elementcopy::toCaller(title, element);
            }
        });
        if (!direction) return query;
        const int written = legacy->SetupChannelName(device, names.get(), n * kLongNameSlot, 0, slot);
        if (written < 0) NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "set channel name failed!");
        return written;
    }

    const uint64_t size = static_cast<uint64_t>(n) * sizeof(VIDEOIN_CAMERA_RECORD);
    std::unique_ptr<char[]> records = zeroedBuffer(size, "pNewCaptureCfg");
    if (!records) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int returned = 0;
    const int read = GetConfigInfo_Bin(login, kCameraCommand, records.get(), sizeof(VIDEOIN_CAMERA_RECORD), n,
                                       returned, waitTime);
    if (read < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call GetCaptureCfg failed!");
        return read;
    }
    int first = 0;
    unsigned int expected = 0;
    const int checked = checkRange(channel, returned, count, &first, &expected);
    if (checked != 1) return checked;
    if (!isCameraRecordType(type)) {
        invalidType(type, direction != 0);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    convertCameraRecords(type, records.get(), first, expected, array, direction != 0);
    if (!direction) return read;
    const int written = SetConfigInfo_Bin(login, kCameraCommand, records.get(), sizeof(VIDEOIN_CAMERA_RECORD), n,
                                          waitTime);
    if (written < 0) NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call SetConfigInfo_Bin failed!");
    return written;
}

int CDevNewConfig::ConfigVideoInColor(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type,
                                      void* array, const unsigned int& count, const unsigned int& direction,
                                      const int& waitTime)
{
    const int usable = checkLoginAndArray(m_pManager, login, array);
    if (usable != 1) return usable;
    const int n = recordCount(LoginDevice(login));
    const uint64_t size = static_cast<uint64_t>(n) * sizeof(VIDEOIN_COLOR_RECORD);
    std::unique_ptr<char[]> records = zeroedBuffer(size, "pVideoColorCfg");
    if (!records) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int returned = 0;
    const int read =
        GetConfigInfo_Bin(login, kColorCommand, records.get(), sizeof(VIDEOIN_COLOR_RECORD), n, returned, waitTime);
    if (read < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call GetConfigInfo_Bin failed!");
        return read;
    }
    int first = 0;
    unsigned int expected = 0;
    const int checked = checkRange(channel, returned, count, &first, &expected);
    if (checked != 1) return checked;
    if (type != NET_EM_CFG_VIDEOIN_COLOR) {
        invalidType(type, direction != 0);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    convertColourRecords(records.get(), first, expected, array, direction != 0);
    if (!direction) return read;
    const int written =
        SetConfigInfo_Bin(login, kColorCommand, records.get(), sizeof(VIDEOIN_COLOR_RECORD), n, waitTime);
    if (written < 0) NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call SetConfigInfo_Bin failed!");
    return written;
}
