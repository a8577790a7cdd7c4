// One request on a channel of the device connection: opening the channel
// sends it, the reply callback signals the wait record, and the channel is
// closed on every way out before the record goes.
#pragma once

class afk_device_s;
namespace devconfig {
struct receivedata_s;
}
using devconfig::receivedata_s;

namespace cfgtx {

// The callback signalled (the record holds its result).
const int kSignalled = 0;
// A wait time of 0: the request went out and the channel is closed already.
const int kSentOnly = 1;

// kSignalled, kSentOnly, the connection's error when no channel opened,
// CLIENT_ERR_CHANNEL_CLOSE_FAILED when the close failed or CLIENT_ERR_TIMEOUT when nothing came in time.
int Run(afk_device_s* device, int kind, void* parameters, receivedata_s& wait, int waitTime);

// The channel's user data: the wait record, or none when nobody waits for the reply.
inline void* UserFor(receivedata_s& wait, int waitTime) { return waitTime == 0 ? nullptr : &wait; }

} // namespace cfgtx
