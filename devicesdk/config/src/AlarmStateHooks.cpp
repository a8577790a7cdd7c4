#include "config/AlarmStateHooks.h"

#include <atomic>

namespace {

int unregistered(const StateRequestSend&, unsigned int&) { return static_cast<int>(0x80000017); }

std::atomic<AlarmInStateRead> g_read{&unregistered};

} // namespace

void SetAlarmInStateRequest(AlarmInStateRead read) { g_read = read ? read : &unregistered; }

AlarmInStateRead AlarmInStateRequestInUse() { return g_read; }
