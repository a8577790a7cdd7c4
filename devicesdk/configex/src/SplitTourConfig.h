// Command 121 over the matrix module's split tour operations.
#pragma once

class CDevConfigEx;
class afk_device_s;
struct tagQXDEV_TOUR_ENABLE;

namespace splittour {
// A getter of the command table: 0 or more, or an SDK error code.
int Read(CDevConfigEx& module, afk_device_s* device, int channel, void* out, int count, unsigned int outSize,
         int waittime);
int Write(CDevConfigEx& module, long login, int channel, const tagQXDEV_TOUR_ENABLE& tour, int waittime);
} // namespace splittour
