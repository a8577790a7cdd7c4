// The legacy state road: one state request over the device's search channel,
// whose reply the state callback converts into the caller's buffer.
#pragma once

namespace cfgstate {

// How a state type asks on the legacy road: the key its replies are routed
// by, the request form (query code) and the request's argument.
struct LegacyRequest {
    int key;
    int code;
    int argument;
};

// The request of a type that takes the legacy road; false for other types.
bool LegacyRequestOf(int type, LegacyRequest& request);

// The reply callback of the state channel (user data: the wait record).
int QueryDevStateFunc(void* channel, unsigned char* data, unsigned int length, void* value, void* user);

} // namespace cfgstate
