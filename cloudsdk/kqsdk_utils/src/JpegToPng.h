#pragma once
// JPEG to PNG in memory, with libjpeg and libpng. Grey pictures stay grey,
// colour pictures become 8-bit RGB; pixels are libjpeg's default decoding.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kqsdk {

enum class JpegToPngResult { Done, InvalidJpeg, EncodeFailed };

JpegToPngResult jpegToPng(const uint8_t* jpeg, size_t jpegLength, std::vector<uint8_t>& png);

}  // namespace kqsdk
