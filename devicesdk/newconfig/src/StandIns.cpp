#include "StandIns.h"

#include <atomic>

#include "newconfig/ExtendedConfigRead.h"

#include "NewConfigLog.h"
#include "manager/Manager.h"

int StandInBinaryGet(long, const char*, int, char*, unsigned int, int)
{
    g_Manager.SetLastError(static_cast<unsigned int>(ncfg::kNotBuilt));
    return 0;
}

int StandInBinarySet(long, const char*, int, const char*, unsigned int, int)
{
    g_Manager.SetLastError(static_cast<unsigned int>(ncfg::kNotBuilt));
    return 0;
}

int StandInQueryLogByBinary(long, const char*, unsigned int, char*, unsigned int, int) { return ncfg::kNotBuilt; }

namespace {

std::atomic<ExtendedConfigReader> g_extendedReader{nullptr};

} // namespace

void SetExtendedConfigReader(ExtendedConfigReader reader) { g_extendedReader = reader; }

// The read goes to the extended configuration; writing the record is not built yet.
int StandInLegacyConfig98(long login, bool write, int channel, void* record, unsigned int size, int waitTime)
{
    const ExtendedConfigReader reader = g_extendedReader;
    if (write || !reader) return ncfg::kNotBuilt;
    return reader(login, 98, channel, record, size, waitTime);
}
