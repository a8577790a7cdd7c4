// The resolve server's reply as the name look-up's callback takes it: any
// bytes give either no address or a terminated one inside the caller's 32.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ResolveReply.h"
#include "manager/ReceiveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<unsigned char> reply(data, data + size); // exactly the bytes, for ASan
    char address[32];
    memset(address, 0x55, sizeof address);
    receivedata_s wait;
    wait.data = address;
    wait.maxlen = sizeof address;
    wait.result = -1;
    GetDVRIPFunc(&wait, reply.data(), static_cast<unsigned int>(reply.size()), nullptr, &wait);
    if (WaitForSingleObjectEx(wait.hRecEvt, 0) != 0) abort();
    if (wait.result == 0 && !memchr(address, 0, sizeof address)) abort();
    return 0;
}
