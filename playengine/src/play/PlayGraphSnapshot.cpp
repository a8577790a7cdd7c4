// Snapshots: the last shown picture of a port as a BMP, JPEG or TIFF file or
// buffer, or as its raw planes; and the encoding of a caller's YUV picture.
#include <climits>
#include <cstring>
#include <new>

#include "Logger.h"
#include "play/PictureExport.h"
#include "play/PlayGraph.h"

namespace qxplay {

namespace {

enum { NOT_USEFUL = 0, USEFUL_IN_MEMORY = 1, USEFUL_IN_SURFACE = 3 };

// Packs the last shown picture (only one held in memory).
bool PackLastPicture(CPlayMethod& method, CYuvConvert& packer, DEC_OUTPUT_PARAM* picture = nullptr)
{
    UNCOMPRESS_FRAME_INFO last;
    if (!method.GetLastFrame(last) || last.stPicture.nIsUseful != USEFUL_IN_MEMORY) return false;
    if (picture) *picture = last.stPicture;
    return packer.Convert(&last.stPicture) == 1;
}

// Encodes a packed 4:2:0 picture; JPEG takes the encoder's own planar layout.
int EncodePacked(CImageConvert& encoder, unsigned char* data, uint64_t size, int width, int height,
                 int chromaWidth, int chromaHeight, __SF_IMAGE_TYPE type, int quality)
{
    if (type != SF_IMAGE_JPEG) return encoder.Convert(data, size, width, height, 3, type, quality);
    try {
        std::vector<unsigned char> laid = ToJpegPlanarLayout(data, width, height, chromaWidth, chromaHeight);
        return encoder.Convert(laid.data(), laid.size(), width, height, 3, type, quality);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

int EncodeToFile(unsigned char* data, uint64_t size, int width, int height, int yuvType, __SF_IMAGE_TYPE type,
                 int quality, const char* file)
{
    if (!CDirectoryHelper::CreateAllDirectory(file)) {
        if (type == SF_IMAGE_JPEG) QXPLAY_LOG(4, "Create Directory failed.");
        return 0;
    }
    CImageConvert encoder;
    if (!encoder.Convert(data, size, width, height, yuvType, type, quality)) {
        if (type == SF_IMAGE_JPEG) QXPLAY_LOG(4, "Convert failed.");
        return 0;
    }
    return SaveDataToFile(file, encoder.GetImageBuffer(), encoder.GetImageSize());
}

// Writes a packed picture to a file in the picture format.
int PackedToFile(unsigned char* data, uint64_t size, int width, int height, int chromaWidth, int chromaHeight,
                 int format, const char* file)
{
    __SF_IMAGE_TYPE type = SF_IMAGE_BMP32;
    int quality = 100;
    GetImageTypeAndQuality(format, type, quality);
    if (type != SF_IMAGE_JPEG) {
        if (type == SF_IMAGE_TIFF) return EncodeToFile(data, size, width, height, 3, type, 0, file);
        return EncodeToFile(data, size, width, height, 0, GetImageType(GetBmpType(format)), 0, file);
    }
    try {
        std::vector<unsigned char> laid = ToJpegPlanarLayout(data, width, height, chromaWidth, chromaHeight);
        return EncodeToFile(laid.data(), laid.size(), width, height, 3, type, quality, file);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

// Copies an encoded picture to a caller's buffer when it fits.
int CopyOut(CImageConvert& encoder, unsigned char* buffer, unsigned int size, unsigned int* pictureSize)
{
    const unsigned int length = static_cast<unsigned int>(encoder.GetImageSize());
    if (buffer == nullptr || size < length) return 0;
    std::memcpy(buffer, encoder.GetImageBuffer(), length);
    if (pictureSize) *pictureSize = length;
    return 1;
}

}  // namespace

int CPlayGraph::CatchPic(const char* file) { return CatchPicEx(file, 0); }

int CPlayGraph::CatchPicEx(const char* file, int format)
{
    UNCOMPRESS_FRAME_INFO last;
    if (file == nullptr || !m_playMethod.GetLastFrame(last)) return 0;
    DEC_OUTPUT_PARAM& picture = last.stPicture;
    if (picture.nIsUseful == USEFUL_IN_SURFACE)
        return m_videoDecode.CatchPicFromSurface(&picture, reinterpret_cast<unsigned char*>(const_cast<char*>(file)),
                                                 format);
    if (picture.nIsUseful != USEFUL_IN_MEMORY) return 0;
    CYuvConvert packer;
    if (!packer.Convert(&picture)) return 0;
    return PackedToFile(packer.GetData(), static_cast<uint64_t>(packer.GetSize()), packer.GetWidth(),
                        packer.GetHeight(), picture.nWidthU, picture.nHeightU, format, file);
}

int CPlayGraph::CatchResizePic(const char* file, int width, int height, int format)
{
    CYuvConvert packer;
    DEC_OUTPUT_PARAM picture;
    if (file == nullptr || !PackLastPicture(m_playMethod, packer, &picture)) return 0;
    const int ownWidth = packer.GetWidth(), ownHeight = packer.GetHeight();
    if (width <= 0 || height <= 0 || (width == ownWidth && height == ownHeight))
        return PackedToFile(packer.GetData(), static_cast<uint64_t>(packer.GetSize()), ownWidth, ownHeight,
                            picture.nWidthU, picture.nHeightU, format, file);
    // The resize reads a 4:2:0 picture with chroma planes of half size.
    if (packer.GetSize() < static_cast<int>(PlanarInputSize(ownWidth, ownHeight))) return 0;
    // The engine's pictures hold their bytes in an int: a larger target is
    // no picture it could write (and would be an allocation of any size).
    if (static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height) > INT_MAX / 3 * 2) return 0;
    std::vector<unsigned char> scaled;
    try {
        scaled.resize(static_cast<size_t>(width) * height * 3 / 2);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    CImageConvert::ImageResize(packer.GetData(), ownWidth, ownHeight, scaled.data(), width, height);
    return PackedToFile(scaled.data(), scaled.size(), width, height, width / 2, height / 2, format, file);
}

int CPlayGraph::GetPicBMP(unsigned char* buffer, unsigned int size, unsigned int* pictureSize)
{
    return GetPicBMPEx(buffer, size, pictureSize, 0, 0, 0);
}

int CPlayGraph::GetPicBMPEx(unsigned char* buffer, unsigned int size, unsigned int* pictureSize, int width,
                            int height, int bmpType)
{
    CYuvConvert packer;
    if (!PackLastPicture(m_playMethod, packer)) return 0;
    if (width < 1 || height < 1) {
        width = packer.GetWidth();
        height = packer.GetHeight();
    }
    // A size other than the picture's is read from the packed picture without
    // scaling; the encoder refuses one whose planes would pass its end.
    CImageConvert encoder;
    if (!encoder.Convert(packer.GetData(), static_cast<uint64_t>(packer.GetSize()), width, height, 3,
                         GetImageType(bmpType), 0))
        return 0;
    return CopyOut(encoder, buffer, size, pictureSize);
}

int CPlayGraph::GetPicJPEG(unsigned char* buffer, unsigned int size, unsigned int* pictureSize, int quality)
{
    CYuvConvert packer;
    DEC_OUTPUT_PARAM picture;
    if (!PackLastPicture(m_playMethod, packer, &picture)) return 0;
    CImageConvert encoder;
    if (!EncodePacked(encoder, packer.GetData(), static_cast<uint64_t>(packer.GetSize()), packer.GetWidth(),
                      packer.GetHeight(), picture.nWidthU, picture.nHeightU, SF_IMAGE_JPEG, quality))
        return 0;
    return CopyOut(encoder, buffer, size, pictureSize);
}

int CPlayGraph::GetPicTIFF(unsigned char* buffer, unsigned int size, unsigned int* pictureSize)
{
    CYuvConvert packer;
    if (!PackLastPicture(m_playMethod, packer)) return 0;
    CImageConvert encoder;
    if (!encoder.Convert(packer.GetData(), static_cast<uint64_t>(packer.GetSize()), packer.GetWidth(),
                         packer.GetHeight(), 3, SF_IMAGE_TIFF, 0))
        return 0;
    return CopyOut(encoder, buffer, size, pictureSize);
}

int CPlayGraph::GetLastYUVFrame(FRAME_DECODE_INFO* info)
{
    UNCOMPRESS_FRAME_INFO last;
    if (info == nullptr || !m_playMethod.GetLastFrame(last) || last.stPicture.nIsUseful != USEFUL_IN_MEMORY)
        return 0;
    const DEC_OUTPUT_PARAM& p = last.stPicture;
    info->nFrameType = 0;
    uint8_t* planes[3] = {p.pY, p.pU, p.pV};
    const int strides[3] = {p.nStrideY, p.nStrideU, p.nStrideV};
    const int widths[3] = {p.nWidthY, p.nWidthU, p.nWidthV};
    const int heights[3] = {p.nHeightY, p.nHeightU, p.nHeightV};
    for (int i = 0; i < 3; ++i) {
        info->pPlane[i] = planes[i];
        info->nStride[i] = strides[i];
        info->nWidth[i] = widths[i];
        info->nHeight[i] = heights[i];
    }
    return 1;
}

int CPlayGraph::ConvertToBmpFile(unsigned char* data, int size, int width, int height, int yuvType,
                                 const char* file)
{
    return ConvertToBmpFileEx(data, size, width, height, yuvType, file, 1);
}

// The caller's buffer is taken to hold the picture its size names; the
// encoders read no further.
int CPlayGraph::ConvertToBmpFileEx(unsigned char* data, int size, int width, int height, int, const char* file,
                                   int bmpType)
{
    return EncodeToFile(data, size > 0 ? static_cast<uint64_t>(size) : 0, width, height, 0, GetImageType(bmpType), 0,
                        file);
}

int CPlayGraph::ConvertToJpegFile(unsigned char* data, int width, int height, int yuvType, int quality,
                                  const char* file)
{
    // No size comes with the picture: it is taken to span its layout.
    return EncodeToFile(data, JpegInputSize(width, height, yuvType), width, height, yuvType, SF_IMAGE_JPEG, quality,
                        file);
}

int CPlayGraph::ConvertToTiffFile(unsigned char* data, int size, int width, int height, int yuvType,
                                  const char* file)
{
    return EncodeToFile(data, size > 0 ? static_cast<uint64_t>(size) : 0, width, height, yuvType, SF_IMAGE_TIFF, 0,
                        file);
}

}  // namespace qxplay
