// The scaler front end. At open time it picks one of three paths from the two
// sizes and formats: a copy through libswscale (same size and format), one
// colour conversion (same size), or scaling in planar 4:2:0 with the source
// converted into it before and the result converted out of it after.
#include "ScaleFrontEnd.h"
#include "Infra/ConsoleLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <libswscale/swscale.h>
}

#include "SwColorConvert.h"

namespace {

enum FormatCode { kYuv420 = 0, kYuyv = 1, kRgb24 = 2, kNv12 = 25, kNv21 = 26, kArgb = 27, kBgra = 30, kRgb565 = 37 };

// The converter's format for a scaler code; -2 for the unsupported ones.
sw_CS_Format ConverterFormat(int code)
{
    switch (code) {
    case kYuv420: return SW_CS_YV12;
    case kYuyv: return SW_CS_YUYV;
    case kRgb24: return SW_CS_RGB;
    case kNv12: return SW_CS_NV12;
    case kArgb: return SW_CS_ARGB;
    case kBgra: return SW_CS_BGRA;
    case kRgb565: return SW_CS_RGB565;
    default: return -2;
    }
}

// libswscale's format with the converter's byte order, so that every path
// reads a picture of one code the same way.
AVPixelFormat LibraryFormat(int code)
{
    switch (code) {
    case kYuv420: return AV_PIX_FMT_YUV420P;
    case kYuyv: return AV_PIX_FMT_YUYV422;
    case kRgb24: return AV_PIX_FMT_BGR24;
    case kNv12: return AV_PIX_FMT_NV12;
    case kArgb:
    case kBgra: return AV_PIX_FMT_BGRA;
    case kRgb565: return AV_PIX_FMT_BGR565LE;
    default: return AV_PIX_FMT_NONE;
    }
}

// Bytes per pixel of a stride counted in pixels; 1 where strides are bytes.
int StrideBytes(int code)
{
    switch (code) {
    case kYuyv:
    case kRgb565: return 2;
    case kRgb24: return 3;
    case kArgb:
    case kBgra: return 4;
    default: return 1;
    }
}

void Fail(const char* message) { Velkor::Infra::printDiagnostic(2, "%s", message); }

}  // namespace

struct SCALE_HANDLE {
    SwsContext* context;
    int32_t srcWidth, srcHeight, dstWidth, dstHeight;
    bool postConvert;
    bool preConvert;
    uint8_t* postBuffer;
    uint8_t* preBuffer;
    int32_t srcFormat, dstFormat;
    bool convertOnly;
    bool copyOnly;
    int32_t lumaOnly;
    sw_CS_Handle* firstConvert;
    sw_CS_Handle* secondConvert;
};

