// The generic JSON route until its conversion frame is in: not supported
// here, nothing exchanged.
#include "NewConfigLog.h"
#include "newconfig/DevNewConfig.h"

int CDevNewConfig::ConfigJsonInfo(long, const int&, const tagNET_EM_CFG_OPERATE_TYPE&, void*, const unsigned int&,
                                  const unsigned int&, const int&, int*)
{
    return ncfg::kNotBuilt;
}
