// The extended video input capability query (fisheye, image control and
// the picture-adjustment blocks), whose requests belong to the status
// family: it registers the query when the SDK starts; until then it answers
// CLIENT_ERR_NOT_SUPPORTED. `name` is the capability block asked for. The fisheye window
// query (focus points and view angles), the video detection capability
// query, the registration-server network query and the power sequencer's
// capability query are registered the same way.
#pragma once

using VideoInCapsQuery = int (*)(long login, const char* name, void* in, void* out, int waitMs);

void SetVideoInCapsQuery(VideoInCapsQuery query);
VideoInCapsQuery VideoInCapsQueryInUse();

using VideoObjectQuery = int (*)(long login, void* in, void* out, int waitMs);

void SetFishEyeWindowQuery(VideoObjectQuery query);
VideoObjectQuery FishEyeWindowQueryInUse();

void SetVideoDetectCapsQuery(VideoObjectQuery query);
VideoObjectQuery VideoDetectCapsQueryInUse();

void SetRegServerNetQuery(VideoObjectQuery query);
VideoObjectQuery RegServerNetQueryInUse();

void SetSequencePowerCapsQuery(VideoObjectQuery query);
VideoObjectQuery SequencePowerCapsQueryInUse();
