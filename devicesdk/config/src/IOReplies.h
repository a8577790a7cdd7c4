// Reply readers of the alarm I/O reads and the device work state. The
// callbacks run on the device connection's I/O thread and fill the wait
// record handed as user data.
#pragma once

struct NET_DEV_WORKSTATE;

namespace cfgio {

// Alarm inputs or outputs (reply value 0: the connection's alarm record)
// and trigger modes (reply value 1: output count, 16 mode codes, status at
// byte 20). The record's buffer takes the state bytes, its returned-length
// pointer the count, its `reserved` the device's trigger-mode flag.
int QueryIOControlStateFunc(void* channel, unsigned char* data, unsigned int length, void* value, void* user);
// Device state and channel state, whole packets, into the record's NET_DEV_WORKSTATE.
int QueryDEVWorkStateFunc(void* channel, unsigned char* packet, unsigned int length, void* value, void* user);
// The disks of the disk-information answer into the work state; false when
// the answer's length does not match its disk count or names more than 32.
bool ReadDiskEntries(const unsigned char* answer, int length, NET_DEV_WORKSTATE& state);

// Trigger modes: the device's code to the SDK's mode.
int ModeOfDeviceCode(unsigned char code);

} // namespace cfgio
