// A multicast search reply as a datagram: the "QXIP" framing, then the JSON
// device description into records.
#include <cstddef>
#include <cstdint>
#include <string>

#include "SearchReplies.h"

namespace {
void ignore(const DEVICE_NET_INFO_EX*, void*) {}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string body;
    if (!devsearch::ReadQxipBody(data, size, body)) return 0;
    DuzADE::Json::Value reply;
    if (DuzADE::Json::ReadText(body.data(), body.size(), reply)) devsearch::ParseDevInfo(reply, &ignore, nullptr);
    return 0;
}
