#include "SizedCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "ManagerLog.h"

bool ParamConvert(void* to, const void* from, size_t fullSize)
{
    uint32_t toSize = 0;
    uint32_t fromSize = 0;
    memcpy(&toSize, to, sizeof toSize);
    memcpy(&fromSize, from, sizeof fromSize);
    if (toSize < 4 || fromSize < 4) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000001e), "_ParamConvert: invalid dwSize");
        return false;
    }
    const size_t n = std::min<size_t>({toSize, fromSize, fullSize});
    memcpy(static_cast<char*>(to) + 4, static_cast<const char*>(from) + 4, n - 4);
    return true;
}
