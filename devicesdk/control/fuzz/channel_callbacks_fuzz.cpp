// The serial and upgrade channels' callbacks as the connection layer calls
// them: any bytes, lengths, states and values, on a channel whose device may
// be gone, with records the callbacks share with their list.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ControlRecords.h"
#include "control/DevControl.h"
#include "qxdvr/dvrinterface.h"

namespace {

class Channel : public afk_channel_s {
public:
    explicit Channel(afk_device_s* device) : m_device(device)
    {
        get_device = [](afk_channel_s* c) { return static_cast<Channel*>(c)->m_device; };
    }

private:
    afk_device_s* m_device;
};

void onSerial(long, long, char* buffer, unsigned int size, long long)
{
    volatile char sink = 0;
    for (unsigned int i = 0; i < size; ++i) sink = static_cast<char>(sink ^ buffer[i]);
    (void)sink;
}

void onUpgrade(long, long, int, int, long long) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) return 0;
    std::vector<unsigned char> rest(data + 3, data + size);
    afk_device_s device;
    Channel channel(data[0] & 1 ? &device : nullptr);
    if (data[0] & 2) {
        auto* serial = new st_TransCom_Info;
        serial->cbTransCom = data[0] & 4 ? &onSerial : nullptr;
        CDevControl::TransComFunc(&channel, rest.data(), static_cast<unsigned int>(rest.size()), nullptr, serial);
        if (--serial->references == 0) delete serial;
    } else {
        auto* upgrade = new st_Upgrade_Info;
        CreateEventEx(upgrade->startEvent, 1, 0);
        upgrade->startEventMade = true;
        upgrade->cbUpgrade = data[0] & 4 ? &onUpgrade : nullptr;
        upgrade->handle.pointer = data[0] & 8 ? &channel : nullptr;
        // State 4 comes with the address of the device's progress byte (or none).
        const int status = data[1] % 8;
        const intptr_t address = rest.empty() ? 0 : reinterpret_cast<intptr_t>(rest.data());
        CDevControl::UpgradeFunc(&channel, status == 4 ? address : data[2], static_cast<intptr_t>(rest.size()), status,
                                 upgrade);
        if (--upgrade->references == 0) delete upgrade;
    }
    return 0;
}
