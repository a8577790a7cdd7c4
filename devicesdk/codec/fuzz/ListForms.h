// Configurations in the list form carry a pointer to the caller's array: the
// harnesses hand them a list over an array of their own, never a pointer
// made of fuzz bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "codec/AlarmHostConfig.h"
#include "codec/BuildingConfig.h"
#include "codec/CameraExposure.h"
#include "codec/DeviceSettingsConfig.h"
#include "codec/MasterSlaveTracker.h"
#include "codec/NetworkConfig.h"
#include "codec/NetworkStorage.h"
#include "codec/PicInPicEncrypt.h"
#include "codec/PtzConfig.h"
#include "codec/RemoteDevice.h"
#include "codec/SerialPeripheralConfig.h"
#include "codec/StorageDevGroups.h"

namespace listforms {

// A caller's exposure list: a capacity of 1 to 8 entries (from `shape`),
// the entries filled from `bytes` as far as they reach.
struct ExposureCaller {
    std::vector<tagCFG_VIDEOIN_EXPOSURE_INFO> entries;
    tagCFG_VIDEOIN_EXPOSURE_LIST list{};

    ExposureCaller(uint8_t shape, const uint8_t* bytes, size_t size) : entries(shape % 8 + 1)
    {
        memset(static_cast<void*>(entries.data()), 0, entries.size() * sizeof entries[0]);
        if (bytes) memcpy(static_cast<void*>(entries.data()), bytes, std::min(size, entries.size() * sizeof entries[0]));
        list.nMaxExposureNum = static_cast<unsigned int>(entries.size());
        // Sometimes past the capacity, so the packer's refusal is reached too.
        list.nRetExposureNum = (shape >> 3) % (list.nMaxExposureNum + 2);
        list.pstuExposure = entries.data();
    }
};

// A caller's calibration list: 1 to 8 elements, counts from `shape`
// (sometimes negative, as callers may hand them).
struct CalibrationCaller {
    std::vector<tagCFG_CALIBRATE_MATRIX_ELEMENT> elements;
    tagCFG_CALIBRATE_MATRIX_EX_INFO list{};

    CalibrationCaller(uint8_t shape, const uint8_t* bytes, size_t size) : elements(shape % 8 + 1)
    {
        memset(static_cast<void*>(elements.data()), 0, elements.size() * sizeof elements[0]);
        if (bytes) memcpy(static_cast<void*>(elements.data()), bytes, std::min(size, elements.size() * sizeof elements[0]));
        list.nMaxNum = static_cast<int>(elements.size());
        list.nRetNum = static_cast<int>((shape >> 3) % (elements.size() + 2)) - 1;
        list.pstuElements = elements.data();
    }
};

// A caller's preset list: capacity 1 to 8, a count sometimes past it.
struct PresetCaller {
    std::vector<tagCFG_PTZ_PRESET_INFO> presets;
    tagCFG_PTZ_PRESET_LIST list{};

    PresetCaller(uint8_t shape, const uint8_t* bytes, size_t size) : presets(shape % 8 + 1)
    {
        memset(static_cast<void*>(presets.data()), 0, presets.size() * sizeof presets[0]);
        if (bytes) memcpy(static_cast<void*>(presets.data()), bytes, std::min(size, presets.size() * sizeof presets[0]));
        list.nMaxCount = static_cast<int>(presets.size());
        list.nRetCount = static_cast<int>((shape >> 3) % (presets.size() + 2));
        list.pstuPresets = presets.data();
    }
};

// A caller's automatic-movement blocks: 1 to 3 channels.
struct AutoMoveCaller {
    std::vector<tagCFG_PTZ_AUTOMOVE_INFO> blocks;
    tagCFG_PTZ_AUTOMOVE_LIST list{};

