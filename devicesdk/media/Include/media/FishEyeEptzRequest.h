// The fisheye electronic PTZ command of the JSON PTZ control belongs to the
// status family, which registers it when the SDK starts; until then it
// answers CLIENT_ERR_NOT_SUPPORTED. `eptz` is the caller's electronic PTZ record.
#pragma once

using FishEyeEptzRequest = int (*)(long login, int channel, const void* eptz, int waitMs);

void SetFishEyeEptzRequest(FishEyeEptzRequest request);
FishEyeEptzRequest FishEyeEptzRequestInUse();
