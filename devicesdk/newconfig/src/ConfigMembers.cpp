// Deleting a configuration and reading its member names. The requests are
// built by the configuration request classes, which are not part of this
// library yet: after the caller's records are checked, both answer
// 0x80000017 ("not supported here").
#include "NewConfigLog.h"
#include "newconfig/ConfigMembers.h"
#include "newconfig/DevNewConfig.h"

int CDevNewConfig::DeleteDevConfig(long login, tagNET_IN_DELETECFG* in, tagNET_OUT_DELETECFG* out, int)
{
    if (!login || !in || !out || out->dwSize != sizeof *out || !in->szCommand || in->dwSize != sizeof *in)
        return ncfg::kBadParam;
    return ncfg::kNotBuilt;
}

int CDevNewConfig::GetMemberNames(long login, tagNET_IN_MEMBERNAME* in, tagNET_OUT_MEMBERNAME* out, int)
{
    if (!login || !in || !out || out->dwSize != sizeof *out || !in->szCommand || in->dwSize != sizeof *in ||
        !out->pstNames || out->nTotalNameCount == 0)
        return ncfg::kBadParam;
    return ncfg::kNotBuilt;
}
