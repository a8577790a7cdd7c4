// The snapshot capabilities of an older device from its "SnapInfo" text
// configuration: the rest of the input is the device's reply text, the first
// byte the channel asked for.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "configex/DevConfigEx.h"
#include "devicesdk/DeviceSdk.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

std::string g_reply;

int textProtocol(CManager&, long, const char*, char* answer, int size, int* length, int)
{
    const size_t n = g_reply.size() < static_cast<size_t>(size) ? g_reply.size() : static_cast<size_t>(size) - 1;
    memcpy(answer, g_reply.data(), n);
    answer[n] = '\0';
    *length = static_cast<int>(n);
    return 0;
}

// A device whose configuration ability word says "text configuration".
struct TextDevice : afk_device_s {
    TextDevice()
    {
        get_info = [](afk_device_s*, int code, void* data) -> int64_t {
            if (code == 59 && data) {
                memset(data, 0, 2048);
                static_cast<unsigned char*>(data)[30 * 4] = 1;
            } else if (data) {
                memset(data, 0, 4);
            }
            return 0;
        };
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    static TextDevice device;
    static CManager manager;
    static CDevConfigEx config(&manager);
    manager.ModuleHooks().SysConfigInfo_New = &textProtocol;
    g_reply.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    tagNET_IN_SNAP_CFG_CAPS in{static_cast<int>(data[0]) - 128};
    tagNET_OUT_SNAP_CFG_CAPS out{};
    config.GetDevCaps(reinterpret_cast<long>(&device), 12, &in, &out, 10);
    return 0;
}
