// The encoder capability queries of one channel ("encode.getConfigCaps"),
// whose request belongs to the status family: it registers them when the
// SDK starts; until then the capability query answers CLIENT_ERR_NOT_SUPPORTED and the
// snapshot resolutions stay those of the older paths. `videoStandard` is
// the channel's (0: 576 lines, 1: 480 lines).
#pragma once

#include <cstdint>

struct EncodeCapsQueries {
    EncodeCapsQueries();
    // The caller's input and output records of capability type 2; CLIENT_ERR_NOT_SUPPORTED
    // when the device does not list the query (the older paths then answer).
    int (*ConfigCaps)(long login, void* in, void* out, int videoStandard, int waitMs);
    // The first snapshot format's resolutions as codes (height << 16 |
    // width), at most `capacity`: their number, or a negative error.
    int (*SnapResolutions)(long login, int channel, int videoStandard, uint32_t* codes, int capacity, int waitMs);
};

void SetEncodeCapsQueries(const EncodeCapsQueries& queries);
EncodeCapsQueries EncodeCapsQueriesInUse();
