#pragma once
// Every interval of the grid keeps its real value (300 ms ticks up to the 30 s
// waiting limit and the 15 s deferred deletions). Tests shorten all of them at
// once through this one seam.
namespace VWG {

// ms divided by the current divisor (1 outside tests), never below 1.
int SmartWndInterval(int ms);
// Test seam: every later interval is divided by divisor (1 restores them).
void SetSmartWndIntervalDivisor(int divisor);

}  // namespace VWG
