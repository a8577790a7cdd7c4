// The device SDK's alarm module. Its decoder is the callback of a device's
// binary alarm channel: it runs on the connector's I/O thread and turns each
// pushed alarm packet into alarm-data records in the manager's queue, whose
// worker hands them to the application's message callbacks.
#pragma once

class CAlarmDeal {
public:
    // The alarm channel's callback: (channel, payload, payload length, alarm
    // type in the parameter pointer's place, the manager). 1 when a record
    // was queued, -1 when the alarm was dropped.
    static int DeviceStateFunc(void* channel, unsigned char* data, unsigned int length, void* type, void* user);
};

// Turns one pushed JSON event (type 300) into an application command and a
// buffer the record owns, allocated with `CManager::NewAlarmBuffer` for that
// command. The event-request family installs its parser at initialisation;
// until then no event is decoded and the record carries command 0.
struct AlarmEventParser {
    bool (*ParseEventInfo)(const char* text, unsigned int length, int* command, void** buffer, int* bufferLength);
};
extern AlarmEventParser g_AlarmEventParser;
