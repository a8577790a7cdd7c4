#pragma once
// Gain on PCM in place, shared by the render stage and capture: 16-bit and
// signed 8-bit samples are multiplied, truncated towards zero and saturated;
// other bit depths are left alone. Always 0.
namespace qxplay {

int PCMDataScaling(unsigned char* data, int len, int bits, double scale);

// Gains within one millionth of 1.0 are not applied.
inline bool IsUnityScale(double scale) { return scale >= 0.999999 && scale <= 1.000001; }

}  // namespace qxplay
