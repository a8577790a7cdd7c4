// What devices send subscription holders: the first byte picks the holder
// (master-slave group, traffic camera, drone mission, telemetry,
// parameters, raw heat map), the next two the JSON and binary lengths the channel
// claims; the rest is the packet, read as the attach reply and as a push.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "HeatMapRawStreamAttach.h"
#include "MasterSlaveGroup.h"
#include "RemoteCameraHolder.h"
#include "UAVHolders.h"
#include "mavlink/UAVInfoMessage.h"
#include "mavlink/UAVMissionTypes.h"

namespace {

volatile unsigned char g_sink;

void touch(const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) g_sink = static_cast<unsigned char>(g_sink ^ bytes[i]);
}

void onGroup(long, tagNET_MSGROUP_NOTIFY_INFO* info, unsigned int length, long long) { touch(info, length); }
void onCamera(long, tagNET_REMOTECAMERA_NOTIFY_INFO* info, unsigned int length, long long) { touch(info, length); }
void onMission(long, tagNET_UAVMISSION_STATE* state, unsigned int length, long long) { touch(state, length); }
void onInfo(long, tagNET_UAVINFO* info, unsigned int length, long long)
{
    touch(info, length);
    if (info->pInfo && info->nInfoSize > 0) touch(info->pInfo, static_cast<size_t>(info->nInfoSize));
}
void onParams(long, tagNET_UAVPARAM_VALUE* values, unsigned int count, long long)
{
    touch(values, sizeof *values * count);
}
void onRaw(long, tagNET_RAWSTREAM_NOTIFY_INFO* info, unsigned int length, long long)
{
    touch(info, length);
    if (info->pRawData) touch(info->pRawData, info->nRawDataLen);
}

template <class Holder, class Callback>
void run(Holder& holder, Callback callback, const std::vector<char>& packet, int json, int binary)
{
    holder.SetCallback(callback, 0);
    holder.m_nBinaryOffset = json;
    holder.m_nBinaryLength = binary;
    holder.OnAttachRespond(packet.data(), static_cast<int>(packet.size()));
    holder.OnNotifyRespond(packet.data(), static_cast<int>(packet.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) return 0;
    // Claims from a little below zero to past most packets.
    const int json = static_cast<int>(data[1]) - 16;
    const int binary = static_cast<int>(data[2]) - 16;
    // Sized exactly: a read past the packet is an overread.
    const std::vector<char> packet(data + 3, data + size);
    switch (data[0] % 6) {
    case 0: {
        CMasterSlaveGroupAttachInfo holder(nullptr, 0);
        run(holder, &onGroup, packet, json, binary);
        break;
    }
    case 1: {
        CRemoteCameraStateAttachInfo holder(nullptr, 0);
        run(holder, &onCamera, packet, json, binary);
        break;
    }
    case 2: {
        CAttachMissionState holder(nullptr);
        run(holder, &onMission, packet, json, binary);
        break;
    }
    case 3: {
        CAttachUAVInfo holder(nullptr);
        run(holder, &onInfo, packet, json, binary);
        break;
    }
    case 4: {
        CAttachUAVParam holder(nullptr);
        run(holder, &onParams, packet, json, binary);
        break;
    }
    default: {
        CHeatMapRawStreamAttachInfo holder(nullptr, 0);
        run(holder, &onRaw, packet, json, binary);
        break;
    }
    }
    return 0;
}
