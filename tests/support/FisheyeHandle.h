#pragma once
// A fisheye handle in memory sized exactly as the library asked (a block
// taken past its record shows under the sanitizers), and a display-option
// record with its own output format and windows.
#include <cstdint>
#include <memory>
#include <vector>

#include "fisheye.h"

namespace fisheyescene {

struct OwnedHandle {
    std::vector<std::unique_ptr<uint8_t[]>> blocks;
    void* h = nullptr;
    int sized = -1, created = -1;  // the two calls' answers
    explicit OwnedHandle(FISHEYE_CreatParam c)
    {
        sized = Fisheye_GetMemSize(&c);
        if (sized != 0) return;
        for (int i = 0; i < c.memTabNum; ++i) {
            blocks.emplace_back(new uint8_t[c.memTab[i].size]);
            c.memTab[i].base = blocks.back().get();
        }
        created = Fisheye_CreateHandle(&h, &c);
        if (created != 0) h = nullptr;
    }
    ~OwnedHandle()
    {
        if (h) Fisheye_DeleteHandle(h);
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
};

// Creation parameters of the play engine's kind: general variant, planar.
inline FISHEYE_CreatParam Creation(int srcW, int srcH, int maxW = 1280, int maxH = 1024, int yuvFormat = 1)
{
    FISHEYE_CreatParam c{};
    c.platform = 2;
    c.yuvFormat = yuvFormat;
    c.srcWidth = srcW;
    c.srcHeight = srcH;
    c.maxOutWidth = maxW;
    c.maxOutHeight = maxH;
    return c;
}

struct OptionRecord {
    FISHEYE_WinInfo windows[9] = {};
    FISHEYE_OutputFormat format{};
    FISHEYE_OptParam opt{};
    OptionRecord(int mount, int calibrate, int W, int H)
    {
        format.size = {W, H};
        format.windows = windows;
        opt.picRatioW = opt.picRatioH = 1;
        opt.mountMode = mount;
        opt.calibrateMode = calibrate;
        opt.outputFormat = &format;
    }
    OptionRecord(const OptionRecord&) = delete;
    OptionRecord& operator=(const OptionRecord&) = delete;
};

}  // namespace fisheyescene
