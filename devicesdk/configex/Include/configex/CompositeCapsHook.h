// The composite capabilities (capability type 4) are asked of the wall
// manager by the display family, which registers how; until then the query
// answers CLIENT_ERR_NOT_SUPPORTED.
#pragma once

class CManager;
struct tagNET_IN_COMPOSITE_CAPS;
struct tagNET_OUT_COMPOSITE_CAPS;

// 0 or an SDK error; fills `out` (current version) on success.
using CompositeCapsQuery = int (*)(CManager& manager, long login, const tagNET_IN_COMPOSITE_CAPS& in,
                                   tagNET_OUT_COMPOSITE_CAPS& out, int waitTime);
// A null query restores the unregistered state.
void SetCompositeCapsQuery(CompositeCapsQuery query);
