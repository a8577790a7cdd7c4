// A device's answer to the cloud-service connection request: any text, of
// any length, with or without its terminator.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "control/CloudServiceTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<char> text(data, data + size);
    tagCLOUDSERVICE_CONNECT_RESULT result{};
    result.dwSize = sizeof result;
    ReadCloudConnectAnswer(text.data(), text.size(), result);
    volatile size_t sink = strnlen(result.szMessage, sizeof result.szMessage) + static_cast<size_t>(result.nResult);
    (void)sink;
    return 0;
}
