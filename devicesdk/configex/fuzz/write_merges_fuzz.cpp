// The per-channel alarm merges over a block of any length the device may
// claim to have sent, any channel and count, and the decoder's capability
// text the tour setter reads.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ChannelAlarmMerge.h"
#include "TourCapability.h"

namespace {

template <class T>
void mergeOnce(const channelalarm::Kind& kind, const uint8_t* data, size_t size)
{
    if (size < 8) return;
    int length;
    memcpy(&length, data, sizeof length);
    const int channel = static_cast<int8_t>(data[4]) % 40;
    const int count = data[5] % 70;
    const size_t allocated = static_cast<size_t>(data[6] % 70 + 1) * static_cast<size_t>(kind.record);
    channelalarm::Buffer block(allocated, 0);
    memcpy(block.data(), data + 8, std::min(allocated, size - 8));
    // Records for every channel the call may touch, filled from the input.
    std::vector<T> records(static_cast<size_t>(std::max(count, 1)));
    const size_t bytes = records.size() * sizeof(T);
    for (size_t at = 0; at < bytes && size > 8; ++at)
        reinterpret_cast<unsigned char*>(records.data())[at] = data[8 + at % (size - 8)];
    if (channel < -1) return; // refused before any merge
    alarmwrite::Limits limits{data[7] % 40, data[7] % 33, data[7] % 70};
    channelalarm::mergeRecords(kind, block, length, records.data(), channel, count, limits);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const uint8_t* rest = data + 1;
    const size_t left = size - 1;
    switch (data[0] % 8) {
    case 0: mergeOnce<QX_ALARMIN_CFG_EX>(channelalarm::kLocalInputs, rest, left); break;
    case 1: mergeOnce<QX_MOTION_DETECT_CFG_EX>(channelalarm::kMotion, rest, left); break;
    case 2: mergeOnce<QX_VIDEO_LOST_CFG_EX>(channelalarm::kLoss, rest, left); break;
    case 3: mergeOnce<QX_BLIND_CFG_EX>(channelalarm::kBlind, rest, left); break;
    case 4: mergeOnce<QX_STATIC_DETECT_CFG_EX>(channelalarm::kStatic, rest, left); break;
    case 5: mergeOnce<QXDEV_FIRE_ALARM_CFG>(channelalarm::kFire, rest, left); break;
    default: {
        const std::string text(reinterpret_cast<const char*>(rest), left);
        tourcap::MaxEntries(text.c_str());
    }
    }
    return 0;
}
