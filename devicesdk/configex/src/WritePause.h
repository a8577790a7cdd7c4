// The pauses the extended configuration's writers leave the device between
// two writes. Tests put a clock of their own in its place.
#pragma once

namespace exwrite {

using Sleeper = void (*)(int milliseconds);

void Pause(int milliseconds);
// nullptr puts the real sleep back.
void SetSleeper(Sleeper sleeper);

} // namespace exwrite
