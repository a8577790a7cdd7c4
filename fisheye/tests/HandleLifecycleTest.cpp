// Sizing, creation in exactly the memory sized, and deletion of handles.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FisheyeHandle.h"
#include "fisheye.h"
#include "fisheye_general/GeneralVariant.h"
#include "fisheye_public/ParaInstance.h"

namespace {

using fisheyescene::Creation;

// The records' memory, allocated exactly as sized: a block the creation
// takes past its record shows under the sanitizers.
struct Memory {
    // Owns the memory the handles live in, so it must outlive them. Growing the vector moves only
    // the pointers, and bases already handed out stay valid.
    std::vector<std::unique_ptr<uint8_t[]>> blocks;
    void Give(FISHEYE_CreatParam& c, int shortBy = 0)
    {
        for (int i = 0; i < c.memTabNum; ++i) {
            FISHEYE_MemTab& tab = c.memTab[i];
            blocks.emplace_back(new uint8_t[tab.size]);
            tab.base = blocks.back().get();
            // Only the stated size shrinks, after the full block was allocated, so a refusal comes
            // from the record's size and not from missing memory.
            tab.size -= shortBy;
        }
    }
};

TEST(FisheyeHandle, SizingRules)
{
    FISHEYE_CreatParam c = Creation(1920, 1080, 2560, 1600);
    ASSERT_EQ(Fisheye_GetMemSize(&c), 0);
    EXPECT_EQ(c.memTabNum, 1);
    EXPECT_EQ(c.memTab[0].space, 3);
    EXPECT_EQ(c.memTab[0].alignment, 128);
    EXPECT_EQ(c.memTab[0].attrs, 2);
    EXPECT_EQ(c.memTab[0].base, nullptr);
    // 2560 x 1600 is more than 1.5 times the source: sized for the source.
    EXPECT_EQ(c.memTab[0].size, fisheye::GeneralHandleBytes(1920, 1080));

    // Every change is applied to a fresh valid record, so the expected result belongs to the
    // fields named in that row. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    struct Case {
        const char* what;
        void (*change)(FISHEYE_CreatParam&);
        int result;
    } cases[] = {
        {"threads asked with bit 2", [](FISHEYE_CreatParam& p) { p.funcType = 4, p.threadNum = 2; }, -1},
        {"one thread with bit 2", [](FISHEYE_CreatParam& p) { p.funcType = 4, p.threadNum = 1; }, 0},
        {"platform 6", [](FISHEYE_CreatParam& p) { p.platform = 6; }, -4},
        {"block-transfer platform", [](FISHEYE_CreatParam& p) { p.platform = 4; }, 0},
        {"yuv format 5", [](FISHEYE_CreatParam& p) { p.yuvFormat = 5; }, -4},
        {"source 10000 wide", [](FISHEYE_CreatParam& p) { p.srcWidth = 10000; }, -4},
        {"start type 4", [](FISHEYE_CreatParam& p) { p.startType = 4; }, -4},
        {"no output", [](FISHEYE_CreatParam& p) { p.maxOutWidth = 0; }, -4},
        {"object tracks", [](FISHEYE_CreatParam& p) { p.funcType = 1; }, 0},
        {"ten PTZ channels", [](FISHEYE_CreatParam& p) { p.startType = 1, p.ptzChannelNum = 10; }, -8},
        {"nine PTZ channels", [](FISHEYE_CreatParam& p) { p.startType = 1, p.ptzChannelNum = 9; }, 0},
        {"linkage only on the block-transfer platform",
         [](FISHEYE_CreatParam& p) { p.startType = 2, p.platform = 4, p.ptzChannelNum = 2; }, 0},
    };
    for (const Case& k : cases) {
        FISHEYE_CreatParam p = Creation(1920, 1080);
        k.change(p);
        EXPECT_EQ(Fisheye_GetMemSize(&p), k.result) << k.what;
    }
    FISHEYE_CreatParam nine = Creation(1920, 1080);
    nine.startType = 1;
    nine.ptzChannelNum = 9;
    ASSERT_EQ(Fisheye_GetMemSize(&nine), 0);
    // The expected size starts from the handle for a 1280 x 1024 output, and the PTZ channels add
    // their own bytes on top. Object tracks, below, add theirs the same way.
    EXPECT_EQ(nine.memTab[0].size, fisheye::GeneralHandleBytes(1280, 1024) + 936 + 256);
    FISHEYE_CreatParam tracks = Creation(1920, 1080);
    tracks.funcType = 1;
    ASSERT_EQ(Fisheye_GetMemSize(&tracks), 0);
    EXPECT_EQ(tracks.memTab[0].size, fisheye::GeneralHandleBytes(1280, 1024) + fisheye::TrackMemoryBytes());
    EXPECT_EQ(Fisheye_GetMemSize(nullptr), -2);
}

