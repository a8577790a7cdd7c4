// The listen task of an extended listen: its state and the reply waits of
// its JSON requests.
#pragma once

#include <cstdint>
#include <string>

#include "Platform/osIndependent.h"

class afk_device_s;
class afk_channel_s;

// One JSON request's reply: its channel (which keeps the answer header's
// error, read through it), the buffer the connector fills, the received
// length and the event the reply signals. The channel stays open while the
// task polls, so the instance's callback keeps the first answer's text
// before it signals: a device that answers again rewrites the buffer.
struct ListenReplyWait {
    afk_channel_s* channel;
    char* buffer;
    int bufferSize;
    int received;
    COSEvent event;
    bool answered; // the channel's thread only
    std::string answer;
};

// Zero-initialised; the reply waits are owned by the task.
struct __AFK_ASYN_LISTEN_DATA {
    int32_t finished;
    int32_t state;
    uint32_t startTick;
    afk_device_s* device;
    ListenReplyWait* instanceWait;
    ListenReplyWait* eventAttach;
    uint32_t eventObject;
    ListenReplyWait* positionAttach;
    uint32_t positionObject;
};

namespace alarmlisten {

// A wait with a zeroed buffer of `size` bytes and an unsignalled
// manual-reset event; null when something could not be allocated.
ListenReplyWait* NewReplyWait(int size);
// Closes its channel, then frees the buffer, the event and the record.
void FreeReplyWait(ListenReplyWait*& wait);
// Frees the task with its three waits.
void FreeTask(__AFK_ASYN_LISTEN_DATA* task);

} // namespace alarmlisten
