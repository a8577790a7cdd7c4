// The extended video input capability query (fisheye, image control and
// the picture-adjustment blocks), whose requests belong to the status
// family: it registers the query when the SDK starts; until then it answers
// 0x80000017. `name` is the capability block asked for.
#pragma once

using VideoInCapsQuery = int (*)(long login, const char* name, void* in, void* out, int waitMs);

void SetVideoInCapsQuery(VideoInCapsQuery query);
VideoInCapsQuery VideoInCapsQueryInUse();
