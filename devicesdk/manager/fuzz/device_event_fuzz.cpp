// Device events as the connector reports them (type, then the event's data)
// through the manager's decoder into its alarm queue and out to the message
// callback, and disconnect reports with arbitrary address texts.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

int swallow(int, long, char* buffer, unsigned int length, char*, int, long long)
{
    volatile char sink = 0;
    for (unsigned int i = 0; buffer && i < length; ++i) sink = static_cast<char>(sink ^ buffer[i]);
    return 0;
}

class Device : public afk_device_s {
public:
    Device()
    {
        ip = [](afk_device_s*) -> const char* { return "10.0.0.1"; };
        port = [](afk_device_s*) { return 37777; };
        get_info = [](afk_device_s*, int, void* out) -> int64_t {
            if (out) memset(out, 0, 16);
            return 0;
        };
        set_info = [](afk_device_s*, int, void*) { return 0; };
        dev_addref = [](afk_device_s*) { return 1; };
        dev_decref = [](afk_device_s*) { return 0; };
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CManager manager;
    static Device device;
    static const bool ready = (manager.SetDVRMessCallBack(&swallow, 0), manager.AddDevice(&device), true);
    (void)ready;
    if (size < 1) return 0;
    // The event's data as the connector hands it: at least the 16 bytes the
    // largest fixed record reads, and a text ends in a zero.
    std::vector<unsigned char> param(data + 1, data + size);
    param.resize(param.size() < 16 ? 16 : param.size());
    param.push_back(0);
    const int type = static_cast<int8_t>(data[0]);
    if (type == 6) return 0; // a device pointer, never outside bytes
    manager.DeviceEvent(&device, type, param.data());
    while (manager.DealAlarmDataCallback()) {
    }
    while (manager.DealNVDPosCallback()) {
    }
    manager.DeviceDisConnect(&device, nullptr, 0, reinterpret_cast<const char*>(param.data()), 1, 0, 0);
    while (manager.DealDisconnCallback()) {
    }
    return 0;
}
