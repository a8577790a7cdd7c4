// A tick count the tests move by hand, installed with SetTickCountSourceEx,
// so that request time-outs pass without waiting for them.
#pragma once

namespace devsdktest {

inline unsigned int tickNow = 0;
inline unsigned int fakeTick() { return tickNow; }

} // namespace devsdktest
