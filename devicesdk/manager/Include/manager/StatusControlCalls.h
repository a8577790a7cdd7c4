// The control operations whose requests belong to the status family (the
// course-recording device, the 360-degree camera, the power sequencer and
// the alarm sub-regions):
// it registers them when the SDK starts; until then they answer CLIENT_ERR_NOT_SUPPORTED.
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
    // Arms or disarms one alarm sub-region; the output receives what the
    // device reported whatever the result. 0 or an SDK error.
    int (*SubsystemArmMode)(CManager& manager, long login, const void* in, void* out, int waitMs);
};

void SetStatusControlCalls(const StatusControlCalls& calls);
