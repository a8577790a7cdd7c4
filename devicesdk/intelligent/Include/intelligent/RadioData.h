// A thermal camera's raw radiometry picture: the compressed 16-bit counter
// stream expanded row by row, and counters turned into degrees Celsius with
// the picture's calibration parameters.
#pragma once

#include "rpc/RadiometryNotice.h"

// Decodes `length` bytes into at most height × width values; nothing for a
// non-positive size. Returns 0.
int QX_deCompressData(const unsigned char* stream, unsigned short* values, int height, int width, int length);
// T = B / ln(R / (S - O) + F) - 273 per value, in single precision; the
// arithmetic is not guarded (infinity or NaN where it fails). Returns 0.
int QX_counterToTemp(const unsigned short* values, float* temperatures, unsigned int count, float R, float B, float F,
                     float O);
// Fills whichever of the two outputs is given: 0, or CLIENT_ERR_INVALID_PARAM for missing
// data, CLIENT_ERR_BAD_REPLY for a picture size that is not positive or does not fit,
// CLIENT_ERR_NO_MEMORY when the counters of a temperature-only call cannot be held.
int RadiometryDataParse(const tagNET_RADIOMETRY_DATA* data, unsigned short* counters, float* temperatures);
