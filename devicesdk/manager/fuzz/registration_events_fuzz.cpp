// What a registering device's link hands the listening server: the first
// byte picks the event (1 registration packet, 2 registration text, 3
// address notice), the rest is the packet or text, framed as the connector
// frames it (whole packets of at most 1023 bytes, texts in 1024 bytes).
// The reports are then taken by the auto-register worker's delivery.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "manager/Manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CManager manager;
    static const bool started = manager.Init(nullptr, 0, 1) == 0;
    static int listenHandle;
    if (!started || size < 1) return 0;
    const int kind = data[0] % 3 + 1;
    const size_t length = size - 1 < 1023 ? size - 1 : 1023;
    std::vector<unsigned char> bytes(1024, 0);
    memcpy(bytes.data(), data + 1, length);
    if (kind != 2) {
        // A whole packet: at least its header, the extension length as framed.
        const uint32_t extension = length > 32 ? static_cast<uint32_t>(length - 32) : 0;
        for (int i = 0; i < 4; ++i) bytes[4 + static_cast<size_t>(i)] = static_cast<unsigned char>(extension >> (8 * i));
    }
    manager.DealListenServer(&listenHandle, const_cast<char*>("127.0.0.1"), 5000, kind, bytes.data());
    while (manager.DealAutoRegiCallback()) {
    }
    return 0;
}
