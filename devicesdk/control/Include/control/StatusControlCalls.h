// The control operations whose requests belong to the status family (the
// course-recording device, the 360-degree camera and the power sequencer):
// it registers them when the SDK starts; until then they answer 0x80000017.
// The records are the caller's structures of those requests.
#pragma once

class CManager;

enum class CourseCall { SetRecordMode, GetRecordMode, GetRealPreviewChannel, GetDefaultRealChannel, SetTorvane360Mode };

struct StatusControlCalls {
    StatusControlCalls();
    // One course or 360-degree camera request on object 0; 0 or an SDK error.
    int (*Course)(CManager& manager, long login, CourseCall call, const void* in, void* out, int waitMs);
    // Control types 242-245 (open, close, open all, close all) on the
    // sequencer the record names.
    int (*SequencePower)(CManager& manager, long login, int type, const void* param, int waitMs);
};

void SetStatusControlCalls(const StatusControlCalls& calls);
