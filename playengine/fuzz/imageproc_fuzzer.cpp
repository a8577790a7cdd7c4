// Feeds pictures of arbitrary sizes and strides to the image-processing
// libraries: every colour-conversion pair (and refused ones), scaler records
// of any sizes, strides, formats and flags, rotation and field weaving, and
// split-screen areas (any layout, regions inside, across or outside the
// picture) through the video-algorithm host's buffers.
// Each plane is allocated exactly as large as its layout needs, so that any
// read or write past it shows under the sanitizers.
#include "QuietLog.h"
#include "QuietFfmpegLog.h"
#include <cstddef>
#include <cstdint>
#include <vector>

#include "PostProcess.h"
#include "algorithm/SplitProc.h"
#include "ScaleFrontEnd.h"
#include "SwColorConvert.h"

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    int Next() { return at < size ? data[at++] : 0; }
};

using Plane = std::vector<uint8_t>;

// Planes of one picture: packed formats in plane 0, 4:2:0 chroma at half the
// luma stride (YV12) or the full stride (NV12), rows of `stride` units, and
// `padding` bytes more (libswscale's vector code writes past short rows).
struct Buffers {
    Plane planes[3];
    void Make(int format, int stride, int bytesPerPixel, int height, uint8_t fill, size_t padding = 0)
    {
        const size_t rows = size_t(height), half = size_t(height / 2);
        planes[0].assign(size_t(stride) * bytesPerPixel * rows + padding, fill);
        if (format == SW_CS_YV12) {
            planes[1].assign(size_t(stride / 2) * half + padding, fill);
            planes[2].assign(size_t(stride / 2) * half + padding, fill);
        } else if (format == SW_CS_NV12) {
            planes[1].assign(size_t(stride) * half + padding, fill);
        }
    }
    uint8_t* Data(int i) { return planes[i].empty() ? nullptr : planes[i].data(); }
};

int ConverterBytesPerPixel(int format)
{
    static const int bytes[7] = {4, 4, 3, 1, 2, 2, 1};
    return format >= 0 && format < 7 ? bytes[format] : 1;
}

void FuzzConverter(Reader& in)
{
    const int width = 1 + in.Next() % 48, height = 1 + in.Next() % 40;
    const int src = in.Next() % 8, dst = in.Next() % 8;  // 7: no such format
    const int stride = width + in.Next() % 9;
    const int flip = in.Next() & 1;
    sw_CS_Handle* handle = nullptr;
    const sw_CS_Param param{width, height, src, dst};
    const int opened = sw_CS_Convert_Open(&handle, &param);
    if (opened == 0) {
        // The kernels that take no stride read and write packed pictures.
        Buffers from, to;
        from.Make(src, stride, ConverterBytesPerPixel(src), height, uint8_t(in.Next()));
        to.Make(dst, stride, ConverterBytesPerPixel(dst), height, 0);
        sw_CS_Picture a{}, b{};
        for (int i = 0; i < 3; ++i) {
            a.plane[i] = from.Data(i);
            b.plane[i] = to.Data(i);
        }
        a.width[0] = width;
        a.height[0] = height;
        a.flip = flip;
        for (sw_CS_Picture* p : {&a, &b}) {
            p->stride[0] = stride;
            p->stride[1] = p->stride[2] = p == &a ? (src == SW_CS_NV12 ? stride : stride / 2)
                                                  : (dst == SW_CS_NV12 ? stride : stride / 2);
        }
        sw_CS_Convert_Start(handle, &a, &b);
    }
    sw_CS_Convert_Close(handle);
}

const int kScalerCodes[] = {0, 1, 2, 25, 26, 27, 30, 37, 3, 91};

int ScalerBytesPerPixel(int code)
{
    return code == 1 || code == 37 ? 2 : code == 2 ? 3 : code == 27 || code == 30 ? 4 : 1;
}

int ConverterCode(int code)
{
    return code == 0 ? SW_CS_YV12 : code == 25 || code == 26 ? SW_CS_NV12 : -1;
}

