// How a decoding policy (-2 .. 2) maps onto a decode-policy configuration's
// buffer time between its shortest and longest time, and back.
#pragma once

namespace decodepolicy {
int BufferTime(int policy, int minTime, int maxTime);
int Policy(int bufTime, int minTime, int maxTime);
} // namespace decodepolicy
