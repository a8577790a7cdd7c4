#include "RegServerTexts.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include "CheckedText.h"

namespace {

// Every value of `key`, in order, at most `most`.
std::vector<std::string> valuesOf(const std::string& text, const std::string& key, size_t most)
{
    std::vector<std::string> values;
    size_t at = 0;
    while (values.size() < most && (at = text.find(key, at)) != std::string::npos) {
        at += key.size();
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) break;
        values.push_back(text.substr(at, end - at));
        at = end;
    }
    return values;
}

bool valueOf(const std::string& text, const char* key, std::string& value)
{
    std::vector<std::string> found = valuesOf(text, key, 1);
    if (found.empty()) return false;
    value = found.front();
    return true;
}

} // namespace

regservers::ServerList regservers::readServerList(const char* reply, size_t size, unsigned int generation)
{
    ServerList list;
    const std::string text(reply, strnlen(reply, size));
    for (const std::string& value : valuesOf(text, "ConnectionID:", kMostServers))
        list.ids.push_back(CheckedText::CastWhole<unsigned int>(value.c_str()) | generation << 24);
    for (const std::string& value : valuesOf(text, "RegState:", kMostServers))
        list.states.push_back(value == "Success" ? 1 : 0);
    return list;
}

bool regservers::readServerEntry(const char* reply, size_t size, DEV_SERVER_AUTOREGISTER_ENTRY& entry)
{
    const std::string text(reply, strnlen(reply, size));
    std::string address, port, state;
    if (!valueOf(text, "Addr:", address) || !valueOf(text, "port:", port) || !valueOf(text, "State:", state))
        return false;
    memset(entry.szServerIp, 0, sizeof entry.szServerIp);
    memcpy(entry.szServerIp, address.data(), address.size() < 15 ? address.size() : 15);
    entry.nServerPort = CheckedText::IntOf(port.c_str());
    if (state != "Success") entry.nState = 2;
    return true;
}
