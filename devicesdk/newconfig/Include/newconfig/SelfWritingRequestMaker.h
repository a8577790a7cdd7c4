// The self-writing requests of the WPS connection and the two encode-plan
// queries belong to the status family, which registers their maker when the
// SDK starts; until then those calls answer CLIENT_ERR_NOT_SUPPORTED.
#pragma once

#include "manager/Ipdu.h"

enum class SelfWritingRequest { WpsConnect, EncodePlan, EncodePlanByResolution };

// A new request bound to the caller's working records (the WPS record is
// both `in` and `out`); the caller deletes it. Null when it cannot be made.
using SelfWritingRequestMaker = IPDU* (*)(SelfWritingRequest kind, const tagReqPublicParam& param, const void* in,
                                          void* out);

void SetSelfWritingRequestMaker(SelfWritingRequestMaker maker);
SelfWritingRequestMaker SelfWritingRequestMakerInUse();
