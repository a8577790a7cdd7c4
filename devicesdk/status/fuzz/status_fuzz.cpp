// One target over every reply, push and table reader of the status
// requests: the first byte picks the family, which reads the rest.
#include "StatusFuzzFamilies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    void (*const families[])(const uint8_t*, size_t) = {statusReaders, topologyReaders, videoInputReaders,
                                                         trackerReaders};
    families[data[0] % 4](data + 1, size - 1);
    return 0;
}
