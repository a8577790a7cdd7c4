// One block of the legacy configuration transaction, read through the
// manager's legacy module for the extended getters.
#pragma once

class CManager;
class afk_device_s;

namespace blockread {

// The transaction's result (0 or more) or an SDK error code, `*length` the
// bytes the device sent; CLIENT_ERR_NOT_SUPPORTED while the manager has no legacy module.
int Read(CManager* manager, afk_device_s* device, int type, int channel, char* buffer, int size, int* length,
         int waittime);

// The same, a reply of any length but `expected` refused with the length log
// and CLIENT_ERR_BAD_REPLY.
int Exact(CManager* manager, afk_device_s* device, int type, int channel, char* buffer, int size, int expected,
          int waittime);

// The length log and CLIENT_ERR_BAD_REPLY.
int LengthRefused(int length, int expected);

} // namespace blockread
