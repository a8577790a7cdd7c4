/*
 * Helpers for storing a decoded picture: they map play formats to encoder and bitmap types, write
 * a finished buffer to disk, and lay out planar pictures for JPEG encoding. They share no state.
 * Format values without a case of their own fall back to 32-bit bitmaps, while SaveDataToFile
 * reports failure by returning 0.
 */
#include "play/PictureExport.h"

#include <algorithm>
#include <cstring>

#include "Logger.h"
#include "play/PlaySnapshotApi.h"
#include "play/file/SFFile.h"

namespace qxplay {

void GetImageTypeAndQuality(int format, __SF_IMAGE_TYPE& type, int& quality)
{
    static const int kJpegQuality[] = {100, 70, 50, 30, 10};
    quality = 100;
    // The JPEG formats must be consecutive, best quality first, because the distance from
    // PLAY_PIC_JPEG100 is the table index: a distance of 2 gives quality 50.
    if (format >= PLAY_PIC_JPEG100 && format <= PLAY_PIC_JPEG10) {
        type = SF_IMAGE_JPEG;
        quality = kJpegQuality[format - PLAY_PIC_JPEG100];
    } else if (format == PLAY_PIC_BMP24) {
        type = SF_IMAGE_BMP24;
    } else if (format == PLAY_PIC_TIFF) {
        type = SF_IMAGE_TIFF;
    } else {
        type = SF_IMAGE_BMP32;
    }
}

int GetBmpType(int format) { return format == PLAY_PIC_BMP24 ? PLAY_BMP_24 : PLAY_BMP_32; }

__SF_IMAGE_TYPE GetImageType(int bmpType) { return bmpType == PLAY_BMP_24 ? SF_IMAGE_BMP24 : SF_IMAGE_BMP32; }

int SaveDataToFile(const char* path, const char* data, int length)
{
    CSFFile file;
    if (!file.SFCreateFile(path, 0x40000000, 0, 2, 0)) {
        QXPLAY_LOG(4, "Create file failed.");
        return 0;
    }
    // A full disk or a broken medium is a failed snapshot, not a short file
    // reported as success.
    const bool written = length >= 0 && data != nullptr &&
                         file.WriteFile(data, static_cast<unsigned>(length)) == static_cast<unsigned>(length) &&
                         file.Flush() == 1;
    file.CloseFile();
    if (!written) QXPLAY_LOG(4, "Write file failed.");
    return written ? 1 : 0;
}

std::vector<unsigned char> ToJpegPlanarLayout(const unsigned char* packed, int width, int height, int chromaWidth,
                                              int chromaHeight)
{
    // Rows are padded to a multiple of four: width 6 gives d = 8 and half = 4, height 5 gives ch =
    // 3, so out holds 40 + 24 bytes. Bytes not copied keep 128, so a picture without chroma comes
    // out grey.
    const size_t d = static_cast<size_t>((width + 3) / 4 * 4), half = d / 2;
    const size_t ch = static_cast<size_t>((height + 1) / 2);
    std::vector<unsigned char> out(d * height + 2 * half * ch, 128);
    for (int y = 0; y < height; ++y) std::memcpy(&out[d * y], packed + static_cast<size_t>(width) * y, width);
    if (chromaWidth <= 0 || chromaHeight <= 0) return out;
    const size_t copy = std::min(static_cast<size_t>(chromaWidth), half);
    const unsigned char* u = packed + static_cast<size_t>(width) * height;
    const unsigned char* v = u + static_cast<size_t>(chromaWidth) * chromaHeight;
    for (size_t y = 0; y < ch; ++y) {
        // If the source has fewer chroma rows than ch, its last row is repeated.
        const size_t from = std::min(y, static_cast<size_t>(chromaHeight - 1)) * chromaWidth;
        std::memcpy(&out[d * height + half * y], u + from, copy);
        std::memcpy(&out[d * height + half * (ch + y)], v + from, copy);
    }
    return out;
}

}  // namespace qxplay
