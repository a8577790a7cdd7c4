#pragma once
// Picture formats of the snapshot functions and the helpers that map them to
// the encoders and write the result.
#include <cstdint>
#include <vector>

#include "play/ImageConvert.h"

namespace qxplay {

// __tPicFormats: 0 BMP 32 bits, 1..5 JPEG of quality 100, 70, 50, 30, 10,
// 6 BMP 24 bits, 7 TIFF; any other value BMP 32 bits.
void GetImageTypeAndQuality(int format, __SF_IMAGE_TYPE& type, int& quality);
int GetBmpType(int format);               // 1 for format 6, else 0
__SF_IMAGE_TYPE GetImageType(int bmpType);  // 1: 24 bits, else 32 bits
// 1 when every byte reached the file.
int SaveDataToFile(const char* path, const char* data, int length);

// A packed 4:2:0 picture (Y, then U and V of chromaWidth x chromaHeight) laid
// out as the JPEG encoder's planar format 3 wants it: luma rows of the width
// rounded up to 4, chroma rows of half that.
std::vector<unsigned char> ToJpegPlanarLayout(const unsigned char* packed, int width, int height, int chromaWidth,
                                              int chromaHeight);

}  // namespace qxplay
