// The session reply of a newer device: address, port and connection id
// read from the device's text into bounded fields.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "configex/DevConfigEx.h"
#include "qxdvr/dvrdevice/dvrconnect.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<char> reply(data, data + size);
    afk_connect_param_t conn{};
    CDevConfigEx::ReadSessionReply(reply.empty() ? nullptr : reply.data(), static_cast<int>(reply.size()),
                                   size % 2 ? "ConnectID:" : "ConnectionID:", "10.0.0.1", 37777, conn);
    return 0;
}
