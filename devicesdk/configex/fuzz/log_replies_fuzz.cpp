// The device log's search-channel replies: binary records paged by number,
// text records split at "|" into entries of either form, and GPS replies,
// each in a buffer of its own size so an overread is seen.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "DeviceLogWait.h"
#include "configex/DevConfigEx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) return 0;
    const int entryForm = data[0] % 3;
    const int room = (data[1] % 8) * static_cast<int>(sizeof(QX_DEVLOG_DETAIL_ENTRY)) / 2;
    const int skip = data[2] % 40;
    const uint8_t kind = data[3] % 4;
    std::vector<unsigned char> packet(32 + size - 4);
    memcpy(packet.data() + 32, data + 4, size - 4);
    unsigned char* body = packet.data() + 32;
    const unsigned int length = static_cast<unsigned int>(size - 4);
    std::vector<char> buffer(static_cast<size_t>(room) + 1);
    int count = 0, more = 0;
    LogWait wait;
    wait.buffer = buffer.data();
    wait.length = room;
    wait.count = &count;
    wait.more = &more;
    wait.skip = skip;
    wait.remaining = skip + data[1];
    wait.form = entryForm;
    int channel = 0;
    // Forms as the search channel passes them: -1 last binary reply, a
    // total for further ones, -2 text, the more-records byte's address for GPS.
    void* forms[] = {reinterpret_cast<void*>(static_cast<intptr_t>(-1)), reinterpret_cast<void*>(intptr_t{4096}),
                     reinterpret_cast<void*>(static_cast<intptr_t>(-2)), packet.data() + 13};
    if (kind == 3)
        CDevConfigEx::QueryGPSLogWaitFunc(&channel, body, length, forms[kind], &wait);
    else
        CDevConfigEx::QueryDeviceLogWaitFunc(&channel, body, length, forms[kind], &wait);
    return 0;
}
