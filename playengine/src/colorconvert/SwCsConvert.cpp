// The scaler's converter: handle, dispatch table and the thin entries that
// read the two picture records and call their kernel. Messages go to standard
// output, as the scaler's own do.
#include "SwColorConvert.h"
#include "Infra/ConsoleLog.h"

#include <cstdio>
#include <new>

#include "SwCsEntries.h"

namespace {

// The format codes index the name list and both sides of the dispatch table directly, so names,
// rows and columns must all follow the order of the codes, and a new format needs an entry in
// each.
constexpr int kFormats = 7;

const char* FormatName(sw_CS_Format code)
{
    static const char* const names[kFormats] = {"ARGB", "BGRA", "RGB", "YV12", "YUYV", "RGB565", "NV12"};
    // The unsigned comparison turns a negative code into a very large number, so one test rejects
    // both ends of the range. Open relies on this when it prints the name of a code it has just
    // refused.
    return unsigned(code) < unsigned(kFormats) ? names[code] : "Unknown format";
}

// Row = source format, column = destination format; null where the pair is
// not supported.
const sw_CS_ConvertFunc kDispatch[kFormats * kFormats] = {
    // ARGB
    sw_CS_ARGB_TO_ARGB, nullptr, sw_CS_ARGB_TO_RGB, sw_CS_ARGB_TO_YV12, sw_CS_ARGB_TO_YUYV, nullptr, nullptr,
    // BGRA
    nullptr, sw_CS_BGRA_TO_BGRA, nullptr, nullptr, nullptr, nullptr, nullptr,
    // RGB
    nullptr, nullptr, sw_CS_RGB_TO_RGB, sw_CS_RGB_TO_YV12, nullptr, nullptr, nullptr,
    // YV12
    sw_CS_YV12_TO_ARGB, sw_CS_YV12_TO_BGRA, sw_CS_YV12_TO_RGB, sw_CS_YV12_TO_YV12, sw_CS_YV12_TO_YUYV,
    sw_CS_YV12_TO_RGB565, sw_CS_YV12_TO_NV12,
    // YUYV
    nullptr, nullptr, nullptr, sw_CS_YUYV_TO_YV12, sw_CS_YUYV_TO_YUYV, nullptr, nullptr,
    // RGB565
    nullptr, nullptr, nullptr, sw_CS_RGB565_TO_YV12, nullptr, sw_CS_RGB565_TO_RGB565, nullptr,
    // NV12
    nullptr, nullptr, nullptr, sw_CS_NV12_TO_YV12, sw_CS_NV12_TO_YUYV, nullptr, nullptr,
};

}  // namespace

