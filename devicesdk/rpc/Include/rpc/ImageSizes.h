// Image-size codes of the binary encode records and the resolution names
// devices use for them. The two tables disagree on purpose at codes 23 and
// 30-32 (the names come from other devices than the sizes): both are kept.
#pragma once

// The size of a code; the standard (0 PAL, otherwise NTSC) matters for
// codes 0-4 only. A code outside 0-32 leaves both outputs unchanged.
void Video_ImageSize_ToWH(int code, int standard, int& width, int& height);
// The code of a size; codes 0-4 and 28 need the standard exactly 0 or 1. A
// size not listed leaves the code unchanged.
void Video_WHTo_ImageSize(int& code, int standard, int width, int height);
// The code of a resolution name (without regard to case); 255 for an
// unknown name or null.
int ParseResolutionString(const char* name);
