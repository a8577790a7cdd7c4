// Reply callbacks of the legacy configuration transactions. They run on the
// device connection's I/O thread with the reply body (or the whole packet
// where noted) and fill the wait record handed as user data.
#pragma once

namespace cfgcb {

// Configuration block read; `status` is the sub-index of types 13/14, the
// refusal byte of type 210, else 0. The reply header is 32 bytes before `data`.
int QueryConfigFunc(void* channel, unsigned char* data, unsigned int length, void* status, void* user);
// Configuration block write: `length` carries the device's acknowledgement.
int SetupConfigFunc(void* channel, unsigned char* data, unsigned int length, void* status, void* user);
// Channel names; `status` is the form (0 fixed slots, 1 "&&"-joined text).
int QueryChannelNameFunc(void* channel, unsigned char* data, unsigned int length, void* status, void* user);
// System information; `status` is the device's answer code.
int QuerySystemInfoFunc(void* channel, unsigned char* data, unsigned int length, void* status, void* user);
// Device clock, whole packet: into a NET_TIME, or NET_TIME_EX when the wait
// record's `reserved` is 1.
int QueryTimeFunc(void* channel, unsigned char* data, unsigned int length, void* status, void* user);
// Device clock write: `length` is 1 when the device refused.
int SetupTimeFunc(void* channel, unsigned char* data, unsigned int length, void* status, void* user);

// Device log collected into the record's buffer: `status` is -1 on the last
// block, else the log's whole length.
int QueryLogWaitFunc(void* channel, unsigned char* data, unsigned int length, void* status, void* user);
// Record states; `status` points at the reply header from byte 15.
int QueryRecordStateFunc(void* channel, unsigned char* data, unsigned int length, void* status, void* user);
// Serial-port protocol lists; the record's `reserved` names the list kind.
int QueryProtocolFunc(void* channel, unsigned char* data, unsigned int length, void* status, void* user);
// Test functions: the whole packet; `status` is 0x9009000B for a refusal.
int QueryEffectiveFunc(void* channel, unsigned char* data, unsigned int length, void* status, void* user);

} // namespace cfgcb
