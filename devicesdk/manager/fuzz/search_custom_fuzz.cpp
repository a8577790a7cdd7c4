// The payload of a "QXDD" reply into a device record.
#include <cstddef>
#include <cstdint>

#include "manager/CustomMulticast.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CUSTOM_DEVICE_RECORD record;
    devsearch::ReadCustomRecords(data, static_cast<int>(size), record);
    return 0;
}
