#include "StandIns.h"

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

int StandInLegacyConfig98(long, bool, int, void*, unsigned int, int) { return ncfg::kNotBuilt; }
