// A web page's log-search requests answered from the binary log: the text is
// the page's request, the first byte the output's room and the page size of
// the find that follows a started search. The device opens no channel, so
// every device query fails and the pages are empty.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "configex/DevConfigEx.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

struct SilentDevice : afk_device_s {
    SilentDevice()
    {
        channelcount = [](afk_device_s*) { return 4; };
        open_channel = [](afk_device_s*, int, void*, int* error) -> afk_channel_s* {
            if (error) *error = -1;
            return nullptr;
        };
        get_info = [](afk_device_s*, int, void* data) -> int64_t {
            if (data) memset(data, 0, 4);
            return 0;
        };
        set_info = [](afk_device_s*, int, void*) { return 0; };
        dev_addref = [](afk_device_s*) { return 1; };
        dev_decref = [](afk_device_s*) { return 1; };
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    static SilentDevice device;
    static CManager manager;
    static CDevConfigEx config(&manager);
    static bool listed = false;
    if (!listed) manager.AddDevice(&device);
    listed = true;
    const long login = reinterpret_cast<long>(&device);
    const unsigned int room = 1 + data[0] * 4u;
    const std::string request(reinterpret_cast<const char*>(data + 2), size - 2);
    std::vector<char> reply(room);
    if (config.QueryLogByBinary(login, request.c_str(), static_cast<unsigned int>(request.size()), reply.data(), room,
                                100) != 0)
        return 0;
    const char* token = strstr(reply.data(), "\"token\":");
    if (!token) return 0;
    const std::string find = "{\"method\":\"log.doFind\",\"params\":{\"count\":" + std::to_string(data[1] % 8) +
                             ",\"token\":" + std::to_string(strtoul(token + 8, nullptr, 10)) + "}}";
    std::vector<char> page(4096);
    config.QueryLogByBinary(login, find.c_str(), static_cast<unsigned int>(find.size()), page.data(), 4096, 100);
    const std::string stop = "{\"method\":\"log.stopFind\",\"params\":{\"token\":" +
                             std::to_string(strtoul(token + 8, nullptr, 10)) + "}}";
    config.QueryLogByBinary(login, stop.c_str(), static_cast<unsigned int>(stop.size()), page.data(), 4096, 100);
    return 0;
}
