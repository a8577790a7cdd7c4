#pragma once
// A fisheye handle in memory sized exactly as the library asked (a block
// taken past its record shows under the sanitizers), and a display-option
// record with its own output format and windows.
#include <cstdint>
#include <cstdio>
#include <string>
#include <memory>
#include <vector>

#include "FisheyeScene.h"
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

// The library's description of a scene picture, planes tightly packed.
inline FISHEYE_Img SourceOf(Picture& p)
{
    FISHEYE_Img img{};
    img.plane[0] = p.y.data();
    img.plane[1] = p.c1.data();
    img.plane[2] = p.format == 2 ? p.c1.data() + 1 : p.c2.data();
    img.pitch[0] = img.width[0] = p.width;
    img.pitch[1] = img.pitch[2] = img.width[1] = img.width[2] = p.ChromaWidth();
    img.height[0] = p.height;
    img.height[1] = img.height[2] = p.ChromaHeight();
    return img;
}

// `frames` copies of a planar picture in a raw file for ffmpeg.
inline bool WriteFrames(const std::string& path, const Picture& p, int frames)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    for (int i = 0; i < frames; ++i)
        for (const std::vector<uint8_t>* plane : {&p.y, &p.c1, &p.c2}) std::fwrite(plane->data(), 1, plane->size(), f);
    return std::fclose(f) == 0;
}

}  // namespace fisheyescene
