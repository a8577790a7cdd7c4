// Pushed alarm packets through the alarm decoder: two bytes of alarm type,
// two of the device's channel and alarm input count, then the packet (its
// 32-byte header and the payload), out to the message callback.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "AlarmFixture.h"
#include "alarm/AlarmDeal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) return 0;
    const int type = data[0] | data[1] << 8;
    alarmtest::AlarmDevice device;
    device.channels = data[2] * 17;
    device.inputs = data[3];
    alarmtest::AlarmChannel channel(&device);
    // The header always precedes the payload, as the channel delivers it.
    std::vector<unsigned char> packet(32, 0);
    packet.insert(packet.end(), data + 4, data + size);
    const bool headerOnly = type == 261;
    CManager manager;
    CAlarmDeal::DeviceStateFunc(&channel, headerOnly ? packet.data() : packet.data() + 32,
                                headerOnly ? 32 : static_cast<unsigned int>(packet.size() - 32),
                                reinterpret_cast<void*>(intptr_t{type}), &manager);
    alarmtest::drain(manager);
    return 0;
}
