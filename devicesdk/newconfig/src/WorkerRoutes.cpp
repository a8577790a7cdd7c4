// Configuration routes whose workers (the video-input options, the
// text-protocol and index-addressed workers) are not built yet: each answers
// "not supported here" without any exchange.
#include "NewConfigLog.h"
#include "newconfig/DevNewConfig.h"

#define NCFG_ROUTE_NOT_BUILT(route)                                                                             \
    int CDevNewConfig::route(long, const int&, const tagNET_EM_CFG_OPERATE_TYPE&, void*, const unsigned int&, \
                             const unsigned int&, const int&)                                                 \
    {                                                                                                           \
        return ncfg::kNotBuilt;                                                                                 \
    }
#define NCFG_JSON_ROUTE_NOT_BUILT(route)                                                                        \
    int CDevNewConfig::route(long, const int&, const tagNET_EM_CFG_OPERATE_TYPE&, void*, const unsigned int&, \
                             const unsigned int&, const int&, int*)                                           \
    {                                                                                                           \
        return ncfg::kNotBuilt;                                                                                 \
    }

NCFG_JSON_ROUTE_NOT_BUILT(ConfigJsonInfoByF5)
NCFG_JSON_ROUTE_NOT_BUILT(ConfigJsonInfoByF5)