extern "C" {

// Returns 0 when a kernel was found, -1 for a null argument, -4 when the allocation fails and -3
// for an unknown format or unsupported pair. With -1 and -4 the caller's pointer is left as it
// was; with -3 it holds a new handle that still has to go to Close.
int sw_CS_Convert_Open(sw_CS_Handle** handle, const sw_CS_Param* param)
{
    if (!handle || !param)
        return -1;
    sw_CS_Handle* made = new (std::nothrow) sw_CS_Handle{};
    if (!made) {
        Velkor::Infra::printDiagnostic(2, "[ERROR: Can not alloc memory for Convert Handle]\n");
        return -4;
    }
    // Stored before the checks: a refused handle is closed by the caller.
    *handle = made;
    // Start checks pictures against this copy, so later changes to the caller's width or height
    // have no effect.
    made->param = *param;
    if (unsigned(param->srcFormat) >= unsigned(kFormats)) {
        Velkor::Infra::printDiagnostic(2, "[Error: %s as the source format is not supported]\n", FormatName(param->srcFormat));
        return -3;
    }
    if (unsigned(param->dstFormat) >= unsigned(kFormats)) {
        Velkor::Infra::printDiagnostic(2, "[Error: %s as the destation format is not supported]\n", FormatName(param->dstFormat));
        return -3;
    }
    // Row times seven plus column: YV12 (3) to RGB565 (5) gives 3 * 7 + 5 = 26, the sixth entry of
    // the YV12 row. The range checks above must come first, as they keep the index within the
    // table.
    made->convert = kDispatch[param->srcFormat * kFormats + param->dstFormat];
    if (!made->convert) {
        Velkor::Infra::printDiagnostic(2, "[Error: %s convert to %s is not supported]\n", FormatName(param->srcFormat),
                                       FormatName(param->dstFormat));
        return -3;
    }
    return 0;
}

// Compares the source's luma size with the one given to Open, then runs the kernel. Destination
// size and strides are not compared with anything here, so the caller must supply planes large
// enough. Kernels return nothing, so 0 means that the kernel was called; some leave early without
// writing, for instance on a null plane.
int sw_CS_Convert_Start(sw_CS_Handle* handle, const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    if (!handle) {
        Velkor::Infra::printDiagnostic(2, "[Error: Convert handle is empty]\n");
        return -1;
    }
    if (!handle->convert || !src || !dst)
        return -1;  // a handle whose Open was refused, or no pictures
    if (handle->param.width != src->width[0]) {
        Velkor::Infra::printDiagnostic(2, "[Error: Buffer Width is not equal init configuration]");
        return -1;
    }
    // A bottom-up picture with a negative height passes when Open was given the same negative
    // value.
    if (handle->param.height != src->height[0]) {
        Velkor::Infra::printDiagnostic(2, "[Error: Buffer Height is not equal init configuration]");
        return -1;
    }
    handle->convert(src, dst);
    return 0;
}

// Accepts null, since deleting a null pointer does nothing, and also a handle whose Open was
// refused.
int sw_CS_Convert_Close(sw_CS_Handle* handle)
{
    delete handle;
    return 0;
}

// Entries. Widths and heights come from the source record.
#define SW_CS_SIZE src->width[0], src->height[0]

void sw_CS_ARGB_TO_ARGB(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    // No strides are passed: the kernel copies width * height * 4 bytes in one run, so neither
    // picture may have gaps between its rows.
    sw_argb_to_argb_c(dst->plane[0], src->plane[0], SW_CS_SIZE);
}

void sw_CS_ARGB_TO_RGB(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    // Both strides count pixels; the kernel multiplies the destination's by 3 and the source's by
    // 4.
    sw_argb_to_rgb_c(dst->plane[0], dst->stride[0], src->plane[0], SW_CS_SIZE, src->stride[0]);
}

void sw_CS_ARGB_TO_YV12(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    sw_argb_to_yv12_c(dst->plane[0], dst->plane[1], dst->plane[2], dst->stride[0], src->plane[0], SW_CS_SIZE,
                      src->stride[0]);
}

void sw_CS_ARGB_TO_YUYV(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    sw_argb_to_yuyv_sse2(dst->plane[0], dst->stride[0], src->plane[0], SW_CS_SIZE, src->stride[0]);
}

void sw_CS_BGRA_TO_BGRA(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    sw_bgra_to_bgra_c(dst->plane[0], src->plane[0], SW_CS_SIZE);
}

void sw_CS_RGB_TO_RGB(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    sw_rgb_to_rgb_c(dst->plane[0], src->plane[0], SW_CS_SIZE);
}

void sw_CS_RGB_TO_YV12(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    sw_rgb_to_yv12_sse2(dst->plane[0], dst->plane[1], dst->plane[2], src->plane[0], SW_CS_SIZE, dst->stride[0]);
}

void sw_CS_YV12_TO_ARGB(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    sw_yv12_to_argb_sse2(dst->plane[0], src->plane[0], src->plane[1], src->plane[2], SW_CS_SIZE, src->stride[0]);
}

void sw_CS_YV12_TO_ARGB_H(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    sw_yv12_to_argb_half_c(dst->plane[0], src->plane[0], src->plane[1], src->plane[2], SW_CS_SIZE, src->stride[0]);
}

// The last argument is the number of bytes per destination pixel, which lets one shared entry
// serve BGRA, RGB and RGB565.
void sw_CS_YV12_TO_BGRA(const sw_CS_Picture* src, sw_CS_Picture* dst) { qxplay::cs::SwYv12ToPackedEntry(src, dst, 4); }
void sw_CS_YV12_TO_RGB(const sw_CS_Picture* src, sw_CS_Picture* dst) { qxplay::cs::SwYv12ToPackedEntry(src, dst, 3); }
// The block kernel works on whole blocks of 16; the entry adds the remaining
// columns so that every even width converts.
void sw_CS_YV12_TO_RGB565(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    qxplay::cs::SwYv12ToPackedEntry(src, dst, 2);
}

void sw_CS_YV12_TO_YV12(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    // The kernel takes half of each luma stride as the chroma stride, so stride[1] and stride[2]
    // are ignored.
    sw_yv12_to_yv12_c(dst->plane[0], dst->stride[0], dst->plane[1], dst->plane[2], src->plane[0], src->stride[0],
                      src->plane[1], src->plane[2], SW_CS_SIZE);
}

void sw_CS_YV12_TO_YUYV(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    sw_yv12_to_yuyv_sse2(dst->plane[0], dst->stride[0], src->plane[0], src->plane[1], src->plane[2], src->stride[0],
                         src->stride[1], SW_CS_SIZE);
}

void sw_CS_YV12_TO_NV12(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    sw_yv12_to_nv12_c(dst->plane[0], dst->plane[1], dst->stride[0], src->plane[0], src->plane[1], src->plane[2],
                      src->stride[0], SW_CS_SIZE);
}

void sw_CS_YUYV_TO_YV12(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    // The destination planes are written packed, width and width / 2 bytes per row, whatever
    // dst->stride holds; the source stride counts two-byte pixels.
    sw_yuyv_to_yv12_sse2(dst->plane[0], dst->plane[1], dst->plane[2], src->plane[0], SW_CS_SIZE, src->stride[0]);
}

void sw_CS_YUYV_TO_YUYV(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    sw_yuyv_to_yuyv_c(dst->plane[0], src->plane[0], SW_CS_SIZE);
}

void sw_CS_RGB565_TO_YV12(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    sw_rgb565_to_yv12_c(dst->plane[0], dst->plane[1], dst->plane[2], dst->stride[0], src->plane[0], SW_CS_SIZE,
                        src->stride[0]);
}

void sw_CS_RGB565_TO_RGB565(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    sw_rgb565_to_rgb565_c(dst->plane[0], src->plane[0], SW_CS_SIZE);
}

void sw_CS_NV12_TO_YV12(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    // The interleaved chroma is read with the luma stride here, whereas the YUYV entry below
    // passes the chroma plane's own stride.
    sw_nv12_to_yv12_sse2(dst->plane[0], dst->plane[1], dst->plane[2], dst->stride[0], src->plane[0], src->plane[1],
                         src->stride[0], SW_CS_SIZE);
}

void sw_CS_NV12_TO_YUYV(const sw_CS_Picture* src, sw_CS_Picture* dst)
{
    sw_nv12_to_yuyv_c(dst->plane[0], dst->stride[0], src->plane[0], src->plane[1], src->stride[0], src->stride[1],
                      SW_CS_SIZE);
}

#undef SW_CS_SIZE

}  // extern "C"
