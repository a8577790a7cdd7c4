// The decoding policy's mapping onto a configuration's buffer times and back
// over any three times and policy: no overflow, division by zero or
// out-of-range float conversion (the sanitizers watch).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "DecodePolicyMath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int32_t values[4] = {};
    memcpy(values, data, size < sizeof values ? size : sizeof values);
    const int time = decodepolicy::BufferTime(values[0], values[1], values[2]);
    const int policy = decodepolicy::Policy(values[3], values[1], values[2]);
    (void)time;
    (void)policy;
    return 0;
}
