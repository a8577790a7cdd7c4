// The SDK's event handlers written into the device's alarm message block of
// the newer alarm records: masks cleared and rebuilt as far as the device's
// channels and outputs reach, enables from the action word, PTZ links of
// channels 0-15; what the handler does not name keeps the device's bytes.
#pragma once

#include "config/LegacyAlarmSchedule.h"
#include "rpc/LegacyEventHandler.h"

#include <cstring>

class afk_device_s;

namespace alarmwrite {

struct Limits {
    int channels;  // record, snapshot and tour flags taken (at most the form's width)
    int outputs;   // alarm-output and extra alarm-output flags taken
    int tours;     // tour channels taken; from 32 on into the upper tour mask (alarm inputs)
    bool extraOutputs = true; // the extra alarm-output mask rebuilt
    bool reduced = false;     // the alarm decoders' subset: no trailing fields
};

// The smaller of `width` and the device's video channels and alarm outputs.
Limits DeviceLimits(afk_device_s* device, int width);

void Build(const QX_MSG_HANDLE_EX& handle, const Limits& limits, tagEVENT_HANDLER& block);
void Build(const QX_MSG_HANDLE& handle, const Limits& limits, tagEVENT_HANDLER& block);

// The block at `at` of a record in a byte buffer (unaligned).
template <class Handle>
void BuildAt(const Handle& handle, const Limits& limits, unsigned char* at)
{
    tagEVENT_HANDLER block;
    memcpy(&block, at, sizeof block);
    Build(handle, limits, block);
    memcpy(at, &block, sizeof block);
}

} // namespace alarmwrite
