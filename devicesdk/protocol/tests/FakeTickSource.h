// A tick count the tests move by hand, installed with SetTickCountSourceEx,
// so that request time-outs pass without waiting for them. The device's I/O
// threads read it while a test moves it.
#pragma once

#include <atomic>

namespace devsdktest {

inline std::atomic<unsigned int> tickNow{0};
inline unsigned int fakeTick() { return tickNow.load(); }

} // namespace devsdktest