    AutoMoveCaller(uint8_t shape, const uint8_t* bytes, size_t size) : blocks(shape % 3 + 1)
    {
        memset(static_cast<void*>(blocks.data()), 0, blocks.size() * sizeof blocks[0]);
        if (bytes) memcpy(static_cast<void*>(blocks.data()), bytes, std::min(size, blocks.size() * sizeof blocks[0]));
        for (auto& block : blocks) block.nConfigNum = static_cast<int>(block.nConfigNum % 34);
        list.nMaxPtzNum = static_cast<int>(blocks.size());
        list.nRetPtzNum = static_cast<int>((shape >> 2) % (blocks.size() + 2));
        list.pstuPtzAutoMove = blocks.data();
    }
};

// A caller's CAN filters, each with a PID list of its own (0 to 7 values);
// the filter count sometimes beyond the sixteen slots.
struct CanFilterCaller {
    std::vector<std::vector<int>> pids;
    tagCFG_CAN_FILTER_LIST list{};

    CanFilterCaller(uint8_t shape, const uint8_t* bytes, size_t size) : pids(16)
    {
        if (bytes) memcpy(static_cast<void*>(&list), bytes, std::min(size, sizeof list));
        list.nMaxCount = shape % 18;
        for (size_t i = 0; i < pids.size(); ++i) {
            pids[i].assign((shape + i) % 8, 0);
            list.stuFilters[i].pnPIDs = pids[i].empty() ? nullptr : pids[i].data();
            list.stuFilters[i].nMaxPIDCount = static_cast<int>(pids[i].size());
        }
    }
};

// Remote devices at their stride, each with a list of 0 to 4 inputs (a
// capacity without a list now and then).
struct RemoteDeviceCaller {
    std::vector<AV_CFG_RemoteDevice> devices;
    std::vector<std::vector<AV_CFG_RemoteDeviceVideoIn>> inputs;

    RemoteDeviceCaller(uint8_t shape, const uint8_t* bytes, size_t size) : devices(shape % 4 + 1), inputs(devices.size())
    {
        memset(static_cast<void*>(devices.data()), 0, devices.size() * sizeof devices[0]);
        if (bytes) memcpy(static_cast<void*>(devices.data()), bytes, std::min(size, devices.size() * sizeof devices[0]));
        devices[0].nStructSize = sizeof(AV_CFG_RemoteDevice);
        for (size_t i = 0; i < devices.size(); ++i) {
            inputs[i].assign((shape >> 2) % 5, AV_CFG_RemoteDeviceVideoIn{});
            devices[i].pVideoInputs = inputs[i].empty() ? nullptr : inputs[i].data();
            devices[i].nMaxVideoInputs = inputs[i].empty() ? shape % 3 : static_cast<int>(inputs[i].size());
        }
    }
    unsigned int bytes() const { return static_cast<unsigned int>(devices.size() * sizeof devices[0]); }
};

// Client data with a text buffer of 0 to 15 bytes of its own.
struct CustomDataCaller {
    std::vector<char> data;
    tagCFG_CLIENT_CUSTOM_INFO info{};

    CustomDataCaller(uint8_t shape, const uint8_t* bytes, size_t size) : data(shape % 16, 'a')
    {
        if (bytes) memcpy(static_cast<void*>(&info), bytes, std::min(size, sizeof info));
        info.pData = data.empty() ? nullptr : data.data();
        info.nDataLen = static_cast<int>(data.size());
    }
};

// Picture-in-picture layouts (1 to 3 records), each over splits, channels
// and small pictures of the harness, with capacities of 0 to 3 from `shape`
// and counts from the fuzz bytes; a missing array now and then.
struct PicInPicCaller {
    static constexpr int kMax = 3;
    tagCFG_PICINPIC_SMALLPIC_INFO pics[kMax][kMax][kMax][kMax] = {};
    tagCFG_PICINPIC_CHANNEL_INFO channels[kMax][kMax][kMax] = {};
    tagCFG_PICINPIC_SPLIT_INFO splits[kMax][kMax] = {};
    tagCFG_PICINPIC_INFO records[kMax] = {};
    unsigned int count;

