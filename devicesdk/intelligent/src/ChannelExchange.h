// One request on a JSON channel of its own: the channel is opened with the
// request text, the answer is awaited and the channel closed again. The
// callback reads the reply and wakes the waiter through the parameters'
// event; the channel writes the header's error into `result`.
#pragma once

#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "rpc/ReqPublicParam.h"

class afk_device_s;

// The channel kind of ordinary JSON-RPC requests, as the int a request id is
// built from.
const int kRpcKind = static_cast<int>(kJsonRpcChannelKind);

struct ChannelExchange {
    afk_json_callback callback;
    void* user;
    int* result;
    int* status;
    int replyBytes; // 0: no reply buffer
};

// The session of the device's login (device information 5), which every
// request id carries.
unsigned int SessionOf(afk_device_s* device);

// 0; the open error; CLIENT_ERR_TIMEOUT when nothing came in time; CLIENT_ERR_NOT_OFFERED when
// the result word is not 0.
int WaitedChannelExchange(afk_device_s* device, int kind, int sequence, const char* text, int length,
                          const ChannelExchange& how, int wait);
// Sends the text on a channel that is closed at once: 0 or the open error.
int UnwaitedChannelRequest(afk_device_s* device, int kind, int sequence, const char* text, int length);
