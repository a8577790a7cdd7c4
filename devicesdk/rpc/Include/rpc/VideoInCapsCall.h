// The basic video input capabilities of the matrix module, whose requests
// belong to the status family: it registers the call when the SDK starts;
// until then it answers CLIENT_ERR_NOT_SUPPORTED. The records are the caller's
// `tagQX_IN_GET_VIDEO_IN_CAPS` and `tagQX_OUT_GET_VIDEO_IN_CAPS`.
#pragma once

using VideoInCapsCall = int (*)(long login, const void* in, void* out, int waitMs);

void SetVideoInCapsCall(VideoInCapsCall call);
VideoInCapsCall VideoInCapsCallInUse();
