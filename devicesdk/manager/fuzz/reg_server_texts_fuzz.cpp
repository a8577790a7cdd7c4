// A device's answers about its registration servers: the list of
// connection ids and states, and one server's address, port and state.
#include <cstddef>
#include <cstdint>
#include <string>

#include "RegServerTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const regservers::ServerList list = regservers::readServerList(text.data(), text.size(), 7);
    if (list.ids.size() > regservers::kMostServers || list.states.size() > regservers::kMostServers) __builtin_trap();
    DEV_SERVER_AUTOREGISTER_ENTRY entry{};
    if (regservers::readServerEntry(text.data(), text.size(), entry) && entry.szServerIp[15] != '\0')
        __builtin_trap();
    return 0;
}
