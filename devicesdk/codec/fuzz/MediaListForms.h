// The media configurations in the list form: the harnesses hand them heads
// over arrays of their own (sizes and counts from the fuzz bytes, a missing
// array now and then), never a pointer made of fuzz bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "ListForms.h"
#include "codec/AudioConfig.h"
#include "codec/MatrixCompose.h"
#include "codec/OutputsToursSources.h"
#include "codec/WallBackupVideoIn.h"
#include "codec/WallCollections.h"

namespace listforms {

// Copies fuzz bytes over a record as far as they reach.
template <class Record>
void overlay(Record& record, const uint8_t* bytes, size_t size)
{
    if (bytes) memcpy(static_cast<void*>(&record), bytes, std::min(size, sizeof record));
}

// 0 to 3 collection nodes, the first one's size now and then not complete.
struct FavoriteCaller {
    std::vector<AV_CFG_MonitorFavorite> nodes;
    AV_CFG_MonitorCollection head{};

    FavoriteCaller(uint8_t shape, const uint8_t* bytes, size_t size) : nodes(shape % 4)
    {
        for (auto& node : nodes) memset(static_cast<void*>(&node), 0, sizeof node);
        if (!nodes.empty()) overlay(nodes[0], bytes, size);
        for (auto& node : nodes) node.nStructSize = sizeof node;
        if (!nodes.empty() && (shape & 0x40)) nodes[0].nStructSize = (shape & 0x80) ? 0 : 100;
        head = {sizeof head, nodes.empty() ? nullptr : nodes.data(), static_cast<int>(nodes.size()), 0};
    }
};

struct SpiritCaller {
    std::vector<tagCFG_AUDIO_SPIRIT_CHANNEL> channels;
    tagCFG_AUDIO_SPIRIT spirit{};

    SpiritCaller(uint8_t shape, const uint8_t* bytes, size_t size) : channels(shape % 5)
    {
        overlay(spirit, bytes, size);
        spirit.pstuChannels = channels.empty() ? nullptr : channels.data();
        spirit.nChannelCount = static_cast<int>(channels.size());
    }
};

struct SilenceCaller {
    std::vector<tagCFG_AUDIO_MATRIX_SILENCE_ITEM> items;
    tagCFG_AUDIO_MATRIX_SILENCE silence{};

    SilenceCaller(uint8_t shape, const uint8_t* bytes, size_t size) : items(shape % 5)
    {
        if (bytes && size > sizeof silence && !items.empty())
            memcpy(static_cast<void*>(items.data()), bytes + sizeof silence,
                   std::min(size - sizeof silence, items.size() * sizeof items[0]));
        silence.nMaxSilence = static_cast<int>(items.size());
        silence.pstuSilence = items.empty() ? nullptr : items.data();
    }
};

// 1 to 3 matrices, each with 0 to 3 input sources (a capacity without a
// list now and then).
struct AnalogMatrixCaller {
    std::vector<tagCFG_ANALOG_MATRIX_INFO> matrices;
    std::vector<std::vector<tagCFG_ANALOG_MATRIX_INPUT_SOURCE>> sources;

    AnalogMatrixCaller(uint8_t shape, const uint8_t* bytes, size_t size) : matrices(shape % 3 + 1), sources(matrices.size())
    {
        memset(static_cast<void*>(matrices.data()), 0, matrices.size() * sizeof matrices[0]);
        if (bytes) memcpy(static_cast<void*>(matrices.data()), bytes, std::min(size, matrices.size() * sizeof matrices[0]));
        for (size_t i = 0; i < matrices.size(); ++i) {
            sources[i].assign((shape >> 2) % 4, tagCFG_ANALOG_MATRIX_INPUT_SOURCE{});
            matrices[i].pstuInputSources = sources[i].empty() ? nullptr : sources[i].data();
            matrices[i].nMaxInputSources = sources[i].empty() ? shape % 3 : static_cast<int>(sources[i].size());
        }
    }
    unsigned int bytes() const { return static_cast<unsigned int>(matrices.size() * sizeof matrices[0]); }
};

struct BackupCaller {
    RemoteDeviceCaller devices;
    tagAV_CFG_RecordBackup backup{};

    BackupCaller(uint8_t shape, const uint8_t* bytes, size_t size) : devices(shape, nullptr, 0)
    {
        overlay(backup, bytes, size);
        backup.nStructSize = sizeof backup;
        backup.pstuDevices = (shape & 0x80) ? nullptr : devices.devices.data();
        backup.nMaxDevices = static_cast<int>(devices.devices.size());
    }
};

// 0 to 4 speeds; the count to pack sometimes past them.
struct SpeedCaller {
    std::vector<uint32_t> speeds;
    tagCFG_RECORD_DOWNLOAD_SPEED info{};

    SpeedCaller(uint8_t shape, const uint8_t* bytes, size_t size) : speeds(shape % 5)
    {
        overlay(info, bytes, size);
        info.nMaxSpeedNum = static_cast<int>(speeds.size());
        info.pdwSpeed = speeds.empty() ? nullptr : speeds.data();
        info.nRetSpeedNum = (shape >> 3) % 7;
    }
};

// 1 or 2 lists of one collection each (a wall is 2.4 MB), with 0 to 2
// blocks of 0 to 2 windows; arrays missing now and then.
struct WallCollectionCaller {
    std::vector<tagCFG_SPLIT_WINDOW> windows;
    std::vector<tagCFG_BLOCK_COLLECTION> blocks;
    std::unique_ptr<tagCFG_MONITORWALL_COLLECTION[]> collections;
    tagCFG_MONITORWALL_COLLECTION_LIST lists[2] = {};
    unsigned int count;

    WallCollectionCaller(uint8_t shape, const uint8_t* bytes, size_t size)
        : windows(8), blocks(4), collections(new tagCFG_MONITORWALL_COLLECTION[2]()), count(shape % 2 + 1)
    {
        memset(static_cast<void*>(windows.data()), 0, windows.size() * sizeof windows[0]);
        memset(static_cast<void*>(blocks.data()), 0, blocks.size() * sizeof blocks[0]);
        if (bytes) memcpy(static_cast<void*>(windows.data()), bytes, std::min(size, windows.size() * sizeof windows[0]));
        // A window source's remote device has an input list of its own: none here.
        for (auto& window : windows) {
            window.stuSource.stuDeviceInfo.pVideoInputs = nullptr;
            window.stuSource.stuDeviceInfo.nMaxVideoInputs = shape % 3;
        }
        const int blockCount = (shape >> 1) % 3;
        const int windowCount = (shape >> 3) % 3;
        for (int l = 0; l < 2; ++l) {
            collections[l].pstuBlockCollections = (shape & 0x40) ? nullptr : &blocks[2 * l];
            collections[l].nMaxBlockCollections = blockCount;
            for (int b = 0; b < 2; ++b) {
                blocks[2 * l + b].pstuWindows = (shape & 0x80) ? nullptr : &windows[4 * l + 2 * b];
                blocks[2 * l + b].nMaxWindows = windowCount;
            }
            lists[l] = {&collections[l], 1, 0};
        }
    }
    unsigned int bytes() const { return count * sizeof lists[0]; }
};

} // namespace listforms
