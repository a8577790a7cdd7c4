// Electronic-PTZ command records on a layout of the input's choice, each
// followed by a dewarp (which carries out the pending command), then the
// handle-free point and curve transforms on a described window.
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzReader.h"
#include "fisheye.h"

using fisheyefuzz::Reader;

namespace {

// Source and output are 64 by 64, so luma takes 4096 bytes and each half-size chroma plane 1024,
// which is where kSide * kSide / 4 comes from below.
constexpr int kSide = 64;
constexpr int kLayouts[][2] = {{1, 25}, {1, 9},  {1, 21}, {1, 3},  {1, 5},  {1, 23}, {1, 4},  {1, 15}, {2, 3},
                               {2, 21}, {2, 8},  {2, 18}, {3, 25}, {3, 12}, {3, 13}, {3, 16}, {3, 2},  {1, 12}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader gives zeros past the end, so a short input still fills every field; a Signed()
    // read there yields -32768, not 0.
    Reader in{data, size};
    FISHEYE_CreatParam c{};
    c.platform = 2;
    c.yuvFormat = 1;
    c.srcWidth = c.srcHeight = kSide;
    c.maxOutWidth = c.maxOutHeight = kSide;
    c.startType = in.Byte() % 2;
    c.ptzChannelNum = c.startType;
    // The order is fixed: the size call fills memTab[0].size, the block is allocated from it, and
    // its base must be set before the handle is created.
    if (Fisheye_GetMemSize(&c) != 0) return 0;
    std::unique_ptr<uint8_t[]> memory(new uint8_t[c.memTab[0].size]);
    c.memTab[0].base = memory.get();
    void* handle = nullptr;
    if (Fisheye_CreateHandle(&handle, &c) != 0) return 0;
    // One byte picks one of the 18 rows: 20 % 18 gives row 2, mount mode 1 with calibrate mode 21.
    const auto& layout = kLayouts[in.Byte() % (sizeof kLayouts / sizeof kLayouts[0])];
    FISHEYE_WinInfo windows[9] = {};
    FISHEYE_OutputFormat format{{kSide, kSide}, {kSide / 3, kSide / 3}, 0, 0, windows, 0};
    FISHEYE_OptParam opt{};
    opt.picRatioW = opt.picRatioH = 1;
    opt.mountMode = layout[0];
    opt.calibrateMode = layout[1];
    opt.outputFormat = &format;
    std::vector<uint8_t> y(kSide * kSide, 90), u(kSide * kSide / 4, 100), v(kSide * kSide / 4, 110);
    std::vector<uint8_t> out(kSide * kSide * 2), second(kSide * kSide * 2);
    if (Fisheye_SetParam(handle, &opt) == 0) {
        // A full round takes 28 bytes; a round that starts on the last byte still runs to its end
        // on zeros.
        for (int round = 0; round < 8 && in.at < in.size; ++round) {
            FISHEYE_EPtzParam q{};
            q.cmd = in.Byte() % 41;
            // Ids run from 0 to 9 while the table has nine windows, so 9 is an id past its end.
            q.winId = in.Byte() % 10;
            int* params[] = {&q.param1, &q.param2, &q.param3, &q.param4, &q.param5, &q.param6};
            for (int* p : params) *p = in.Signed();
            FISHEYE_EPtzBox box{{0, 0, 0},
                                {int16_t(in.Signed()), int16_t(in.Signed())},
                                {int16_t(in.Signed()), int16_t(in.Signed())}};
            // The box's eight bytes are read even when the box is not passed, so this choice does
            // not shift the fields after it.
            q.box = in.Byte() & 1 ? &box : nullptr;
            Fisheye_EptzUpdate(handle, &q);
            FISHEYE_Img src{{y.data(), u.data(), v.data()}, {kSide, kSide / 2, kSide / 2}, {kSide, kSide / 2, kSide / 2},
                            {kSide, kSide / 2, kSide / 2}},
                dst{}, dst2{};
            dst.plane[0] = out.data();
            dst2.plane[0] = second.data();
            Fisheye_DeWarp(handle, &src, &dst, &dst2);
            FISHEYE_Point2D point{int16_t(in.Signed()), int16_t(in.Signed())}, result{};
            Fisheye_TrancForm_Coordinate_EX(handle, point, &result, in.Byte() % 10, 0);
        }
    }
    Fisheye_DeleteHandle(handle);

    FishRectify_Info_tag info{};
    int* fields[] = {&info.radius, &info.circleX,  &info.circleY, &info.srcWidth, &info.srcHeight,
                     &info.outWidth, &info.outHeight, &info.winIndex, &info.viewX,   &info.viewY,
                     &info.hField, &info.vField};
    // Each field falls in 0..8999; a word of 65535 becomes 2535.
    for (int* f : fields) *f = in.Word() % 9000;
    info.mountMode = in.Byte() % 5;
    info.calibrateMode = in.Byte() % 27;
    FISHEYE_Point2D from{int16_t(in.Signed()), int16_t(in.Signed())}, to{int16_t(in.Signed()), int16_t(in.Signed())};
    FISHEYE_Point2D point{};
    Fisheye_TrancForm_Coordinate(&info, from, &point);
    int count = in.Word() % 1100;
    // The curve holds exactly count points, with one element kept for count 0 so that data() still
    // points at storage.
    std::vector<FISHEYE_Point2D> curve(count > 0 ? count : 1);
    Fisheye_TrancForm_Curve(&info, from, to, &count, curve.data());
    return 0;
}
