// Configuration by name from legacy blocks with both sides from outside: the
// device's blocks (every newer command serves the input's bytes) packed and
// merged into a table, and the caller's table text applied to each part and
// written back. Input: a name index, a channel, then the bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "configex/BinaryBridgeHooks.h"
#include "configex/DevConfigEx.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const char* const kNames[] = {
    "Encode", "NAS", "Network", "RTSP", "DDNS", "AccessFilter", "Email", "AlarmServer", "Alarm", "NetAlarm",
    "StorageNotExist", "StorageLowSpace", "StorageFailure", "NetAbort", "IPConflict", "MacConflict", "Locales",
    "Language", "NTP", "RemoteDevice", "AutoMaintain", "ChannelTitle", "StorageGlobal", "General", "MediaGlobal",
    "VideoColor", "Ptz", "RecordMode", "Record", "RecordSource", "LossDetect", "BlindDetect", "MotionDetect",
    "VideoStandard", "DVRIP", "PPPoE", "VideoWidget", "VideoWaterMark", "StorageGroup", "Comm", "Web",
    "RemoteStorageLimit", "Multicast", "VideoInOptions", "IPv6", "WLan"};

std::string g_block;

int serve(CDevConfigEx&, afk_device_s*, int, void* out, int, unsigned int size, int)
{
    memset(out, 0, size);
    memcpy(out, g_block.data(), std::min<size_t>(size, g_block.size()));
    return 0;
}

int swallow(CDevConfigEx&, long, unsigned int, int, void*, unsigned int, int) { return 0; }

// A logged-in device without a network: every legacy exchange fails to open.
struct Device : afk_device_s {
    Device()
    {
        type = [](afk_device_s*) { return 5; };
        ip = [](afk_device_s*) -> const char* { return "10.1.2.3"; };
        port = [](afk_device_s*) { return 37777; };
        channelcount = [](afk_device_s*) { return 4; };
        alarminputcount = [](afk_device_s*) { return 4; };
        open_channel = [](afk_device_s*, int, void*, int* error) -> afk_channel_s* {
            if (error) *error = static_cast<int>(0x90000002);
            return nullptr;
        };
        get_info = [](afk_device_s*, int, void* data) -> int64_t {
            if (data) *static_cast<int*>(data) = 0;
            return 0;
        };
        set_info = [](afk_device_s*, int, void*) { return 0; };
        dev_addref = [](afk_device_s*) { return 1; };
        dev_decref = [](afk_device_s*) { return 1; };
    }
};

struct Setup {
    Setup()
    {
        manager.AddDevice(&device);
        for (unsigned int command = 37; command <= 123; ++command)
            module.ReplaceNewConfigGetters(command, serve, serve);
        SetNewerConfigWriter(&swallow);
    }
    Device device;
    CManager manager;
    CDevConfigEx module{&manager};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    if (size < 2) return 0;
    const char* name = kNames[data[0] % (sizeof kNames / sizeof kNames[0])];
    const int channel = static_cast<int>(data[1] % 6) - 1;
    g_block.assign(reinterpret_cast<const char*>(data + 2), size - 2);
    const long login = reinterpret_cast<long>(&setup.device);

    std::vector<char> text(1 << 16, '#');
    if (setup.module.GetDevConfigFromBinary(login, const_cast<char*>(name), channel, text.data(),
                                            static_cast<unsigned int>(text.size()), 0) == 1 &&
        !memchr(text.data(), 0, text.size()))
        __builtin_trap(); // a text that claims success must be terminated in the buffer

    std::string table(g_block);
    table.push_back('\0');
    setup.module.SetDevConfigFromBinary(login, const_cast<char*>(name), channel, &table[0],
                                        static_cast<unsigned int>(table.size()), 0);
    return 0;
}
