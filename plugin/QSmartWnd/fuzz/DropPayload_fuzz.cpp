// The bytes of a device-tree drop, split into the two numbers it must carry.
#include <QByteArray>
#include <cstdint>

#include "SmartWndConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int first = 0, second = 0;
    VWG::SplitDropPayload(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)), &first, &second);
    return 0;
}
