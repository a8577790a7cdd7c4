// Option records, output sizes and pictures of any size through
// Fisheye_SetParam, Fisheye_GetParam and Fisheye_DeWarp. Every buffer is
// allocated exactly as large as the call needs, so a read or write past it
// shows under the sanitizers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzReader.h"
#include "fisheye.h"

using fisheyefuzz::Reader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    FISHEYE_CreatParam c{};
    c.platform = 2;
    c.yuvFormat = 1 + in.Byte() % 4;
    // Sides run from 2 to 201, odd ones included, which exercises the rounding of the chroma sizes
    // below.
    c.srcWidth = 2 + in.Byte() % 200;
    c.srcHeight = 2 + in.Byte() % 200;
    c.maxOutWidth = 1 + in.Word() % 400;
    c.maxOutHeight = 1 + in.Word() % 400;
    // The mask keeps bit 1 alone, so funcType is either 0 or 2.
    c.funcType = in.Byte() & 2u;
    if (Fisheye_GetMemSize(&c) != 0) return 0;
    std::unique_ptr<uint8_t[]> memory(new uint8_t[c.memTab[0].size]);
    c.memTab[0].base = memory.get();
    void* handle = nullptr;
    if (Fisheye_CreateHandle(&handle, &c) != 0) return 0;

    const int semiPlanar = c.yuvFormat == 2;
    // A semi-planar chroma row interleaves both components and is as wide as luma; a planar one is
    // half as wide. Rows round up: a planar 6 by 5 source has chroma of 3 by 3.
    const int cw = semiPlanar ? c.srcWidth : c.srcWidth / 2, ch = (c.srcHeight + 1) / 2;
    std::vector<uint8_t> y(size_t(c.srcWidth) * c.srcHeight, 90), u(size_t(cw > 0 ? cw : 1) * ch, 100),
        v(size_t(cw > 0 ? cw : 1) * ch, 110);
    // The rounds share one handle, so later options are applied over whatever state the earlier
    // ones left.
    for (int round = 0; round < 3 && in.at < in.size; ++round) {
        FISHEYE_WinInfo windows[9] = {};
        FISHEYE_OutputFormat format{};
        // Braced initialisers are evaluated left to right, so the width is read from the input
        // before the height.
        format.size = {in.Word() % 700, in.Word() % 700};
        format.floatSize = {in.Word() % 300, in.Word() % 300};
        format.windows = windows;
        FISHEYE_OptParam opt{};
        opt.picRatioW = in.Word() % 4100;
        opt.picRatioH = in.Word() % 4100;
        opt.circleX = in.Word() % 8200;
        opt.circleY = in.Word() % 8200;
        opt.radius = in.Word() % 8200;
        opt.rotateAngle = in.Word() % 46100;
        opt.mountMode = in.Byte() % 5;
        opt.calibrateMode = in.Byte() % 27;
        opt.presetRestore = in.Byte() & 1;
        opt.presetRotation = in.Word() - 32768;
        opt.presetPanorama = in.Word() - 32768;
        for (FISHEYE_RegionPreset& p : opt.regionPreset)
            p = {in.Word() % 8200, in.Word() % 8200, in.Word() % 200, in.Word() % 200, in.Byte() & 1, {}};
        opt.suggestWidth = in.Word() % 300;
        opt.suggestHeight = in.Word() % 300;
        opt.outputFormat = &format;
        // The result is not tested; the sizes read back through Fisheye_GetParam decide whether
        // this round draws.
        Fisheye_SetParam(handle, &opt);
        FISHEYE_OptParam read{};
        if (Fisheye_GetParam(handle, &read) != 0 || read.outputFormat == nullptr) continue;
        const int ow = read.outputFormat->totalWidth, oh = read.outputFormat->totalHeight;
        if (ow <= 0 || oh <= 0) continue;
        // In the semi-planar case the third plane is the second one shifted by a byte, because the
        // two components alternate in u.
        FISHEYE_Img src{{y.data(), u.data(), semiPlanar ? u.data() + 1 : v.data()},
                        {c.srcWidth, cw, cw},
                        {c.srcWidth, cw, cw},
                        {c.srcHeight, ch, ch}};
        if (cw <= 0) continue;
        // The buffer follows the reported size, not the requested one. For a planar 5 by 5 output,
        // chromaBytes is 2 * 3 = 6 and the whole buffer 25 + 12 = 37 bytes.
        const size_t chromaBytes = size_t(semiPlanar ? ow : ow / 2) * ((oh + 1) / 2);
        std::vector<uint8_t> out(size_t(ow) * oh + 2 * chromaBytes);
        const FISHEYE_Size fs = read.outputFormat->floatSize;
        std::vector<uint8_t> second(fs.width > 0 && fs.height > 0 ? size_t(fs.width) * fs.height * 2 : 1);
        FISHEYE_Img dst{}, dst2{};
        dst.plane[0] = out.data();
        dst2.plane[0] = second.data();
        // Without a floating picture the second output is passed as null, and its one-byte buffer
        // goes unused.
        Fisheye_DeWarp(handle, &src, &dst, fs.width > 0 && fs.height > 0 ? &dst2 : nullptr);
    }
    Fisheye_DeleteHandle(handle);
    return 0;
}
