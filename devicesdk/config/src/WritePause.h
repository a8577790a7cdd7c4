// The pause a setter leaves the device between two block writes. Tests put
// a clock of their own in its place, so that nobody sleeps to check it.
#pragma once

namespace cfgpause {

using Sleeper = void (*)(int milliseconds);

void Pause(int milliseconds);
// nullptr puts the real sleep back.
void SetSleeper(Sleeper sleeper);

// After a successful work-sheet or platform-access write, and after any other block in a row.
const int kSheetMs = 20;
const int kBlockMs = 10;

} // namespace cfgpause