namespace {

// A planar 4:2:0 picture of w x h inside buffer b.
sw_CS_Picture PlanarRecord(uint8_t* b, int w, int h)
{
    sw_CS_Picture p{};
    p.plane[0] = b;
    p.plane[1] = b + long(w) * h;
    p.plane[2] = b + long(w) * h * 5 / 4;
    p.stride[0] = w;
    p.stride[1] = p.stride[2] = w / 2;
    p.width[0] = w;
    p.width[1] = p.width[2] = w / 2;
    p.height[0] = h;
    p.height[1] = p.height[2] = h / 2;
    return p;
}

// A caller's picture as a conversion record; sizes in full and half for the
// planar format, in the first slot for the others.
sw_CS_Picture CallerRecord(const SCALE_PICTURE* pic, int code, int w, int h)
{
    sw_CS_Picture p{};
    for (int i = 0; i < 4; ++i) {
        p.plane[i] = pic->plane[i];
        p.stride[i] = pic->stride[i];
    }
    p.width[0] = w;
    p.height[0] = h;
    if (code == kYuv420) {
        p.width[1] = p.width[2] = w / 2;
        p.height[1] = p.height[2] = h / 2;
    }
    return p;
}

int OpenConverter(sw_CS_Handle** handle, int w, int h, sw_CS_Format from, sw_CS_Format to)
{
    const sw_CS_Param param{w, h, from, to};
    const int result = sw_CS_Convert_Open(handle, &param);
    if (result != 0) {
        sw_CS_Convert_Close(*handle);
        *handle = nullptr;
    }
    return result;
}

void Release(SCALE_HANDLE* h)
{
    sw_CS_Convert_Close(h->firstConvert);
    sw_CS_Convert_Close(h->secondConvert);
    std::free(h->postBuffer);
    std::free(h->preBuffer);
    sws_freeContext(h->context);
    std::free(h);
}

bool CheckParam(const SCALE_PARAM* p)
{
    if (p->srcHeight < 2 || p->srcWidth < 2 || p->srcStride < 2 || p->dstHeight < 2 || p->dstWidth < 2 ||
        p->dstStride < 2) {
        Fail("[Error: Input/Output buffer width/height/stride should larger than 1]");
        return false;
    }
    if (p->srcWidth % 2 || p->srcHeight % 2 || p->dstWidth % 2 || p->dstHeight % 2) {
        Fail("[Error: Input/Output buffer width/height should be even number]");
        return false;
    }
    if (p->srcStride < p->srcWidth || p->dstStride < p->dstWidth) {
        Fail("[Error: Input/Output buffer width larger than stride]");
        return false;
    }
    // Codes beyond the scaler's numbering would index nothing meaningful.
    if (unsigned(p->srcFormat) > 90 || unsigned(p->dstFormat) > 90) {
        Fail("[Error: Input/Output pixel format code out of range]");
        return false;
    }
    return true;
}

bool IsLumaFormat(int code) { return code == kYuv420 || code == kNv12; }

// The scaling path's converters and buffers; false after releasing nothing
// of its own (the caller releases the handle).
bool OpenScalingPath(SCALE_HANDLE* h, AVPixelFormat* input, AVPixelFormat* output)
{
    if (h->lumaOnly) {
        *input = *output = AV_PIX_FMT_GRAY8;  // plane 0 alone
        return true;
    }
    if (h->srcFormat != kYuv420) {
        if (OpenConverter(&h->firstConvert, h->srcWidth, h->srcHeight, ConverterFormat(h->srcFormat), SW_CS_YV12))
            return false;
        h->preConvert = true;
        h->preBuffer = static_cast<uint8_t*>(std::malloc(size_t(h->srcWidth) * (h->srcHeight + 1) * 2));
        if (!h->preBuffer) {
            Fail("[Error: Temp buffer alloc Failed]");
            return false;
        }
        *input = AV_PIX_FMT_YUV420P;
    }
    if (h->dstFormat >= 2) {
        if (OpenConverter(&h->secondConvert, h->dstWidth, h->dstHeight, SW_CS_YV12, ConverterFormat(h->dstFormat)))
            return false;
        h->postConvert = true;
        h->postBuffer = static_cast<uint8_t*>(std::malloc(size_t(h->dstWidth) * (h->dstHeight + 1) * 2));
        if (!h->postBuffer) {
            Fail("[Error: Temp buffer alloc Failed]");
            return false;
        }
        *output = AV_PIX_FMT_YUV420P;
    }
    return true;
}

}  // namespace