    PicInPicCaller(uint8_t shape, const uint8_t* bytes, size_t size) : count(shape % kMax + 1)
    {
        const auto fill = [&](void* target, size_t length) {
            const size_t n = std::min(size, length);
            if (bytes && n) memcpy(target, bytes, n);
            if (bytes) bytes += n;
            size -= n;
        };
        const int capacity = (shape >> 2) % (kMax + 1);
        for (int l = 0; l < kMax; ++l) {
            fill(&records[l], sizeof records[l]);
            records[l].nMaxSplit = static_cast<unsigned int>(capacity);
            records[l].pSplits = (shape & 0x40) && l == 1 ? nullptr : splits[l];
            for (int s = 0; s < kMax; ++s) {
                tagCFG_PICINPIC_SPLIT_INFO& split = splits[l][s];
                fill(&split, sizeof split);
                split.nMaxChannels = capacity;
                split.pChannels = (shape & 0x80) && s == 1 ? nullptr : channels[l][s];
                for (int c = 0; c < kMax; ++c) {
                    tagCFG_PICINPIC_CHANNEL_INFO& channel = channels[l][s][c];
                    fill(&channel, sizeof channel);
                    channel.nMaxSmallPics = capacity;
                    channel.pSmallPics = (shape & 0x20) && c == 2 ? nullptr : pics[l][s][c];
                    for (int p = 0; p < kMax; ++p) fill(&pics[l][s][c][p], sizeof pics[l][s][c][p]);
                }
            }
        }
    }
    unsigned int bytes() const { return static_cast<unsigned int>(count * sizeof records[0]); }
};

// Stream-encryption records: 0 to 7 of the harness (none through a null list).
struct EncryptCaller {
    std::vector<tagCFG_ENCODE_ENCRYPT_INFO> records;
    tagCFG_ENCODE_ENCRYPT_CHN_INFO info{};

    EncryptCaller(uint8_t shape, const uint8_t* bytes, size_t size) : records(shape % 8)
    {
        if (bytes) memcpy(static_cast<void*>(&info), bytes, std::min(size, sizeof info));
        const size_t rest = size > sizeof info ? size - sizeof info : 0;
        if (bytes && !records.empty())
            memcpy(static_cast<void*>(records.data()), bytes + std::min(size, sizeof info),
                   std::min(rest, records.size() * sizeof records[0]));
        info.pEncryptInfo = records.empty() ? nullptr : records.data();
        info.nEncryptNum = static_cast<unsigned char>(records.size());
    }
};

// Multicast groups over entry arrays of the harness (0 to 5 entries, the
// first entry's size now and then short or 0), counts from the fuzz bytes.
struct MulticastCaller {
    std::vector<tagCFG_MULTICAST_INFO> entries[4];
    tagCFG_MULTICASTS_INFO_IN info{};

    MulticastCaller(uint8_t shape, const uint8_t* bytes, size_t size)
    {
        if (bytes) memcpy(static_cast<void*>(&info), bytes, std::min(size, sizeof info));
        tagCFG_MULTICAST_INFO** lists[] = {&info.pTSMulticast, &info.pRTPMulticast, &info.pVAVUMulticast,
                                           &info.pRTPAudioMulticast};
        int* counts[] = {&info.nTSCount, &info.nRTPCount, &info.nVAVUCount, &info.nRTPAudioCount};
        for (int g = 0; g < 4; ++g) {
            entries[g].assign((shape + g) % 6, tagCFG_MULTICAST_INFO{});
            for (auto& e : entries[g]) e.nStructSize = sizeof e;
            if (!entries[g].empty() && (shape & 0x40)) entries[g][0].nStructSize = (shape & 0x80) ? 0 : 100;
            *lists[g] = entries[g].empty() ? nullptr : entries[g].data();
            // A count beyond the array is the caller's promise; the harness keeps it.
            *counts[g] = std::min(*counts[g], static_cast<int>(entries[g].size()));
        }
    }
};

// Storage device groups: 1 to 4 groups, each over a member buffer of its own
// of 0 to 7 bytes (none at all for 0); names, counts and members from `bytes`.
struct DevGroupCaller {
    std::vector<tagCFG_STORAGE_DEV_GROUP_ENTRY> groups;
    std::vector<std::vector<unsigned char>> members;