void FuzzScaler(Reader& in)
{
    SCALE_PARAM p{};
    p.srcWidth = 2 * (1 + in.Next() % 24);
    p.srcHeight = 2 * (1 + in.Next() % 24);
    p.dstWidth = 2 * (1 + in.Next() % 24);
    p.dstHeight = 2 * (1 + in.Next() % 24);
    p.srcStride = p.srcWidth + in.Next() % 5 - 1;  // may be below the width
    p.dstStride = p.dstWidth + in.Next() % 5 - 1;
    p.flags = (in.Next() & 1) ? 0x20 : 0x4;
    p.srcFormat = kScalerCodes[in.Next() % 10];
    p.dstFormat = kScalerCodes[in.Next() % 10];
    p.lumaOnly = in.Next() % 3 == 0;
    SCALE_HANDLE* h = SCALE_open(&p);
    if (!h)
        return;
    constexpr size_t kLibraryPadding = 64;
    Buffers from, to;
    from.Make(ConverterCode(p.srcFormat), p.srcStride, ScalerBytesPerPixel(p.srcFormat), p.srcHeight, 77,
              kLibraryPadding);
    to.Make(ConverterCode(p.dstFormat), p.dstStride, ScalerBytesPerPixel(p.dstFormat), p.dstHeight, 0,
            kLibraryPadding);
    SCALE_PICTURE a{}, b{};
    for (int i = 0; i < 3; ++i) {
        a.plane[i] = from.Data(i);
        b.plane[i] = to.Data(i);
    }
    a.stride[0] = p.srcStride;
    a.stride[1] = a.stride[2] = p.srcFormat == 25 || p.srcFormat == 26 ? p.srcStride : p.srcStride / 2;
    b.stride[0] = p.dstStride;
    b.stride[1] = b.stride[2] = p.dstFormat == 25 || p.dstFormat == 26 ? p.dstStride : p.dstStride / 2;
    SCALE_start(h, &a, &b);
    SCALE_close(h);
}

void FuzzRotateAndWeave(Reader& in)
{
    const int width = 2 * (1 + in.Next() % 24), height = 2 * (1 + in.Next() % 24);
    const int stride = width + in.Next() % 7;
    const int code = in.Next() % 6;
    Plane src(size_t(stride) * height + 2 * size_t(stride / 2) * (height / 2), uint8_t(in.Next()));
    POSTPROCESS_PICTURE s{src.data(), src.data() + stride * height,
                          src.data() + stride * height + (stride / 2) * (height / 2), width, height, stride,
                          stride / 2, stride / 2};
    const bool turned = code == 1 || code == 4;
    const int w = turned ? height : width, h = turned ? width : height;
    Plane out(size_t(w) * h + 2 * size_t(w / 2) * (h / 2));
    POSTPROCESS_PICTURE d{out.data(), out.data() + w * h, out.data() + w * h + (w / 2) * (h / 2), w, h, w, w / 2,
                          w / 2};
    POSTPROCESS_rotate(&s, &d, code);
    // The two halves of the source as stacked fields, woven into a frame.
    POSTPROCESS_PICTURE top = s;
    top.height = height / 2;
    POSTPROCESS_PICTURE bottom = top;
    bottom.y += stride * (height / 2);
    bottom.u += (stride / 2) * (height / 4);
    bottom.v += (stride / 2) * (height / 4);
    Plane frame(size_t(width) * height + 2 * size_t(width / 2) * (height / 2));
    POSTPROCESS_PICTURE f{frame.data(), frame.data() + width * height,
                          frame.data() + width * height + (width / 2) * (height / 2), width, height, width,
                          width / 2, width / 2};
    POSTPROCESS_deInterlace(&top, &bottom, &f, nullptr, in.Next() % 5, 0, in.Next() & 1);
}

void FuzzSplit(Reader& in)
{
    const int width = 2 * (1 + in.Next() % 40), height = 2 * (1 + in.Next() % 30);
    const int stride = width + 2 * (in.Next() % 5);
    int layout = in.Next() % 7;
    Plane src(size_t(stride) * height + 2 * size_t(stride / 2) * (height / 2), uint8_t(in.Next()));
    DEC_OUTPUT_PARAM pic{};
    pic.pY = src.data();
    pic.pU = pic.pY + size_t(stride) * height;
    pic.pV = pic.pU + size_t(stride / 2) * (height / 2);
    pic.nStrideY = stride;
    pic.nStrideU = pic.nStrideV = stride / 2;
    pic.nWidthY = width;
    pic.nWidthU = pic.nWidthV = width / 2;
    pic.nHeightY = height;
    pic.nHeightU = pic.nHeightV = height / 2;
    _tagRECT regions[qxplay::CSplitProc::MAX_REGIONS];
    for (_tagRECT& r : regions) {
        // Signed coordinates around the picture: some outside on every side.
        auto coordinate = [&](int side) { return int8_t(in.Next()) % (side + 8); };
        r = {coordinate(width), coordinate(height), coordinate(width), coordinate(height)};
    }
    qxplay::CVideoAlgorithmProc host;
    host.Start(qxplay::ALGORITHM_SPLIT, &layout, nullptr);
    host.SetParams(qxplay::ALGORITHM_SPLIT, 0, regions, nullptr);
    DEC_OUTPUT_PARAM out = pic;
    if (host.GetFreeBuffer(&out) == 0) host.Process(qxplay::ALGORITHM_SPLIT, &pic, &out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    switch (in.Next() % 4) {
    case 0: FuzzConverter(in); break;
    case 1: FuzzScaler(in); break;
    case 2: FuzzRotateAndWeave(in); break;
    default: FuzzSplit(in); break;
    }
    return 0;
}
