// The device's 248-byte event handler of the newer alarm blocks read into
// the SDK's handler records, its channel and alarm-output lists as long as
// the device has channels and outputs (and the record holds).
#pragma once

#include "rpc/LegacyEventHandler.h"

class afk_device_s;

namespace alarmhandler {

const int kHandlerSize = 248;

// How many channel entries (record, snapshot, tour) and alarm-output entries
// (outputs, additional list) a read fills.
struct Lists {
    int channels;
    int outputs;
};
// The device's channel and alarm-output counts held at 32 (the long record),
// or at 16 (the short one).
Lists LongLists(afk_device_s* device);
Lists ShortLists(afk_device_s* device);

// The handler at `handler` (its block of configuration type `type`, which
// names the action mask) into the record.
void Read(const unsigned char* handler, int type, Lists lists, QX_MSG_HANDLE_EX& handle);
void Read(const unsigned char* handler, int type, Lists lists, QX_MSG_HANDLE& handle);
// The alarm decoders' reduced read: sixteen entries of each list, the
// latches, dejitter and message switch; nothing else.
void ReadReduced(const unsigned char* handler, int type, QX_MSG_HANDLE& handle);
// Tour channels 32 up to `tours` (at most 64) from the handler's upper mask.
void ReadUpperTours(const unsigned char* handler, int tours, QX_MSG_HANDLE_EX& handle);

} // namespace alarmhandler
