// One transaction on a device's user channel (operation code, request text,
// the device's result code back), inside the encrypted envelope when the
// device asks for it.
#pragma once

class afk_device_s;
namespace devconfig {
struct receivedata_s;
}
using devconfig::receivedata_s;

namespace cfguser {

// Read replies: the packet body into the record's buffer and the device's
// result code into its result, when the body fits; signals in every case.
int QueryUserInfoFunc(void* channel, unsigned char* packet, unsigned int length, void* code, void* user);
// Change replies: the device's result code.
int OperateUserInfoFunc(void* channel, unsigned char* packet, unsigned int length, void* code, void* user);

// Bit 1 of the encryption ability in the device's protocol-capability record.
bool NeedsEnvelope(afk_device_s* device);

// 0 with the device's result code in `wait.result` (left 0 for a wait time
// of 0, which only sends), or an SDK error: the connection's, a time-out,
// or one of the envelope's.
int Run(afk_device_s* device, int operation, const char* request, int length, receivedata_s& wait, bool read,
        int waitTime, bool envelope);

} // namespace cfguser