TEST(FisheyeHandle, CreatedInsideItsRecordsWithTheCreationDefaults)
{
    // Odd sizes too: the handle must fit what was sized.
    const int sizes[][4] = {{1920, 1080, 1280, 1024}, {1001, 999, 777, 555}, {64, 48, 4000, 4000}};
    // The sizes cover an output smaller than the source, odd dimensions, and an output far larger
    // than its source.
    for (const auto& s : sizes) {
        FISHEYE_CreatParam c = Creation(s[0], s[1], s[2], s[3]);
        ASSERT_EQ(Fisheye_GetMemSize(&c), 0);
        // Declared inside the loop, so the blocks last until both deletions of this round are
        // done.
        Memory memory;
        memory.Give(c);
        void* handle = nullptr;
        ASSERT_EQ(Fisheye_CreateHandle(&handle, &c), 0) << s[0] << "x" << s[1];
        auto* p = static_cast<fisheye::ParaInstance*>(handle);
        EXPECT_EQ(p->self, p);
        EXPECT_EQ(p->srcWidth, s[0]);
        // The output height starts at the source height, not at the maximum asked for in s[3].
        EXPECT_EQ(p->outHeight, s[1]);
        // 16384 is one in this fixed-point scale, the cosine of no rotation.
        EXPECT_EQ(p->rotCos, 16384);
        EXPECT_EQ(p->activeView, -1);
        EXPECT_EQ(p->zoomStepsLeft, 10);
        // 55 degrees in units of 1/16384 degree: 55 x 16384 = 901120.
        EXPECT_EQ(p->panoUpper, 901120);
        EXPECT_EQ(p->showMode, 0);
        EXPECT_EQ(p->paramsReady, 0);
        EXPECT_EQ(p->views[8].enabled, 1);
        EXPECT_NE(p->optParam->outputFormat->windows, nullptr);
        int32_t w, h;
        // Recomputes the output size from the same creation record, so the map checks follow
        // whatever limit was applied to the requested size.
        fisheye::GeneralOutputSize(c, &w, &h);
        EXPECT_EQ(p->mapCapacity, w * h);
        EXPECT_EQ(p->map.width, w);
        EXPECT_EQ(p->floatMap.height, h / 2);
        EXPECT_EQ(Fisheye_DeleteHandle(handle), 0);
        // The handle can still be passed in because its record lies in the caller's blocks, which
        // deletion does not release. The second call has to be refused, not repeated.
        EXPECT_EQ(Fisheye_DeleteHandle(handle), -4);  // already deleted
    }
}

TEST(FisheyeHandle, CreationRefusals)
{
    FISHEYE_CreatParam c = Creation(1280, 960);
    ASSERT_EQ(Fisheye_GetMemSize(&c), 0);
    void* handle = nullptr;
    // Sizing fills in the records but leaves their bases null; the caller has to supply the memory
    // before creating.
    EXPECT_EQ(Fisheye_CreateHandle(&handle, &c), -3);  // no base
    EXPECT_EQ(Fisheye_CreateHandle(nullptr, &c), -2);
    EXPECT_EQ(Fisheye_CreateHandle(&handle, nullptr), -2);
    FISHEYE_CreatParam none = c;
    none.memTabNum = 0;
    EXPECT_EQ(Fisheye_CreateHandle(&handle, &none), -4);

    Memory memory;
    // From here on c carries real bases, so the copies made from it below are refused only for
    // what each one changes.
    memory.Give(c);
    FISHEYE_CreatParam badSpace = c;
    badSpace.memTab[0].space = 5;
    EXPECT_EQ(Fisheye_CreateHandle(&handle, &badSpace), -4);

    // One byte short of the sized record (and of its alignment slack).
    FISHEYE_CreatParam tight = c;
    Memory shortMemory;
    // Up to 11 x 128 = 1408 bytes of the sized record may be alignment slack, so a smaller cut
    // could still fit. The one byte more makes the shortage certain.
    shortMemory.Give(tight, 128 * 11 + 1);
    EXPECT_EQ(Fisheye_CreateHandle(&handle, &tight), -5);

    // PTZ linkage only: just the record and its two copies.
    FISHEYE_CreatParam link = Creation(1280, 960);
    link.startType = 2;
    link.ptzChannelNum = 1;
    ASSERT_EQ(Fisheye_GetMemSize(&link), 0);
    Memory linkMemory;
    linkMemory.Give(link);
    ASSERT_EQ(Fisheye_CreateHandle(&handle, &link), 0);
    // A linkage handle carries no map, so code that reads map points must not assume they exist.
    EXPECT_EQ(static_cast<fisheye::ParaInstance*>(handle)->map.points, nullptr);
    EXPECT_EQ(Fisheye_DeleteHandle(handle), 0);
    EXPECT_EQ(Fisheye_DeleteHandle(nullptr), -2);
    EXPECT_EQ(Fisheye_resetSrcDst(nullptr, nullptr, nullptr, nullptr), 0);
    // The variable still holds the address of the deleted linkage record, whose memory linkMemory
    // keeps until the test ends.
    EXPECT_EQ(Fisheye_GetCPUMapBufferFromGPU(handle), nullptr);
}

}  // namespace
