// Feeds pictures of arbitrary sizes, strides and layouts to the snapshot
// encoders: the plane packer, the JPEG encoder (every input layout and
// quality), the BMP encoder and the resize. The header bytes choose the
// geometry; the rest is the picture, given exactly as long as it is, so that
// any read or write past a buffer shows under the sanitizers.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <vector>

#include "DecoderRecords.h"
#include "play/ImageConvert.h"
#include "play/RecordServices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8) return 0;
    const int width = 1 + data[0] % 96, height = 1 + data[1] % 96;
    // The enumeration holds the four types alone: no other value can be
    // passed (a cast would be undefined).
    const int type = data[2] % 4;
    const int layout = data[3] % 11;  // 0 and 10: no such layout
    const int quality = static_cast<int8_t>(data[4]);
    const int strideExtra = data[5] % 17;
    const int resizeWidth = data[6] % 64, resizeHeight = data[7] % 64;
    std::vector<unsigned char> picture(data + 8, data + size);

    qxplay::CImageConvert encoder;
    encoder.Convert(picture.data(), picture.size(), width, height, layout, static_cast<__SF_IMAGE_TYPE>(type),
                    quality);

    // A decoded picture with padded rows, packed and then encoded.
    const int chromaWidth = (width + 1) / 2, chromaHeight = (height + 1) / 2;
    const size_t lumaStride = static_cast<size_t>(width + strideExtra);
    const size_t chromaStride = static_cast<size_t>(chromaWidth + strideExtra);
    const size_t needed = lumaStride * height + 2 * chromaStride * chromaHeight;
    std::vector<unsigned char> planes(needed);
    for (size_t i = 0; i < needed && !picture.empty(); ++i) planes[i] = picture[i % picture.size()];
    DEC_OUTPUT_PARAM decoded{};
    decoded.pY = planes.data();
    decoded.pU = planes.data() + lumaStride * height;
    decoded.pV = decoded.pU + chromaStride * chromaHeight;
    decoded.nStrideY = static_cast<int>(lumaStride);
    decoded.nStrideU = decoded.nStrideV = static_cast<int>(chromaStride);
    decoded.nWidthY = width;
    decoded.nHeightY = height;
    decoded.nWidthU = decoded.nWidthV = chromaWidth;
    decoded.nHeightU = decoded.nHeightV = chromaHeight;
    decoded.nIsUseful = 1;
    qxplay::CYuvConvert packer;
    if (!packer.Convert(&decoded)) return 0;
    encoder.Convert(packer.GetData(), static_cast<uint64_t>(packer.GetSize()), width, height, 3, SF_IMAGE_BMP24, 0);

    if (resizeWidth > 0 && resizeHeight > 0 &&
        static_cast<uint64_t>(packer.GetSize()) >= qxplay::PlanarInputSize(width, height)) {
        std::vector<unsigned char> scaled(static_cast<size_t>(resizeWidth) * resizeHeight * 3 / 2);
        qxplay::CImageConvert::ImageResize(packer.GetData(), width, height, scaled.data(), resizeWidth, resizeHeight);
        encoder.Convert(scaled.data(), scaled.size(), resizeWidth, resizeHeight, 3, SF_IMAGE_JPEG, quality);
    }
    return 0;
}