    DevGroupCaller(uint8_t shape, const uint8_t* bytes, size_t size) : groups(shape % 4 + 1), members(groups.size())
    {
        const size_t record = groups.size() * sizeof groups[0];
        memset(static_cast<void*>(groups.data()), 0, record);
        if (bytes) memcpy(static_cast<void*>(groups.data()), bytes, std::min(size, record));
        for (size_t i = 0; i < groups.size(); ++i) {
            members[i].assign((shape / 4 + i) % 8, 0);
            if (bytes && size > record && !members[i].empty())
                memcpy(members[i].data(), bytes + record, std::min(size - record, members[i].size()));
            groups[i].pMembers = members[i].empty() ? nullptr : members[i].data();
            groups[i].nMaxMembers = static_cast<int>(members[i].size());
        }
    }
    unsigned int bytes() const { return static_cast<unsigned int>(groups.size() * sizeof groups[0]); }
};

// Remote storage limits: every entry over a schedule of its own of 0 to 3
// channel blocks (none at all for 0); the counts from `bytes` are kept.
struct RemoteLimitCaller {
    std::vector<tagCFG_TIME_SECTION> schedules[16];
    tagCFG_REMOTE_STORAGELIMIT_GROUP group{};

    RemoteLimitCaller(uint8_t shape, const uint8_t* bytes, size_t size)
    {
        if (bytes) memcpy(static_cast<void*>(&group), bytes, std::min(size, sizeof group));
        for (int i = 0; i < 16; ++i) {
            const int channels = (shape + i) % 4;
            schedules[i].assign(static_cast<size_t>(channels) * 14, tagCFG_TIME_SECTION{});
            group.stuRemoteStorageLimit[i].pstuChnTime = channels ? schedules[i].data() : nullptr;
            group.stuRemoteStorageLimit[i].nMaxChnCount = channels;
        }
    }
};

inline bool is(const char* name, const char* form)
{
    return strcmp(name, form) == 0;
}

inline bool isExposure(const char* name)
{
    return strcmp(name, "VideoInExposure") == 0;
}

// The calibration is in the list form only through a buffer of the list's size.
inline bool isCalibrationList(const char* name, size_t size)
{
    return strcmp(name, "CalibrateMatrix") == 0 && size == sizeof(tagCFG_CALIBRATE_MATRIX_EX_INFO);
}

// A caller's intercom device list: capacity 1 to 8, entries from the bytes.
struct DevListCaller {
    std::vector<tagCFG_DEV_LIST> devices;
    CFG_DEV_LIST_INFO list{};

    DevListCaller(uint8_t shape, const uint8_t* bytes, size_t size) : devices(shape % 8 + 1)
    {
        memset(static_cast<void*>(devices.data()), 0, devices.size() * sizeof devices[0]);
        if (bytes) memcpy(static_cast<void*>(devices.data()), bytes, std::min(size, devices.size() * sizeof devices[0]));
        list.pstDevList = devices.data();
        list.nMaxCount = static_cast<int>(devices.size());
        list.nRetCount = shape >> 3;
    }
};

// A caller's shortcut calls: capacity 1 to 8, a count sometimes past it.
struct ShortcutCaller {
    std::vector<tagCFG_SHORTCUT_CALL> calls;
    tagCFG_SHORTCUT_CALL_INFO list{};

    ShortcutCaller(uint8_t shape, const uint8_t* bytes, size_t size) : calls(shape % 8 + 1)
    {
        memset(static_cast<void*>(calls.data()), 0, calls.size() * sizeof calls[0]);
        if (bytes) memcpy(static_cast<void*>(calls.data()), bytes, std::min(size, calls.size() * sizeof calls[0]));
        list.nMaxNum = static_cast<int>(calls.size());
        list.nRetNum = static_cast<int>((shape >> 3) % (calls.size() + 2)) - 1;
        list.pstShortcutCall = calls.data();
    }
};

// Arming profiles from the bytes, each over a channel array of the harness
// whose capacity (0 to 7) comes from `shape`.
struct CommGlobalCaller {
    int channels[8][8] = {};
    CFG_COMMGLOBAL_INFO info{};

    CommGlobalCaller(uint8_t shape, const uint8_t* bytes, size_t size)
    {
        if (bytes) memcpy(static_cast<void*>(&info), bytes, std::min(size, sizeof info));
        for (int p = 0; p < 8; ++p) {
            info.stuProfiles[p].pnAlarmInChannels = channels[p];
            info.stuProfiles[p].nAlarmInChannels = (shape + p) % 8;
        }
    }
};

} // namespace listforms