extern "C" {

SCALE_HANDLE* SCALE_open(const SCALE_PARAM* param)
{
    if (!param || !CheckParam(param))
        return nullptr;
    SCALE_HANDLE* h = static_cast<SCALE_HANDLE*>(std::calloc(1, sizeof(SCALE_HANDLE)));
    if (!h) {
        Fail("[Error: Can not malloc memory for handle]");
        return nullptr;
    }
    h->srcFormat = param->srcFormat == kNv21 ? kNv12 : param->srcFormat;
    h->dstFormat = param->dstFormat == kNv21 ? kNv12 : param->dstFormat;
    h->lumaOnly = param->lumaOnly == 1;
    const bool sameSize = param->srcWidth == param->dstWidth && param->srcHeight == param->dstHeight;
    if (h->lumaOnly && !(IsLumaFormat(h->srcFormat) && IsLumaFormat(h->dstFormat))) {
        Fail("[Error: scale only y, just supported with:\n\tsrc_format(PIX_FMT_YUV420P | PIX_FMT_NV12)\n"
             "\tdst_format(PIX_FMT_YUV420P | PIX_FMT_NV12)]");
        std::free(h);
        return nullptr;
    }
    // Equal sizes would copy or convert whole pictures into a destination
    // whose chroma planes SCALE_start clears.
    if (h->lumaOnly && sameSize) {
        Fail("[Error: scale only y needs different input and output sizes]");
        std::free(h);
        return nullptr;
    }
    h->srcWidth = param->srcWidth;
    h->srcHeight = param->srcHeight;
    h->dstWidth = param->dstWidth;
    h->dstHeight = param->dstHeight;

    AVPixelFormat input = LibraryFormat(h->srcFormat), output = LibraryFormat(h->dstFormat);
    if (sameSize && h->srcFormat != h->dstFormat) {
        h->convertOnly = true;
        const sw_CS_Format from = ConverterFormat(h->srcFormat), to = ConverterFormat(h->dstFormat);
        if (from != to && OpenConverter(&h->firstConvert, h->srcWidth, h->srcHeight, from, to)) {
            std::free(h);
            return nullptr;
        }
        return h;
    }
    h->copyOnly = sameSize;
    if (!sameSize && !OpenScalingPath(h, &input, &output)) {
        Release(h);
        return nullptr;
    }
    // libswscale aborts on an unknown format rather than failing.
    if (input != AV_PIX_FMT_NONE && output != AV_PIX_FMT_NONE)
        h->context = sws_getContext(h->srcWidth, h->srcHeight, input, h->dstWidth, h->dstHeight, output,
                                    param->flags, nullptr, nullptr, nullptr);
    if (!h->context) {
        Fail("[Error:Cannot initialize the conversion context]");
        Release(h);
        return nullptr;
    }
    return h;
}

int SCALE_start(SCALE_HANDLE* h, const SCALE_PICTURE* src, SCALE_PICTURE* dst)
{
    if (!h) {
        Fail("[Error: Scale Handler is empty]");
        return -1;
    }
    if (!src || !dst || src->plane[0] == dst->plane[0]) {
        Fail("[Error: Please use different Buffers for Input and Output]");
        return -1;
    }
    if (h->lumaOnly) {
        dst->plane[1] = dst->plane[2] = nullptr;
        dst->stride[1] = dst->stride[2] = 0;
    }
    sw_CS_Picture source = CallerRecord(src, h->srcFormat, h->srcWidth, h->srcHeight);
    source.flip = 1;
    if (h->convertOnly) {
        sw_CS_Picture out = CallerRecord(dst, h->dstFormat, h->dstWidth, h->dstHeight);
        sw_CS_Convert_Start(h->firstConvert, &source, &out);
        return 0;
    }

    const uint8_t* inPlanes[4] = {src->plane[0], src->plane[1], src->plane[2], src->plane[3]};
    int inStrides[4] = {src->stride[0], src->stride[1], src->stride[2], src->stride[3]};
    if (h->preConvert) {
        sw_CS_Picture planar = PlanarRecord(h->preBuffer, h->srcWidth, h->srcHeight);
        sw_CS_Convert_Start(h->firstConvert, &source, &planar);
        for (int i = 0; i < 3; ++i) {
            inPlanes[i] = planar.plane[i];
            inStrides[i] = planar.stride[i];
        }
    }
    uint8_t* outPlanes[4] = {dst->plane[0], dst->plane[1], dst->plane[2], dst->plane[3]};
    int outStrides[4] = {dst->stride[0], dst->stride[1], dst->stride[2], dst->stride[3]};
    sw_CS_Picture planarOut{};
    if (h->postConvert) {
        planarOut = PlanarRecord(h->postBuffer, h->dstWidth, h->dstHeight);
        for (int i = 0; i < 3; ++i) {
            outPlanes[i] = planarOut.plane[i];
            outStrides[i] = planarOut.stride[i];
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (h->copyOnly) {
            inStrides[i] *= StrideBytes(h->srcFormat);
            outStrides[i] *= StrideBytes(h->dstFormat);
        } else if (h->dstFormat == kYuyv && !h->postConvert) {
            outStrides[i] *= 2;
        }
    }
    sws_scale(h->context, inPlanes, inStrides, 0, h->srcHeight, outPlanes, outStrides);
    if (h->postConvert) {
        planarOut.flip = 1;
        sw_CS_Picture out = CallerRecord(dst, h->dstFormat, h->dstWidth, h->dstHeight);
        sw_CS_Convert_Start(h->secondConvert, &planarOut, &out);
    }
    return 0;
}

void SCALE_close(SCALE_HANDLE* h)
{
    if (h)
        Release(h);
}

}  // extern "C"
