// Readers of the device texts behind the network-user state and the 3G
// modules, apart from their queries so the fuzzer reaches them.
#pragma once

#include <cstddef>

struct QXDEV_TOTAL_NET_STATE;
struct QXDEV_VEHICLE_3GMODULE;

namespace cfgvehicle {

// A vehicle device reports at most ten 3G modules.
const int kModuleCount = 10;

// Records joined by "&&", each "N1::N2::a/b c-d-e::K" with K items
// "::x:text:y" and a trailing "||T". The state must be cleared; 0, or
// CLIENT_ERR_BAD_REPLY at the first record that does not split so or whose text is too
// long (what came before stays). Users past 32 and connections past 16 are
// not kept, and the counts say what was kept.
int ReadNetUserState(const char* text, size_t length, QXDEV_TOTAL_NET_STATE& state);

// "IMSI:" and "MDN:" lines of one module's answer; a missing key leaves its field empty.
void Read3GModule(const char* text, QXDEV_VEHICLE_3GMODULE& module);

} // namespace cfgvehicle
