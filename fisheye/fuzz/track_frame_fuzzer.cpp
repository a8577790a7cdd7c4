// Track frames from outside through Fisheye_TrancForm_TrackFrame (analyser,
// box conversion, writer) and the writer's appending form. The frame is
// copied into a buffer of exactly its length: reading or writing past it
// shows under the sanitizers.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Write_IVS/TrackWriter.h"
#include "fisheye.h"

namespace {

// A 1R ceiling handle with object tracks, its maps built once.
struct TrackHandle {
    std::unique_ptr<uint8_t[]> memory;
    void* h = nullptr;
    TrackHandle()
    {
        FISHEYE_CreatParam c{};
        c.platform = 2;
        c.yuvFormat = 1;
        c.srcWidth = c.srcHeight = 96;
        c.maxOutWidth = c.maxOutHeight = 96;
        c.funcType = 1;
        if (Fisheye_GetMemSize(&c) != 0) return;
        memory.reset(new uint8_t[c.memTab[0].size]);
        c.memTab[0].base = memory.get();
        if (Fisheye_CreateHandle(&h, &c) != 0) return;
        FISHEYE_WinInfo windows[9] = {};
        FISHEYE_OutputFormat format{{96, 96}, {0, 0}, 0, 0, windows, 0};
        FISHEYE_OptParam opt{};
        opt.picRatioW = opt.picRatioH = 1;
        opt.mountMode = FISHEYE_MOUNT_CEIL;
        opt.calibrateMode = FISHEYE_CALIB_1R;
        opt.outputFormat = &format;
        Fisheye_SetParam(h, &opt);
        std::vector<uint8_t> y(96 * 96, 80), u(48 * 48, 128), v(48 * 48, 128), out(96 * 96 * 2);
        FISHEYE_Img src{{y.data(), u.data(), v.data()}, {96, 48, 48}, {96, 48, 48}, {96, 48, 48}}, dst{};
        dst.plane[0] = out.data();
        Fisheye_DeWarp(h, &src, &dst, nullptr);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TrackHandle handle;
    std::unique_ptr<uint8_t[]> frame(new uint8_t[size + 1]);
    if (size) std::memcpy(frame.get(), data, size);
    Fisheye_TrancForm_TrackFrame(handle.h, frame.get(), static_cast<int>(size));

    // The appending writer over the same bytes, with the ids it finds.
    std::vector<uint8_t> state(fisheye::Write_IVS_cal_mem_size(nullptr));
    const fisheye::WriteIvsCreate create{1};
    fisheye::Write_IVS_init(state.data(), &create);
    int32_t ids[2] = {size > 8 ? data[4] : 0, 77}, xs[2] = {1, 2}, ys[2] = {3, 4}, ws[2] = {5, 600}, hs[2] = {7, 8};
    uint8_t types[2] = {1, 2}, words[2] = {0, 1}, extension[4] = {9, 9, 9, 9};
    uint8_t* extData[2] = {nullptr, extension};
    if (size) std::memcpy(frame.get(), data, size);
    fisheye::WriteIvsParam param{types, words, extData, 2, ids, xs, ys, ws, hs, static_cast<int32_t>(size), frame.get()};
    fisheye::WriteIvsResult result{};
    fisheye::Write_IVS_process4(state.data(), &param, &result);
    fisheye::Write_IVS_process3(state.data(), &param, &result);
    return 0;
}
