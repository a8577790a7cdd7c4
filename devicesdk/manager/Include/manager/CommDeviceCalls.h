// The serial device calls of the control module, whose requests belong to
// the status family: it registers them when the SDK starts; until then they
// answer CLIENT_ERR_NOT_SUPPORTED. The records are the caller's serial device structures.
#pragma once

class CCommunicateInfo;
class CManager;

struct CommDeviceCalls {
    CommDeviceCalls();
    // The attachment to the data a serial device pushes: 0 with the record
    // whose channel stays open until it is closed, or an SDK error.
    int (*Attach)(CManager& manager, long login, const void* in, int waitMs, CCommunicateInfo** attached);
    // One data exchange sent without waiting: 0 with its request channel
    // (the answer comes through the response worker), or an SDK error.
    int (*Exchange)(CManager& manager, long login, const void* in, int waitMs, long* channel);
    // The number of serial devices into the caller's count record.
    int (*Count)(CManager& manager, long login, char* buffer, int length, int* returned, int waitMs);
};

void SetCommDeviceCalls(const CommDeviceCalls& calls);
